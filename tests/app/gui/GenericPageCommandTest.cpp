// Generic page commands bound by the command registry and run from their
// entries over kswsim: table, scalar and tab pages, the Counter64 version
// switch, a command opened twice, a set-up the page refuses, and a
// dedicated window.

#include "PageCommandFixture.h"
#include "framework/MxDeviceSettings.h"
#include "gui/PageGroup.h"
#include "gui/PageRunners.h"

namespace generic_page_command_test {

using namespace pagetest;
using namespace vcl::testing;

namespace {

const MxSNMPVarDef OctetCounters[] = {
    {" ", "Row", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.6.1.2", "Octets", SYN_COUNTER64, ACC_READONLY},
    {nullptr},
};

const char* const OctetCounterData = R"(table 1.3.6.1.4.1.99.6.1 integer
column 1.3.6.1.4.1.99.6.1.2 Counter64 ro
1.3.6.1.4.1.99.6.1.2.1 Counter64 12345678901
)";

// A binder class of a page's own: counts the rows it is given.
class RowCountingBinder : public MxSNMPRequest2Edits {
public:
    using MxSNMPRequest2Edits::MxSNMPRequest2Edits;
    void OnRow() override {
        ++Rows;
        MxSNMPRequest2Edits::OnRow();
    }
    int Rows = 0;
};

const PanelEntry Tabs[] = {
    {.caption = "Settings", .kind = PanelKind::ScalarGroup, .columns = guitest::SettingsGroup},
    EntriesPanel,
    {.caption = "Counters", .kind = PanelKind::Table, .columns = guitest::CounterRows, .mode = MVT_FMV, .keys = 1},
};

const GenericPageEntry Pages[] = {
    {.handler = "EntryTable1Click", .title = "Entries", .panel = EntriesPanel},
    {.handler = "SettingsGroup1Click",
     .title = "Settings",
     .separator = ":",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = guitest::SettingsGroup}},
    {.handler = "Tabs1Click", .title = "Tabs", .tabs = Tabs},
    {.handler = "OctetCounters1Click",
     .title = "Octet Counters",
     .panel = {.kind = PanelKind::Table, .columns = OctetCounters, .mode = MVT_FMV, .keys = 1},
     .counter64 = true},
    {.handler = "CountedRows1Click",
     .title = "Counted Rows",
     .panel = {.kind = PanelKind::Table,
               .columns = guitest::CounterRows,
               .mode = MVT_FMV,
               .keys = 1,
               .binder = [](TForm* page) -> MxSNMPRequest2Edits* { return new RowCountingBinder(page); }}},
    // The status column offers no "create".
    {.handler = "WrongAdd1Click",
     .title = "Wrong Add",
     .panel = {.kind = PanelKind::Table,
               .columns = OctetCounters,
               .mode = MVT_FMV,
               .keys = 1,
               .add = {1, "create"},
               .remove = Destroy(1)},
     .counter64 = true},
};

class TestWindow : public TForm {
public:
    explicit TestWindow(TComponent* owner) : TForm(owner) { SetCaption("As designed"); }
};
TestWindow* KeptTestWindow = nullptr;

// One window class opened by several commands, each with its arguments.
class FlagWindow : public TForm {
public:
    FlagWindow(TComponent* owner, int flag, char kind) : TForm(owner) {
        SetCaption(std::string(1, kind) + std::to_string(flag));
    }
};
FlagWindow* KeptFlagWindow = nullptr;

// A window that shows the stack's units is made with the main window's
// services before its arguments.
class UnitsWindow : public TForm {
public:
    UnitsWindow(TComponent* owner, MainServices& main, int flag) : TForm(owner) {
        SetCaption(main.DeviceAddress() + " U" + std::to_string(flag));
    }
};

const DedicatedPageEntry Windows[] = {
    {.handler = "TestWindow1Click", .title = "Test Window", .window = KeptWindow<TestWindow, KeptTestWindow>()},
    {.handler = "OwnCaption1Click", .window = LocalWindow<TestWindow>(), .owner = WindowOwner::MainWindow},
    {.handler = "FlagOne1Click", .window = LocalWindow<FlagWindow, 1, 'L'>()},
    {.handler = "FlagZero1Click", .window = LocalWindow<FlagWindow, 0, 'L'>()},
    {.handler = "KeptFlag1Click", .window = KeptWindow<FlagWindow, KeptFlagWindow, 7, 'K'>()},
    {.handler = "UnitsWindow1Click", .window = LocalWindow<UnitsWindow, 3>()},
    {.handler = "Counters1Click", .title = "Counters", .window = LocalWindow<TestWindow>(), .counter64 = true},
};

// The main window that the last run of the command was given.
MainServices* Commanded = nullptr;
const CommandEntry Commands[] = {
    {"Probe1Click", [](MainServices& main) { Commanded = &main; }},
};

const PageGroup TestGroup{.genericPages = Pages, .dedicatedPages = Windows, .commands = Commands};

class GenericPageCommand : public PageCommandTest {
protected:
    void SetUp() override {
        PageCommandTest::SetUp();
        commands = std::make_unique<MenuCommands>(*form);
        commands->AddGroup(TestGroup);
    }
    std::string ExtraData() const override { return OctetCounterData; }

    std::function<void()> Command(const char* handler) {
        return [this, handler] { commands->Resolve(handler, "not bound")(nullptr); };
    }

    std::unique_ptr<MenuCommands> commands;
};

TEST_F(GenericPageCommand, TablePageShowsTheAgentsRowsUnderItsTitle) {
    Open(Command("entrytable1click"), [&](ShownPage& shown) {
        EXPECT_EQ(shown.page.Caption(), "Entries: 127.0.0.1");
        ASSERT_TRUE(shown.WaitForRows(2));
        EXPECT_EQ(shown.Cell(0, 1), "first");
        EXPECT_EQ(shown.Cell(1, 1), "second");
        EXPECT_EQ(shown.Cell(1, 2), "active");
        EXPECT_TRUE(shown.Column().AddBtn->Visible());
        EXPECT_TRUE(shown.Column().DeleteBtn->Visible());
        EXPECT_EQ(shown.Binder()->Owner, &shown.page);
        EXPECT_TRUE(screenshot(&shown.page, ::testing::TempDir() + "generic_table_page.png"));
    });
    EXPECT_EQ(ConfigForm, nullptr);
}

TEST_F(GenericPageCommand, ScalarPageShowsTheGroupWithItsOwnSeparator) {
    Open(Command("SettingsGroup1Click"), [&](ShownPage& shown) {
        EXPECT_EQ(shown.page.Caption(), "Settings:127.0.0.1");
        EXPECT_EQ(shown.page.FormType, TConfigForm::EditorType);
        EXPECT_TRUE(waitUntil([&] { return shown.Row(1)->Text() == "ksw7430"; }, vcl::testing::ReplyLimitMs));
        EXPECT_EQ(shown.Row(4)->Text(), "10.0.0.1");
    });
}

TEST_F(GenericPageCommand, TabPageReadsTheTabThatBecomesActive) {
    Open(Command("Tabs1Click"), [&](ShownPage& shown) {
        EXPECT_EQ(shown.page.Caption(), "Tabs: 127.0.0.1");
        TPageControl* tabs = shown.page.Pages;
        ASSERT_EQ(tabs->PageCount(), 3);
        EXPECT_EQ(tabs->Pages(0)->Caption(), "Settings");
        EXPECT_EQ(tabs->Pages(2)->Caption(), "Counters");
        EXPECT_TRUE(waitUntil([&] { return shown.Row(1)->Text() == "ksw7430"; }, vcl::testing::ReplyLimitMs));
        selectTab(tabs, 1);
        EXPECT_TRUE(shown.WaitForRows(2, 1));
        EXPECT_TRUE(shown.Column(1).AddBtn->Visible());
        selectTab(tabs, 2);
        EXPECT_TRUE(shown.WaitForRows(40, 2));
        EXPECT_FALSE(shown.Column(2).AddBtn->Visible());
    });
}

TEST_F(GenericPageCommand, PanelWithABinderOfItsOwnClassReadsThroughIt) {
    Open(Command("CountedRows1Click"), [&](ShownPage& shown) {
        auto* binder = dynamic_cast<RowCountingBinder*>(shown.Binder());
        ASSERT_NE(binder, nullptr);
        EXPECT_EQ(binder->Owner, &shown.page);
        ASSERT_TRUE(shown.WaitForRows(40));
        EXPECT_EQ(binder->Rows, 40);
    });
}

TEST_F(GenericPageCommand, Counter64PageReadsWithV2cAndPutsV1Back) {
    DeviceSettings.Version = 0;
    Open(Command("OctetCounters1Click"), [&](ShownPage& shown) {
        EXPECT_EQ(DeviceSettings.Version, 1);
        EXPECT_EQ(shown.Binder()->Request.Security.Version, 1);
        ASSERT_TRUE(shown.WaitForRows(1));
        EXPECT_EQ(shown.Cell(0, 1), "12345678901");
    });
    EXPECT_EQ(DeviceSettings.Version, 0);
}

TEST_F(GenericPageCommand, Counter64PageLeavesOtherVersionsAlone) {
    for (uint8_t version : {uint8_t{1}, uint8_t{3}}) {
        DeviceSettings.Version = version;
        Open(Command("OctetCounters1Click"),
             [&](ShownPage& shown) { EXPECT_EQ(shown.Binder()->Request.Security.Version, version); });
        EXPECT_EQ(DeviceSettings.Version, version);
    }
}

TEST_F(GenericPageCommand, OpenedTwiceReadsTwiceAndLeavesNothingBehind) {
    const int components = Application->ComponentCount();
    for (int time = 0; time < 2; ++time)
        Open(Command("EntryTable1Click"), [&](ShownPage& shown) { EXPECT_TRUE(shown.WaitForRows(2)); });
    EXPECT_EQ(agent->Count("get-next"), 2 * 3) << "two walks of two rows and their end";
    EXPECT_EQ(Application->ComponentCount(), components);
    EXPECT_EQ(ConfigForm, nullptr);
}

TEST_F(GenericPageCommand, RefusedAddValueIsShownAndOpensNoPage) {
    DeviceSettings.Version = 0;
    const int components = Application->ComponentCount();
    bool shown = false;
    whenModal([&](TForm& window) {
        shown = true;
        window.Close();
    });
    TMenuItem item(nullptr);
    item.OnClick = commands->Resolve("WrongAdd1Click", "Wrong Add");
    MessageBoxResponder boxes;
    boxes.expect("TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:create");
    click(&item);
    EXPECT_FALSE(shown);
    EXPECT_EQ(pendingModalActions(), 1u);
    clearModalActions();
    EXPECT_EQ(DeviceSettings.Version, 0) << "put back after the exception";
    EXPECT_EQ(Application->ComponentCount(), components);
    EXPECT_EQ(ConfigForm, nullptr);
}

TEST_F(GenericPageCommand, DedicatedWindowIsKeptWhileShownAndCaptioned) {
    std::string caption;
    whenModal([&](TForm& window) {
        EXPECT_EQ(KeptTestWindow, &window);
        EXPECT_EQ(window.Owner(), Application);
        caption = window.Caption();
        window.Close();
    });
    commands->Resolve("TestWindow1Click", "")(nullptr);
    EXPECT_EQ(caption, "Test Window: 127.0.0.1");
    EXPECT_EQ(KeptTestWindow, nullptr);

    whenModal([&](TForm& window) {
        EXPECT_EQ(window.Owner(), form.get());
        caption = window.Caption();
        window.Close();
    });
    commands->Resolve("OwnCaption1Click", "")(nullptr);
    EXPECT_EQ(caption, "As designed");
}

TEST_F(GenericPageCommand, HandlerBoundTwiceIsRefused) {
    EXPECT_THROW(commands->AddGroup(TestGroup), std::logic_error);
}

TEST_F(GenericPageCommand, WindowMakersPassTheirArguments) {
    const struct {
        const char* handler;
        std::string caption;
    } cases[] = {{"FlagOne1Click", "L1"},
                 {"FlagZero1Click", "L0"},
                 {"KeptFlag1Click", "K7"},
                 {"UnitsWindow1Click", "127.0.0.1 U3"}};
    for (const auto& [handler, caption] : cases) {
        std::string shown;
        whenModal([&shown, &handler = handler, &caption = caption](TForm& window) {
            shown = window.Caption();
            EXPECT_EQ(KeptFlagWindow, caption == "K7" ? &window : nullptr) << handler;
            window.Close();
        });
        commands->Resolve(handler, "")(nullptr);
        EXPECT_EQ(shown, caption) << handler;
        EXPECT_EQ(KeptFlagWindow, nullptr) << handler;
    }
}

TEST_F(GenericPageCommand, Counter64WindowIsMadeWithV2cAndPutsTheVersionBack) {
    for (uint8_t version : {uint8_t{0}, uint8_t{1}, uint8_t{3}}) {
        DeviceSettings.Version = version;
        uint8_t whileShown = 255;
        whenModal([&](TForm& window) {
            whileShown = DeviceSettings.Version;
            window.Close();
        });
        commands->Resolve("Counters1Click", "")(nullptr);
        EXPECT_EQ(whileShown, version == 0 ? 1 : version);
        EXPECT_EQ(DeviceSettings.Version, version);
    }
}

TEST_F(GenericPageCommand, CommandOfAnotherKindRunsWithTheMainWindow) {
    Commanded = nullptr;
    commands->Resolve("probe1click", "")(nullptr);
    EXPECT_EQ(Commanded, static_cast<MainServices*>(form.get()));
}

} // namespace

} // namespace generic_page_command_test
