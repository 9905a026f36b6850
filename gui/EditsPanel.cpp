#include "gui/EditsPanel.h"

#include <algorithm>
#include <exception>

#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarList.h"
#include "framework/MxText.h"
#include "gui/CtrlBtnPanel.h"
#include "gui/SNMPPanel.h"
#include "vcl/Dialogs.h"
#include "vcl/SysUtils.h"

TEditsPanel::TEditsPanel(TComponent* owner, MxSNMPRequest2Edits* binder) : TPanel(owner) {
    SetParent(dynamic_cast<TWinControl*>(owner));
    SetBevelOuter(bvNone);
    ScrollBox = new TScrollBox(this);
    ScrollBox->SetParent(this);
    ScrollBox->SetBorderStyle(bsNone);
    ScrollBox->SetAlign(alClient);
    SetEditCtrl(binder);
    ParentRows(ScrollBox);
    SetDisabledColors(clBlack, clBtnFace);
}

namespace {

// The formats that keep address texts in the form the write reads them;
// every other syntax takes any text.
struct EditsPanelSyntaxFormat {
    int32_t Syntax;
    const char* Format;
};
constexpr EditsPanelSyntaxFormat EditsPanelDefaultFormats[] = {
    {SYN_IPADDRESS, "%s{I}"},
    {SYN_MACADDRESS, "%s{M}"},
    {SYN_IPV6ADDRESS, "%s{I6}"},
};

std::string EditsPanelDefaultFormat(int32_t syntax) {
    for (const EditsPanelSyntaxFormat& entry : EditsPanelDefaultFormats)
        if (entry.Syntax == syntax)
            return entry.Format;
    return "%s";
}

} // namespace

void TEditsPanel::BuildUIVars() {
    const MxSNMPVarList& list = EditCtrl->Request.VarList;
    UIVars.clear();
    UIVars.resize(static_cast<size_t>(list.GetCount()));
    for (int i = 0; i < list.GetCount(); ++i) {
        const MxSNMPVarDef* def = list.GetVar(i);
        const bool settable = list.IsSettable(i);
        const bool options = def->Options != nullptr;
        UISnmpVar& row = UIVars[static_cast<size_t>(i)];
        row.Kind = settable ? (options ? UIK_COMBO : UIK_EDIT) : (options ? UIK_OPTION_TEXT : UIK_READONLY_EDIT);
        row.Format = EditsPanelDefaultFormat(def->Syntax);
    }
}

void TEditsPanel::SetEditCtrl(MxSNMPRequest2Edits* binder) {
    EditCtrl = binder;
    BuildUIVars();
    for (int i = 0; i < RowCount(); ++i) {
        UISnmpVar& row = UIVars[static_cast<size_t>(i)];
        // Read-only rows, and pages that write a single row, hide it.
        row.CheckBox = new TCheckBox(this, wcWhenShown);
        row.CheckBox->SetParent(this);
        row.CheckBox->SetWidth(20);
        row.CheckBox->Tag = i;
        row.CheckBox->OnClick = BindMethod(this, &TEditsPanel::VarCheckClick);
        row.Label = new TLabel(this);
        row.Label->SetParent(this);
        row.Label->SetAutoSize(true);
        row.Label->Tag = i;
        const char* name = EditCtrl->Request.VarList.GetVar(i)->Name;
        row.Label->SetCaption(name ? name : "");
        if (row.Kind == UIK_COMBO) {
            auto* combo = new TComboBox(this, csDropDownList);
            combo->SetParent(this);
            combo->Tag = 0;
            row.Control = combo;
            EditCtrl->BindComboBox(i, combo);
        } else {
            auto* edit = new TEdit(this);
            edit->SetParent(this);
            edit->Tag = i;
            row.Control = edit;
            EditCtrl->BindEdits(i, row.Kind == UIK_OPTION_TEXT ? "%s" : row.Format, edit);
        }
    }
    ResetVars(false);
    ArrangeCtrls(2, true);
}

void TEditsPanel::ParentRows(TScrollBox* box) {
    for (UISnmpVar& row : UIVars)
        for (TControl* control : {static_cast<TControl*>(row.Label), static_cast<TControl*>(row.CheckBox), row.Control})
            if (control)
                control->SetParent(box);
}

void TEditsPanel::ArrangeCtrls(int, bool resize) {
    int widestLabel = 0;
    for (UISnmpVar& row : UIVars) {
        row.Control->SetWidth(CtrlWidth);
        widestLabel = std::max(widestLabel, row.Label->Width());
    }
    int previousTop = -1;
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < RowCount(); ++i) {
        UISnmpVar& row = UIVars[static_cast<size_t>(i)];
        if ((EditCtrl->Request.VarList.GetVar(i)->Access & ACC_HIDDEN) || !row.Control->Visible())
            continue;
        int top = 20;
        if (i != 0) {
            if (row.Control->Height() < 20)
                row.Control->SetHeight(21);
            top = (previousTop < 0 ? 20 : previousTop) + row.Control->Height() + 5;
        }
        previousTop = top;
        const int height = row.Control->Height();
        row.CheckBox->SetBounds(20, top + (height - row.CheckBox->Height()) / 2, row.CheckBox->Width(),
                                row.CheckBox->Height());
        const int labelLeft = row.CheckBox->Left() + row.CheckBox->Width() + 5;
        row.Label->SetBounds(labelLeft, top + (height - row.Label->Height()) / 2, row.Label->Width(),
                             row.Label->Height());
        row.Control->SetBounds(labelLeft + widestLabel + 5, top, CtrlWidth, height);
        right = std::max(right, row.Control->Left() + row.Control->Width());
        bottom = std::max(bottom, top + height);
    }
    if (resize) {
        SetAlign(alNone);
        SetBounds(Left(), Top(), right + 40, bottom + 40);
    }
}

void TEditsPanel::SetCtrlWidth(int width, int arrangement) {
    CtrlWidth = width;
    ArrangeCtrls(arrangement, true);
}

bool TEditsPanel::IsVarReadOnly(int row) const { return !EditCtrl->Request.VarList.IsSettable(row); }

bool TEditsPanel::IsVarKey(int row) const { return row < EditCtrl->Request.VarList.KeyCount; }

void TEditsPanel::ResetVars(bool checked) {
    DefaultChecked = checked;
    for (int i = 0; i < RowCount(); ++i) {
        if (IsVarReadOnly(i) || IsVarKey(i))
            DisableVar(i);
        else
            EnableVar(i);
    }
}

void TEditsPanel::DisableVar(int row) {
    if (!ValidRow(row)) {
        ShowMessage("aIdx is overtop!\n you may define < " + std::to_string(RowCount()));
        return;
    }
    UISnmpVar& var = UIVars[static_cast<size_t>(row)];
    var.CheckBox->SetEnabled(false);
    var.CheckBox->Hide();
    var.CheckBox->SetChecked(false);
    if (auto* edit = dynamic_cast<TEdit*>(var.Control)) {
        edit->SetReadOnly(true);
        edit->SetTabStop(false);
    } else if (dynamic_cast<TComboBox*>(var.Control)) {
        var.Control->SetEnabled(false);
    } else {
        return;
    }
    var.Control->Font()->SetColor(DisabledFontColor);
    var.Control->SetColor(DisabledColor);
}

void TEditsPanel::EnableVar(int row) {
    if (!ValidRow(row))
        return;
    UISnmpVar& var = UIVars[static_cast<size_t>(row)];
    var.CheckBox->SetEnabled(true);
    var.CheckBox->Show();
    var.CheckBox->SetChecked(DefaultChecked);
    if (auto* edit = dynamic_cast<TEdit*>(var.Control)) {
        edit->SetReadOnly(var.OctetItem != nullptr);
        edit->SetTabStop(true);
    } else if (dynamic_cast<TComboBox*>(var.Control)) {
        var.Control->SetEnabled(true);
    } else {
        return;
    }
    var.Control->Font()->SetColor(clBlack);
    var.Control->SetColor(clWhite);
}

void TEditsPanel::SetDisabledColors(TColor font, TColor background) {
    DisabledFontColor = font;
    DisabledColor = background;
    for (int i = 0; i < RowCount(); ++i)
        if (IsVarReadOnly(i))
            DisableVar(i);
}

void TEditsPanel::HideVar(int row) {
    if (!ValidRow(row))
        return;
    UISnmpVar& var = UIVars[static_cast<size_t>(row)];
    EditCtrl->Request.VarList.GetVar(row)->Access |= ACC_HIDDEN;
    var.Control->Hide();
    var.CheckBox->Hide();
    var.CheckBox->Tag = TagHiddenRow;
    var.Label->Hide();
}

void TEditsPanel::ShowVar(int row) {
    if (!ValidRow(row))
        return;
    UISnmpVar& var = UIVars[static_cast<size_t>(row)];
    EditCtrl->Request.VarList.GetVar(row)->Access &= ~ACC_HIDDEN;
    var.Control->Show();
    var.CheckBox->Show();
    var.CheckBox->Tag = row;
    var.Label->Show();
}

void TEditsPanel::UncheckVar(int row) {
    if (ValidRow(row))
        UIVars[static_cast<size_t>(row)].CheckBox->SetChecked(false);
}

void TEditsPanel::ClearVar(int row) { SetVarText(row, ""); }

void TEditsPanel::ClearVars() {
    for (int i = 0; i < RowCount(); ++i)
        ClearVar(i);
}

void TEditsPanel::SetVarText(int row, const std::string& text) {
    if (!ValidRow(row))
        return;
    TControl* control = UIVars[static_cast<size_t>(row)].Control;
    if (auto* edit = dynamic_cast<TEdit*>(control)) {
        edit->SetText(text);
    } else if (auto* combo = dynamic_cast<TComboBox*>(control)) {
        combo->SetItemIndex(text.empty() ? -1 : combo->Items()->IndexOf(text));
    }
    *EditCtrl->Request.VarList.GetVar(row)->Value = text;
}

bool TEditsPanel::IsVarTypable(int row) const {
    const TControl* control = UIVars[static_cast<size_t>(row)].Control;
    if (!control->Visible() || !control->Enabled())
        return false;
    const auto* edit = dynamic_cast<const TEdit*>(control);
    return edit ? !edit->ReadOnly() : dynamic_cast<const TComboBox*>(control) != nullptr;
}

bool TEditsPanel::IsVarEmpty(int row) const {
    const UISnmpVar& var = UIVars[static_cast<size_t>(row)];
    // A hidden check box leaves the row out, unless the row still takes
    // typing: the single writable row is written without a visible box, and
    // an emptied number there must not go out as 0.
    if (var.Control->Tag == TagNeverEmpty || (!var.CheckBox->Visible() && !IsVarTypable(row)))
        return false;
    // A value the agent did not give is no value to write either.
    if (dynamic_cast<TEdit*>(var.Control) || dynamic_cast<TComboBox*>(var.Control) ||
        dynamic_cast<TPanel*>(var.Control)) {
        const std::string text = var.Control->Text();
        return text.empty() || text == NotDone || text == NullValueText;
    }
    return true;
}

bool TEditsPanel::CheckTypedVars() {
    const MxSNMPVarList& list = EditCtrl->Request.VarList;
    for (int i = 0; i < RowCount(); ++i) {
        auto* edit = dynamic_cast<TEdit*>(UIVars[static_cast<size_t>(i)].Control);
        if (!edit || (list.GetVar(i)->Access & ACC_INVALID) || !IsVarTypable(i))
            continue;
        const _EditConstraint_s* record = FindConstraint(EditCtrl->Constraints.get(), edit);
        if (record && edit->Text() != record->SavedText && !EditCtrl->Constraints->Validate(edit))
            return false;
    }
    return true;
}

bool TEditsPanel::IsAllReadOnly() const {
    for (int i = 0; i < RowCount(); ++i)
        if (!IsVarReadOnly(i) && !IsVarKey(i))
            return false;
    return true;
}

int TEditsPanel::CountEnabledChecks() const {
    return static_cast<int>(std::count_if(UIVars.begin(), UIVars.end(), [](const UISnmpVar& var) {
        return var.CheckBox->Visible() && var.CheckBox->Enabled();
    }));
}

int TEditsPanel::CountCheckedVars() const {
    return static_cast<int>(
        std::count_if(UIVars.begin(), UIVars.end(), [](const UISnmpVar& var) { return var.CheckBox->Checked(); }));
}

void TEditsPanel::ArrangeCtrlBtn(TCtrlBtnPanel* column) {
    if (!EditCtrl)
        throw Exception("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!");
    for (TControl* shown : std::initializer_list<TControl*>{
             column->RefreshBtn, column->SetCheckedBtn, column->CheckAllBtn, column->ClearChecksBtn, column->CloseBtn})
        shown->Show();
    for (TControl* hidden : std::initializer_list<TControl*>{column->SamplesLabel, column->Counter, column->EditBtn,
                                                             column->AddBtn, column->DeleteBtn, column->StopBtn})
        hidden->Hide();
    if (IsAllReadOnly()) {
        column->SetCheckedBtn->Hide();
        column->CheckAllBtn->Hide();
        column->ClearChecksBtn->Hide();
    } else if (CountEnabledChecks() <= 1) {
        // A single writable row is written by "Set" without a visible box.
        column->CheckAllBtn->Hide();
        column->ClearChecksBtn->Hide();
        column->SetCheckedBtn->SetCaption("Set");
        column->SetCheckedBtn->SetEnabled(true);
        if (CountCheckedVars() <= 1)
            for (UISnmpVar& var : UIVars)
                var.CheckBox->Hide();
        for (UISnmpVar& var : UIVars) {
            const bool usable = var.CheckBox->Visible() && var.CheckBox->Enabled();
            var.CheckBox->SetChecked(!usable && var.CheckBox->Tag != TagHiddenRow);
        }
    }
    column->ArrangeBtns();
}

TSNMPPanel* TEditsPanel::HostPanel() const {
    TWinControl* client = Parent();
    return client ? dynamic_cast<TSNMPPanel*>(client->Parent()) : nullptr;
}

void TEditsPanel::VarCheckClick(TObject*) {
    if (TSNMPPanel* host = HostPanel())
        host->CtrlBtnPanel->SetCheckedBtn->SetEnabled(CountCheckedVars() > 0);
}
