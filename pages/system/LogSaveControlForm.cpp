#include "pages/system/LogSaveControlForm.h"

#include <vector>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarDef.h"
#include "gui/PageReadiness.h"
#include "vcl/Dialogs.h"

namespace log_save_control_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.12.3.1", "Method", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.12.3.1")},
    {"1.3.6.1.4.1.64223.12.12.3.2", "Time Interval", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

constexpr int MethodColumn = 0;
constexpr int IntervalColumn = 1;
// Index of "time-interval" in the method list.
constexpr int TimeInterval = 0;

const SettingRow Rows[] = {
    {"Log Save Method", SettingKind::Combo, MethodColumn, nullptr},
    {"Log Save Time Interval", SettingKind::Edit, IntervalColumn, "%i{n1x65535l5a}"},
};

// Set pressed while a request is out is refused in a box (the settings
// window's own answer), not ignored: the choice would go unwritten without a word.
const ScalarSettingsDescriptor Window{
    .Columns = Columns,
    .Rows = Rows,
    .Caption = "Log Save Control",
    .SetCaption = "Set",
    .ClearButton = false,
    .ReadAfterSet = true,
    .Timeout = 0,
    .Width = 434,
    .Height = 136,
    .Scaled = false,
    .LabelWidth = 150,
    .ControlWidth = 150,
    .CloseButtonShown = false,
};

} // namespace
} // namespace log_save_control_form

TLogSaveControlForm::TLogSaveControlForm(TComponent* owner)
    : TScalarSettingsForm(owner, log_save_control_form::Window), cbxLogSaveMethod(Combo(0)),
      EdLogSavetimeInterval(Edit(1)) {
    SetName("LogSaveControlForm");
    FollowChoice(cbxLogSaveMethod, BindMethod(this, &TLogSaveControlForm::cbxLogSaveMethodChange));
    cbxLogSaveMethodChange(nullptr);
}

bool TLogSaveControlForm::IntervalSaved() const {
    return cbxLogSaveMethod->ItemIndex() == log_save_control_form::TimeInterval;
}

// Greyed, the interval keeps what the switch holds, to be written again
// when the method goes back to "time-interval".
void TLogSaveControlForm::cbxLogSaveMethodChange(TObject*) { EdLogSavetimeInterval->SetEnabled(IntervalSaved()); }

void TLogSaveControlForm::ReadDone(bool) { cbxLogSaveMethodChange(nullptr); }

void TLogSaveControlForm::WriteSettings() {
    using namespace log_save_control_form;

    if (cbxLogSaveMethod->ItemIndex() < 0) {
        ShowMessage(ChooseMethod);
        cbxLogSaveMethod->SetFocus();
        Readiness->Read();
        return;
    }
    std::vector<int> columns = {MethodColumn};
    if (IntervalSaved())
        columns.push_back(IntervalColumn);
    // A setting left as read is left out: it would undo another manager's change.
    const auto changed = [this](MxSNMPVarList& list) { Binder->LeaveOutUnchanged(list); };
    std::vector<WriteStage> stages{{"Log save", columns, changed}};
    // An interval refused before sending ends the Set as every other does:
    // the switch's values read again, the refusal kept in the status line.
    if (!Readiness->CheckValues(stages)) {
        Readiness->RefuseAndRead(Readiness->RefusedValue());
        return;
    }
    Readiness->Write(std::move(stages), true, true);
}
