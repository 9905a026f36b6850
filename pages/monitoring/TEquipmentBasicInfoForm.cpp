#include "pages/monitoring/TEquipmentBasicInfoForm.h"

#include <utility>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarDef.h"
#include "framework/MxText.h"
#include "gui/PageHelpers.h"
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

// The mode alone, read as Set is pressed.
const MxSNMPVarDef ModeAlone[] = {Columns[ModeColumn], {nullptr}};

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
    ModeBinder = std::make_unique<MxSNMPRequest2Edits>(this);
    ModeBinder->Request.VarList = MxSNMPVarList(equipment_basic_info_form::ModeAlone, SVT_SV, 0);
    ModeBinder->Asynchronous = 0;
    ModeBinder->SetStatusTarget(StatusBar1->Panels()->Items(0));
}

TEquipmentBasicInfoForm::~TEquipmentBasicInfoForm() = default;

std::string TEquipmentBasicInfoForm::ModeHeldAtPress() {
    using namespace equipment_basic_info_form;

    const std::string known = Binder->WriteOutcomeUnknown(ModeColumn) ? std::string() : Binder->SwitchHolds(ModeColumn);
    try {
        if (!ModeBinder->Busy && ReadShowingFailure(ModeBinder.get())) {
            const std::string held = *ModeBinder->Request.VarList.GetVar(0)->Value;
            if (held != NullValueText && held != NotDone)
                return held;
        }
    } catch (const std::exception& error) {
        StatusBar1->Panels()->Items(0)->SetText(error.what());
    }
    return known;
}

void TEquipmentBasicInfoForm::ReadDone(bool) {
    // The page reads its values twice when it opens, the second time
    // whatever the first read gave.
    if (!std::exchange(Opened, true))
        Readiness->Read();
}

void TEquipmentBasicInfoForm::WriteSettings() {
    using namespace equipment_basic_info_form;

    // A mode the user left as read is not written (another manager's mode
    // stays), so no reboot is due for it. A mode the user chose is checked
    // against what the switch holds at the press: another manager may have
    // set it since the read, and a mode the switch already holds is neither
    // written nor a reboot. A read that fails falls back on the last known
    // mode, one the switch took since the read included, so that a mode
    // written once is not taken as changed again.
    // A mode the list does not name shows no choice: nothing of it is
    // written, and no reboot is due.
    // After a write of the mode whose reply was lost, the mode read before
    // is no longer known to be the switch's: a mode chosen back to it was
    // taken as unchanged, neither asked about nor written.
    const std::string chosen = cbxStackMode->Text();
    const bool chosenSinceRead = Binder->WriteOutcomeUnknown(ModeColumn) || chosen != Binder->SwitchHolds(ModeColumn);
    const bool modeChanged = cbxStackMode->ItemIndex() >= 0 && chosenSinceRead && chosen != ModeHeldAtPress();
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
