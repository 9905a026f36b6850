#pragma once
#include <string>

class TListView;

// What the page framework needs of the main window: the stack's unit table
// and mode, the usable port count of a model, the main status line, the
// device address and the steps of a panel rebuild. The main window
// implements it and installs itself with SetMainServices; tests install a
// double.
class MainServices {
public:
    virtual ~MainServices() = default;

    // "enabled" or "disabled", from the last stacking-mode read.
    virtual std::string StackMode() const = 0;
    // The hidden list view with one row per stack unit (caption = unit
    // identifier; sub-items 1 start port, 4 role, 6 model name).
    virtual TListView* UnitTable() const = 0;
    // The usable port count of a unit of this model; 0 for an unknown model.
    virtual int PortsPerUnit(const std::string& model) const = 0;
    // The device address the program was started for.
    virtual std::string DeviceAddress() const = 0;
    // Writes a text into panel 0 of the main window's status bar.
    virtual void ShowMainStatus(const std::string& text) = 0;

    // The panel rebuild that the waiting dialog runs.
    virtual bool IsFirstInit() const = 0;
    virtual bool InitUnitInformation() = 0;
    virtual void ClosePanelForms() = 0;
    virtual void HostPanelForms() = 0;
    virtual void UpdateStackMenuItems() = 0;
};

// The installed services, or nullptr before the main window installs them.
MainServices* GetMainServices();
// Installs the services (nullptr removes them); the caller keeps ownership.
void SetMainServices(MainServices* services);
