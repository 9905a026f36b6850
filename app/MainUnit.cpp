#include "app/MainUnit.h"

#include <memory>

#include "app/About.h"
#include "app/MenuCommands.h"
#include "app/ModulePaths.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxMessages.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "panels/PanelRebuilder.h"
#include "platform/Help.h"
#include "platform/Registry.h"

std::string DeviceAddress;
std::string DefaultModelName = "KSW-7430-28DU";
TMainForm* MainForm = nullptr;

namespace {
std::vector<std::string>& CommandLine() {
    static std::vector<std::string> args;
    return args;
}

constexpr int DesignClientWidth = 793;
constexpr int DesignClientHeight = 157;
constexpr int MainWindowWidth = 800;
constexpr int StatusBarHeight = 20;
constexpr int StatusPanelWidth = 50;
constexpr int DesignPixelsPerInch = 96;
constexpr float LargeFontScale = 1.25f;
constexpr const char* HelpFileName = "KSW-7430.hlp";
constexpr const char* AboutLogoFileName = "panels\\AboutLogo.jpg";
} // namespace

void TMainForm::SetCommandLine(std::vector<std::string> args) { CommandLine() = std::move(args); }

TMainForm::TMainForm(TComponent* owner) : TForm(owner) {
    SetText("KSW-7430-28DU");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetPosition(poScreenCenter);
    MainMenu1 = new TMainMenu(this);
    SetMenu(MainMenu1);
    SetClientWidth(DesignClientWidth);
    SetClientHeight(DesignClientHeight);
    DpiScale = Screen->PixelsPerInch() == DesignPixelsPerInch ? 1.0f : LargeFontScale;
    SetWidth(MainWindowWidth);
    StatusBar = new TStatusBar(this);
    StatusBar->SetParent(this);
    StatusBar->SetHeight(StatusBarHeight);
    StatusBar->SetAlign(alBottom);
    StatusBar->Panels()->Add()->SetWidth(StatusPanelWidth);
    ScrollBox1 = new TScrollBox(this);
    ScrollBox1->SetParent(this);
    ScrollBox1->SetBorderStyle(bsNone);
    ScrollBox1->SetAutoScroll(false);
    ScrollBox1->SetAlign(alClient);
    CreateHolders();
    OnCreate = BindMethod(this, &TMainForm::FormCreate);
    OnActivate = BindMethod(this, &TMainForm::FormActivate);
    OnClose = BindMethod(this, &TMainForm::FormClose);
    rebuilder_ = std::make_unique<panels::PanelRebuilder>([this] { ClosePanelForms(); },
                                                          [this] {
                                                              HostPanelForms();
                                                              EnlargeForManyUnits();
                                                              return PanelForms;
                                                          });
    commands_ = std::make_unique<MenuCommands>(*this);
    commands_->BuildMenu(MainMenu1);
    StartConnection();
}

// The panels go first, while the status line their pollers write to and
// the session they read through still exist.
TMainForm::~TMainForm() {
    rebuilder_.reset();
    ClosePanelForms();
    commands_.reset();
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::StartConnection() {
    if (CommandLine().empty())
        return RefuseStartup(NoParameterMessage);
    if (!HasAddressSwitch(CommandLine()))
        return RefuseStartup(NoAddressMessage);
    StartSnmpSession("");
    DeviceSettings.Version = 0;

    std::string modulePath;
    TRegistry registry;
    if (registry.OpenKey(HelpPathKey, true)) {
        modulePath = registry.ReadString(ModulePathValue);
        ApplyMenuVisibility();
        registry.CloseKey();
    }
    moduleFolder_ = ModuleFolderOf(modulePath);
    LoadMessageFiles(moduleFolder_);
    SetAboutLogoPath(JoinFolder(moduleFolder_, AboutLogoFileName));

    ApplyCommandLine(CommandLine(), SettingsFolder(registry), DeviceSettings, *this);
    ::DeviceAddress = DeviceIP;
    if (TMenuItem* vacm = FindMenuItem("VACM1"))
        vacm->SetEnabled(DeviceSettings.Version == 3);
}

// Nothing to connect to: say so and end before any request exists.
void TMainForm::RefuseStartup(const char* message) {
    startupRefused_ = true;
    Application->MessageBox(message, Application->Title());
    Application->Terminate();
}

void TMainForm::LoadMessageFiles(const std::string& moduleFolder) {
    for (const MxMessageFile& file : MessageFiles)
        ReadMessageFile(*file.Table, JoinFolder(moduleFolder, file.FileName));
}

TMenuItem* TMainForm::FindMenuItem(const std::string& name) const { return commands_->FindItem(name); }

void TMainForm::Help2Click(TObject*) {
    WinHelpA(nullptr, JoinFolder(moduleFolder_, HelpFileName).c_str(), HELP_CONTENTS, 0);
}

void TMainForm::About1Click(TObject*) {
    // The box is freed here alone; closing it only ends its modal loop.
    std::unique_ptr<TAboutForm> box(new TAboutForm(Application));
    AboutForm = box.get();
    box->ShowModal();
    AboutForm = nullptr;
}
