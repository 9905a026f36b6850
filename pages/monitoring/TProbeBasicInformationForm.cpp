#include "pages/monitoring/TProbeBasicInformationForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

namespace probe_basic_information_form {
namespace {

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
    {"Reset Control", SettingKind::Combo, 3, nullptr},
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
    // A reset the switch took is not sent again by the next Set with the same
    // choice still shown: it would restart the probe a second time unasked.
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
