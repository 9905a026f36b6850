#include "gui/SNMPEditorPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/ScopeExit.h"
#include "vcl/Dialogs.h"
#include "vcl/SysUtils.h"

namespace {
const char ActiveValue[] = "active";
// The row that is never reported empty.
constexpr int NeverEmptyRow = 17;
// The status-line template of a write.
constexpr int32_t WriteStatusLine = 1;
} // namespace

TSNMPEditorPanel::TSNMPEditorPanel(TComponent* owner, MxSNMPRequest2Edits* binder)
    : TSNMPPanel(owner, nullptr, binder) {
    EditsPanel = new TEditsPanel(ClientPanel, binder);
    CtrlBtnPanel->SetCheckedBtn->OnClick = BindMethod(this, &TSNMPEditorPanel::SetCheckedBtnClick);
    CtrlBtnPanel->SetCheckedBtn->SetEnabled(false);
    CtrlBtnPanel->CheckAllBtn->OnClick = BindMethod(this, &TSNMPEditorPanel::CheckAllBtnClick);
    CtrlBtnPanel->ClearChecksBtn->OnClick = BindMethod(this, &TSNMPEditorPanel::ClearChecksBtnClick);
    EditsPanel->ArrangeCtrlBtn(CtrlBtnPanel);
    SetClientCtrl(EditsPanel);
}

void TSNMPEditorPanel::SetCtrlWidth(int width) {
    EditsPanel->SetCtrlWidth(width, 2);
    // A table page keeps its list in front; the grid is re-fitted only when
    // it is the content.
    SetClientCtrl(ClientCtrl ? ClientCtrl : EditsPanel);
    if (OwnerForm)
        FitForm(OwnerForm);
}

void TSNMPEditorPanel::RebindEdit(int row, const std::string& format, MxEditCheck check) {
    const UISnmpVar& var = EditsPanel->UIVars.at(static_cast<size_t>(row));
    EditCtrl->Unbind(row);
    if (var.Kind == UIK_COMBO)
        throw Exception("Can not set Var format to a ComboBox!");
    if (var.Kind != UIK_READONLY_EDIT && var.Kind != UIK_EDIT)
        throw Exception("Unknow UI Control type!");
    auto* edit = static_cast<TEdit*>(var.Control);
    if (check)
        EditCtrl->BindEditValidated(row, format, edit, std::move(check));
    else
        EditCtrl->BindEdits(row, format, edit);
}

void TSNMPEditorPanel::SetVarFormat(int row, const std::string& format) { RebindEdit(row, format, nullptr); }

void TSNMPEditorPanel::SetVarFormatFunc(int row, const std::string& format, MxEditCheck check) {
    RebindEdit(row, format, std::move(check));
}

bool TSNMPEditorPanel::MarkRowsForWrite() {
    MxSNMPVarList& list = EditCtrl->Request.VarList;
    bool empty = false;
    for (int i = 0; i < EditsPanel->RowCount(); ++i) {
        const UISnmpVar& var = EditsPanel->UIVars[static_cast<size_t>(i)];
        MxSNMPVarDef* def = list.GetVar(i);
        const bool ticked = var.CheckBox->Checked();
        // A hidden row that still holds "active" is not written again; a
        // value chosen over it there (or "active" chosen over another) is.
        const bool keptActive = var.Control->Tag != TagWriteActive && !var.CheckBox->Visible() &&
                                *def->Value == ActiveValue && var.Control->Text() == ActiveValue;
        // Keys name the row and always take part; an empty one is refused
        // like any other item, or it would be written as 0 or "".
        if (i >= list.KeyCount && (!ticked || keptActive))
            def->Access |= ACC_INVALID;
        if (!(def->Access & ACC_INVALID) && EditsPanel->IsVarEmpty(i) && i != NeverEmptyRow)
            empty = true;
    }
    return empty;
}

void TSNMPEditorPanel::ClearWriteMarks() {
    MxSNMPVarList& list = EditCtrl->Request.VarList;
    for (int i = 0; i < EditsPanel->RowCount(); ++i) {
        const TCheckBox* box = EditsPanel->UIVars[static_cast<size_t>(i)].CheckBox;
        MxSNMPVarDef* def = list.GetVar(i);
        if (!box->Checked() || !box->Visible() || *def->Value == ActiveValue)
            def->Access &= ~ACC_INVALID;
    }
}

bool TSNMPEditorPanel::AnyRowToWrite(bool collected) const {
    MxSNMPVarList& list = EditCtrl->Request.VarList;
    for (int i = list.KeyCount; i < EditsPanel->RowCount(); ++i)
        if (collected ? list.IsWritten(i) : list.IsSettable(i))
            return true;
    return false;
}

void TSNMPEditorPanel::SayNothingToSet() {
    // The page reads again when the dialog closes, which would wipe a
    // status line alone.
    EditCtrl->ShowStatus(PageReadiness::NothingToSet);
    Application->MessageBox(PageReadiness::NothingToSet, Application->Title(), MB_OK);
}

std::string TSNMPEditorPanel::WriteRefusal() const { return {}; }

bool TSNMPEditorPanel::WriteCheckedRows() {
    if (MarkRowsForWrite()) {
        MessageDlg("Some items are empty!", mtWarning, mbOK);
        return false;
    }
    if (!EditsPanel->CheckTypedVars())
        return false;
    if (!AnyRowToWrite(false)) {
        SayNothingToSet();
        return false;
    }
    try {
        EditCtrl->PrepareSet();
        // A ticked setting left as read is left out: it would undo another manager's change.
        EditCtrl->LeaveOutUnchanged(EditCtrl->Request.VarList);
        // A ticked item that holds no value the switch gave, nor one typed,
        // is left out: a SET of nothing would be reported as written.
        if (!AnyRowToWrite(true)) {
            SayNothingToSet();
            return false;
        }
        if (const std::string refusal = WriteRefusal(); !refusal.empty()) {
            MessageDlg(refusal, mtWarning, mbOK);
            return false;
        }
        EditCtrl->SetValues(false, false, "", nullptr);
    } catch (const std::exception& e) {
        // Nothing was sent: say so where the user looks, and keep the dialog
        // open so that the values can be put right.
        EditCtrl->Operation = WriteStatusLine;
        EditCtrl->ShowStatus(e.what());
        Application->MessageBox(e.what(), Application->Title(), MB_OK);
        return false;
    }
    return true;
}

void TSNMPEditorPanel::SetCheckedBtnClick(TObject* sender) {
    if (Closing || !EditCtrl)
        return;
    // The values still being read would come after the write and show what
    // the switch held before it: the write waits for the user once they
    // have come.
    if (EditCtrl->Busy) {
        Application->MessageBox(NotComplete, Application->Title(), MB_OK);
        return;
    }
    bool written = false;
    {
        // The write is synchronous; flag and marks come back on every path.
        const uint8_t asynchronous = EditCtrl->Asynchronous;
        EditCtrl->Asynchronous = 0;
        const ScopeExit restore([&] {
            ClearWriteMarks();
            EditCtrl->Asynchronous = asynchronous;
        });
        written = WriteCheckedRows();
    }
    auto* button = dynamic_cast<TControl*>(sender);
    if (written && button && button->Tag == 1)
        if (TForm* dialog = button->ParentForm())
            dialog->Close();
}

void TSNMPEditorPanel::CheckAllBtnClick(TObject*) {
    for (UISnmpVar& var : EditsPanel->UIVars)
        if (var.CheckBox->Enabled())
            var.CheckBox->SetChecked(true);
    if (EditsPanel->CountCheckedVars() > 0)
        if (TSNMPPanel* host = EditsPanel->HostPanel())
            host->CtrlBtnPanel->SetCheckedBtn->SetEnabled(true);
}

void TSNMPEditorPanel::ClearChecksBtnClick(TObject*) {
    for (UISnmpVar& var : EditsPanel->UIVars)
        if (var.CheckBox->Enabled())
            var.CheckBox->SetChecked(false);
    if (EditsPanel->CountCheckedVars() == 0)
        if (TSNMPPanel* host = EditsPanel->HostPanel())
            host->CtrlBtnPanel->SetCheckedBtn->SetEnabled(false);
}
