#include "gui/BasicForm.h"

#include <algorithm>
#include <exception>
#include <new>

#include "framework/MxSNMPRequest2Controls.h"
#include "gui/MainServices.h"
#include "gui/PortNumbering.h"
#include "gui/StackingPortUitForm.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"

TBasicForm::TBasicForm(TComponent* owner, int designWidth, int designHeight) : TForm(owner) {
    if (designWidth > 0)
        SetWidth(designWidth);
    if (designHeight > 0)
        SetHeight(designHeight);
    if (Screen->PixelsPerInch() != 96) {
        // Whole pixels, fractions cut off: 500 x 401 becomes 625 x 501.
        SetWidth(Width() * 5 / 4);
        SetHeight(Height() * 5 / 4);
    }
    SetPosition(poMainFormCenter);
}

TBasicForm::~TBasicForm() = default;

void TBasicForm::CreatePortForm(TWinControl* host, int perRow, MainServices& main) {
    try {
        PortForm = new TStackingPortUitForm(this);
    } catch (const std::bad_alloc&) {
        ShowMessage("Memory alloc problem!");
        Close();
        return;
    }
    try {
        HostPicker(PortForm, host, perRow, main);
    } catch (const std::exception& e) {
        main.ShowMainStatus(e.what());
    }
}

bool TBasicForm::CheckPortChosen() {
    if (PortForm && PortForm->CountCheckedPorts() > 0)
        return true;
    ShowMessage("You must choose at least 1 port!");
    return false;
}

namespace {

bool TickedAndEnabled(TWinControl* rowCheck) {
    if (auto* box = dynamic_cast<TCheckBox*>(rowCheck))
        return box->Checked() && box->Enabled();
    if (auto* radio = dynamic_cast<TRadioButton*>(rowCheck))
        return radio->Checked() && radio->Enabled();
    return true;
}

} // namespace

void TBasicForm::MarkUncheckedInvalid(MxSNMPRequest2Controls* binder) {
    MxSNMPVarList& list = binder->Request.VarList;
    const int last = std::min({VarCount, list.GetCount(), static_cast<int>(RowChecks.size())});
    for (int i = list.KeyCount; i < last; ++i) {
        if (i == KeepIndex || !RowChecks[i])
            continue;
        if (!TickedAndEnabled(RowChecks[i]))
            list.GetVar(i)->Access |= ACC_INVALID;
    }
}

void TBasicForm::ClearInvalidMarks(MxSNMPRequest2Controls* binder) {
    MxSNMPVarList& list = binder->Request.VarList;
    const int last = std::min(VarCount, list.GetCount());
    for (int i = 0; i < last; ++i)
        list.GetVar(i)->Access &= ~ACC_INVALID;
}

bool TBasicForm::CheckText(TWinControl* control, const std::string& message) {
    if (!control->Text().empty())
        return true;
    ShowMessage(message);
    if (control->Enabled())
        SetActiveControl(control);
    return false;
}

bool TBasicForm::CheckTickedFilled(TCheckBox* box, TWinControl* control, const std::string& message) {
    if (!box->Checked())
        return true;
    return CheckText(control, message);
}

bool TBasicForm::CheckFilled(TWinControl* control, const std::string& message) {
    return !control || CheckText(control, message);
}

void TBasicForm::DisableCtrl(TControl* control) {
    if (auto* edit = dynamic_cast<TEdit*>(control)) {
        edit->SetEnabled(false);
        edit->SetColor(clMenu);
        edit->SetText("");
    } else if (auto* combo = dynamic_cast<TComboBox*>(control)) {
        combo->SetEnabled(false);
        combo->SetColor(clMenu);
    } else if (auto* box = dynamic_cast<TCheckBox*>(control)) {
        box->SetChecked(false);
        box->SetEnabled(false);
    } else if (auto* radio = dynamic_cast<TRadioButton*>(control)) {
        radio->SetChecked(false);
        radio->SetEnabled(false);
    }
}

void TBasicForm::EnableCtrl(TControl* control) {
    if (dynamic_cast<TEdit*>(control) || dynamic_cast<TComboBox*>(control)) {
        control->SetEnabled(true);
        control->SetColor(clWindow);
    } else if (dynamic_cast<TCheckBox*>(control) || dynamic_cast<TRadioButton*>(control)) {
        control->SetEnabled(true);
    }
}

void TBasicForm::DisableCtrls(std::initializer_list<TControl*> controls) {
    for (TControl* control : controls)
        DisableCtrl(control);
}

void TBasicForm::EnableCtrls(std::initializer_list<TControl*> controls) {
    for (TControl* control : controls)
        EnableCtrl(control);
}

void TBasicForm::ApplyByTag(intptr_t tag, void (*operation)(TControl*)) {
    for (size_t i = 0; i < RowChecks.size(); ++i) {
        if (!RowChecks[i])
            continue;
        if (RowChecks[i]->Tag == tag)
            operation(RowChecks[i]);
        if (i < RowCtrls.size() && RowCtrls[i] && RowCtrls[i]->Tag == tag)
            operation(RowCtrls[i]);
    }
}

void TBasicForm::DisableCtrlsByTag(intptr_t tag) { ApplyByTag(tag, &TBasicForm::DisableCtrl); }

void TBasicForm::EnableCtrlsByTag(intptr_t tag) { ApplyByTag(tag, &TBasicForm::EnableCtrl); }

void TBasicForm::SetCtrlReadOnly(TControl* control) {
    if (auto* edit = dynamic_cast<TEdit*>(control)) {
        edit->SetReadOnly(true);
        edit->SetTabStop(false);
        edit->SetColor(clBtnFace);
    } else if (auto* combo = dynamic_cast<TComboBox*>(control)) {
        combo->SetEnabled(false);
        combo->SetTabStop(false);
        combo->SetColor(clBtnFace);
    }
}

void TBasicForm::SetCtrlsReadOnly(std::initializer_list<TControl*> controls) {
    for (TControl* control : controls)
        SetCtrlReadOnly(control);
}

void TBasicForm::ResetCtrls(const std::vector<TControl*>& controls) {
    for (TControl* control : controls) {
        if (auto* combo = dynamic_cast<TComboBox*>(control))
            combo->SetItemIndex(combo->Items()->Count() > 0 ? 0 : -1);
        else if (auto* edit = dynamic_cast<TEdit*>(control))
            edit->SetText("");
    }
}

void TBasicForm::UncheckAll(const std::vector<TControl*>& controls) {
    for (TControl* control : controls)
        if (auto* box = dynamic_cast<TCheckBox*>(control))
            box->SetChecked(false);
}

void TBasicForm::CheckAllEnabled(const std::vector<TControl*>& controls) {
    for (TControl* control : controls)
        if (auto* box = dynamic_cast<TCheckBox*>(control); box && box->Enabled())
            box->SetChecked(true);
}
