#pragma once
#include <array>
#include <memory>
#include <string>

#include "gui/ScalarSettingsForm.h"

// The bridge's basic 802.1p information: its capabilities as a fixed text,
// whether traffic classes are enabled and the GMRP status, shown but not
// changed here. The two groups are read apart, so that a switch without
// GMRP (whose SNMPv1 agent refuses a read naming it whole) still shows its
// traffic classes.
class TPBridgeConfigForm : public TScalarSettingsForm {
public:
    explicit TPBridgeConfigForm(TComponent* owner);
    ~TPBridgeConfigForm() override;

    // Reads both groups, once neither read is out.
    void GetButtonClick(TObject* sender) override;

    TStaticText* Edit_DeviceCapabilities = nullptr;
    TComboBox* TrafficClassesState = nullptr;
    TComboBox* GmrpStatus = nullptr;
    // The GMRP group's own binder and its readiness; the traffic classes
    // are the window's Binder.
    MxSNMPRequest2Edits* GmrpBinder = nullptr;
    std::unique_ptr<PageReadiness> GmrpReadiness;

    static constexpr const char* DeviceCapabilities =
        "dot1dExtendedFilteringServices,dot1dTrafficClasses,dot1qIVLCapable,dot1qConfigurablePvidTagging";

protected:
    void ReadDone(bool succeeded) override;

private:
    // A group's read ended: a failure of either group stays in the status
    // line they share over the other's success.
    void GroupRead(std::size_t group, bool succeeded);
    void ReleaseGmrp();

    // The line of each group's last read when it failed.
    std::array<std::string, 2> Failures;
};

extern TPBridgeConfigForm* PBridgeConfigForm;
