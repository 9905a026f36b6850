#include "gui/SNMPListViewPanel.h"

#include <algorithm>
#include <exception>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/ListRowKeys.h"
#include "gui/PageHelpers.h"
#include "gui/ScopeExit.h"
#include "vcl/Dialogs.h"
#include "vcl/SysUtils.h"

namespace {
const char DuplicateRowMessage[] = "The entry already exists!";
} // namespace

TSNMPListViewPanel::TSNMPListViewPanel(TComponent* owner, MxSNMPRequest2Edits* binder)
    : TSNMPEditorPanel(owner, binder) {
    ListViewPanel = new TListViewPanel(ClientPanel, binder);
    TListView* view = ListViewPanel->ListView;
    view->OnClick = BindMethod(this, &TSNMPListViewPanel::ListViewClick);
    view->OnDblClick = BindMethod(this, &TSNMPListViewPanel::ListViewDblClick);
    view->OnChange = BindMethod(this, &TSNMPListViewPanel::ListViewChange);
    view->OnMouseMove = BindMethod(this, &TSNMPListViewPanel::ListViewMouseMove);
    // Edit and Delete follow the selection however it is made: a row chosen
    // with the keyboard is the user's row as much as a clicked one.
    const TLVSelectItemEvent shown = view->OnSelectItem;
    view->OnSelectItem = [this, shown](TObject* sender, TListItem* item, bool selected) {
        shown(sender, item, selected);
        if (!Closing)
            SetRowButtonsEnabled(ListViewPanel->ListView->Selected() != nullptr);
    };
    CtrlBtnPanel->RefreshBtn->OnClick = BindMethod(this, &TSNMPListViewPanel::RefreshBtnClick);
    CtrlBtnPanel->EditBtn->OnClick = BindMethod(this, &TSNMPListViewPanel::EditBtnClick);
    CtrlBtnPanel->AddBtn->OnClick = BindMethod(this, &TSNMPListViewPanel::AddBtnClick);
    CtrlBtnPanel->DeleteBtn->OnClick = BindMethod(this, &TSNMPListViewPanel::DeleteBtnClick);
    ListViewPanel->ArrangeCtrlBtn(CtrlBtnPanel);
    if (EditsPanel->IsAllReadOnly()) {
        CtrlBtnPanel->EditBtn->Hide();
        CtrlBtnPanel->ArrangeBtns();
    }
    SetClientCtrl(ListViewPanel);
}

TComboBox* TSNMPListViewPanel::StatusCombo(int index) const {
    if (index < 0 || index >= EditsPanel->RowCount())
        return nullptr;
    return dynamic_cast<TComboBox*>(EditsPanel->UIVars[static_cast<size_t>(index)].Control);
}

void TSNMPListViewPanel::CheckStatusValue(int index, const std::string& value, const char* message) const {
    TComboBox* combo = StatusCombo(index);
    if (!combo || combo->Items()->IndexOf(value) < 0)
        throw Exception(message + value);
}

void TSNMPListViewPanel::SetAddStatus(int index, const std::string& value) {
    CheckStatusValue(index, value, "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:");
    ListViewPanel->AddStatusIndex = index;
    ListViewPanel->AddStatusValue = value;
    CtrlBtnPanel->AddBtn->Show();
    CtrlBtnPanel->ArrangeBtns();
}

void TSNMPListViewPanel::SetDeleteStatus(int index, const std::string& value) {
    CheckStatusValue(index, value, "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:");
    ListViewPanel->DeleteStatusIndex = index;
    ListViewPanel->DeleteStatusValue = value;
    CtrlBtnPanel->DeleteBtn->Show();
    CtrlBtnPanel->ArrangeBtns();
}

void TSNMPListViewPanel::ShowStopBtn() {
    CtrlBtnPanel->StopBtn->Show();
    CtrlBtnPanel->ArrangeBtns();
}

void TSNMPListViewPanel::UpdateCounter() {
    CtrlBtnPanel->Counter->SetCaption(std::to_string(ListViewPanel->ListView->Items()->Count()));
}

void TSNMPListViewPanel::SetRowButtonsEnabled(bool enabled) {
    CtrlBtnPanel->EditBtn->SetEnabled(enabled);
    CtrlBtnPanel->DeleteBtn->SetEnabled(enabled);
}

void TSNMPListViewPanel::RefreshBtnClick(TObject* sender) {
    if (Closing || (EditCtrl->Asynchronous && EditCtrl->Busy))
        return;
    SetRowButtonsEnabled(false);
    TSNMPPanel::RefreshBtnClick(sender);
    UpdateCounter();
}

bool TSNMPListViewPanel::StopWalkAndWait(bool* stopped) {
    if (::StopWalkAndWait(EditCtrl, stopped))
        return true;
    Application->MessageBox(StillReadingText, Application->Title(), MB_OK);
    return false;
}

void TSNMPListViewPanel::ListViewClick(TObject*) {
    if (Closing)
        return;
    EditCtrl->Request.Active = 0;
    const bool selected = ListViewPanel->ListView->Selected() != nullptr;
    SetRowButtonsEnabled(selected);
    if (!selected)
        EditsPanel->ClearVars();
}

void TSNMPListViewPanel::ListViewDblClick(TObject* sender) {
    if (ListViewPanel->ListView->Selected())
        EditBtnClick(sender);
}

void TSNMPListViewPanel::ListViewChange(TObject*, TListItem*, TItemChange) { UpdateCounter(); }

void TSNMPListViewPanel::ListViewMouseMove(TObject*, TShiftState, int x, int y) {
    TListView* view = ListViewPanel->ListView;
    TListItem* item = view->GetItemAt(x, y);
    if (!item) {
        view->SetShowHint(false);
        return;
    }
    TListColumns* columns = view->Columns();
    size_t longest = 0;
    for (int c = 0; c < columns->Count(); ++c)
        longest = std::max(longest, columns->Items(c)->Caption().size());
    std::string hint;
    for (int c = 0; c < columns->Count(); ++c) {
        const std::string& caption = columns->Items(c)->Caption();
        const std::string cell = c == 0                              ? item->Caption()
                                 : c - 1 < item->SubItems()->Count() ? item->SubItems()->Get(c - 1)
                                                                     : std::string();
        hint += caption + std::string(longest - caption.size(), '\t') + "  " + cell + "\n";
    }
    view->SetHint(hint);
    view->SetShowHint(true);
}

void TSNMPListViewPanel::AddBtnClick(TObject*) {
    if (Closing || !StopWalkAndWait())
        return;
    EditCtrl->Request.Active = 1;
    EditsPanel->ClearVars();
    ShowAddDialog();
}

void TSNMPListViewPanel::EditBtnClick(TObject*) {
    if (Closing)
        return;
    ShowEditDialog();
}

void TSNMPListViewPanel::ShowAddDialog() {
    RunRowDialog(DialogKind::Add);
    RefreshBtnClick(nullptr);
}

void TSNMPListViewPanel::ShowEditDialog() {
    if (!StopWalkAndWait())
        return;
    EditCtrl->Request.Active = 1;
    RunRowDialog(DialogKind::Edit);
    RefreshBtnClick(nullptr);
}

std::string TSNMPListViewPanel::DialogCaption(const char* suffix) const {
    if (auto* window = dynamic_cast<TForm*>(Parent()))
        return window->Caption() + suffix;
    if (auto* sheet = dynamic_cast<TTabSheet*>(Parent())) {
        return sheet->Caption() + ": " + EditCtrl->Request.Device.Address + suffix;
    }
    return (OwnerForm ? OwnerForm->Caption() : std::string()) + suffix;
}

void TSNMPListViewPanel::PrepareAddRows() {
    const int keys = EditCtrl->Request.VarList.KeyCount;
    for (int i = 0; i < keys && i < EditsPanel->RowCount(); ++i) {
        UISnmpVar& var = EditsPanel->UIVars[static_cast<size_t>(i)];
        EditsPanel->EnableVar(i);
        var.CheckBox->SetChecked(true);
        var.CheckBox->Show();
        var.CheckBox->SetEnabled(false);
        var.Control->SetEnabled(true);
    }
    const int status = ListViewPanel->AddStatusIndex;
    if (TComboBox* combo = StatusCombo(status)) {
        UISnmpVar& var = EditsPanel->UIVars[static_cast<size_t>(status)];
        combo->SetEnabled(false);
        combo->Hide();
        var.CheckBox->SetEnabled(false);
        var.CheckBox->SetChecked(true);
        var.CheckBox->Hide();
        var.Label->Hide();
        combo->SetItemIndex(combo->Items()->IndexOf(ListViewPanel->AddStatusValue));
    }
}

void TSNMPListViewPanel::PrepareEditRows() {
    EditsPanel->ResetVars(false);
    const int status = ListViewPanel->AddStatusIndex;
    if (status > 0 && status < EditsPanel->RowCount()) {
        UISnmpVar& var = EditsPanel->UIVars[static_cast<size_t>(status)];
        const bool shown = var.Control->Tag == TagWriteActive;
        for (TControl* control : {static_cast<TControl*>(var.CheckBox), var.Control, static_cast<TControl*>(var.Label)})
            control->SetVisible(shown);
    }
}

std::string TSNMPListViewPanel::WriteRefusal() const {
    if (AddingColumns && ListRowWithKeys(*EditCtrl, *AddingColumns) >= 0)
        return DuplicateRowMessage;
    return {};
}

void TSNMPListViewPanel::RunRowDialog(DialogKind kind) {
    const bool adding = kind == DialogKind::Add;
    auto* dialog = new TForm(Application);
    dialog->SetPosition(poOwnerFormCenter);
    dialog->SetCaption(DialogCaption(adding ? " (Add)" : " (Edit)"));
    EditCtrl->SetConstraintOwner(dialog);
    auto* dialogPanel = new TSNMPPanel(dialog, MsgPanel, EditCtrl);
    TBitBtn* set = dialogPanel->CtrlBtnPanel->SetCheckedBtn;
    set->OnClick = BindMethod(static_cast<TSNMPEditorPanel*>(this), &TSNMPEditorPanel::SetCheckedBtnClick);
    set->Tag = 1;
    dialogPanel->CtrlBtnPanel->CheckAllBtn->OnClick =
        BindMethod(static_cast<TSNMPEditorPanel*>(this), &TSNMPEditorPanel::CheckAllBtnClick);
    dialogPanel->CtrlBtnPanel->ClearChecksBtn->OnClick =
        BindMethod(static_cast<TSNMPEditorPanel*>(this), &TSNMPEditorPanel::ClearChecksBtnClick);

    // Whatever happens, the grid comes home hidden, the status lists get
    // their values back and the page is the constraint owner again.
    std::vector<std::pair<TComboBox*, std::vector<std::string>>> savedItems;
    std::vector<int> hiddenRows;
    const ScopeExit restore([&] {
        // Newest first: the oldest copy of a list is the one it had before.
        for (auto saved = savedItems.rbegin(); saved != savedItems.rend(); ++saved) {
            saved->first->Items()->Clear();
            for (const std::string& item : saved->second)
                saved->first->Items()->Add(item);
        }
        for (int row : hiddenRows)
            EditsPanel->ShowVar(row);
        EditsPanel->Hide();
        EditsPanel->SetAlign(alNone);
        EditsPanel->SetParent(ClientPanel);
        EditsPanel->ScrollBox->SetVertPosition(0);
        delete dialogPanel;
        delete dialog;
        EditCtrl->SetConstraintOwner(OwnerForm);
        AddingColumns.reset();
    });

    if (adding) {
        AddingColumns = EditCtrl->ColumnOrder();
        PrepareAddRows();
    } else {
        set->SetEnabled(false);
        PrepareEditRows();
    }
    EditsPanel->ArrangeCtrlBtn(dialogPanel->CtrlBtnPanel);
    dialogPanel->CtrlBtnPanel->RefreshBtn->Hide();
    dialogPanel->CtrlBtnPanel->ArrangeBtns();
    EditsPanel->ArrangeCtrls(2, true);
    dialogPanel->SetClientCtrl(EditsPanel);
    dialogPanel->FitForm(dialog);
    if (adding) {
        ListViewPanel->ListView->ClearSelection();
        SetRowButtonsEnabled(false);
    } else {
        // The creating and destroying values cannot be chosen while editing.
        const std::pair<int, std::string> statuses[] = {
            {ListViewPanel->AddStatusIndex, ListViewPanel->AddStatusValue},
            {ListViewPanel->DeleteStatusIndex, ListViewPanel->DeleteStatusValue}};
        for (const auto& [index, value] : statuses) {
            TComboBox* combo = StatusCombo(index);
            const int at = combo ? combo->Items()->IndexOf(value) : -1;
            if (at < 0)
                continue;
            const std::string shown = combo->Text();
            savedItems.emplace_back(combo, combo->Items()->ToVector());
            combo->Items()->Delete(at);
            combo->SetItemIndex(combo->Items()->IndexOf(shown));
            if (combo->Items()->Count() == 0) {
                EditsPanel->HideVar(index);
                hiddenRows.push_back(index);
            }
        }
    }
    dialog->ShowModal();
}

void TSNMPListViewPanel::DeleteBtnClick(TObject*) {
    if (Closing || !ListViewPanel->ListView->Selected() || !ListViewPanel->HasDeleteStatus())
        return;
    bool stopped = false;
    if (!StopWalkAndWait(&stopped))
        return;
    // A walk stopped for the question is read again whatever the answer.
    const bool deletes = MessageDlg("Are you sure to delete it?", mtConfirmation, mbOK | mbCancel) == mrOk;
    if (!deletes && !stopped)
        return;
    if (deletes)
        WriteRowStatus(EditCtrl, ListViewPanel->DeleteStatusIndex, ListViewPanel->DeleteStatusValue, true);
    EditCtrl->Request.Active = 1;
    const uint8_t asynchronous = EditCtrl->Asynchronous;
    EditCtrl->Asynchronous = 0;
    const ScopeExit restore([&] { EditCtrl->Asynchronous = asynchronous; });
    RefreshBtnClick(nullptr);
}
