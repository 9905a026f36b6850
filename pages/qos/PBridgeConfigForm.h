#pragma once
#include "gui/ScalarSettingsForm.h"

// The bridge's basic 802.1p information: its capabilities as a fixed text,
// whether traffic classes are enabled and the GMRP status, shown but not
// changed here.
class TPBridgeConfigForm : public TScalarSettingsForm {
public:
    explicit TPBridgeConfigForm(TComponent* owner);

    TStaticText* Edit_DeviceCapabilities = nullptr;
    TComboBox* TrafficClassesState = nullptr;
    TComboBox* GmrpStatus = nullptr;

    static constexpr const char* DeviceCapabilities =
        "dot1dExtendedFilteringServices,dot1dTrafficClasses,dot1qIVLCapable,dot1qConfigurablePvidTagging";
};

extern TPBridgeConfigForm* PBridgeConfigForm;
