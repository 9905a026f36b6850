#include "pages/system/MultiConfigControlEditForm.h"

#include "gui/ProgressForm2.h"
#include "gui/WindowParts.h"
#include "pages/system/MultipleConfigControlForm.h"

namespace multi_config_control_edit_form {
namespace {

// The bar's maximum: advanced by 2 a second, it runs about eight seconds,
// the time a switch takes to activate a configuration.
constexpr int ActivationSteps = 15;

} // namespace
} // namespace multi_config_control_edit_form

TMultiConfigControlEditForm::TMultiConfigControlEditForm(TComponent* owner, TMultipleConfigControlForm& list)
    : TBasicForm(owner, 394, 154), List(list) {
    SetCaption("Multiple Config Control Edit");
    SetBorderStyle(bsDialog);
    const WindowParts parts(this);
    parts.Label("Config Control ID", 16, 16, 130);
    cbxCtrlID = parts.List(150, 16, ClientWidth() - 166);
    parts.Label("Config Action", 16, 48, 130);
    cbxCfgAction = parts.List(150, 48, ClientWidth() - 166);
    DisableCtrl(cbxCtrlID);
    const int top = ClientHeight() - 37;
    btnSet = parts.Button("Set", ClientWidth() / 2 - 90, top,
                          BindMethod(this, &TMultiConfigControlEditForm::btnSetClick), 80);
    btnClose = parts.Button("Close", ClientWidth() / 2 + 10, top,
                            BindMethod(this, &TMultiConfigControlEditForm::btnCloseClick), 80);
}

void TMultiConfigControlEditForm::ShowActivation() {
    ProgressForm2 = new TProgressForm2(this, this);
    ProgressForm2->ProgressBar->SetMax(multi_config_control_edit_form::ActivationSteps);
    ProgressForm2->SetCaption(ProgressCaption);
    ProgressForm2->LB_Prompt->SetCaption(ProgressPrompt);
    ProgressForm2->ShowModal();
    delete ProgressForm2;
    ProgressForm2 = nullptr;
}

void TMultiConfigControlEditForm::btnSetClick(TObject*) {
    const bool activating = cbxCfgAction->Text() == "active";
    // The switch is busy activating only once it has taken the action.
    if (List.WriteAction() && activating)
        ShowActivation();
    Close();
}

void TMultiConfigControlEditForm::btnCloseClick(TObject*) { Close(); }
