#include "pages/qos/PBridgeConfigForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarDef.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"

TPBridgeConfigForm* PBridgeConfigForm = nullptr;

namespace pbridge_config_form {
namespace {

const MxSNMPVarDef TrafficClassColumns[] = {
    {"1.3.6.1.2.1.17.6.1.1.2", "Traffic Classes Enabled", SYN_INTEGER, ACC_READONLY,
     &catalogue::Enums().Conventions.TruthValue},
    {nullptr},
};

const MxSNMPVarDef GmrpColumns[] = {
    {"1.3.6.1.2.1.17.6.1.1.3", "GMRP Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.EnabledDisabled},
    {nullptr},
};

const SettingRow Rows[] = {
    {"Device Capabilities", SettingKind::FixedText, -1, TPBridgeConfigForm::DeviceCapabilities},
    {"Traffic Classes State", SettingKind::Combo, 0, nullptr, false, false},
    {"GMRP Status", SettingKind::Combo, -1, nullptr, false, false},
};

const ScalarSettingsDescriptor Window{
    .Columns = TrafficClassColumns,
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

constexpr std::size_t TrafficClasses = 0;
constexpr std::size_t Gmrp = 1;

} // namespace
} // namespace pbridge_config_form

TPBridgeConfigForm::TPBridgeConfigForm(TComponent* owner)
    : TScalarSettingsForm(owner, pbridge_config_form::Window),
      Edit_DeviceCapabilities(static_cast<TStaticText*>(Control(0))), TrafficClassesState(Combo(1)),
      GmrpStatus(Combo(2)) {
    using namespace pbridge_config_form;

    SetName("PBridgeConfigForm");
    // The design's Set stays hidden, Close in its place: nothing here is written.
    SetButton->SetVisible(false);
    CloseButton->SetTop(SetButton->Top());
    Edit_DeviceCapabilities->SetHint(DeviceCapabilities);
    Edit_DeviceCapabilities->SetShowHint(true);
    GmrpBinder = new MxSNMPRequest2Edits(this);
    GmrpBinder->Request.VarList = MxSNMPVarList(GmrpColumns, SVT_SV, 0);
    GmrpBinder->BindComboBox(0, GmrpStatus);
    GmrpReadiness = std::make_unique<PageReadiness>(GmrpBinder, StatusBar1);
    GmrpReadiness->OnReadDone = [this](const MxSNMPError& error) { GroupRead(Gmrp, error.Code == 0); };
    const TCloseEvent closeSettings = OnClose;
    OnClose = [this, closeSettings](TObject* sender, TCloseAction& action) {
        ReleaseGmrp();
        closeSettings(sender, action);
    };
    GmrpReadiness->Read();
}

TPBridgeConfigForm::~TPBridgeConfigForm() { ReleaseGmrp(); }

void TPBridgeConfigForm::ReleaseGmrp() {
    GmrpReadiness.reset();
    ReleaseBindersAndPickers({GmrpBinder}, {});
    GmrpBinder = nullptr;
}

void TPBridgeConfigForm::GetButtonClick(TObject*) {
    if (!Readiness->DataComplete() || !GmrpReadiness->DataComplete())
        return;
    Readiness->Read();
    GmrpReadiness->Read();
}

void TPBridgeConfigForm::ReadDone(bool succeeded) { GroupRead(pbridge_config_form::TrafficClasses, succeeded); }

void TPBridgeConfigForm::GroupRead(std::size_t group, bool succeeded) {
    MxSNMPRequest2Edits* binder = group == pbridge_config_form::Gmrp ? GmrpBinder : Binder;
    Failures[group] = succeeded ? std::string() : binder->ShownStatus();
    const std::string& other = Failures[1 - group];
    if (succeeded && !other.empty())
        binder->PutStatusLine(other);
}
