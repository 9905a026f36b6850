#include "pages/monitoring/TProbeBasicInformationForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarDef.h"
#include "framework/MxSNMPVarList.h"
#include "gui/PageReadiness.h"

namespace probe_basic_information_form {
namespace {

constexpr int ResetColumn = 3;
// "running": the reset control as the switch reads it, no order.
constexpr int RunningItem = 0;

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.2.1.16.19.1", "Capabilities", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.2.1.16.19.2", "Software revision", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.16.19.3", "Hardware revision", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.16.19.5", "Reset Control", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.2.1.16.19.5")},
    {nullptr},
};

const SettingRow Rows[] = {
    {"Capabilities", SettingKind::FixedText, -1, "etherStats,historyControl,etherHistory,alarm,event,probeConfig"},
    {"Software Revision", SettingKind::Text, 1, nullptr},
    {"Hardware Revision", SettingKind::Text, 2, nullptr},
    {"Reset Control", SettingKind::Combo, ResetColumn, nullptr},
    {"Capabilities", SettingKind::HiddenEdit, 0, "%s"},
};

const ScalarSettingsDescriptor Window{
    .Columns = Columns,
    .Rows = Rows,
    .Caption = "Probe Basic Information Settings",
    .SetCaption = "Set",
    .ClearButton = false,
    .ReadAfterSet = false,
    .Timeout = 0,
    // Wider than designed, so that the capabilities text shows whole.
    .Width = 680,
    .Height = 196,
    .Scaled = true,
    .LabelWidth = 120,
    .ControlWidth = 420,
    .ChangedOnly = true,
};

} // namespace
} // namespace probe_basic_information_form

TProbeBasicInformationForm::TProbeBasicInformationForm(TComponent* owner)
    : TScalarSettingsForm(owner, probe_basic_information_form::Window), stCap(static_cast<TStaticText*>(Control(0))),
      stSoftware(static_cast<TStaticText*>(Control(1))), stHardware(static_cast<TStaticText*>(Control(2))),
      cbxReset(Combo(3)), edtCap(Edit(4)) {
    SetName("ProbeBasicInformationForm");
}

void TProbeBasicInformationForm::ReadDone(bool succeeded) {
    if (succeeded)
        ReadReset = cbxReset->Text();
}

void TProbeBasicInformationForm::WriteSettings() {
    // A boot is an order, not a setting: chosen since the read, it goes with
    // every Set, also after it was written (the switch is back at "running"
    // by then, and "Nothing to set." would leave the boot asked for unsent).
    const bool boot =
        cbxReset->ItemIndex() > probe_basic_information_form::RunningItem && cbxReset->Text() != ReadReset;
    WriteStages({{"Settings",
                  {},
                  [this, boot](MxSNMPVarList& list) {
                      Binder->LeaveOutUnchanged(list);
                      if (boot)
                          list.GetVar(probe_basic_information_form::ResetColumn)->Access &= ~ACC_INVALID;
                  }}},
                Descriptor.ReadAfterSet);
}
