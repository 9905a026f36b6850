#include "pages/layer2/SpanningTreeAlgorithmForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/WriteProgress.h"
#include "vcl/Dialogs.h"

TSpanningTreeAlgorithmForm* SpanningTreeAlgorithmForm = nullptr;

namespace spanning_tree_algorithm_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.15.1.1", "State", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.DisabledEnabled},
    {nullptr},
};

const SettingRow Rows[] = {{"State", SettingKind::Combo, 0, nullptr}};

const ScalarSettingsDescriptor Window{
    .Columns = Columns,
    .Rows = Rows,
    .Caption = "Spanning Tree Algorithm",
    .SetCaption = "Set",
    .ClearButton = false,
    .ReadAfterSet = true,
    .Timeout = 0,
    .Width = 361,
    .Height = 170,
    .Scaled = true,
    .LabelWidth = 60,
    .ControlWidth = 150,
    // A refusal or an unanswered write said whole, not cut at 361 pixels.
    .StatusLines = 3,
};

} // namespace
} // namespace spanning_tree_algorithm_form

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(TComponent* owner)
    : TScalarSettingsForm(owner, spanning_tree_algorithm_form::Window), ComboBox1(Combo(0)), Button1(CloseButton) {
    SetName("SpanningTreeAlgorithmForm");
}

void TSpanningTreeAlgorithmForm::WriteSettings() {
    const std::string state = ComboBox1->ItemIndex() < 0 ? std::string() : ComboBox1->Text();
    if (state == "disabled") {
        Readiness->Write({StateStage()}, true, true);
    } else if (state == "enabled") {
        if (MessageDlg(EnableQuestion, mtConfirmation, mbOK | mbCancel) == mrOk)
            Enable();
        else
            Readiness->Read();
    } else {
        // No state read yet: there is nothing the user chose.
        StatusBar1->Panels()->Items(0)->SetText(PageReadiness::NothingToSet);
    }
}

WriteStage TSpanningTreeAlgorithmForm::StateStage() {
    // A state left as read is left out: it would undo another manager's change.
    return {"State", {0}, [this](MxSNMPVarList& list) { Binder->LeaveOutUnchanged(list); }};
}

void TSpanningTreeAlgorithmForm::Enable() {
    WriteProgress progress(this, ProgressCaption, ProgressPrompt);
    Binder->Request.Timeout = EnableTimeout;
    Readiness->OnWriteDone = [&progress](const MxSNMPError&) { progress.Finish(); };
    if (Readiness->Write({StateStage()}, true, true))
        progress.Show();
    Readiness->OnWriteDone = nullptr;
}
