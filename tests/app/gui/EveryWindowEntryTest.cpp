// Every dedicated window with a list and an entry, opened from its menu
// item against one kswsim serving the shipped single switch:
// - a row selected with the mouse, then let go of with the mouse (a click
//   below the last row, or Ctrl+click on the row where the rows fill the
//   list), leaves the entry as the window opened, before any row was shown;
// - in that entry, a text that an edit refuses gives way to what the edit
//   held before the user typed it (or to the text the user last left it
//   with), never to the value of the row shown before;
// - where Delete asks "Are you sure to delete it?", Cancel writes nothing
//   and leaves the entry without a row, as it opened.
// Windows that the check cannot drive are printed with the reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "EveryWindowRun.h"
#include "framework/MxEditConstraint.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "netlyx/msgqueue.h"
#include "vcl/Testing.h"

namespace every_window_entry_test {

using namespace vcl::testing;

namespace {

constexpr int ReadLimitMs = 10000;

// Every component the window holds, its pickers' included.
void CollectComponents(TComponent* owner, std::vector<TComponent*>& found) {
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        found.push_back(owner->Components(i));
        CollectComponents(owner->Components(i), found);
    }
}

template <class Control> std::vector<Control*> ControlsOf(TForm& window) {
    std::vector<TComponent*> components;
    CollectComponents(&window, components);
    std::vector<Control*> controls;
    for (TComponent* component : components)
        if (auto* control = dynamic_cast<Control*>(component))
            controls.push_back(control);
    return controls;
}

// What the entry shows: each shown edit's text, box's tick and combo's
// choice (a dialog the window keeps for later is not shown).
std::map<std::string, std::string> EntryOf(TForm& window) {
    std::map<std::string, std::string> entry;
    const std::vector<TControl*> controls = ControlsOf<TControl>(window);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TControl* control = controls[i];
        if (!control->Showing())
            continue;
        const std::string name = control->Name().empty() ? "control " + std::to_string(i) : control->Name();
        // An edit of blanks reads as an empty one.
        if (auto* edit = dynamic_cast<const TEdit*>(control))
            entry[name] = "\"" + (edit->Text().find_first_not_of(' ') == std::string::npos ? "" : edit->Text()) + "\"";
        else if (auto* box = dynamic_cast<const TCheckBox*>(control))
            entry[name] = box->Checked() ? "ticked" : "unticked";
        else if (auto* combo = dynamic_cast<const TComboBox*>(control))
            entry[name] = "item " + std::to_string(combo->ItemIndex());
    }
    return entry;
}

// The controls whose state differs, with both states.
std::string Differences(const std::map<std::string, std::string>& now,
                        const std::map<std::string, std::string>& expected) {
    std::string text;
    for (const auto& [control, state] : now)
        if (const auto other = expected.find(control); other != expected.end() && other->second != state)
            text += "\n  " + control + ": " + state + ", expected " + other->second;
    return text;
}

void WaitIdle(TForm& window) {
    const std::vector<MxSNMPRequest2Controls*> drivers = MxSNMPRequest2Controls::OwnedBy(&window);
    EXPECT_TRUE(waitUntil(
        [&] {
            return snmpMessageQueue().GetCount() == 0 &&
                   std::none_of(drivers.begin(), drivers.end(), [](const auto* driver) { return driver->Busy != 0; });
        },
        ReadLimitMs))
        << "the window's requests did not end";
}

_EditConstraint_s* ConstraintOf(TForm& window, TEdit* edit) {
    for (MxSNMPRequest2Controls* driver : MxSNMPRequest2Controls::OwnedBy(&window))
        if (auto* binder = dynamic_cast<MxSNMPRequest2Edits*>(driver))
            if (_EditConstraint_s* record = FindConstraint(binder->Constraints.get(), edit))
                return record;
    return nullptr;
}

// Texts that the edit's constraint refuses, the likeliest first.
std::vector<std::string> RefusedTexts(const _EditConstraint_s& record) {
    static const char* const AddressTexts[] = {"",     "1.2.3.300", "10.1.1.1",          "FE80",
                                               "FE80", "00-11",     "00-00-00-00-00-01", "01-00-5E-00-00-01"};
    std::vector<std::string> texts;
    const bool number = record.Type == 'i' || record.Type == 'u' || record.Type == 'f' || record.Type == 'n';
    if (number && record.Max < 4294967295.0)
        texts.push_back(std::to_string(static_cast<long long>(record.Max) + 1));
    if (number && record.Min >= 1)
        texts.push_back(std::to_string(static_cast<long long>(record.Min) - 1));
    if (record.AddressKind != AK_NONE && record.AddressKind < std::size(AddressTexts))
        texts.push_back(AddressTexts[record.AddressKind]);
    if ((record.LengthFlags & LF_FIXED) && record.MaxLength > 1)
        texts.push_back("1");
    // A page's own check decides: the texts most checks refuse.
    if (record.HasCheck)
        texts.insert(texts.end(), {"1.2.3.300", "99999", "FE80:::1", "00-11", "0"});
    std::erase_if(texts, [&](const std::string& text) {
        return record.MaxLength > 0 && static_cast<int>(text.size()) > record.MaxLength;
    });
    return texts;
}

// Types the text over the edit's and leaves the edit; true when the edit
// refused it and took the focus back.
bool TypeAndLeave(TEdit* edit, const std::string& text) {
    focus(edit);
    edit->SelectAll();
    typeText(edit, text);
    exitFocus(edit);
    Application->ProcessMessages();
    return edit->Focused();
}

int SetRequests(const std::string& log) {
    std::ifstream in(log);
    int sets = 0;
    for (std::string line; std::getline(in, line);)
        sets += line.find("\"pdu\":\"set\"") != std::string::npos;
    return sets;
}

TButton* Button(TForm& window, const std::string& caption) {
    for (TButton* button : ControlsOf<TButton>(window))
        if (button->Showing() && (button->Caption() == caption || button->Caption() == "&" + caption))
            return button;
    return nullptr;
}

// What the check found, printed at the end.
struct Tally {
    int windows = 0;
    int letGo = 0;
    int refusals = 0;
    int cancels = 0;
    std::vector<std::string> notDriven;
    std::vector<std::string> editsWithoutRefusal;
};

class EntryCheck {
public:
    EntryCheck(TForm& window, const std::string& log, Tally& tally) : window_(window), log_(log), tally_(tally) {}

    void Run() {
        WaitIdle(window_);
        TListView* list = ListWithRows();
        if (!list)
            return NotDriven("no list with rows");
        if (list->Selected())
            return NotDriven("a row is selected as the window opens");
        const auto opened = EntryOf(window_);
        if (!SelectFirstRow(list))
            return;
        if (EntryOf(window_) == opened)
            return NotDriven("the window shows no entry of the row (a dialog holds it, or the window only lists)");
        ++tally_.windows;
        if (!LetGo(list))
            return;
        const auto letGo = EntryOf(window_);
        RefusedTextsGiveWay();
        // Without a row the entry is as Refresh leaves it (as the window
        // opened, where it has no Refresh).
        const auto withoutRow = Refreshed();
        const auto& expected = withoutRow ? *withoutRow : opened;
        EXPECT_EQ(Differences(letGo, expected), "") << "after letting go of a row";
        LetGoThroughTheListsCalls(list, expected);
        CancelDelete(list, expected);
    }

private:
    void NotDriven(const std::string& reason) { tally_.notDriven.push_back(Window() + ": " + reason); }
    std::string Window() const { return window_.Caption().substr(0, window_.Caption().find(':')); }

    TListView* ListWithRows() {
        for (TListView* list : ControlsOf<TListView>(window_))
            if (list->Showing() && list->Items()->Count() > 0)
                return list;
        return nullptr;
    }

    std::optional<std::map<std::string, std::string>> Refreshed() {
        TButton* refresh = Button(window_, "Refresh");
        if (!refresh || !refresh->Enabled())
            return std::nullopt;
        click(refresh);
        WaitIdle(window_);
        return EntryOf(window_);
    }

    bool SelectFirstRow(TListView* list) {
        clickRow(list, 0);
        WaitIdle(window_);
        if (list->Selected())
            return true;
        NotDriven("a click on the first row selects nothing");
        return false;
    }

    // A click below the rows; where the rows fill the list, Ctrl+click on
    // the selected row.
    bool LetGo(TListView* list) {
        if (!clickBelowRows(list))
            clickRow(list, list->Selected()->Index(), ssCtrl);
        WaitIdle(window_);
        EXPECT_EQ(list->Selected(), nullptr) << "the row stays selected after a click below the rows";
        ++tally_.letGo;
        return list->Selected() == nullptr;
    }

    // The row selected and let go of by the list's own calls, each followed
    // by the click the user's would bring.
    void LetGoThroughTheListsCalls(TListView* list, const std::map<std::string, std::string>& expected) {
        if (list->Items()->Count() == 0)
            return;
        selectItem(list, 0);
        WaitIdle(window_);
        list->ClearSelection();
        if (list->OnClick)
            list->OnClick(list);
        WaitIdle(window_);
        EXPECT_EQ(Differences(EntryOf(window_), expected), "") << "after letting go through the list's calls";
    }

    void RefusedTextsGiveWay() {
        MessageBoxResponder boxes;
        boxes.allow("");
        int taken = 0;
        for (TEdit* edit : ControlsOf<TEdit>(window_)) {
            _EditConstraint_s* record = ConstraintOf(window_, edit);
            if (!record || !edit->Showing() || !edit->Enabled() || edit->ReadOnly())
                continue;
            const std::string shown = edit->Text();
            std::string expected = shown;
            bool refused = false;
            for (const std::string& text : RefusedTexts(*record)) {
                SCOPED_TRACE("edit " + edit->Name() + ", typed \"" + text + "\"");
                if (!TypeAndLeave(edit, text)) {
                    // Taken: what the user left the edit with.
                    expected = edit->Text();
                    continue;
                }
                refused = true;
                ++tally_.refusals;
                EXPECT_EQ(edit->Text(), expected) << "the refused text gave way to another";
                break;
            }
            taken += !refused;
            edit->SetText(shown);
            exitFocus(edit);
        }
        if (taken > 0)
            tally_.editsWithoutRefusal.push_back(Window() + ": " + std::to_string(taken));
    }

    void CancelDelete(TListView* list, const std::map<std::string, std::string>& opened) {
        TButton* remove = Button(window_, "Delete");
        if (!remove)
            return;
        clickRow(list, 0);
        WaitIdle(window_);
        if (!remove->Enabled())
            return;
        const int sets = SetRequests(log_);
        MessageBoxResponder boxes;
        boxes.allow("", mrCancel);
        click(remove);
        WaitIdle(window_);
        const std::vector<std::string> texts = boxes.texts();
        if (std::find(texts.begin(), texts.end(), "Are you sure to delete it?") == texts.end())
            return;
        ++tally_.cancels;
        EXPECT_EQ(SetRequests(log_), sets) << "Cancel wrote";
        EXPECT_EQ(list->Selected(), nullptr) << "the row stays selected after Cancel";
        EXPECT_EQ(Differences(EntryOf(window_), opened), "") << "after Cancel on the delete question";
    }

    TForm& window_;
    const std::string log_;
    Tally& tally_;
};

using EveryWindowEntry = apptest::EveryWindowRun;

TEST_P(EveryWindowEntry, LettingGoRefusingAndCancellingLeaveNoRowsValues) {
    const auto commands = apptest::CommandsOf<DedicatedPageEntry>(GetParam(), &apptest::DedicatedOf);
    const std::string log = LogFile();
    StartAgent();
    Tally tally;
    for (const auto& [entry, item] : commands) {
        SCOPED_TRACE(entry->handler);
        Open(item, [&](TForm& window) { EntryCheck(window, log, tally).Run(); });
    }
    std::printf("%s: %zu dedicated windows; %d with a list and an entry, %d rows let go of, %d refused texts, "
                "%d delete questions cancelled\n",
                GetParam().c_str(), commands.size(), tally.windows, tally.letGo, tally.refusals, tally.cancels);
    for (const std::string& window : tally.notDriven)
        std::printf("  not driven: %s\n", window.c_str());
    for (const std::string& edits : tally.editsWithoutRefusal)
        std::printf("  edits taking every text tried (plain texts of any length they admit): %s\n", edits.c_str());
}

INSTANTIATE_TEST_SUITE_P(Menu, EveryWindowEntry, ::testing::ValuesIn(apptest::MenusWith(&apptest::HasDedicatedWindows)),
                         &apptest::MenuName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryWindowEntry);

} // namespace

} // namespace every_window_entry_test
