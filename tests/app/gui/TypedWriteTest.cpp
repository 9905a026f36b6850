// Every writable field of every dedicated window and of every generic
// page's Edit dialog (and, typed beyond its type, every number key of its
// Add dialog), opened from its menu item against kswsim serving the
// shipped single switch: with the first row selected where there are
// rows (and, for the fields the first row does not let the user change, a
// second row with other values selected after it), the field gets a valid
// value that differs from the one shown (the next option, a number inside
// its range, another address or name, another member of a port list) and
// the window's write button next to it is pressed. A set carries that value
// at the field's object, or nothing is sent and the window says why (a
// message box, or a status line that reports no success; "Nothing to set."
// is no reason after a change). Where a window or dialog writes the rows whose box
// is ticked, the changed row's box is ticked when it is shown and enabled,
// as the user does; a box the window hides or disables is left alone.
// A window whose write button is its only write (no Add, no Edit) lets
// the user type every writable field it shows on its first or its second
// row, but for the fields listed with the reason.
// Every IPv4 address field is also typed cut short and with extra digits:
// the window refuses it, and no set carries anything but the address
// shown before. Every number field that keeps what is typed is also typed
// a number its object's type cannot hold (2^31 in an Integer32, 2^32 in an
// unsigned one, -1 in a table's key): nothing is written (at a key's, no
// set at all), and the window says why naming the field or the numbers it
// takes, never a range that holds the number typed.
// A typed value lands at the object its field's caption names: a field
// whose caption names another field's object, and not its own, shows and
// writes the other's.
// On the shipped stacks of seven and of twelve units, in every port list
// bound to the stack's port picker, the first port of the last unit of each
// model shows what the agent holds (a list of rows, for its first row
// selected), and is ticked (or cleared where it is ticked) and written, or
// the window says why it is not ("Nothing to set." is no reason): the set
// carries it at the unit's own bit, 64 bits to a unit, and the read after
// the write shows it so.
// Every list of ports or VLANs typed as ranges ("1-8", "1-3,5", "8-1",
// " 1 - 3 , 5 ") goes out as the whole list they name, or is refused with a
// reason. Every field of one number (in a generic page's Add dialog, its
// keys) is typed one of "1-8", "1-3,5", "8-1" and " 3 ", each field its
// own: refused with a reason, or written as the one number typed (" 3 " as
// 3, a key's write at that row), never as a part of a range.
// Where a window offers key edits with no row selected (an Add), the keys
// of its last row listed are typed, and those of the row before it: the
// window takes both alike (a write or none, the same words said). A first
// key of one number is typed as ranges too, the others as the row before
// the last lists them: refused with a reason, or written at the row of the
// one number typed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BinderDataCheck.h"
#include "EveryWindowRun.h"
#include "RowVariants.h"
#include "StackPortWrites.h"
#include "TypedFields.h"
#include "WindowControls.h"
#include "WindowWrites.h"
#include "framework/MxFieldCaption.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/CtrlBtnPanel.h"
#include "gui/GUIConfigForm.h"
#include "gui/PageCells.h"
#include "gui/SNMPListViewPanel.h"
#include "vcl/ComCtrls.h"
#include "vcl/Testing.h"

namespace typed_write_test {

namespace {

using apptest::CommandsOf;

// Fields whose typed value the window does not write, or does not refuse
// as it should, yet, by handler, field and typing, until their mends land:
// their problems are printed, not failed; a listed field that is written
// or refused as it should be fails, so that the list only shrinks.
const std::map<std::tuple<std::string, std::string, apptest::Typing>, std::string> KnownFaults = {};

// The window wrote nothing and said why; a value the user typed or a box
// they changed is something to set, so "Nothing to set." is no reason.
bool SaidWhyNotWritten(const apptest::WritePress& result) {
    const bool nothingToSet =
        result.status.find("Nothing to set.") != std::string::npos ||
        std::find(result.boxes.begin(), result.boxes.end(), "Nothing to set.") != result.boxes.end();
    return result.SaidWhy() && !nothingToSet;
}

// Writable fields that a window with no Add and no Edit shows without
// taking typing on its first and its second row, in the shipped data, and
// why: a field of a window whose Set is its only write, shown and never
// typeable, is one the window never writes as the user types it.
const std::map<std::pair<std::string, std::string>, std::string> LockedByDesign = {
    {{"PortConfig1Click", "TLVs TX Enable"}, "chosen in the window's boxes of TLV names; the edit shows them"},
    {{"Option821Click", "Remote ID Content"}, "typed only while the remote ID type is not \"default\""},
};

// The ranges "between A and B" that a message states.
std::vector<std::pair<long long, long long>> StatedRanges(const std::string& text) {
    static const std::regex between(R"(between (-?\d+) and (-?\d+))");
    std::vector<std::pair<long long, long long>> ranges;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), between); match != std::sregex_iterator(); ++match)
        ranges.emplace_back(std::stoll((*match)[1]), std::stoll((*match)[2]));
    return ranges;
}

// The words of a text, in lower case.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words(1);
    for (unsigned char c : text) {
        if (std::isalnum(c))
            words.back() += static_cast<char>(std::tolower(c));
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

bool HasWords(const std::vector<std::string>& text, const std::vector<std::string>& words) {
    return !words.empty() && std::search(text.begin(), text.end(), words.begin(), words.end()) != text.end();
}

// Empty where the field's caption names its own object or no other field's
// of the view; otherwise the other field whose object it names.
std::string CaptionNamesAnother(const apptest::TypedField& field, const std::vector<apptest::TypedField>& fields) {
    const std::vector<std::string> caption = Words(FieldCaption(*field.control));
    const std::vector<std::string> own = Words(field.name);
    if (HasWords(caption, own))
        return "";
    for (const apptest::TypedField& other : fields)
        if (other.oid != field.oid && HasWords(caption, Words(other.name)) && !HasWords(own, Words(other.name)))
            return other.name + " (" + other.oid + ")";
    return "";
}

// A listed row's key typed and its write pressed: what was typed where,
// what came of it, the keys typed.
struct KeyPress {
    std::string typed;
    std::string outcome;
    std::vector<std::string> keys;
};

// Whether a panel of the page has a column that the typing of ranges
// drives in its dialogs: ports as a list, or one number that meets this
// typing.
bool TakesRanges(const GenericPageEntry& entry, apptest::Typing typing) {
    std::vector<const PanelEntry*> panels = {&entry.panel};
    for (const PanelEntry& tab : entry.tabs)
        panels.push_back(&tab);
    for (const PanelEntry* panel : panels)
        for (MxSNMPVarTable column = panel->columns; column && column->Oid; ++column)
            if (column->Syntax == SYN_BITLIST || (apptest::TakesOneNumber(column->Syntax, column->Options != nullptr) &&
                                                  apptest::RangeTypingOf(column->Name) == typing))
                return true;
    return false;
}

struct Tally {
    int windows = 0;
    int fields = 0;
    int written = 0;
    int refusals = 0;
    int unchanged = 0;
    int oneNumbers = 0;
    std::vector<std::string> notDriven;
    std::vector<std::string> known;
    std::set<std::string> addOnly;
};

class TypedWrite : public apptest::EveryWindowRun {
protected:
    // Runs the press, which changes the field and presses its write button,
    // and checks what went to the agent.
    void ExpectTypedWrite(TForm& window, const std::string& handler, const std::function<void()>& press,
                          apptest::TypedField& field, bool& changed, bool& again, const std::string& captionNames) {
        const apptest::WritePress result = apptest::Press(LogFile(), window, nullptr, press);
        if (again)
            return;
        if (!changed) {
            ++tally.unchanged;
            return;
        }
        ++tally.fields;
        if (apptest::TypesRanges(typing)) {
            ExpectWholeOrRefused(handler, result, field);
            return;
        }
        if (typing != apptest::Typing::Valid) {
            ExpectRefused(handler, result, field);
            return;
        }
        for (const auto& set : result.sets)
            for (const guitest::LoggedBinding& binding : set)
                if (binding.Oid.rfind(field.oid + ".", 0) == 0 && field.carries(binding)) {
                    ++tally.written;
                    if (!captionNames.empty())
                        Problem(handler, field.name,
                                "\"" + *field.typed + "\" typed into the field captioned \"" +
                                    FieldCaption(*field.control) + "\" was written at \"" + field.name + "\" (" +
                                    field.oid + "), where the caption names " + captionNames);
                    EXPECT_EQ(KnownFaults.count({handler, field.name, typing}), 0U)
                        << "\"" << field.name << "\" is listed with a fault, yet written: take it off the list";
                    return;
                }
        if (SaidWhyNotWritten(result)) {
            ++tally.refusals;
            return;
        }
        std::string sets;
        for (const auto& set : result.sets)
            sets += " [" + apptest::BindingsText(set) + "]";
        Problem(handler, field.name,
                "the typed value \"" + *field.typed + "\" of \"" + field.name + "\" (" + field.oid +
                    ") was not written; sets:" +
                    (sets.empty() ? std::string(" none, status \"") + result.status + "\"" : sets));
    }

    // Ranges typed into a list go out as the whole list they name, or the
    // window refuses them and says why; typed into a field of one number,
    // they go out as the one number typed (a key's write at its row), never
    // as a part of a range, or are refused.
    void ExpectWholeOrRefused(const std::string& handler, const apptest::WritePress& result,
                              const apptest::TypedField& field) {
        tally.oneNumbers += field.oneNumber ? 1 : 0;
        bool written = false;
        for (const auto& set : result.sets)
            for (const guitest::LoggedBinding& binding : set)
                if (field.key || binding.Oid.rfind(field.oid + ".", 0) == 0) {
                    if (!field.carries(binding)) {
                        Problem(handler, field.name,
                                "the ranges \"" + *field.typed + "\" typed into \"" + field.name + "\" went out as " +
                                    binding.Oid + " = " + guitest::ReadableValue(binding) +
                                    (field.oneNumber ? ", not as the one number typed" : ", not as their whole list"));
                        return;
                    }
                    written = true;
                }
        if (written) {
            ++tally.written;
            return;
        }
        if (!result.SaidWhy()) {
            Problem(handler, field.name,
                    "the ranges \"" + *field.typed + "\" typed into \"" + field.name +
                        "\" were neither written nor refused (status \"" + result.status + "\")");
            return;
        }
        ++tally.refusals;
    }

    // A malformed address must not reach the agent as anything but the
    // address shown before it was typed; a number beyond its type not at
    // all, nor anything at the row a key beyond its type would name.
    void ExpectRefused(const std::string& handler, const apptest::WritePress& result,
                       const apptest::TypedField& field) {
        const char* what =
            typing == apptest::Typing::BeyondType ? "the number beyond its type \"" : "the malformed address \"";
        for (const auto& set : result.sets)
            for (const guitest::LoggedBinding& binding : set)
                if (field.key || (binding.Oid.rfind(field.oid + ".", 0) == 0 && field.carries(binding))) {
                    Problem(handler, field.name,
                            what + *field.typed + "\" of \"" + field.name + "\" (" + field.oid +
                                ") went out: " + binding.Oid + " = " + guitest::ReadableValue(binding));
                    return;
                }
        if (typing == apptest::Typing::BeyondType) {
            if (!ExpectRefusalNamed(handler, result, field))
                return;
            EXPECT_EQ(KnownFaults.count({handler, field.name, typing}), 0U)
                << "\"" << field.name << "\" is listed with a fault, yet refused as it should be: take it off the list";
        }
        ++tally.refusals;
    }

    // The refusal of a number beyond its type is said; where it speaks of
    // the value (the framework's "Bad ..." messages), it names the field;
    // a range it states never holds the number; it is never a bad value,
    // but the numbers the field takes, as for a number just outside them.
    bool ExpectRefusalNamed(const std::string& handler, const apptest::WritePress& result,
                            const apptest::TypedField& field) {
        const std::string typed = "\"" + *field.typed + "\" typed into \"" + field.name + "\"";
        if (!result.SaidWhy()) {
            Problem(handler, field.name,
                    typed + " was not written, and nothing said why (status \"" + result.status + "\")");
            return false;
        }
        std::vector<std::string> said = result.boxes;
        said.push_back(result.status);
        const long long number = std::stoll(*field.typed);
        const std::string caption = FieldCaption(*field.control);
        for (const std::string& text : said) {
            for (const auto& [low, high] : StatedRanges(text))
                if (number >= low && number <= high) {
                    Problem(handler, field.name, typed + " was refused with \"" + text + "\", a range that holds it");
                    return false;
                }
            if (text.find("Bad value of the associated SNMP variable's (partial) data!") != std::string::npos) {
                Problem(handler, field.name,
                        typed + " was refused with \"" + text + "\", not with the numbers it takes");
                return false;
            }
            const bool named = (!caption.empty() && text.find(caption) != std::string::npos) ||
                               text.find(field.name) != std::string::npos;
            if (!named && text.find("Bad ") != std::string::npos) {
                Problem(handler, field.name, typed + " was refused with \"" + text + "\", which names no field");
                return false;
            }
        }
        return true;
    }

    void Problem(const std::string& handler, const std::string& field, const std::string& problem) {
        const auto known = KnownFaults.find({handler, field, typing});
        if (known == KnownFaults.end()) {
            ADD_FAILURE() << problem;
            return;
        }
        tally.known.push_back(handler + ", " + field + " (" + known->second + ")");
    }

    // Every field of the window (or of the dialog that opener opens) in
    // turn, found afresh each time (a write reads the window again), with
    // the first rows selected, and then the fields not driven there with a
    // second row selected after the first; fieldsOf finds them in the
    // window or dialog shown, tick ticks the changed field's row.
    void EachField(TForm& window, const std::string& handler, TButton* opener,
                   const std::function<std::vector<apptest::TypedField>(TForm&)>& fieldsOf,
                   const std::function<void(TForm&, TControl&)>& tick) {
        const auto inView = [&](const std::function<void(TForm&)>& look) {
            if (opener)
                apptest::InDialog(*opener, look);
            else
                look(window);
        };
        std::set<std::string> driven;
        for (const bool secondRows : {false, true}) {
            const auto selectRows = [&] {
                if (secondRows)
                    apptest::SelectSecondRows(window);
                else
                    apptest::SelectFirstRows(window);
                apptest::WaitQuiet(window);
            };
            selectRows();
            std::vector<std::string> names;
            const auto nameFields = [&](TForm& view) {
                for (const apptest::TypedField& field : fieldsOf(view))
                    names.push_back(field.name);
            };
            if (opener) {
                // An Edit button that opens no dialog writes the row itself.
                vcl::testing::MessageBoxResponder boxes([](const std::string&) {});
                boxes.allow("", mrOk);
                inView(nameFields);
                apptest::WaitQuiet(window);
            } else {
                nameFields(window);
            }
            for (size_t i = 0; i < names.size(); ++i) {
                if (driven.contains(names[i]))
                    continue;
                selectRows();
                apptest::TypedField field;
                bool changed = false;
                bool again = false;
                std::string captionNames;
                ExpectTypedWrite(
                    window, handler,
                    [&] {
                        inView([&](TForm& view) {
                            std::vector<apptest::TypedField> fields = fieldsOf(view);
                            if (i >= fields.size())
                                return;
                            field = fields[i];
                            captionNames = CaptionNamesAnother(field, fields);
                            again = !driven.insert(field.name).second;
                            if (again)
                                return;
                            SCOPED_TRACE(field.name);
                            changed = field.change();
                            if (!changed)
                                return;
                            tick(view, *field.control);
                            TControl* button = apptest::NearestWriteButton(view, *field.control);
                            if (!button) {
                                // A field of a window that writes only by Add.
                                changed = false;
                                tally.addOnly.insert(handler);
                                return;
                            }
                            apptest::ClickClosingDialogs(button);
                        });
                    },
                    field, changed, again, captionNames);
            }
        }
    }

    // A writable field the user sees but can change neither on the first
    // rows nor on the second is one the window's write never takes typed
    // (a window with Add or Edit may write it there instead).
    void ExpectNoFieldLocked(TForm& window, const std::string& handler) {
        std::map<std::string, int> lockedIn;
        for (const bool secondRows : {false, true}) {
            if (secondRows)
                apptest::SelectSecondRows(window);
            else
                apptest::SelectFirstRows(window);
            apptest::WaitQuiet(window);
            for (const std::string& name : apptest::LockedFieldsOf(apptest::BindersOf(window), window))
                ++lockedIn[name];
        }
        for (const auto& [name, passes] : lockedIn)
            EXPECT_TRUE(passes < 2 || LockedByDesign.contains({handler, name}))
                << "\"" << name << "\" is shown on the first and on the second row, but takes no typing on either";
        for (const auto& [field, why] : LockedByDesign)
            EXPECT_TRUE(field.first != handler || lockedIn[field.second] == 2)
                << "\"" << field.second << "\" is listed as taking no typing (" << why << "), yet takes it";
    }

    void Report(const char* what) const {
        std::printf("%s: %d %s, %d fields changed: %d written, %d refused with a reason; %d without another valid "
                    "value\n",
                    GetParam().c_str(), tally.windows, what, tally.fields, tally.written, tally.refusals,
                    tally.unchanged);
        if (tally.oneNumbers > 0)
            std::printf("  fields of one number typed as ranges: %d\n", tally.oneNumbers);
        for (const std::string& window : tally.addOnly)
            std::printf("  fields written only by Add, not driven: %s\n", window.c_str());
        for (const std::string& field : tally.notDriven)
            std::printf("  field not driven: %s\n", field.c_str());
        for (const std::string& field : tally.known)
            std::printf("  known fault: %s\n", field.c_str());
    }

    // The agent serves the stack's data with the first port of each unit
    // in every port list.
    void StartOnStack(const std::string& file) {
        const std::string ports = dir.file("first-ports.data");
        testsupport::writeFile(ports, apptest::FirstPortOfEachUnit(file));
        StartAgent({"--data", ports}, {.file = file});
    }

    // Opens every window of the menu, changes each field as typing says
    // and checks what its write sends.
    void InDedicatedWindows();
    void InDedicatedWindow(TForm& window, const std::string& handler);
    // The typings of one pass over the windows: valid values and then
    // ranges in the lists, each window opened once for them; else the
    // typing alone.
    std::vector<apptest::Typing> Passes() const {
        if (typing == apptest::Typing::Valid || apptest::TypesRanges(typing))
            return {apptest::Typing::Valid, apptest::Typing::RangeUp, apptest::Typing::RangeList,
                    apptest::Typing::RangeDown, apptest::Typing::RangeSpaced};
        return {typing};
    }
    // Types the key of the row before the last, then in a window opened
    // again the last row's key into the key edits that each binder offers with no row
    // selected, pressing its Add (or its nearest write button) after each.
    void ListedKeysInDedicatedWindows();
    // Ticks each stack port list's box of the first port of the last unit
    // of each model, and writes it.
    void StackPortsInDedicatedWindows();
    void ExpectStackPortWritten(TForm& window, size_t list, int unit);
    // The outcome of each press, binder by binder.
    std::vector<KeyPress> ListedKeyPresses(TForm& window, bool lastRow);
    // Types the first key of each binder's key edits, where it holds one
    // number, as ranges (the typing its name meets), the other keys as the
    // row before the last lists them, and presses the write: refused with a
    // reason, or written at the row of the one number typed.
    void RangeKeyPresses(TForm& window);
    void InEditDialogs();
    // Each typing in turn through the windows `run` opens.
    void TypingEach(std::initializer_list<apptest::Typing> typings, const std::function<void()>& run) {
        StartAgent();
        ASSERT_NE(port, 0);
        for (apptest::Typing each : typings) {
            typing = each;
            tally = {};
            run();
        }
    }

    Tally tally;
    apptest::Typing typing = apptest::Typing::Valid;
};

void TypedWrite::InDedicatedWindows() {
    const auto commands = CommandsOf<DedicatedPageEntry>(GetParam(), &apptest::DedicatedOf);
    for (const auto& [entry, item] : commands) {
        SCOPED_TRACE(entry->handler);
        const std::string handler = entry->handler;
        Open(item, [&](TForm& window) {
            for (const apptest::Typing each : Passes()) {
                typing = each;
                InDedicatedWindow(window, handler);
            }
            typing = Passes().front();
        });
        ++tally.windows;
    }
    Report("dedicated windows");
}

void TypedWrite::InDedicatedWindow(TForm& window, const std::string& handler) {
    apptest::WaitQuiet(window);
    const bool adds = !apptest::AddButtons(window).empty();
    apptest::SelectFirstRows(window);
    apptest::WaitQuiet(window);
    std::vector<std::string> kinds;
    // A dialog may show fields of the window's own binders.
    const auto fieldsOf = [&](TForm& view) {
        kinds.clear();
        return apptest::TypedFieldsOf(apptest::BindersOf(std::vector<TForm*>{&window, &view}), view, kinds, typing);
    };
    if (typing == apptest::Typing::Valid && !adds && apptest::EditButtons(window).empty() &&
        !apptest::WriteButtons(window).empty())
        ExpectNoFieldLocked(window, handler);
    EachField(window, handler, nullptr, fieldsOf, &apptest::TickRowOf);
    for (const std::string& kind : kinds)
        tally.notDriven.push_back(handler + ": " + kind);
    // Dialogs that an Edit button opens bind their own fields.
    for (TButton* edit : apptest::EditButtons(window))
        EachField(window, handler, edit, fieldsOf, &apptest::TickRowOf);
}

// The text with each of the keys, where it stands as a word of its own,
// put as "<key>".
std::string KeysLeftOut(std::string text, const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
        for (auto at = text.find(key); !key.empty() && at != std::string::npos; at = text.find(key, at + 1)) {
            const auto end = at + key.size();
            if ((at > 0 && std::isalnum(static_cast<unsigned char>(text[at - 1]))) ||
                (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))))
                continue;
            text.replace(at, key.size(), "<key>");
        }
    return text;
}

// What a press of a key's write brought: whether it wrote, and the words
// said, without the time of day a status line gives for its reply.
std::string Outcome(const apptest::WritePress& result) {
    std::string said = result.sets.empty() ? "nothing written" : "a write";
    for (const std::string& box : result.boxes)
        said += "; \"" + box + "\"";
    if (!result.status.empty())
        said += "; status \"" + apptest::WithoutTimeOfDay(result.status) + "\"";
    return said;
}

// The key edits of the binder's list, with a list of at least two rows and
// none selected: each index column bound to an edit the user can type into
// now, with its place in the list's columns; empty unless every index
// column is.
std::vector<std::pair<TEdit*, size_t>> KeyEdits(const MxSNMPRequest2Edits& binder) {
    if (!binder.ListView || binder.ListView->Items()->Count() < 2 || binder.ListView->Selected())
        return {};
    return apptest::KeyEditsOf(binder);
}

std::vector<KeyPress> TypedWrite::ListedKeyPresses(TForm& window, bool lastRow) {
    std::vector<KeyPress> presses;
    for (MxSNMPRequest2Edits* binder : apptest::BindersOf(window)) {
        const std::vector<std::pair<TEdit*, size_t>> edits = KeyEdits(*binder);
        if (edits.empty())
            continue;
        TListItems& items = *binder->ListView->Items();
        // The row before the last, which is not the first where that is
        // one (such as a default VLAN) that no Add may name.
        TListItem& row =
            *items.Item(lastRow ? items.Count() - 1 : std::max(items.Count() - 2, items.Count() > 2 ? 1 : 0));
        std::vector<std::string> keys;
        for (const auto& [edit, position] : edits)
            keys.push_back(apptest::ListCell(row, position));
        std::vector<TButton*> adds = apptest::AddButtons(window);
        std::erase_if(adds, [](TButton* add) { return !add->Enabled(); });
        TControl* button = adds.size() == 1 ? adds[0] : apptest::NearestWriteButton(window, *edits[0].first);
        if (!button)
            continue;
        const apptest::WritePress result = apptest::Press(LogFile(), window, nullptr, [&] {
            for (size_t k = 0; k < edits.size(); ++k)
                apptest::TypeInto(edits[k].first, keys[k]);
            apptest::ClickClosingDialogs(button);
        });
        apptest::WaitQuiet(window);
        std::string typed;
        for (size_t k = 0; k < edits.size(); ++k)
            typed += (k ? ", \"" : "\"") + keys[k] + "\" into \"" + FieldCaption(*edits[k].first) + "\"";
        presses.push_back({typed, Outcome(result), keys});
        ++tally.fields;
    }
    return presses;
}

void TypedWrite::RangeKeyPresses(TForm& window) {
    for (MxSNMPRequest2Edits* binder : apptest::BindersOf(window)) {
        const std::vector<std::pair<TEdit*, size_t>> edits = KeyEdits(*binder);
        const MxSNMPVarDef* var = edits.empty() ? nullptr : binder->Request.VarList.GetVar(0);
        if (!var || !apptest::TakesOneNumber(var->Syntax, var->Options != nullptr))
            continue;
        TListItems& items = *binder->ListView->Items();
        TListItem& row = *items.Item(std::max(items.Count() - 2, items.Count() > 2 ? 1 : 0));
        const apptest::NumberTyped typing = apptest::OneNumberTyped(apptest::RangeTypingOf(var->Name));
        const std::string text = typing.text;
        const std::string number = typing.number;
        std::vector<std::string> keys = {text};
        for (size_t k = 1; k < edits.size(); ++k)
            keys.push_back(apptest::ListCell(row, edits[k].second));
        std::vector<TButton*> adds = apptest::AddButtons(window);
        std::erase_if(adds, [](TButton* add) { return !add->Enabled(); });
        TControl* button = adds.size() == 1 ? adds[0] : apptest::NearestWriteButton(window, *edits[0].first);
        if (!button)
            continue;
        bool kept = false;
        const apptest::WritePress result = apptest::Press(LogFile(), window, nullptr, [&] {
            for (size_t k = 0; k < edits.size(); ++k)
                apptest::TypeInto(edits[k].first, keys[k]);
            kept = edits[0].first->Text() == text;
            apptest::ClickClosingDialogs(button);
        });
        apptest::WaitQuiet(window);
        if (!kept)
            continue;
        ++tally.oneNumbers;
        const std::string typed = "\"" + text + "\" typed into the key \"" + var->Name + "\"";
        if (result.sets.empty()) {
            EXPECT_TRUE(result.SaidWhy())
                << typed << " was neither written nor refused (status \"" << result.status << "\")";
            continue;
        }
        for (const auto& set : result.sets)
            for (const guitest::LoggedBinding& binding : set) {
                const std::string at = binding.Oid + ".";
                EXPECT_TRUE(!number.empty() && at.find("." + number + ".") != std::string::npos)
                    << typed << " was written at " << binding.Oid << ", not at the row of the one number typed";
            }
    }
}

void TypedWrite::ListedKeysInDedicatedWindows() {
    const auto commands = CommandsOf<DedicatedPageEntry>(GetParam(), &apptest::DedicatedOf);
    for (const auto& [entry, item] : commands) {
        SCOPED_TRACE(entry->handler);
        std::vector<KeyPress> first, last;
        Open(item, [&](TForm& window) {
            apptest::WaitQuiet(window);
            first = ListedKeyPresses(window, false);
        });
        if (first.empty())
            continue;
        Open(item, [&](TForm& window) {
            apptest::WaitQuiet(window);
            last = ListedKeyPresses(window, true);
        });
        Open(item, [&](TForm& window) {
            apptest::WaitQuiet(window);
            RangeKeyPresses(window);
        });
        ++tally.windows;
        ASSERT_EQ(first.size(), last.size());
        for (size_t press = 0; press < first.size(); ++press) {
            std::vector<std::string> keys = first[press].keys;
            keys.insert(keys.end(), last[press].keys.begin(), last[press].keys.end());
            EXPECT_EQ(KeysLeftOut(first[press].outcome, keys), KeysLeftOut(last[press].outcome, keys))
                << "the key of the row before the last and the last's are taken otherwise: " << first[press].typed
                << " against " << last[press].typed;
        }
    }
    std::printf("%s: %d dedicated windows with key edits, %d typed with the last row's key and the one before it, "
                "%d with a key of one number typed as ranges\n",
                GetParam().c_str(), tally.windows, tally.fields, tally.oneNumbers);
}

void TypedWrite::ExpectStackPortWritten(TForm& window, size_t list, int unit) {
    apptest::SelectFirstRows(window);
    apptest::WaitQuiet(window);
    const std::vector<apptest::StackPortList> lists = apptest::StackPortListsOf(window);
    if (list >= lists.size())
        return;
    const apptest::StackPortList& ports = lists[list];
    if (!ports.writable)
        return;
    TCheckBox* box = apptest::FirstPortBox(ports, unit);
    if (box)
        apptest::ShowTabOf(*box);
    TControl* button = box ? apptest::NearestWriteButton(window, *box) : nullptr;
    if (!box || !box->Showing() || !box->Enabled() || !button)
        return;
    const bool ticked = !box->Checked();
    const int bit = apptest::FirstPortBit(ports, unit);
    const std::string what = "port 1 of unit " + std::to_string(unit) + (ticked ? " ticked" : " cleared") + " in \"" +
                             FieldCaption(*box) + "\" (" + ports.oid + ")";
    SCOPED_TRACE(what);
    const apptest::WritePress result = apptest::Press(LogFile(), window, nullptr, [&] {
        vcl::testing::click(box);
        apptest::TickRowOf(window, *box);
        apptest::ClickClosingDialogs(button);
    });
    ++tally.fields;
    bool written = false;
    for (const auto& set : result.sets)
        for (const guitest::LoggedBinding& binding : set)
            if (binding.Oid.rfind(ports.oid + ".", 0) == 0) {
                written = true;
                EXPECT_EQ(apptest::BitSet(binding.Hex, bit), ticked)
                    << "written as " << binding.Oid << " = " << binding.Hex << ", not so at bit " << bit;
            }
    if (!written) {
        EXPECT_TRUE(SaidWhyNotWritten(result))
            << "not written, and nothing said why (status \"" << result.status << "\")";
        return;
    }
    ++tally.written;
    apptest::WaitQuiet(window);
    // A list of rows shows the port lists of its row selected again.
    const std::vector<apptest::StackPortList> read = apptest::StackPortListsOf(window);
    const TListView* rows = list < read.size() ? read[list].binder->ListView : nullptr;
    if (TCheckBox* shown = list < read.size() ? apptest::FirstPortBox(read[list], unit) : nullptr;
        shown && (!rows || (rows->Selected() && rows->Selected()->Index() == 0))) {
        EXPECT_EQ(shown->Checked(), ticked) << "the read after the write shows the box otherwise";
    }
}

// The agent holds the first port of each unit in every list: a scalar
// list's box of each unit's first port shows it ticked, of its second
// cleared, and so does a list of rows' for the row selected.
void ExpectFirstPortsShown(const TForm& window, const std::vector<int>& units) {
    for (const apptest::StackPortList& list : apptest::StackPortListsOf(window))
        for (const int unit : units) {
            if (list.binder->ListView && !list.binder->ListView->Selected())
                continue;
            const TCheckBox* first = apptest::FirstPortBox(list, unit);
            const TCheckBox* second = apptest::SecondPortBox(list, unit);
            EXPECT_TRUE(first && second && first->Checked() && !second->Checked())
                << "\"" << list.oid << "\" holds port 1 of unit " << unit << " alone of its ports, "
                << "shown as port 1 " << (first && first->Checked() ? "ticked" : "cleared") << " and port 2 "
                << (second && second->Checked() ? "ticked" : "cleared");
        }
}

void TypedWrite::StackPortsInDedicatedWindows() {
    const std::vector<int> units = apptest::LastUnitOfEachModel(*form);
    ASSERT_GT(units.size(), 1U) << "the stack lists one model";
    const auto commands = CommandsOf<DedicatedPageEntry>(GetParam(), &apptest::DedicatedOf);
    for (const auto& [entry, item] : commands) {
        SCOPED_TRACE(entry->handler);
        Open(item, [&](TForm& window) {
            apptest::WaitQuiet(window);
            apptest::SelectFirstRows(window);
            apptest::WaitQuiet(window);
            ExpectFirstPortsShown(window, units);
            const size_t lists = apptest::StackPortListsOf(window).size();
            for (size_t list = 0; list < lists; ++list)
                for (const int unit : units)
                    ExpectStackPortWritten(window, list, unit);
            tally.windows += lists > 0;
        });
    }
    std::printf("%s: %d dedicated windows with stack port lists, %d boxes changed, %d written\n", GetParam().c_str(),
                tally.windows, tally.fields, tally.written);
}

void TypedWrite::InEditDialogs() {
    const auto commands = CommandsOf<GenericPageEntry>(GetParam(), &apptest::GenericOf);
    for (const auto& [pageEntry, item] : commands) {
        const auto* entry = pageEntry;
        SCOPED_TRACE(std::string(entry->title) + " (" + entry->handler + ")");
        const std::string handler = entry->handler;
        bool edited = false;
        Open(item, [&](TForm& window) {
            apptest::WaitQuiet(window);
            auto& page = static_cast<TConfigForm&>(window);
            for (const apptest::Typing each : Passes()) {
                typing = each;
                if (apptest::TypesRanges(typing) && !TakesRanges(*entry, typing))
                    continue;
                for (size_t index = 0; index < page.Requests.size(); ++index) {
                    auto* table = dynamic_cast<TSNMPListViewPanel*>(PanelOfRequest(page, index));
                    if (!table)
                        continue;
                    std::vector<std::string> kinds;
                    const auto fieldsOf = [&](TForm& view) {
                        kinds.clear();
                        return apptest::TypedFieldsOf({table->EditCtrl}, view, kinds, typing);
                    };
                    const auto tick = [&](TForm&, TControl& control) {
                        for (const UISnmpVar& row : table->EditsPanel->UIVars)
                            if (row.Control == &control && row.CheckBox && row.CheckBox->Showing() &&
                                row.CheckBox->Enabled() && !row.CheckBox->Checked())
                                vcl::testing::click(row.CheckBox);
                    };
                    TButton* edit = table->CtrlBtnPanel->EditBtn;
                    if (edit->Showing() && table->ListViewPanel->ListView->Items()->Count() > 0) {
                        vcl::testing::selectItem(table->ListViewPanel->ListView, 0);
                        if (edit->Enabled()) {
                            edited = true;
                            EachField(window, handler, edit, fieldsOf, tick);
                            for (const std::string& kind : kinds)
                                tally.notDriven.push_back(handler + ": " + kind);
                        }
                    }
                    // A key is typed in the Add dialog, where it names the new row.
                    TButton* add = table->CtrlBtnPanel->AddBtn;
                    if ((typing == apptest::Typing::BeyondType || apptest::TypesRanges(typing)) && add->Showing() &&
                        add->Enabled()) {
                        edited = true;
                        EachField(
                            window, handler, add,
                            [&](TForm& view) {
                                std::vector<apptest::TypedField> keys = fieldsOf(view);
                                std::erase_if(keys, [](const apptest::TypedField& field) { return !field.key; });
                                // A key typed as ranges meets the check of its
                                // own text where the dialog's other fields hold
                                // a value, as the user fills them.
                                if (apptest::TypesRanges(typing))
                                    for (apptest::TypedField& key : keys)
                                        key.change = [&view, binder = table->EditCtrl, change = key.change,
                                                      control = key.control] {
                                            apptest::FillOtherFields({binder}, view, *control);
                                            return change();
                                        };
                                return keys;
                            },
                            tick);
                    }
                }
            }
            typing = Passes().front();
        });
        if (edited)
            ++tally.windows;
    }
    Report("Edit dialogs");
}

using TypedWriteInDedicatedWindows = TypedWrite;
using TypedWriteInEditDialogs = TypedWrite;

TEST_P(TypedWriteInDedicatedWindows, WritesTheTypedValue) {
    StartAgent();
    ASSERT_NE(port, 0);
    InDedicatedWindows();
}

TEST_P(TypedWriteInEditDialogs, WritesTheTypedValue) {
    StartAgent();
    ASSERT_NE(port, 0);
    InEditDialogs();
}

TEST_P(TypedWriteInDedicatedWindows, TakesTheLastListedKeyAsTheFirst) {
    StartAgent();
    ASSERT_NE(port, 0);
    ListedKeysInDedicatedWindows();
}

TEST_P(TypedWriteInDedicatedWindows, WritesStackPortsAtTheirUnitsBitsOnSevenUnits) {
    StartOnStack("ksw7430-stack.data");
    ASSERT_NE(port, 0);
    StackPortsInDedicatedWindows();
}

TEST_P(TypedWriteInDedicatedWindows, WritesStackPortsAtTheirUnitsBitsOnTwelveUnits) {
    StartOnStack("ksw7430-stack12.data");
    ASSERT_NE(port, 0);
    StackPortsInDedicatedWindows();
}

TEST_P(TypedWriteInDedicatedWindows, RefusesMalformedAddresses) {
    TypingEach({apptest::Typing::ShortAddress, apptest::Typing::LongAddress}, [this] { InDedicatedWindows(); });
}

TEST_P(TypedWriteInEditDialogs, RefusesMalformedAddresses) {
    TypingEach({apptest::Typing::ShortAddress, apptest::Typing::LongAddress}, [this] { InEditDialogs(); });
}

TEST_P(TypedWriteInDedicatedWindows, RefusesNumbersBeyondTheirType) {
    TypingEach({apptest::Typing::BeyondType}, [this] { InDedicatedWindows(); });
}

TEST_P(TypedWriteInEditDialogs, RefusesNumbersBeyondTheirType) {
    TypingEach({apptest::Typing::BeyondType}, [this] { InEditDialogs(); });
}

INSTANTIATE_TEST_SUITE_P(Menu, TypedWriteInDedicatedWindows,
                         ::testing::ValuesIn(apptest::MenusWith(&apptest::HasDedicatedWindows)), &apptest::MenuName);
INSTANTIATE_TEST_SUITE_P(Menu, TypedWriteInEditDialogs,
                         ::testing::ValuesIn(apptest::MenusWith(&apptest::HasGenericPages)), &apptest::MenuName);

} // namespace

} // namespace typed_write_test
