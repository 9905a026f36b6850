#include "pages/qos/PBridgeConfigForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

TPBridgeConfigForm* PBridgeConfigForm = nullptr;

namespace pbridge_config_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.2.1.17.6.1.1.2", "Traffic Classes Enabled", SYN_INTEGER, ACC_READONLY,
     &catalogue::Enums().Conventions.TruthValue},
    {"1.3.6.1.2.1.17.6.1.1.3", "GMRP Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.EnabledDisabled},
    {nullptr},
};

const SettingRow Rows[] = {
    {"Device Capabilities", SettingKind::FixedText, -1, TPBridgeConfigForm::DeviceCapabilities},
    {"Traffic Classes State", SettingKind::Combo, 0, nullptr, false, false},
    {"GMRP Status", SettingKind::Combo, 1, nullptr, false, false},
};

const ScalarSettingsDescriptor Window{
    .Columns = Columns,
    .Rows = Rows,
    .Caption = "802.1P Basic Configure",
    .SetCaption = "Set",
    .ClearButton = false,
    .ReadAfterSet = false,
    .Timeout = 0,
    .Width = 346,
    .Height = 141,
    .Scaled = true,
    .LabelWidth = 120,
    .ControlWidth = 106,
};

} // namespace
} // namespace pbridge_config_form

TPBridgeConfigForm::TPBridgeConfigForm(TComponent* owner)
    : TScalarSettingsForm(owner, pbridge_config_form::Window),
      Edit_DeviceCapabilities(static_cast<TStaticText*>(Control(0))), TrafficClassesState(Combo(1)),
      GmrpStatus(Combo(2)) {
    SetName("PBridgeConfigForm");
    // The design's Set stays hidden, Close in its place: nothing here is written.
    SetButton->SetVisible(false);
    CloseButton->SetTop(SetButton->Top());
    Edit_DeviceCapabilities->SetHint(DeviceCapabilities);
    Edit_DeviceCapabilities->SetShowHint(true);
}
