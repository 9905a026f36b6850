#pragma once
// The main window: start-up of the connection, the menu tree and its
// commands.

#include <memory>
#include <string>
#include <vector>

#include "app/StartupConfig.h"
#include "vcl/Vcl.h"

class MenuCommands;
class MxSNMPRequest2Edits;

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

class TMainForm : public TForm, public ConnectionTexts {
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

    std::string PageTitle;
    float DpiScale = 1.0f;

    TMainMenu* MainMenu1 = nullptr;
    TStatusBar* StatusBar = nullptr;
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

    void FormCreate(TObject* sender);
    // Reads the stacking mode and the unit table; false when a read failed
    // (the status line says why).
    bool InitUnitInformation();
    void UpdateStackMenuItems();
    void ShowMainStatus(const std::string& text);

    // The menu item of a designer name (case-insensitive), or nullptr.
    TMenuItem* FindMenuItem(const std::string& name) const;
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
    void LoadMessageFiles(const std::string& moduleFolder);

    MenuCommands* commands_ = nullptr;
    std::string moduleFolder_;
    bool startupRefused_ = false;
};

extern TMainForm* MainForm;
