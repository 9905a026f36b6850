#pragma once
// The main window: start-up of the connection, the menu tree and its
// commands, the stack's unit table and the front panels of its units.

#include <memory>
#include <string>
#include <vector>

#include "app/StartupConfig.h"
#include "gui/MainServices.h"
#include "panels/PanelHost.h"
#include "vcl/Vcl.h"

class MenuCommands;
class MxSNMPRequest2Edits;
class TFrontPanelForm;
namespace panels {
class PanelRebuilder;
}

// The device address the program was started for, read by pages.
extern std::string DeviceAddress;
// The model whose port count pages use when a unit's model is unknown.
extern std::string DefaultModelName;
// The stack as last read: "enabled" or "disabled" (the holder's own text
// when the read failed), the unit table's rows and their number.
extern std::string StackMode;
extern TListView* UnitTableView;
extern int UnitCount;

// The text of the main window's message box when no argument is given.
inline constexpr const char* NoParameterMessage = "No parameter input";
// ... and when none of the arguments gives the device address.
inline constexpr const char* NoAddressMessage =
    "The device address switch \"/I\" is missing: start the module as ksw7430 /I<address> [/R<read community>] "
    "[/W<write community>] [/v<version>] ...";

// The main window serves the page framework (MainServices) and the front
// panels it hosts (PanelHost).
class TMainForm : public TForm, public ConnectionTexts, public MainServices, public panels::PanelHost {
public:
    // Builds the window, starts the session and applies the command line of
    // SetCommandLine. Fatal start-up errors leave as StartupError.
    explicit TMainForm(TComponent* owner);
    ~TMainForm() override;

    // The program's arguments (without the program name), read by the
    // constructor.
    static void SetCommandLine(std::vector<std::string> args);

    // True when start-up ended without a usable connection (no arguments).
    bool StartupRefused() const { return startupRefused_; }

    float DpiScale = 1.0f;

    TMainMenu* MainMenu1 = nullptr;
    TStatusBar* StatusBar = nullptr;
    // Holds the front panels, one below the other, and the hidden holders.
    TScrollBox* ScrollBox1 = nullptr;
    // Hidden holders of what the agent reports about the stack.
    TListView* UnitListView = nullptr;
    TLabel* ST_StackMode = nullptr;
    TStaticText* ST_STPVersion = nullptr;
    TStaticText* ST_8021xStatus = nullptr;

    std::unique_ptr<MxSNMPRequest2Edits> UnitInfoRequest;
    std::unique_ptr<MxSNMPRequest2Edits> StackModeRequest;
    std::unique_ptr<MxSNMPRequest2Edits> StpVersionRequest;
    uint8_t FirstInit = 0;
    uint8_t Activated = 0;

    // The hosted front panels in hosting order, the one hosted last, and
    // the unit rows the last stacked pass tried to host (0 for a single
    // switch).
    std::vector<TFrontPanelForm*> PanelForms;
    TFrontPanelForm* LastPanel = nullptr;
    int HostedUnits = 0;

    void FormCreate(TObject* sender);
    // Hosts the panels at the first activation, behind the waiting dialog.
    void FormActivate(TObject* sender);
    // Asks, then rebuilds the panels behind the waiting dialog.
    void RefreshPanel1Click(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);

    // Reads the stacking mode and the unit table; false when a read failed
    // (the status line says why).
    bool InitUnitInformation() override;
    void UpdateStackMenuItems() override;
    void ShowMainStatus(const std::string& text) override;

    // One panel per present unit of the unit table, or for a single switch
    // one for its master unit.
    void HostPanelForms() override;
    void HostStandalonePanel();
    void HostUnitPanel(const std::string& model, const std::string& unitId);
    // Closes and deletes every hosted panel.
    void ClosePanelForms() override;

    // MainServices
    std::string DeviceAddress() const override;
    float PageScale() const override { return DpiScale; }
    TForm* MainWindow() override { return this; }
    TMenuItem* FindMenuItem(const std::string& name) const override;
    std::string StackMode() const override;
    TListView* UnitTable() const override { return UnitListView; }
    int UnitCount() const override;
    int PortsPerUnit(const std::string& model) const override;
    std::string DefaultModelName() const override;
    std::string ReadStpVersion() override;
    int McastProxyGroupKind() const override { return mcastProxyGroupKind_; }
    void SetMcastProxyGroupKind(int kind) override { mcastProxyGroupKind_ = kind; }
    TStaticText* Dot1xStatusHolder() override { return ST_8021xStatus; }
    bool IsFirstInit() const override { return FirstInit != 0; }

    // panels::PanelHost
    bool StackingEnabled() const override;
    void ShowStatus(const std::string& message) override { ShowMainStatus(message); }
    std::unique_ptr<panels::PanelDevice> CreateDevice(TForm* panel, int unit) override;
    std::unique_ptr<panels::PanelLedPoller> CreateLedPoller(TForm* panel, int unit) override;
    void RebuildPanels(int unit) override;

    void ApplyMenuVisibility();

    // The external table viewer for one "/T..." argument: its arguments
    // (program first), and the same joined into one line.
    std::vector<std::string> BuildToolArguments(const std::string& argument) const;
    std::string BuildToolCommand(const std::string& argument) const;
    void LaunchTool(const std::string& argument);

    void Help2Click(TObject* sender);
    void About1Click(TObject* sender);

private:
    void CreateHolders();
    void StartConnection();
    void RefuseStartup(const char* message);
    void LoadMessageFiles(const std::string& moduleFolder);
    void RebuildBehindWaitingForm(const char* caption);
    void RunWaitingForm(const char* caption);
    void EnlargeForManyUnits();
    void PlacePanel(TFrontPanelForm* panel, int top);
    bool HostingBusy() const;

    std::unique_ptr<MenuCommands> commands_;
    std::unique_ptr<panels::PanelRebuilder> rebuilder_;
    // The waiting dialog is reading the units and hosting their panels.
    bool waitingDialog_ = false;
    std::string moduleFolder_;
    bool startupRefused_ = false;
    int mcastProxyGroupKind_ = 0;
};

extern TMainForm* MainForm;
