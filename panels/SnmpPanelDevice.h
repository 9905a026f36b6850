#pragma once
// A panel window's device over the framework: the unit's LED status read
// from the agent, and on the PoE models its LED display mode.

#include "framework/MxSNMPRequest2Controls.h"
#include "panels/PanelHost.h"

namespace panels {

class SnmpPanelDevice : public PanelDevice {
public:
    SnmpPanelDevice(TForm* owner, int unit);

    std::optional<std::string> ReadLedStatus() override;
    std::optional<int> ReadLedMode() override;
    bool WriteLedMode(int mode) override;

    // Synchronous binders, one per table, with the unit as instance.
    MxSNMPRequest2Controls LedStatusRequest;
    MxSNMPRequest2Controls LedModeRequest;
};

// The LED status of one unit, as the poller reads it.
MxSNMPVarList LedStatusVarList(int unit);

} // namespace panels
