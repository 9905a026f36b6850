// A handful of windows on a real X display, used with the keyboard alone:
// each is opened from its menu item, and from the focus it gives itself the
// keys go through the X server (xdotool) to whatever has the focus, as a
// user's do: Tab to a field, tick it or a port's box, type a value, Tab to
// the write button (or to Add, and on in the dialog it opens) and press
// Space, answering a question with the keyboard too. The agent's request
// log then holds exactly that write.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "MainWindowFixture.h"
#include "PageAgent.h"
#include "WindowWrites.h"
#include "app/PageMenuItems.h"
#include "gui/ScopeExit.h"
#include "netlyx/msgqueue.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/Testing.h"

namespace keyboard_on_display_test {

namespace {

using namespace vcl::testing;

// Limits of the waits for an effect: each wait ends as soon as the effect
// is there, so they are set for a loaded machine, where the test program,
// the X server and the window manager each wait their turn for a core.
constexpr int KeyLimitMs = 30000;
constexpr int ReadLimitMs = 30000;
constexpr int MaxTabs = 80;

// xdotool's arguments; the keys go to the window that has the focus.
bool Xdotool(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

// The focus is in the window, or in a form hosted in it (a picker).
bool FocusIn(const TForm& window) {
    for (const TControl* c = focusedControl(); c; c = c->Parent())
        if (c == &window)
            return true;
    return false;
}

std::string FocusedText() {
    const TWinControl* focused = focusedControl();
    return focused ? focused->Text() : "";
}

// With KSW_FOCUS_PICTURES naming a folder, a picture of each window on
// opening and after each step, to look at where the focus is:
// <case>-<number>.png, numbered through the case.
class Pictures {
public:
    explicit Pictures(std::string name) : name_(std::move(name)) {}
    void Take(TForm& window) {
        const char* folder = std::getenv("KSW_FOCUS_PICTURES");
        if (folder) {
            EXPECT_TRUE(
                screenshot(&window, std::string(folder) + "/" + name_ + "-" + std::to_string(taken_++) + ".png"));
        }
    }

private:
    std::string name_;
    int taken_ = 0;
};

struct KeyRun {
    guitest::PageAgent& agent;
    Pictures pictures;
    // The window the keys go to now: a dialog while it is open.
    TForm* window = nullptr;
};

struct Step {
    std::string what;
    std::function<bool(KeyRun&)> act;
};

// The window opens with the focus somewhere; the steps follow from there,
// each from where the one before left the focus.
bool UseTheKeyboard(TForm& window, const std::vector<Step>& steps, KeyRun& run) {
    TForm* const outer = std::exchange(run.window, &window);
    const ScopeExit back([&] { run.window = outer; });
    if (!apptest::WaitQuiet(window, ReadLimitMs) || !waitUntil([&] { return FocusIn(window); }, KeyLimitMs)) {
        ADD_FAILURE() << window.Caption() << ": still reading, or nothing in it has the focus on opening";
        return false;
    }
    run.pictures.Take(window);
    std::printf("%s opens on \"%s\"\n", window.Caption().c_str(), FocusedText().c_str());
    for (const Step& step : steps) {
        if (!step.act(run)) {
            ADD_FAILURE() << step.what << " failed; the focus is on \"" << FocusedText() << "\"";
            return false;
        }
        std::printf("  %s: the focus is on \"%s\"\n", step.what.c_str(), FocusedText().c_str());
        run.pictures.Take(window);
    }
    return true;
}

// One Tab: the focus moves on.
bool PressTab() {
    const TWinControl* before = focusedControl();
    return Xdotool("key Tab") && waitUntil([&] { return focusedControl() != before; }, KeyLimitMs);
}

Step Tab() {
    return {"Tab", [](KeyRun&) { return PressTab(); }};
}

// Tab until the focused control is the one wanted (or already is).
Step TabTo(const std::string& what, const std::function<bool(const TWinControl&)>& wanted) {
    return {"Tab to " + what, [wanted](KeyRun&) {
                for (int tabs = 0; tabs < MaxTabs; ++tabs) {
                    const TWinControl* focused = focusedControl();
                    if (focused && wanted(*focused))
                        return true;
                    if (!PressTab())
                        return false;
                }
                return false;
            }};
}

// Tab until the control showing the text has the focus.
Step TabTo(const std::string& text) {
    return TabTo("\"" + text + "\"", [text](const TWinControl& focused) { return focused.Text() == text; });
}

// Tab until an edit has the focus.
Step TabToEdit() {
    return TabTo("an edit", [](const TWinControl& focused) { return dynamic_cast<const TEdit*>(&focused) != nullptr; });
}

// Tab until a tab strip has the focus.
Step TabToTabs() {
    return TabTo("a tab strip",
                 [](const TWinControl& focused) { return dynamic_cast<const TPageControl*>(&focused) != nullptr; });
}

// The arrow key (xdotool's name of it) on the focused tab strip shows the
// page of the caption, and the strip keeps the focus.
Step Arrow(const std::string& key, const std::string& page) {
    return {key + " to the tab \"" + page + "\"", [key, page](KeyRun&) {
                const auto* pages = dynamic_cast<const TPageControl*>(focusedControl());
                return pages && Xdotool("key " + key) &&
                       waitUntil(
                           [&] {
                               return pages->ActivePage() && pages->ActivePage()->Caption() == page &&
                                      focusedControl() == pages;
                           },
                           KeyLimitMs);
            }};
}

// The focused field's text replaced by typing.
Step Type(const std::string& text) {
    return {"type \"" + text + "\"", [text](KeyRun&) {
                return Xdotool("key ctrl+a") && Xdotool("type --delay 0 " + text) &&
                       waitUntil([&] { return FocusedText() == text; }, KeyLimitMs);
            }};
}

// Typed into the focused field as it stands: the field that Tab reached
// has its whole text selected, and what is typed replaces it.
Step TypeOverAfterTab(const std::string& text) {
    return {"type \"" + text + "\" over the text Tab selected", [text](KeyRun&) {
                return Xdotool("type --delay 0 " + text) &&
                       waitUntil([&] { return FocusedText() == text; }, KeyLimitMs);
            }};
}

// Tab until a list has the focus.
Step TabToList() {
    return TabTo("a list",
                 [](const TWinControl& focused) { return dynamic_cast<const TListView*>(&focused) != nullptr; });
}

// Space on the focused check box ticks it.
Step Tick() {
    return {"tick with Space", [](KeyRun&) {
                const auto* box = dynamic_cast<const TCheckBox*>(focusedControl());
                return box && !box->Checked() && Xdotool("key space") &&
                       waitUntil([&] { return box->Checked(); }, KeyLimitMs);
            }};
}

// Space on the focused button, which writes: the write reaches the agent,
// every stage of it.
Step Write() {
    return {"press the write button with Space", [](KeyRun& run) {
                const int sets = run.agent.Count("set");
                return Xdotool("key space") &&
                       waitUntil([&] { return run.agent.Settle() && run.agent.Count("set") > sets; }, ReadLimitMs) &&
                       apptest::WaitQuiet(*run.window, ReadLimitMs);
            }};
}

// Space on the focused list chooses the row it marks, its first.
Step ChooseTheFirstRow() {
    return {"choose the first row with Space", [](KeyRun&) {
                const auto* list = dynamic_cast<const TListView*>(focusedControl());
                return list && Xdotool("key space") &&
                       waitUntil([&] { return list->Selected() == list->Items()->Item(0); }, KeyLimitMs);
            }};
}

// Space on the focused button, whose question is answered with Return (its
// default answer) once it shows: the write reaches the agent.
Step WriteAfterTheQuestion(const std::string& question) {
    return {"press the write button with Space and answer \"" + question + "\" with Return", [question](KeyRun& run) {
                const int sets = run.agent.Count("set");
                std::string asked;
                whenMessageBox([&](const std::string& text) {
                    asked = text;
                    Xdotool("key Return");
                });
                const bool written =
                    Xdotool("key space") &&
                    waitUntil([&] { return run.agent.Settle() && run.agent.Count("set") > sets; }, ReadLimitMs) &&
                    apptest::WaitQuiet(*run.window, ReadLimitMs);
                EXPECT_EQ(asked, question);
                return written;
            }};
}

// Space on the focused button that closes the window.
Step Close() {
    return {"press the closing button with Space", [](KeyRun& run) {
                return Xdotool("key space") &&
                       waitUntil([&] { return run.window->ModalResult() != mrNone; }, KeyLimitMs);
            }};
}

// Space on the focused button opens a dialog, where the steps go on; the
// last of them closes it.
Step InDialog(std::vector<Step> steps) {
    return {"open a dialog with Space", [steps](KeyRun& run) {
                bool done = false;
                bool used = false;
                whenModal([&](TForm& dialog) {
                    used = UseTheKeyboard(dialog, steps, run);
                    if (dialog.ModalResult() == mrNone)
                        dialog.Close();
                    done = true;
                });
                const bool opened = Xdotool("key space") && waitUntil([&] { return done; }, ReadLimitMs);
                if (!opened)
                    clearModalActions();
                return opened && used && apptest::WaitQuiet(*run.window, ReadLimitMs);
            }};
}

struct DisplayCase {
    const char* handler;
    std::vector<Step> steps;
    // Every set the agent received, "OID=value ...", octets outside
    // printable text in hex.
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

class KeyboardOnDisplay : public apptest::MainWindowFixture, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(KeyboardOnDisplay, TabTypeAndWriteReachTheAgent) {
    const DisplayCase& c = GetParam();
    guitest::PageAgent agent(guitest::SwitchData());
    ASSERT_TRUE(agent.Running());
    TMainForm& main = Show(agent.Port());
    ASSERT_TRUE(waitUntil([] { return snmpMessageQueue().GetCount() == 0; }, ReadLimitMs));
    TMenuItem* item = main.FindMenuItem(ItemOf(c.handler));
    ASSERT_TRUE(item) << "no menu item opens " << c.handler;
    KeyRun run{agent, Pictures(c.handler)};
    whileModal([&] { click(item); },
               [&](TForm& window) {
                   UseTheKeyboard(window, c.steps, run);
                   apptest::WaitQuiet(window, ReadLimitMs);
                   window.Close();
               });
    EXPECT_EQ(agent.SetTexts("", &guitest::ReadableValue), c.sets);
}

// A port list of 96 octets as the log shows it: the octets given, zeros after.
std::string PortList(const std::string& leadingHex) {
    return "0x" + leadingHex + std::string(192 - leadingHex.size(), '0');
}

const std::string VlanEntry = "1.3.6.1.2.1.17.7.1.4.3.1.";
const std::string HostEntry = "1.3.6.1.4.1.64223.12.85.1.4.1.1.";

const std::string PortGroupEntry = "1.3.6.1.4.1.64223.12.53.22.1.";
const std::string UpstreamEntry = "1.3.6.1.4.1.64223.12.80.3.1.1.1.";

const DisplayCase Cases[] = {
    {"TelnetSettings1Click",
     {TabTo("Web Port"), Tick(), TabTo("80"), Type("8080"), TabTo("Set Checked"), Write()},
     {"1.3.6.1.4.1.64223.11.118.3.2.1.2.17.2.0=8080"}},
    {"RIPTimeSettings1Click",
     {Tick(), TabTo("30"), Type("45"), TabTo("Set Checked"), Write()},
     {"1.3.6.1.4.1.64223.11.118.3.3.17.1.0=45"}},
    // A port-list window: the tabs of the port lists switch by the arrow
    // keys, the port's box is reached by Tab and ticked with Space.
    {"StaticForm1Click",
     {TabToEdit(), Type("30"), Tab(), Type("lab2"), TabToTabs(), Arrow("Right", "Forbidden Egress Ports"),
      Arrow("Left", "Egress Ports"), TabTo("3"), Tick(), TabTo("Add"), Write()},
     {VlanEntry + "1.30=lab2 " + VlanEntry + "2.30=" + PortList("20") + " " + VlanEntry + "4.30=" + PortList("") + " " +
          VlanEntry + "5.30=4",
      VlanEntry + "3.30=" + PortList("")}},
    // A generic table page's Add dialog.
    {"StaticHostTable1Click",
     {TabTo("Add"), InDialog({TabToEdit(), Type("4"), Tab(), Tick(), Tab(), Type("ns.example.net"), Tab(), Tick(),
                              Tab(), Type("10.90.90.53"), TabTo("Set Checked"), Write(), TabTo("Close"), Close()})},
     {HostEntry + "2.4=4 " + HostEntry + "3.4=ns.example.net " + HostEntry + "4.4=10.90.90.53"}},
    // A row chosen with the keys and a value typed over after Tab: the
    // typed interval is written alone, not the digit before the old value.
    {"UpstreamInterfaceTable1Click",
     {TabToList(), ChooseTheFirstRow(), TabTo("10"), TypeOverAfterTab("2"), TabTo("Set"), Write()},
     {UpstreamEntry + "5.1=2"}},
    // A generic table's row deleted with the keyboard alone: the row chosen
    // in the list the page opens on, Delete reached by Tab.
    {"IPv6PortGroupTable1Click",
     {ChooseTheFirstRow(), TabTo("Delete"), WriteAfterTheQuestion("Are you sure to delete it?")},
     {PortGroupEntry + "3.1.1=6"}},
};

std::string CaseName(const ::testing::TestParamInfo<DisplayCase>& info) { return info.param.handler; }

INSTANTIATE_TEST_SUITE_P(Window, KeyboardOnDisplay, ::testing::ValuesIn(Cases), &CaseName);

// A user who types a value out of range, Tab, Return and the next value in
// one go, faster than the window system shows the refusal box: the Return
// reaches the box, which the keys typed before it showed were addressed
// past, and the next value the edit, once the refusal has given it the
// focus back.
class RefusalOnDisplay : public apptest::MainWindowFixture {};

TEST_F(RefusalOnDisplay, KeysTypedWithTheTabThatBringsUpTheBoxAnswerItAndThenReachTheEdit) {
    guitest::PageAgent agent(guitest::SwitchData());
    ASSERT_TRUE(agent.Running());
    TMainForm& main = Show(agent.Port());
    ASSERT_TRUE(waitUntil([] { return snmpMessageQueue().GetCount() == 0; }, ReadLimitMs));
    TMenuItem* item = main.FindMenuItem(ItemOf("GlobalSettings9Click"));
    ASSERT_TRUE(item);
    KeyRun run{agent, Pictures("refusal")};
    const TWinControl* edit = nullptr;
    bool stillOpen = false;
    whileModal([&] { click(item); },
               [&](TForm& window) {
                   ASSERT_TRUE(UseTheKeyboard(window, {TabTo("3328")}, run));
                   edit = focusedControl();
                   // Runs if the box becomes the active window before the
                   // Return typed for it closed it; once closed, the focus
                   // is on a control of the window again. A box still open
                   // then lost the Return: it is closed as the user would.
                   whenMessageBox([&](const std::string&) {
                       stillOpen = !waitUntil([] { return focusedControl() != nullptr; }, KeyLimitMs);
                       if (stillOpen)
                           Xdotool("key Return");
                   });
                   ASSERT_TRUE(Xdotool("key ctrl+a") && Xdotool("type --delay 0 5000") &&
                               Xdotool("key Tab Return ctrl+a") && Xdotool("type --delay 0 400"));
                   EXPECT_TRUE(waitUntil([&] { return focusedControl() == edit && edit->Text() == "400"; }, KeyLimitMs))
                       << "the focus is on \"" << FocusedText() << "\", the edit shows \"" << edit->Text() << "\"";
                   EXPECT_EQ(pendingModalActions(), 0u) << "no refusal box came up";
                   clearModalActions();
                   run.pictures.Take(window);
                   window.Close();
               });
    EXPECT_FALSE(stillOpen) << "the Return typed with the Tab did not reach the refusal box";
    EXPECT_EQ(agent.Count("set"), 0);
}

} // namespace

} // namespace keyboard_on_display_test
