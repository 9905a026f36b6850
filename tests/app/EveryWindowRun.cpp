#include "EveryWindowRun.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "CatalogueSyntax.h"
#include "framework/MxSNMPRequest2Controls.h"
#include "gui/GUIConfigForm.h"
#include "netlyx/msgqueue.h"
#include "vcl/Testing.h"

namespace apptest {

namespace {
constexpr int ReadLimitMs = vcl::testing::ReplyLimitMs;
} // namespace

const std::vector<HandlerItem>& MenuItems() {
    // The menu data is constant, and test discovery asks for the commands
    // of every menu.
    static const std::vector<HandlerItem> items = HandlerItems();
    return items;
}

bool WindowChosen(const std::string& handler) {
    const char* chosen = std::getenv("KSW_WINDOW");
    if (!chosen || !*chosen)
        return true;
    const std::string list = std::string(",") + chosen + ",";
    return list.find("," + handler + ",") != std::string::npos;
}

std::span<const GenericPageEntry> GenericOf(const PageGroup& group) { return group.genericPages; }
std::span<const DedicatedPageEntry> DedicatedOf(const PageGroup& group) { return group.dedicatedPages; }

std::vector<std::string> MenusWith(bool (*has)(const std::string& menu)) {
    std::vector<std::string> menus;
    for (const HandlerItem& item : MenuItems())
        if (std::find(menus.begin(), menus.end(), item.menu) == menus.end())
            menus.push_back(item.menu);
    std::erase_if(menus, [has](const std::string& menu) { return !has(menu); });
    return menus;
}

bool HasGenericPages(const std::string& menu) { return !CommandsOf<GenericPageEntry>(menu, &GenericOf).empty(); }
bool HasDedicatedWindows(const std::string& menu) {
    return !CommandsOf<DedicatedPageEntry>(menu, &DedicatedOf).empty();
}

void EveryWindowRun::TearDown() { unsetenv("KSW_REGISTRY"); }

void EveryWindowRun::StartAgent(const std::vector<std::string>& extra, const AgentData& data) {
    setenv("KSW_REGISTRY", dir.file("registry.ini").c_str(), 1);
    std::vector<std::string> command = {"--port", "0", "--data", data.file, "--log", LogFile()};
    if (data.enumerations) {
        const std::string syntax = dir.file("catalogue-syntax.data");
        testsupport::writeFile(syntax, CatalogueSyntax(data.file));
        command.insert(command.end(), {"--data", syntax});
    }
    command.insert(command.end(), extra.begin(), extra.end());
    port = testsupport::startKswsim(agent, command);
    ASSERT_NE(port, 0);
    TMainForm::SetCommandLine({"/I127.0.0.1", "/v3", "/t" + std::to_string(port), "/v1"});
    form = std::make_unique<TMainForm>(Application);
    // The main window reads the unit table and the stack's mode as it is
    // created, as the program's start does; the windows count the ports of
    // the units it lists. The front panels are left out: their LED reads
    // would mix with the requests of the windows under test.
    form->DoCreate();
    ASSERT_TRUE(vcl::testing::waitUntil([] { return snmpMessageQueue().GetCount() == 0; }, ReadLimitMs));
}

void EveryWindowRun::Open(const std::string& item, const std::function<void(TForm&)>& look) {
    SCOPED_TRACE(item);
    TMenuItem* menuItem = form->FindMenuItem(item);
    ASSERT_TRUE(menuItem) << "no menu item " << item;
    const int applicationOwns = Application->ComponentCount();
    const int mainWindowOwns = form->ComponentCount();
    sets.SkipToEnd();
    vcl::testing::whileModal([&] { vcl::testing::click(menuItem); },
                             [&](TForm& window) {
                                 look(window);
                                 window.Close();
                             });
    visitSets = sets.New();
    for (const LoggedSet& set : visitSets)
        if (set.RefusedForSyntax())
            SyntaxRefused(set);
    EXPECT_EQ(ConfigForm, nullptr);
    EXPECT_EQ(Application->ComponentCount(), applicationOwns) << "a window of " << item << " stayed";
    EXPECT_EQ(form->ComponentCount(), mainWindowOwns) << "a window of " << item << " stayed";
    EXPECT_EQ(snmpMessageQueue().GetCount(), 0) << "a request of " << item << " is still outstanding";
}

void EveryWindowRun::SyntaxRefused(const LoggedSet& set) {
    ADD_FAILURE() << "the agent refused a set for its syntax, which the window should have refused: " << set.Text();
}

std::string MenuName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

bool WindowIdle(const TForm& window) {
    const std::vector<MxSNMPRequest2Controls*> binders = MxSNMPRequest2Controls::OwnedBy(&window);
    return snmpMessageQueue().GetCount() == 0 &&
           std::none_of(binders.begin(), binders.end(), [](const MxSNMPRequest2Controls* b) { return b->Busy != 0; });
}

void WaitWindowIdle(const TForm& window, int limitMs) {
    EXPECT_TRUE(vcl::testing::waitUntil([&] { return WindowIdle(window); }, limitMs))
        << "the window's requests did not end";
}

} // namespace apptest
