#include "pages/system/CurrentTimeForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxBitsText.h"
#include "framework/MxSNMPVarDef.h"
#include "gui/PageReadiness.h"
#include "vcl/Dialogs.h"

namespace current_time_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.10.1", "Time Capacity", SYN_BITSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.10.2", "Current Clock(Example 1992-5-26,13:30:15.0)", SYN_DATETIME, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.10.3", "Clock Reset On Reboot", SYN_INTEGER, ACC_READONLY,
     &catalogue::Enums().Conventions.TruthValue},
    {nullptr},
};

// The capacities from the most significant bit of the first octet on, joined
// by commas between the names alone: a comma before the first name, when
// systemTime is clear, would read as a name missing.
constexpr const char* CapacityNames[] = {"systemTime", "SNTP", "SummerTime", "realTimeClock"};

const SettingRow Rows[] = {
    {"Time Capacity", SettingKind::FixedText, -1, "", false, false},
    {"Current Clock (e.g.:  2007-5-26,15:30:15.0)", SettingKind::Edit, 1, "%s{l28}"},
    {"Clock Reset On Reboot", SettingKind::Combo, 2, nullptr, false, false},
    {"", SettingKind::HiddenEdit, 0, "%s"},
};

const ScalarSettingsDescriptor Window{
    .Columns = Columns,
    .Rows = Rows,
    .Caption = "Current Time",
    .SetCaption = "Set",
    .ClearButton = false,
    .ReadAfterSet = false,
    .Timeout = 0,
    // Wide enough for every capacity name.
    .Width = 650,
    .Height = 172,
    .Scaled = true,
    .LabelWidth = 240,
    .ControlWidth = 270,
};

} // namespace
} // namespace current_time_form

TCurrentTimeForm::TCurrentTimeForm(TComponent* owner)
    : TScalarSettingsForm(owner, current_time_form::Window), timecapacityEdit(static_cast<TStaticText*>(Control(0))),
      currentclockEdit(Edit(1)), cbxReset(Combo(2)), tempText(Edit(3)) {
    SetName("CurrentTimeForm");
}

void TCurrentTimeForm::ShowTimeCapacity() {
    if (tempText->Text().empty())
        return;
    timecapacityEdit->SetCaption(BitsToNames(tempText->Text(), current_time_form::CapacityNames));
}

void TCurrentTimeForm::ReadDone(bool) { ShowTimeCapacity(); }

void TCurrentTimeForm::WriteSettings() {
    if (currentclockEdit->Text().empty()) {
        ShowMessage(ClockNeeded);
        currentclockEdit->SetFocus();
        return;
    }
    Readiness->Write({{"Current clock", {1}, nullptr}}, true, false);
}
