#include "EveryWindow.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "gui/GUIConfigForm.h"
#include "netlyx/msgqueue.h"
#include "vcl/Testing.h"

namespace apptest {

namespace {

constexpr int ReadLimitMs = 10000;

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

} // namespace

const std::vector<HandlerItem>& MenuItems() {
    static const std::vector<HandlerItem> items = HandlerItems();
    return items;
}

std::vector<std::string> MenusWithGenericPages() { return MenusWith(&HasGenericPages); }
std::vector<std::string> MenusWithDedicatedWindows() { return MenusWith(&HasDedicatedWindows); }

MainWindowOnAgent::MainWindowOnAgent() { setenv("KSW_REGISTRY", dir.file("registry.ini").c_str(), 1); }

MainWindowOnAgent::~MainWindowOnAgent() {
    form.reset();
    unsetenv("KSW_REGISTRY");
}

void MainWindowOnAgent::StartAgent(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{
        testsupport::binDir() + "/kswsim", "--port", "0", "--data", "ksw7430-28du.data", "--log", LogFile()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ASSERT_TRUE(agent.start(command));
    const auto line = agent.waitForLine("listening on", std::chrono::seconds(60));
    ASSERT_TRUE(line);
    port = std::stoi(line->substr(line->rfind(':') + 1));
    TMainForm::SetCommandLine({"/I127.0.0.1", "/v3", "/t" + std::to_string(port), "/v1"});
    form = std::make_unique<TMainForm>(Application);
    ASSERT_TRUE(vcl::testing::waitUntil([] { return snmpMessageQueue().GetCount() == 0; }, ReadLimitMs));
}

void MainWindowOnAgent::Open(const std::string& item, const std::function<void(TForm&)>& look) {
    SCOPED_TRACE(item);
    TMenuItem* menuItem = form->FindMenuItem(item);
    ASSERT_TRUE(menuItem) << "no menu item " << item;
    const int applicationOwns = Application->ComponentCount();
    const int mainWindowOwns = form->ComponentCount();
    vcl::testing::whileModal([&] { vcl::testing::click(menuItem); },
                             [&](TForm& window) {
                                 look(window);
                                 window.Close();
                             });
    EXPECT_EQ(ConfigForm, nullptr);
    EXPECT_EQ(Application->ComponentCount(), applicationOwns) << "a window of " << item << " stayed";
    EXPECT_EQ(form->ComponentCount(), mainWindowOwns) << "a window of " << item << " stayed";
    EXPECT_EQ(snmpMessageQueue().GetCount(), 0) << "a request of " << item << " is still outstanding";
}

void MainWindowOnAgent::ToggleAnswers() const { kill(agent.pid(), SIGUSR1); }

} // namespace apptest
