#include "pages/monitoring/TEquipmentBasicInfoForm.h"

#include <utility>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarDef.h"
#include "gui/PageReadiness.h"
#include "vcl/Dialogs.h"

namespace equipment_basic_info_form {
namespace {

constexpr int ModeColumn = 3;
// The switch takes its time over a change of its stacking settings.
constexpr int32_t SetTimeout = 500;

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.11.1.1", "Capacity", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.11.1.9.5", "Topology", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.11.1.9.5")},
    {"1.3.6.1.4.1.64223.12.11.1.9.7", "Force Master Role", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.11.1.9.6", "Mode", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.EnabledDisabled},
    {nullptr},
};

const SettingRow Rows[] = {
    {"Equipment Capacity", SettingKind::FixedText, -1, "Fan, Redundant Power and Stacking"},
    {"Stack Mode", SettingKind::Combo, ModeColumn, nullptr},
    {"Topology", SettingKind::Combo, 1, nullptr, false, false},
    {"Force Master Role", SettingKind::Combo, 2, nullptr},
};

const ScalarSettingsDescriptor Window{
    .Columns = Columns,
    .Rows = Rows,
    .Caption = "Equipment Basic Information",
    .SetCaption = "Set",
    .ClearButton = false,
    .ReadAfterSet = true,
    .Timeout = 0,
    // Wider than designed, so that the capacity text shows whole.
    .Width = 480,
    .Height = 184,
    .Scaled = true,
    .LabelWidth = 120,
    .ControlWidth = 220,
};

} // namespace
} // namespace equipment_basic_info_form

TEquipmentBasicInfoForm::TEquipmentBasicInfoForm(TComponent* owner)
    : TScalarSettingsForm(owner, equipment_basic_info_form::Window), Edit1(static_cast<TStaticText*>(Control(0))),
      cbxStackMode(Combo(1)), cbxTopology(Combo(2)), ForceMasterRoleComboBox(Combo(3)) {
    SetName("EquipmentBasicInfoForm");
}

void TEquipmentBasicInfoForm::ReadDone(bool succeeded) {
    const bool opening = !std::exchange(Opened, true);
    // The page reads its values twice when it opens.
    if (succeeded && opening)
        Readiness->Read();
}

void TEquipmentBasicInfoForm::WriteSettings() {
    using namespace equipment_basic_info_form;

    // Against what the switch holds, a mode it took since the read included:
    // a mode written once is not taken as changed again after a read that
    // failed, and the switch not rebooted a second time.
    const bool modeChanged = cbxStackMode->Text() != Binder->SwitchHolds(ModeColumn);
    // The notice lets the user call the reboot off instead of only telling it.
    if (modeChanged && MessageDlg(RebootNotice, mtInformation, mbOK | mbCancel) != mrOk)
        return;
    Binder->Request.Timeout = SetTimeout;
    Readiness->Write({{"Settings",
                       {},
                       [this, modeChanged](MxSNMPVarList& list) {
                           if (!modeChanged)
                               list.GetVar(ModeColumn)->Access |= ACC_INVALID;
                           // A setting left as read is left out: it would undo another manager's change.
                           Binder->LeaveOutUnchanged(list);
                       }}},
                     true, true);
}
