// Every dedicated window with a list and an entry, opened from its menu
// item against one kswsim serving the shipped single switch. The entry is
// the fields that show the selected row: those that change when the first
// row is selected, or when a second row with other values is selected after
// it. With a row selected by the mouse:
// - a text that an edit refuses gives way to the text the edit showed,
//   the selected row's own (or the text the user last left it with);
// - the row let go of with the mouse (a click below the last row, or
//   Ctrl+click on the row where the rows fill the list) leaves the entry
//   empty, as does Refresh: every edit empty, every box unticked, every
//   drop-down list without a choice, on its first item or on the one it
//   opened with, a new entry's own (the windows whose pages keep fields as
//   the last row showed them are listed with those fields);
// - in that entry, a text that an edit refuses gives way to what the edit
//   held before the user typed it (or to the text the user last left it
//   with), never to the value of the row shown before;
// - where Delete asks "Are you sure to delete it?", Cancel writes nothing
//   and leaves the entry without a row, empty.
// Windows that the check cannot drive are printed with the reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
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

constexpr int ReadLimitMs = vcl::testing::ReplyLimitMs;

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

// The controls the window's binders bind, named after their variables
// (with the control's place where a variable has several).
std::map<const TControl*, std::string> BoundNames(TForm& window) {
    std::map<const TControl*, std::string> names;
    for (MxSNMPRequest2Controls* driver : MxSNMPRequest2Controls::OwnedBy(&window))
        if (auto* binder = dynamic_cast<MxSNMPRequest2Edits*>(driver))
            for (const auto& binding : binder->Bindings) {
                const std::string name = binder->Request.VarList.GetVar(binding->VarIndex)->Name;
                for (std::size_t i = 0; i < binding->Controls.size(); ++i)
                    names.emplace(binding->Controls[i], binding->Controls.size() == 1
                                                            ? "\"" + name + "\""
                                                            : "\"" + name + "\" " + std::to_string(i + 1));
            }
    return names;
}

// What the entry shows: each shown edit's text, box's tick and combo's
// choice (a dialog the window keeps for later is not shown).
std::map<std::string, std::string> EntryOf(TForm& window) {
    std::map<std::string, std::string> entry;
    const std::map<const TControl*, std::string> bound = BoundNames(window);
    const std::vector<TControl*> controls = ControlsOf<TControl>(window);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TControl* control = controls[i];
        if (!control->Showing())
            continue;
        const auto boundName = bound.find(control);
        std::string name = boundName != bound.end()  ? boundName->second
                           : control->Name().empty() ? "control " + std::to_string(i)
                                                     : control->Name();
        if (entry.contains(name))
            name += " (control " + std::to_string(i) + ")";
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

// The states a field of the entry may show without a row, by its kind: an
// edit empty, a box unticked, a drop-down list without a choice, on its
// first item or on the one it opened with (a new entry's own).
std::vector<std::string> EmptyStates(const std::string& state, const std::string& opened) {
    if (state.front() == '"')
        return {"\"\""};
    if (state == "ticked" || state == "unticked")
        return {"unticked"};
    return {"item -1", "item 0", opened};
}

// Windows whose page keeps fields of the entry as the last row showed them
// when no row is selected, by caption: the fields ("drop-down lists": all).
const std::map<std::string, std::vector<std::string>> KeptFromTheRow = {
    // A new profile starts from the choices of the profile shown last.
    {"ACL Ethernet Profile Table", {"drop-down lists"}},
    {"Egress ACL Ethernet Profile Table", {"drop-down lists"}},
    {"ACL Packet Content Profile Table", {"drop-down lists"}},
    // The protocol's own options come back with their protocol type.
    {"ACL IPv4 Profile Table",
     {"\"ICMP Option\"", "\"IGMP Option\"", "\"TCP Option\"", "\"UDP Option\"", "\"TCP Flag Bit\"",
      "\"Protocol ID Option\""}},
    {"Egress ACL IPv4 Profile Table",
     {"\"ICMP Option\"", "\"IGMP Option\"", "\"TCP Optio\"", "\"UDP Optio\"", "\"TCP Flag Bit\"",
      "\"Protocol ID Option\""}},
    // Add writes its own "createAndGo" whatever the list shows.
    {"Policy Route Table", {"\"Status\""}},
    // The slots' protocols are shown only, disabled without a row.
    {"AAC Server Group Table", {"drop-down lists"}},
    // The protocol chosen stays for the next server.
    {"AAC Server Information Table", {"\"Authentication Protocol\""}},
};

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

// Types the text over the edit's (an empty text deletes it) and leaves the
// edit; true when the edit refused it and took the focus back.
bool TypeAndLeave(TEdit* edit, const std::string& text) {
    focus(edit);
    edit->SelectAll();
    typeText(edit, text.empty() ? "\b" : text);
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
    int secondRows = 0;
    int letGo = 0;
    int refusals = 0;
    int cancels = 0;
    std::vector<std::string> notDriven;
    std::map<std::string, int> editsWithoutRefusal; // by window
};

class EntryCheck {
public:
    EntryCheck(TForm& window, const std::string& log, Tally& tally) : window_(window), log_(log), tally_(tally) {}

    void Run() {
        apptest::WaitWindowIdle(window_, ReadLimitMs);
        TListView* list = ListWithRows();
        if (!list)
            return NotDriven("no list with rows");
        if (list->Selected())
            return NotDriven("a row is selected as the window opens");
        opened_ = EntryOf(window_);
        if (!SelectRow(list, 0))
            return;
        const auto first = EntryOf(window_);
        Track(opened_, first);
        if (const auto second = SelectOtherRow(list, first))
            Track(first, *second);
        if (entry_.empty())
            return NotDriven("the window shows no entry of the row (a dialog holds it, or the window only lists)");
        ++tally_.windows;
        RefusedTextsGiveWay();
        if (!LetGo(list))
            return;
        ExpectEmpty("after letting go of a row");
        RefusedTextsGiveWay();
        if (Refreshed())
            ExpectEmpty("after Refresh");
        LetGoThroughTheListsCalls(list);
        CancelDelete(list);
    }

private:
    void NotDriven(const std::string& reason) { tally_.notDriven.push_back(Window() + ": " + reason); }
    std::string Window() const { return window_.Caption().substr(0, window_.Caption().find(':')); }

    // The controls whose state changed from one entry to the next belong to
    // the entry.
    void Track(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
        for (const auto& [control, state] : after)
            if (const auto was = before.find(control); was == before.end() || was->second != state)
                entry_.insert(control);
    }

    // Every field of the entry in its state without a row.
    void ExpectEmpty(const std::string& when) {
        const auto kept = KeptFromTheRow.find(Window());
        const auto keeps = [&](const std::string& control, const std::string& state) {
            if (kept == KeptFromTheRow.end())
                return false;
            const std::vector<std::string>& fields = kept->second;
            return std::find(fields.begin(), fields.end(), control) != fields.end() ||
                   (state.starts_with("item ") &&
                    std::find(fields.begin(), fields.end(), "drop-down lists") != fields.end());
        };
        std::string wrong;
        for (const auto& [control, state] : EntryOf(window_)) {
            if (!entry_.contains(control) || keeps(control, state))
                continue;
            const auto opened = opened_.find(control);
            const std::vector<std::string> expected = EmptyStates(state, opened == opened_.end() ? "" : opened->second);
            if (std::find(expected.begin(), expected.end(), state) == expected.end())
                wrong += "\n  " + control + ": " + state + ", expected " + expected.front();
        }
        EXPECT_EQ(wrong, "") << when;
    }

    TListView* ListWithRows() {
        for (TListView* list : ControlsOf<TListView>(window_))
            if (list->Showing() && list->Items()->Count() > 0)
                return list;
        return nullptr;
    }

    bool Refreshed() {
        TButton* refresh = Button(window_, "Refresh");
        if (!refresh || !refresh->Enabled())
            return false;
        click(refresh);
        apptest::WaitWindowIdle(window_, ReadLimitMs);
        return true;
    }

    bool SelectRow(TListView* list, int row) {
        clickRow(list, row);
        apptest::WaitWindowIdle(window_, ReadLimitMs);
        if (list->Selected())
            return true;
        NotDriven("a click on a row selects nothing");
        return false;
    }

    // Selects the next row whose entry differs from the one shown; its
    // entry, or none where every other row shows the same.
    std::optional<std::map<std::string, std::string>> SelectOtherRow(TListView* list,
                                                                     const std::map<std::string, std::string>& shown) {
        for (int row = 1; row < list->Items()->Count(); ++row) {
            if (!SelectRow(list, row))
                return std::nullopt;
            if (auto entry = EntryOf(window_); entry != shown) {
                ++tally_.secondRows;
                return entry;
            }
        }
        return std::nullopt;
    }

    // A click below the rows; where the rows fill the list, Ctrl+click on
    // the selected row.
    bool LetGo(TListView* list) {
        if (!clickBelowRows(list))
            clickRow(list, list->Selected()->Index(), ssCtrl);
        apptest::WaitWindowIdle(window_, ReadLimitMs);
        EXPECT_EQ(list->Selected(), nullptr) << "the row stays selected after a click below the rows";
        ++tally_.letGo;
        return list->Selected() == nullptr;
    }

    // The row selected and let go of by the list's own calls, each followed
    // by the click the user's would bring.
    void LetGoThroughTheListsCalls(TListView* list) {
        if (list->Items()->Count() == 0)
            return;
        selectItem(list, 0);
        apptest::WaitWindowIdle(window_, ReadLimitMs);
        list->ClearSelection();
        if (list->OnClick)
            list->OnClick(list);
        apptest::WaitWindowIdle(window_, ReadLimitMs);
        ExpectEmpty("after letting go through the list's calls");
    }

    // Each usable edit of the window gets the texts its check refuses, until
    // one is refused: the edit then shows what it showed before, or the text
    // the user last left it with. The edit gets its text back typed.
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
            TypeAndLeave(edit, shown);
        }
        int& most = tally_.editsWithoutRefusal[Window()];
        most = std::max(most, taken);
    }

    void CancelDelete(TListView* list) {
        TButton* remove = Button(window_, "Delete");
        if (!remove)
            return;
        clickRow(list, 0);
        apptest::WaitWindowIdle(window_, ReadLimitMs);
        if (!remove->Enabled())
            return;
        const int sets = SetRequests(log_);
        MessageBoxResponder boxes;
        boxes.allow("", mrCancel);
        click(remove);
        apptest::WaitWindowIdle(window_, ReadLimitMs);
        const std::vector<std::string> texts = boxes.texts();
        if (std::find(texts.begin(), texts.end(), "Are you sure to delete it?") == texts.end())
            return;
        ++tally_.cancels;
        EXPECT_EQ(SetRequests(log_), sets) << "Cancel wrote";
        EXPECT_EQ(list->Selected(), nullptr) << "the row stays selected after Cancel";
        ExpectEmpty("after Cancel on the delete question");
    }

    TForm& window_;
    const std::string log_;
    Tally& tally_;
    std::map<std::string, std::string> opened_;
    std::set<std::string> entry_;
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
    std::printf("%s: %zu dedicated windows; %d with a list and an entry, %d second rows selected, %d rows let go "
                "of, %d refused texts, %d delete questions cancelled\n",
                GetParam().c_str(), commands.size(), tally.windows, tally.secondRows, tally.letGo, tally.refusals,
                tally.cancels);
    for (const std::string& window : tally.notDriven)
        std::printf("  not driven: %s\n", window.c_str());
    for (const auto& [window, edits] : tally.editsWithoutRefusal)
        if (edits > 0)
            std::printf("  edits taking every text tried (plain texts of any length they admit): %s: %d\n",
                        window.c_str(), edits);
}

INSTANTIATE_TEST_SUITE_P(Menu, EveryWindowEntry, ::testing::ValuesIn(apptest::MenusWith(&apptest::HasDedicatedWindows)),
                         &apptest::MenuName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryWindowEntry);

} // namespace

} // namespace every_window_entry_test
