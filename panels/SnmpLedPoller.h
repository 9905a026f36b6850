#pragma once
// A panel window's LED poller over the framework's LED driver, reading the
// unit's LED status and colouring the shapes through the catalogue's maps.

#include "framework/MxSNMPRequest2Leds.h"
#include "panels/PanelHost.h"

class TStatusPanel;

namespace panels {

class SnmpLedPoller : public PanelLedPoller {
public:
    // Status lines of failed reads go to `status` (the main status line).
    SnmpLedPoller(TForm* owner, int unit, TStatusPanel* status);

    void AddLedShapes(const LedBinding& binding, TPanel* placeholder) override;
    void Start(int period) override;
    void Stop() override;

    MxSNMPRequest2Leds LedPoller;
};

} // namespace panels
