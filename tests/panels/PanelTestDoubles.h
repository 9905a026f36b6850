#pragma once
// Stand-ins for what surrounds a panel window in the program: a device that
// serves LED status text from memory, an LED poller that colours its shapes
// through the catalogue's colour maps, and a host that keeps the hosted
// windows stacked in a plain window.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "panels/PanelHost.h"
#include "panels/PanelModelForms.h"
#include "panels/PanelRebuilder.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

namespace paneltest {

// The state of one simulated unit, shared by every window showing it.
struct UnitState {
    std::optional<std::string> StatusText; // nothing: the read fails
    bool ReadThrows = false;               // the read raises an error
    std::optional<int> LedMode = 1;
    bool RefuseWrite = false;
    int StatusReads = 0;
    std::vector<int> ModeWrites;
    std::function<void()> DuringRead; // runs inside each status read
};

class FakeDevice : public panels::PanelDevice {
public:
    explicit FakeDevice(UnitState& unit) : unit_(unit) {}
    std::optional<std::string> ReadLedStatus() override;
    std::optional<int> ReadLedMode() override { return unit_.LedMode; }
    bool WriteLedMode(int mode) override;

private:
    UnitState& unit_;
};

struct TestLed {
    panels::LedBinding Binding;
    TShape* Shape = nullptr;
};

class TestLedPoller : public panels::PanelLedPoller {
public:
    TestLedPoller(TForm* owner, UnitState& unit) : owner_(owner), unit_(unit) {}
    void AddLedShapes(const panels::LedBinding& binding, TPanel* placeholder) override;
    void Start(int period) override;
    void Stop() override;
    // One read, as a poll tick would do it.
    void Poll();

    int Period = 0;
    bool Running = false;
    std::vector<TestLed> Leds;

private:
    void paint(TShape* shape, TColor colour);
    TForm* owner_;
    UnitState& unit_;
};

// Hosts panel windows one above the other in its own window, as the main
// window does, and rebuilds them through the panels' rebuilder.
class TestHost : public panels::PanelHost {
public:
    TestHost();
    ~TestHost() override;

    bool StackingEnabled() const override { return Stacking; }
    void ShowStatus(const std::string& message) override { Status.push_back(message); }
    std::unique_ptr<panels::PanelDevice> CreateDevice(TForm* panel, int unit) override;
    std::unique_ptr<panels::PanelLedPoller> CreateLedPoller(TForm* panel, int unit) override;
    void RebuildPanels(int unit) override;

    // Hosts one window per {model, unit}; returns the windows.
    void Host(const std::vector<std::pair<std::string, int>>& units);
    void ClosePanels();

    TestLedPoller* PollerOf(int unit) const;

    bool Stacking = false;
    bool FailDevice = false;
    // Makes the devices instead of the in-memory ones, when set.
    std::function<std::unique_ptr<panels::PanelDevice>(TForm* panel, int unit)> DeviceFactory;
    std::vector<std::string> Status;
    std::map<int, UnitState> Units;
    std::vector<TFrontPanelForm*> Panels;
    std::vector<std::pair<std::string, int>> Hosted;
    int Rebuilds = 0; // rebuilds asked for and accepted
    int Hostings = 0; // hosting passes run
    std::unique_ptr<TForm> Window;

private:
    std::map<int, TestLedPoller*> pollers_;
    panels::PanelRebuilder rebuilder_;
};

// The colour an LED binding shows for the unit's current status text.
TColor ExpectedColour(const panels::LedBinding& binding, const std::optional<std::string>& statusText);

} // namespace paneltest
