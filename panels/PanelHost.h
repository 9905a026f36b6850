#pragma once
// What a front-panel window needs from around it: the device (its unit's
// LED status and PoE LED mode), an LED poller for its shapes, and the main
// window's services (stacking mode, status line, rebuilding the panels).

#include <memory>
#include <optional>
#include <string>

#include "panels/PanelRules.h"

class TForm;
class TPanel;

namespace panels {

class PanelDevice {
public:
    virtual ~PanelDevice() = default;
    // The unit's LED status value as hex text; nothing when the read failed.
    virtual std::optional<std::string> ReadLedStatus() = 0;
    // The unit's PoE LED mode (1 normal, 2 poe); nothing when the read failed.
    virtual std::optional<int> ReadLedMode() = 0;
    // Writes the PoE LED mode; false when refused (the device reports why).
    virtual bool WriteLedMode(int mode) = 0;
};

// Reads the LED status periodically and colours the LED shapes placed in
// the window's placeholders through their colour maps.
class PanelLedPoller {
public:
    virtual ~PanelLedPoller() = default;
    // Places one LED shape in the placeholder as the binding says.
    virtual void AddLedShapes(const LedBinding& binding, TPanel* placeholder) = 0;
    // Polls every `period` x 10 ms, reading once at once.
    virtual void Start(int period) = 0;
    // Stops polling and blinking; every LED shows its map's default colour.
    virtual void Stop() = 0;
};

class PanelHost {
public:
    virtual ~PanelHost() = default;
    // The device's stacking mode reads "enabled".
    virtual bool StackingEnabled() const = 0;
    // Writes a message into the main window's status line.
    virtual void ShowStatus(const std::string& message) = 0;
    // Access to one unit, for a panel window (which owns what it gets).
    virtual std::unique_ptr<PanelDevice> CreateDevice(TForm* panel, int unit) = 0;
    virtual std::unique_ptr<PanelLedPoller> CreateLedPoller(TForm* panel, int unit) = 0;
    // Replaces every hosted panel window by a new set, after the current
    // event has been handled (the caller, the panel of `unit`, may be one of
    // the old windows).
    virtual void RebuildPanels(int unit) = 0;
};

} // namespace panels
