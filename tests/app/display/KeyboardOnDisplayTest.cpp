// A handful of windows on a real X display, used with the keyboard alone:
// each is opened from its menu item, and from the focus it gives itself the
// keys go through the X server (xdotool) to whatever has the focus, as a
// user's do: Tab to a field, tick it, type a value, Tab to the write button
// and press Space. The agent's request log then holds exactly that write.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "PageAgent.h"
#include "app/PageMenuItems.h"
#include "netlyx/msgqueue.h"
#include "vcl/Testing.h"

namespace keyboard_on_display_test {

namespace {

using namespace vcl::testing;

constexpr int KeyLimitMs = 5000;
constexpr int ReadLimitMs = 10000;
constexpr int MaxTabs = 80;

// xdotool's arguments; the keys go to the window that has the focus.
bool Xdotool(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

std::string FocusedText() {
    const TWinControl* focused = focusedControl();
    return focused ? focused->Text() : "";
}

struct Step {
    std::string what;
    std::function<bool(guitest::PageAgent&)> act;
};

// Tab until the control showing the text has the focus.
Step TabTo(const std::string& text) {
    return {"Tab to \"" + text + "\"", [text](guitest::PageAgent&) {
                for (int tabs = 0; tabs < MaxTabs; ++tabs) {
                    const TWinControl* before = focusedControl();
                    if (before && before->Text() == text)
                        return true;
                    if (!Xdotool("key Tab") || !waitUntil([&] { return focusedControl() != before; }, KeyLimitMs))
                        return false;
                }
                return false;
            }};
}

// The focused field's text replaced by typing.
Step Type(const std::string& text) {
    return {"type \"" + text + "\"", [text](guitest::PageAgent&) {
                return Xdotool("key ctrl+a") && Xdotool("type --delay 0 " + text) &&
                       waitUntil([&] { return FocusedText() == text; }, KeyLimitMs);
            }};
}

// Space on the focused check box ticks it.
Step Tick() {
    return {"tick with Space", [](guitest::PageAgent&) {
                const auto* box = dynamic_cast<const TCheckBox*>(focusedControl());
                return box && !box->Checked() && Xdotool("key space") &&
                       waitUntil([&] { return box->Checked(); }, KeyLimitMs);
            }};
}

// Space on the focused button, which writes: the write reaches the agent.
Step Write() {
    return {"press the write button with Space", [](guitest::PageAgent& agent) {
                const int sets = agent.Count("set");
                return Xdotool("key space") && waitUntil(
                                                   [&] {
                                                       agent.Settle();
                                                       return agent.Count("set") > sets;
                                                   },
                                                   ReadLimitMs);
            }};
}

struct DisplayCase {
    const char* handler;
    std::vector<Step> steps;
    // Every set the agent received, "OID=value ...".
    std::vector<std::string> sets;
};

// The test's name tells the window: gtest names a case by it too.
void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.handler; }

std::string ItemOf(const std::string& handler) {
    for (const HandlerItem& item : HandlerItems())
        if (item.handler == handler)
            return item.item;
    return "";
}

// With KSW_FOCUS_PICTURES naming a folder, a picture of the window on
// opening and after each step, to look at where the focus is.
void Picture(TForm& window, const std::string& handler, int step) {
    const char* folder = std::getenv("KSW_FOCUS_PICTURES");
    if (folder) {
        EXPECT_TRUE(screenshot(&window, std::string(folder) + "/" + handler + "-" + std::to_string(step) + ".png"));
    }
}

// The window opens with the focus somewhere; the steps follow from there.
void UseTheKeyboard(TForm& window, const DisplayCase& c, guitest::PageAgent& agent) {
    ASSERT_TRUE(waitUntil([] { return snmpMessageQueue().GetCount() == 0; }, ReadLimitMs));
    Picture(window, c.handler, 0);
    ASSERT_TRUE(waitUntil([] { return focusedControl() != nullptr; }, KeyLimitMs))
        << "nothing has the focus on opening";
    std::printf("%s opens on \"%s\"\n", window.Caption().c_str(), FocusedText().c_str());
    int taken = 0;
    for (const Step& step : c.steps) {
        ASSERT_TRUE(step.act(agent)) << step.what << " failed; the focus is on \"" << FocusedText() << "\"";
        std::printf("  %s: the focus is on \"%s\"\n", step.what.c_str(), FocusedText().c_str());
        Picture(window, c.handler, ++taken);
    }
}

class KeyboardOnDisplay : public apptest::MainWindowFixture, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(KeyboardOnDisplay, TabTypeAndWriteReachTheAgent) {
    const DisplayCase& c = GetParam();
    guitest::PageAgent agent(guitest::SwitchData());
    ASSERT_TRUE(agent.Running());
    TMainForm& main = Show(agent.Port());
    ASSERT_TRUE(waitUntil([] { return snmpMessageQueue().GetCount() == 0; }, ReadLimitMs));
    TMenuItem* item = main.FindMenuItem(ItemOf(c.handler));
    ASSERT_TRUE(item) << "no menu item opens " << c.handler;
    whileModal([&] { click(item); },
               [&](TForm& window) {
                   UseTheKeyboard(window, c, agent);
                   window.Close();
               });
    EXPECT_EQ(agent.SetTexts(""), c.sets);
}

const DisplayCase Cases[] = {
    {"TelnetSettings1Click",
     {TabTo("Web Port"), Tick(), TabTo("80"), Type("8080"), TabTo("Set Checked"), Write()},
     {"1.3.6.1.4.1.64223.11.118.3.2.1.2.17.2.0=8080"}},
    {"RIPTimeSettings1Click",
     {Tick(), TabTo("30"), Type("45"), TabTo("Set Checked"), Write()},
     {"1.3.6.1.4.1.64223.11.118.3.3.17.1.0=45"}},
    {"StaticForm1Click", {TabTo("Refresh"), TabTo("Add")}, {}},
};

std::string CaseName(const ::testing::TestParamInfo<DisplayCase>& info) { return info.param.handler; }

INSTANTIATE_TEST_SUITE_P(Window, KeyboardOnDisplay, ::testing::ValuesIn(Cases), &CaseName);

} // namespace

} // namespace keyboard_on_display_test
