#include "app/MainUnit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "app/About.h"
#include "app/HelpWindow.h"
#include "app/MenuTree.h"
#include "app/ModulePaths.h"
#include "app/PageGroups.h"
#include "framework/MxDeviceSettings.h"
#include "platform/Registry.h"
#include "tests/gui/PageAgent.h"
#include "tests/support/TestProcess.h"
#include "vcl/Testing.h"

namespace main_form_test {

using namespace vcl::testing;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// A working folder with a registry that points the module at the
// repository's resources and the settings folder at the temporary folder.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("KSW_REGISTRY", dir_.file("registry.ini").c_str(), 1);
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(HelpPathKey, true));
        ASSERT_TRUE(registry.WriteString(ModulePathValue, testsupport::sourceDir() + "/resources/KSW-7430.mod"));
        registry.CloseKey();
        ASSERT_TRUE(registry.OpenKey(MibFileKey, true));
        ASSERT_TRUE(registry.WriteString("Path", dir_.path()));
        registry.CloseKey();
    }
    void TearDown() override { unsetenv("KSW_REGISTRY"); }

    std::unique_ptr<TMainForm> Start(std::vector<std::string> args) {
        TMainForm::SetCommandLine(std::move(args));
        return std::make_unique<TMainForm>(Application);
    }

    TempDir dir_;
};

TEST_F(MainFormTest, SettingsFileAndSwitchesMakeTheConnection) {
    writeFile(dir_.file("127.0.0.1.cfg"), "[Program Information]\nAgentPort=16100\nVersion=1\n");
    auto form = Start({"/I127.0.0.1", "/Rpublic", "/Wprivate"});
    EXPECT_EQ(DeviceSettings.Address, "127.0.0.1");
    EXPECT_EQ(DeviceSettings.Port, 16100);
    EXPECT_EQ(DeviceSettings.Version, 1);
    EXPECT_EQ(DeviceSettings.ReadCommunity, "public");
    EXPECT_EQ(DeviceAddress, "127.0.0.1");
    EXPECT_FALSE(form->FindMenuItem("VACM1")->Enabled());
    EXPECT_FALSE(form->StartupRefused());
}

TEST_F(MainFormTest, VersionThreeEnablesSnmpV3Menu) {
    auto form = Start({"/I127.0.0.1", "/v3"});
    EXPECT_TRUE(form->FindMenuItem("VACM1")->Enabled());
}

TEST_F(MainFormTest, BadPortEndsStartUpNamingTheKey) {
    writeFile(dir_.file("127.0.0.1.cfg"), "[Program Information]\nAgentPort=99999\n");
    try {
        Start({"/I127.0.0.1", "/Rpublic"});
        FAIL() << "accepted port 99999";
    } catch (const StartupError& e) {
        EXPECT_NE(e.Message().find("AgentPort"), std::string::npos);
    }
}

// Ending the application cannot be undone, so this runs in a child process.
TEST_F(MainFormTest, NoArgumentsSaysSoAndStartsNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            MessageBoxResponder boxes;
            boxes.expect("No parameter input");
            auto form = Start({});
            bool refused = form->StartupRefused() && Application->Terminated() && GlobalSession == nullptr;
            form.reset();
            std::_Exit(refused ? 3 : 0);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST_F(MainFormTest, ArgumentsWithoutTheAddressSwitchSaySoAndStartNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            MessageBoxResponder boxes;
            boxes.expect("switch \"/I\" is missing");
            auto form = Start({"10.90.90.90", "/Rpublic"});
            bool refused = form->StartupRefused() && Application->Terminated() && GlobalSession == nullptr;
            form.reset();
            std::_Exit(refused ? 3 : 0);
        },
        ::testing::ExitedWithCode(3), "");
}

// The program itself: a start-up that cannot go on ends it with a non-zero
// status (its message box, without a user, is written to standard error).
TEST_F(MainFormTest, ProgramEndsNonZeroWhenStartUpFails) {
    const std::vector<std::vector<std::string>> commandLines{
        {}, {"--help"}, {"/I../x"}, {"/I::1"}, {"/I127.0.0.1", "/v2"}, {"/I127.0.0.1", "/v3", "/t70000"}};
    for (const auto& args : commandLines) {
        std::vector<std::string> argv{testsupport::binDir() + "/ksw7430"};
        argv.insert(argv.end(), args.begin(), args.end());
        testsupport::TestProcess module;
        ASSERT_TRUE(module.start(argv, {"KSW_REGISTRY=" + dir_.file("registry.ini"), "QT_QPA_PLATFORM=offscreen"}));
        EXPECT_FALSE(module.readLine(std::chrono::seconds(20))); // ends without output
        const int status = module.stop();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << argv.size() << " arguments, status " << status;
    }
}

TEST_F(MainFormTest, MenuBarAsStoredWithVisibilityApplied) {
    auto form = Start({"/I127.0.0.1"});
    TMenuItem* bar = form->MainMenu1->Items();
    ASSERT_EQ(bar->Count(), 12);
    EXPECT_EQ(bar->Items(2)->Caption(), "Layer 2 ");
    EXPECT_EQ(bar->Items(11)->Caption(), "Refresh");
    // Shown or hidden by the visibility table, against what the tables build.
    EXPECT_FALSE(form->FindMenuItem("SMTP1")->Visible());
    EXPECT_FALSE(form->FindMenuItem("SRED2")->Visible());
    EXPECT_FALSE(form->FindMenuItem("FTPSystemTable1")->Visible());
    EXPECT_TRUE(form->FindMenuItem("POE1")->Visible());
    EXPECT_FALSE(form->FindMenuItem("Test")->Visible());
    EXPECT_NE(form->FindMenuItem("vacm1"), nullptr);
    screenshot(form.get(), ::testing::TempDir() + "ksw7430_main_window.png");
}

TEST_F(MainFormTest, EveryCommandItemHasAHandler) {
    auto form = Start({"/I127.0.0.1"});
    std::vector<std::span<const MenuEntry>> tables{MenuBarEntries()};
    for (const MenuGroup& group : MenuGroups())
        tables.push_back(group.entries);
    for (const PageGroup& group : PageGroups())
        for (const MenuBranch& branch : group.menu)
            tables.push_back(branch.items);
    for (auto table : tables)
        for (const MenuEntry& entry : table) {
            TMenuItem* item = form->FindMenuItem(entry.name);
            ASSERT_NE(item, nullptr) << entry.name;
            // A command item, or a shown sub-menu still waiting for its items,
            // does something when clicked; a hidden item without a command
            // ("Test") and a separator do nothing.
            if (item->Count() == 0 && std::string(entry.caption) != "-") {
                EXPECT_EQ(static_cast<bool>(item->OnClick), entry.handler != nullptr || !entry.hidden) << entry.name;
            }
        }
}

TEST_F(MainFormTest, SubMenusOpenTheirGroupsItemsQuietly) {
    // The Security menu reads the 802.1X state as it opens: from an agent of
    // the test's own, not from whatever answers on the device's usual port.
    const guitest::PageAgent agent(guitest::SwitchData());
    ASSERT_TRUE(agent.Running());
    auto form = Start({"/I127.0.0.1", "/v3", "/t" + std::to_string(agent.Port()), "/v1"});
    MessageBoxResponder boxes;
    EXPECT_GT(form->FindMenuItem("WardexEngine1")->Count(), 0);
    click(form->FindMenuItem("WardexEngine1"));
    // A hidden sub-menu that no group fills stays an item that does nothing.
    EXPECT_EQ(form->FindMenuItem("DHCPBOOTPRelay1")->Count(), 0);
    click(form->FindMenuItem("DHCPBOOTPRelay1"));
    click(form->FindMenuItem("SecurityManagement1"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MainFormTest, WithoutTheModuleKeyTheItemsKeepTheirBuiltVisibility) {
    // A registry below a plain file can be neither read nor created.
    writeFile(dir_.file("not-a-folder"), "");
    setenv("KSW_REGISTRY", dir_.file("not-a-folder/registry.ini").c_str(), 1);
    auto form = Start({"/I127.0.0.1"});
    EXPECT_TRUE(form->FindMenuItem("SMTP1")->Visible());
    EXPECT_TRUE(form->FindMenuItem("FTPSystemTable1")->Visible());
    EXPECT_FALSE(form->FindMenuItem("SRED2")->Visible());
}

TEST_F(MainFormTest, AboutShowsReleaseAndLongReleaseOnShiftAltF3) {
    auto form = Start({"/I127.0.0.1"});
    std::string shortText, longText, caption;
    whenModal([&](TForm& box) {
        auto& about = static_cast<TAboutForm&>(box);
        caption = about.Text();
        shortText = about.VersionLabel->Text();
        pressKey(about.BT_Ok, 114, ssAlt);
        EXPECT_EQ(about.VersionLabel->Text(), "Release Version 1.00 ");
        pressKey(about.BT_Ok, 114, ssShift | ssAlt);
        longText = about.VersionLabel->Text();
        screenshot(&about, ::testing::TempDir() + "ksw7430_about.png");
        click(about.BT_Ok);
    });
    form->About1Click(nullptr);
    EXPECT_EQ(caption, "About KSW-7430-28DU Module");
    EXPECT_EQ(shortText, "Release Version 1.00 ");
    EXPECT_EQ(longText, "Release Version 1.00R18(for HX feature)(Build 2011/03/24)");
    EXPECT_EQ(AboutForm, nullptr);
}

TEST_F(MainFormTest, HelpShowsTheHelpTextAndReportsAMissingFile) {
    InstallHelpWindow();
    auto form = Start({"/I127.0.0.1"});
    click(form->FindMenuItem("Help2"));
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_TRUE(HelpWindow()->Visible());
    EXPECT_EQ(HelpWindow()->Text(), "KSW-7430.hlp");
    std::string helpText = readFile(testsupport::sourceDir() + "/resources/KSW-7430.hlp");
    EXPECT_EQ(HelpWindow()->HelpText->Text() + "\n", helpText);
    screenshot(HelpWindow(), ::testing::TempDir() + "ksw7430_help.png");
    delete HelpWindow();
    form.reset();

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(HelpPathKey, false));
    ASSERT_TRUE(registry.WriteString(ModulePathValue, dir_.file("KSW-7430.mod")));
    registry.CloseKey();
    auto elsewhere = Start({"/I127.0.0.1"});
    MessageBoxResponder boxes;
    boxes.expect("Cannot open the help file " + dir_.file("KSW-7430.hlp") + ".");
    click(elsewhere->FindMenuItem("Help2"));
    EXPECT_EQ(HelpWindow(), nullptr);
}

TEST_F(MainFormTest, LauncherPassesConnectionAsArgumentVector) {
    // A fake viewer that writes its arguments, one a line.
    std::string viewer = dir_.file("Rmon");
    std::string output = dir_.file("args.txt");
    writeFile(viewer, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > " + output + "\n");
    chmod(viewer.c_str(), 0755);
    std::string oldPath = std::getenv("PATH");
    setenv("PATH", (dir_.path() + ":" + oldPath).c_str(), 1);

    auto form = Start({"/I127.0.0.1", "/Rpub lic", "/Wpriv"});
    EXPECT_EQ(form->BuildToolCommand("/TRmon_History"), "Rmon /I127.0.0.1 /Rpub lic /Wpriv /TRmon_History");
    click(form->FindMenuItem("Information3")); // a viewer that is absent shows nothing
    form->LaunchTool("/TRmon_History");
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(waitUntil([&] { return readFile(output).find("/TRmon") != std::string::npos; }));
    EXPECT_EQ(readFile(output), "/I127.0.0.1\n/Rpub lic\n/Wpriv\n/TRmon_History\n");
}

} // namespace

} // namespace main_form_test
