#pragma once
// What the pages and the page framework need of the main window. The main
// window implements it and hands itself to whatever it creates that needs
// it: the page commands, the waiting dialog. Tests hand a double.

#include <string>

class TForm;
class TListView;
class TMenuItem;
class TStaticText;

class MainServices {
public:
    virtual ~MainServices() = default;

    // The device address the program was started for; it ends every page
    // caption.
    virtual std::string DeviceAddress() const = 0;
    // 1.0 at 96 pixels per inch, 1.25 otherwise: the factor of scaled page
    // sizes.
    virtual float PageScale() const = 0;
    // The main window, owner of the few windows that it keeps.
    virtual TForm* MainWindow() = 0;
    // Writes a text into panel 0 of the main window's status bar.
    virtual void ShowMainStatus(const std::string& text) = 0;
    // The menu item of a designer name (letter case ignored), or nullptr.
    virtual TMenuItem* FindMenuItem(const std::string& name) const = 0;

    // "enabled" or "disabled", from the last stacking-mode read.
    virtual std::string StackMode() const = 0;
    // The hidden list view with one row per stack unit (caption = unit
    // identifier; sub-items 1 start port, 4 role, 6 model name) and the
    // number of its rows that the last read filled.
    virtual TListView* UnitTable() const = 0;
    virtual int UnitCount() const = 0;
    // The usable port count of a unit of this model; 0 for an unknown model.
    virtual int PortsPerUnit(const std::string& model) const = 0;
    // The model whose port count pages use when a unit's model is unknown.
    virtual std::string DefaultModelName() const = 0;

    // Reads the switch's spanning-tree version again, synchronously, into
    // the main window's holder and returns the holder's text ("stp",
    // "rstp" or "mstp"). A read that fails leaves the text as it was; an
    // exception of the read leaves to the caller.
    virtual std::string ReadStpVersion() = 0;
    // The protocol that the multicast proxy group window shows: 1 IGMP,
    // 2 MLD; set by its commands before the window is made.
    virtual int McastProxyGroupKind() const = 0;
    virtual void SetMcastProxyGroupKind(int kind) = 0;
    // The hidden holder of the 802.1X system control state, which the
    // Security menu's probe reads whenever that menu opens.
    virtual TStaticText* Dot1xStatusHolder() = 0;

    // The panel rebuild that the waiting dialog runs.
    virtual bool IsFirstInit() const = 0;
    virtual bool InitUnitInformation() = 0;
    virtual void ClosePanelForms() = 0;
    virtual void HostPanelForms() = 0;
    virtual void UpdateStackMenuItems() = 0;
};
