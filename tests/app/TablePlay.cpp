#include "TablePlay.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "TypedFields.h"
#include "WindowWrites.h"
#include "framework/MxFieldCaption.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/Testing.h"

namespace apptest {

namespace {

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

std::string WithoutAccelerator(std::string caption) {
    std::erase(caption, '&');
    return caption;
}

bool IsField(const TControl& control) {
    return dynamic_cast<const TEdit*>(&control) || dynamic_cast<const TComboBox*>(&control) ||
           dynamic_cast<const TStaticText*>(&control);
}

// The field on the control's line nearest to it, on either side, if any.
const TControl* FieldOnLineOf(const TControl& control) {
    const TWinControl* parent = control.Parent();
    const TControl* nearest = nullptr;
    const auto distance = [&control](const TControl* other) { return std::abs(other->Left() - control.Left()); };
    for (int i = 0; parent && i < parent->ControlCount(); ++i) {
        const TControl* other = parent->Controls(i);
        if (IsField(*other) && other->Visible() && std::abs(other->Top() - control.Top()) <= 8 &&
            (!nearest || distance(other) < distance(nearest)))
            nearest = other;
    }
    return nearest;
}

// The names the window gives the control: its caption (buttons, boxes,
// radio buttons), the caption beside it (fields), and the names of the
// objects bound to it; a box on a field's line is also "box of" the
// field nearest to it.
std::vector<std::string> NamesOf(const TControl& control, const std::vector<MxSNMPRequest2Edits*>& binders) {
    std::vector<std::string> names;
    if (IsField(control)) {
        if (std::string caption = FieldCaption(control); !caption.empty())
            names.push_back(caption);
        for (const MxSNMPRequest2Edits* binder : binders)
            for (const auto& binding : binder->Bindings)
                if (std::find(binding->Controls.begin(), binding->Controls.end(), &control) != binding->Controls.end())
                    names.push_back(binder->Request.VarList.GetVar(binding->VarIndex)->Name);
    } else if (dynamic_cast<const TButton*>(&control) || dynamic_cast<const TCheckBox*>(&control) ||
               dynamic_cast<const TRadioButton*>(&control)) {
        if (std::string caption = WithoutAccelerator(control.Caption()); !caption.empty())
            names.push_back(caption);
        if (dynamic_cast<const TCheckBox*>(&control))
            if (const TControl* field = FieldOnLineOf(control))
                for (const std::string& name : NamesOf(*field, binders))
                    names.push_back("box of " + name);
    }
    return names;
}

// Whether the user can change or press the control: enabled, and no text
// shown for reading only (a static text, a read-only edit).
bool TakesInput(const TControl& control) {
    if (dynamic_cast<const TStaticText*>(&control))
        return false;
    if (const auto* edit = dynamic_cast<const TEdit*>(&control); edit && edit->ReadOnly())
        return false;
    return control.Enabled();
}

// The kinds of control a name may mean.
enum class Want { Any, Field, Box, Button };

bool IsKind(const TControl& control, Want want) {
    switch (want) {
    case Want::Field:
        return IsField(control);
    case Want::Box:
        return dynamic_cast<const TCheckBox*>(&control) || dynamic_cast<const TRadioButton*>(&control);
    case Want::Button:
        return dynamic_cast<const TButton*>(&control);
    case Want::Any:
        break;
    }
    return true;
}

// The tab sheet or group box of the caption below the parent.
TWinControl* ContainerOf(const TWinControl& parent, const std::string& caption) {
    TWinControl* found = nullptr;
    EachControl(parent, [&](TControl& control) {
        if (!found && (dynamic_cast<TTabSheet*>(&control) || dynamic_cast<TGroupBox*>(&control)) &&
            WithoutAccelerator(control.Caption()) == caption)
            found = static_cast<TWinControl*>(&control);
    });
    return found;
}

TControl* NthOf(const TWinControl& parent, const std::string& name, size_t nth, std::string& why, Want want);

// The control the user knows by the name, shown ones before hidden ones; a
// name "Tab/Name" looks in the tab sheet or group box of that caption.
// Where a name means a box and a field (the box's caption beside the
// field), the field is meant unless a box is wanted.
TControl* FindControl(const TWinControl& parent, const std::string& name, std::string& why, Want want = Want::Any) {
    if (const size_t slash = name.find('/'); slash != std::string::npos && slash > 0) {
        const TWinControl* container = ContainerOf(parent, name.substr(0, slash));
        if (!container) {
            why = "the window shows no tab or group " + Quote(name.substr(0, slash));
            return nullptr;
        }
        return FindControl(*container, name.substr(slash + 1), why, want);
    }
    // "Name#2": the second, from the left, of the controls named so (the
    // parts of one field).
    if (const size_t hash = name.rfind('#'); hash != std::string::npos && hash > 0 && hash + 1 < name.size() &&
                                             std::all_of(name.begin() + static_cast<long>(hash) + 1, name.end(),
                                                         [](char c) { return std::isdigit(c) != 0; }))
        return NthOf(parent, name.substr(0, hash), std::stoul(name.substr(hash + 1)), why, want);
    const TForm* form = dynamic_cast<const TForm*>(&parent) ? static_cast<const TForm*>(&parent) : parent.ParentForm();
    const std::vector<MxSNMPRequest2Edits*> binders = form ? BindersOf(*form) : std::vector<MxSNMPRequest2Edits*>{};
    std::vector<TControl*> shown;
    std::vector<TControl*> hidden;
    EachControl(parent, [&](TControl& control) {
        const std::vector<std::string> names = NamesOf(control, binders);
        if (IsKind(control, want) && std::find(names.begin(), names.end(), name) != names.end())
            (vcl::testing::onScreen(&control) ? shown : hidden).push_back(&control);
    });
    // Of the controls on a tab not in front, those the window shows there
    // (a picker's boxes of the units present, not of the others).
    if (shown.empty() && std::count_if(hidden.begin(), hidden.end(), [](const TControl* c) { return c->Visible(); }))
        std::erase_if(hidden, [](const TControl* control) { return !control->Visible(); });
    std::vector<TControl*> found = shown.empty() ? hidden : shown;
    if (found.size() > 1 && want == Want::Any)
        std::erase_if(found, [](const TControl* control) { return !IsField(*control); });
    if (found.size() == 1)
        return found.front();
    if (!found.empty()) {
        why = "the window shows " + std::to_string(found.size()) + " controls named " + Quote(name) + ":";
        for (const TControl* control : found)
            why += " " + std::string(IsField(*control) ? "a field" : "a box or button") + " showing " +
                   Quote(control->Text());
        return nullptr;
    }
    // The names it does show, for the table's writer.
    why = "the window shows nothing named " + Quote(name) + "; it shows";
    EachControl(parent, [&](TControl& control) {
        if (vcl::testing::onScreen(&control))
            for (const std::string& shownName : NamesOf(control, binders))
                why += " " + Quote(shownName);
    });
    return nullptr;
}

TControl* NthOf(const TWinControl& parent, const std::string& name, size_t nth, std::string& why, Want want) {
    const TForm* form = dynamic_cast<const TForm*>(&parent) ? static_cast<const TForm*>(&parent) : parent.ParentForm();
    const std::vector<MxSNMPRequest2Edits*> binders = form ? BindersOf(*form) : std::vector<MxSNMPRequest2Edits*>{};
    std::vector<TControl*> found;
    EachControl(parent, [&](TControl& control) {
        const std::vector<std::string> names = NamesOf(control, binders);
        if (IsKind(control, want) && std::find(names.begin(), names.end(), name) != names.end())
            found.push_back(&control);
    });
    // A field's parts, not the box of its row that bears its name.
    if (want == Want::Any && std::any_of(found.begin(), found.end(), [](const TControl* c) { return IsField(*c); }))
        std::erase_if(found, [](const TControl* control) { return !IsField(*control); });
    std::stable_sort(found.begin(), found.end(),
                     [](const TControl* a, const TControl* b) { return a->Left() < b->Left(); });
    if (nth >= 1 && nth <= found.size())
        return found[nth - 1];
    why = "the window shows " + std::to_string(found.size()) + " controls named " + Quote(name) + ", not " +
          std::to_string(nth);
    return nullptr;
}

// Brings the tab sheets the control lies on to the front, as the user
// clicks their tabs before the control.
void ShowTabsOf(TControl& control) {
    std::vector<TTabSheet*> sheets;
    for (TWinControl* parent = control.Parent(); parent; parent = parent->Parent())
        if (auto* sheet = dynamic_cast<TTabSheet*>(parent); sheet && sheet->PageControl())
            sheets.insert(sheets.begin(), sheet);
    for (TTabSheet* sheet : sheets)
        if (sheet->PageControl()->ActivePageIndex() != sheet->PageIndex())
            vcl::testing::selectTab(sheet->PageControl(), sheet->TabIndex());
}

// A port list of 96 octets in hex ("0x..."): bit k stands for port
// number k + 1, the first octet's most significant bit first.
std::string PortListHex(const std::vector<bool>& bits) {
    static const char Digits[] = "0123456789ABCDEF";
    std::string hex = "0x";
    for (size_t octet = 0; octet < 96; ++octet) {
        unsigned value = 0;
        for (size_t bit = 0; bit < 8; ++bit)
            if (const size_t index = octet * 8 + bit; index < bits.size() && bits[index])
                value |= 0x80U >> bit;
        hex += Digits[value >> 4];
        hex += Digits[value & 15];
    }
    return hex;
}

// The port list of a picker's ticked boxes (numbered captions, in port
// order: 64 boxes a unit).
std::string TickedPorts(const TWinControl& picker) {
    std::vector<bool> bits;
    EachControl(picker, [&](TControl& control) {
        const auto* box = dynamic_cast<const TCheckBox*>(&control);
        const std::string caption = box ? box->Caption() : "";
        if (!caption.empty() && std::all_of(caption.begin(), caption.end(),
                                            [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            bits.push_back(box->Checked());
    });
    return PortListHex(bits);
}

// "ports:1,3-5": the port list of those ports; any other value as it stands.
std::string ValueOfConstant(const std::string& constant) {
    if (constant.rfind("ports:", 0) != 0)
        return constant;
    std::vector<bool> bits(96 * 8);
    const std::string list = constant.substr(6);
    for (size_t start = 0; start < list.size();) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string part = list.substr(start, comma - start);
        const size_t dash = part.find('-');
        const int first = std::stoi(part.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        for (int port = std::max(first, 1); port <= last && port <= 96 * 8; ++port)
            bits[static_cast<size_t>(port - 1)] = true;
        start = comma + 1;
    }
    return PortListHex(bits);
}

TListView* ListOf(const TForm& form) {
    TListView* list = nullptr;
    EachControl(form, [&](TControl& control) {
        if (auto* view = dynamic_cast<TListView*>(&control); view && !list && vcl::testing::onScreen(view))
            list = view;
    });
    return list;
}

// Lets go of the selected row as the user does: a click below the rows,
// or, where the rows fill the list, a click on the row with Ctrl held.
bool LetGoOfRow(TListView* list) {
    if (!vcl::testing::clickBelowRows(list) && list->Selected())
        vcl::testing::clickRow(list, list->ItemIndex(), ssCtrl);
    return !list->Selected();
}

int ColumnIndex(const TListView& list, const std::string& caption) {
    for (int i = 0; i < list.Columns()->Count(); ++i)
        if (list.Columns()->Items(i)->Caption() == caption)
            return i;
    return -1;
}

std::string CellText(TListItem& row, int column) {
    if (column == 0)
        return row.Caption();
    return column - 1 < row.SubItems()->Count() ? row.SubItems()->Strings(column - 1) : std::string();
}

// The row the case names: by its first cells, or else by its number from 1.
TListItem* RowOf(const TListView& list, const std::vector<std::string>& cells) {
    for (int i = 0; i < list.Items()->Count(); ++i) {
        TListItem* row = list.Items()->Item(i);
        bool same = true;
        for (size_t cell = 0; same && cell < cells.size(); ++cell)
            same = CellText(*row, static_cast<int>(cell)) == cells[cell];
        if (same)
            return row;
    }
    const std::string& name = cells.front();
    if (cells.size() == 1 && !name.empty() &&
        std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        const int row = std::stoi(name) - 1;
        return row >= 0 && row < list.Items()->Count() ? list.Items()->Item(row) : nullptr;
    }
    return nullptr;
}

// What a field shows: an edit's or a drop-down list's text, "ticked" or
// "unticked" for a box or radio button.
std::string ShownText(const TControl& control) {
    if (const auto* box = dynamic_cast<const TCheckBox*>(&control))
        return box->Checked() ? "ticked" : "unticked";
    if (const auto* radio = dynamic_cast<const TRadioButton*>(&control))
        return radio->Checked() ? "ticked" : "unticked";
    return control.Text();
}

bool ShowsEmpty(const TControl& control) {
    if (const auto* combo = dynamic_cast<const TComboBox*>(&control))
        return combo->Text().empty();
    const std::string text = ShownText(control);
    return text.empty() || text == "unticked";
}

// The value the object writes for the text the window shows: its value
// where the object lists the text among its values, else the text.
std::string ValueOfText(const TableObject* object, const std::string& text) {
    if (object)
        for (const auto& [value, valueText] : object->values)
            if (valueText == text)
                return value;
    return text;
}

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '-'; });
}

std::string UpperHex(const std::string& text) {
    std::string hex;
    for (char c : text) {
        if (std::isxdigit(static_cast<unsigned char>(c)))
            hex += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (std::string_view("-:. ").find(c) == std::string_view::npos)
            return {};
    }
    return hex;
}

// The octets of a dotted quad ("10.90.90.1") in hex; empty for any other text.
std::string QuadHex(const std::string& text) {
    std::string hex;
    size_t start = 0;
    for (int part = 0; part < 4; ++part) {
        const size_t end = part < 3 ? text.find('.', start) : text.size();
        const std::string number = end == std::string::npos ? "" : text.substr(start, end - start);
        if (number.empty() || number.size() > 3 ||
            !std::all_of(number.begin(), number.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
            std::stoi(number) > 255)
            return {};
        static const char Digits[] = "0123456789ABCDEF";
        const int value = std::stoi(number);
        hex += Digits[value >> 4];
        hex += Digits[value & 15];
        start = end + 1;
    }
    return hex;
}

// Whether a logged binding carries the expected value: the same text or
// number, or the same octets where the expectation is octets in hex
// ("0x0011AB", or with separators as a MAC address is shown).
bool CarriesExpected(const guitest::LoggedBinding& binding, const std::string& expected) {
    if (binding.Value == expected)
        return true;
    if (expected.rfind("0x", 0) == 0)
        return !binding.Hex.empty() && binding.Hex == UpperHex(expected.substr(2));
    if (AllDigits(expected) && AllDigits(binding.Value))
        try {
            return std::stoll(expected) == std::stoll(binding.Value);
        } catch (const std::exception&) {
            return false;
        }
    if (const std::string quad = QuadHex(expected); !quad.empty() && quad == binding.Hex)
        return true;
    const std::string hex = UpperHex(expected);
    return !binding.Hex.empty() && hex.size() == binding.Hex.size() && hex.size() >= 12 && hex == binding.Hex &&
           expected.find_first_of("-:") != std::string::npos;
}

int ModalAnswer(const std::string& button) {
    const std::pair<const char*, int> results[] = {{"Yes", mrYes}, {"No", mrNo}, {"OK", mrOk}, {"Cancel", mrCancel}};
    for (const auto& [name, result] : results)
        if (button == name)
            return result;
    return mrOk;
}

// Whether the request reads (not writes) an object under the OID.
bool Reads(const LoggedRequest& request, const std::string& oid) {
    return request.pdu != "set" &&
           std::any_of(request.bindings.begin(), request.bindings.end(), [&](const guitest::LoggedBinding& binding) {
               return binding.Oid == oid || binding.Oid.rfind(oid + ".", 0) == 0 ||
                      (request.pdu != "get" && oid.rfind(binding.Oid + ".", 0) == 0);
           });
}

std::string SetsText(const std::vector<LoggedSet>& sets) {
    std::string text;
    for (const LoggedSet& set : sets)
        text += " [" + set.Text() + "]";
    return text.empty() ? " none" : text;
}

} // namespace

// One press as it went: what the window showed just before it, the SETs
// expected from that, and what came of it.
struct TablePlay::Press {
    bool pressed = false;
    std::string selectedBefore; // the selected row's first cell; empty: none
    bool rowBefore = false;
    std::vector<std::vector<std::pair<std::string, std::string>>> expected; // per set: OID, value
    std::vector<LoggedSet> sets;
    std::vector<LoggedRequest> requests;
    std::vector<std::string> boxes;
    std::string status;
    bool dialogClosed = false; // the dialog the button was pressed in closed by itself
};

TablePlay::TablePlay(const BehaviourTable& table, TForm& window, const std::string& agentLog, AgentMoods& moods)
    : Table(table), Window(window), AgentLog(agentLog), Moods(moods) {}

void TablePlay::Problem(const std::string& problem) { Found.push_back(Where + ": " + problem); }

void TablePlay::CheckColumns(const std::vector<LoggedRequest>& opening) {
    Where = "the list";
    if (Table.columns.empty())
        return;
    TListView* list = ListOf(Window);
    if (!list) {
        Problem("the window shows no list");
        return;
    }
    std::vector<std::string> shown;
    for (int i = 0; i < list->Columns()->Count(); ++i)
        if (vcl::testing::shownColumnWidth(list, i) > 0)
            shown.push_back(list->Columns()->Items(i)->Caption());
    std::vector<std::string> expected;
    for (const TableColumn& column : Table.columns)
        expected.push_back(column.caption);
    if (shown != expected) {
        std::string text;
        for (const std::string& caption : shown)
            text += " " + Quote(caption);
        Problem("the list's columns are" + text);
    }
    // A key column shows the row's instance: nothing is read for it.
    const auto isKey = [&](const TableColumn& column) {
        return std::any_of(Table.keys.begin(), Table.keys.end(),
                           [&](const TableKey& key) { return key.column == column.caption; });
    };
    for (const TableColumn& column : Table.columns)
        if (const TableObject* object = Table.Object(column.object); object && !isKey(column))
            if (std::none_of(opening.begin(), opening.end(),
                             [&](const LoggedRequest& request) { return Reads(request, object->oid); }))
                Problem("the column " + Quote(column.caption) + " was shown without a read of " + object->oid);
}

void TablePlay::CheckRows() {
    TListView* list = ListOf(Window);
    if (!list || (!Table.withRow.given && !Table.withoutRow.given))
        return;
    const auto checkRules = [&](const RowRules& rules, TListItem* row) {
        for (const std::string& name : rules.enables) {
            std::string why;
            if (TControl* control = FindControl(Window, name, why); !control)
                Problem(why);
            else if (!TakesInput(*control))
                Problem(Quote(name) + " is disabled");
        }
        for (const std::string& name : rules.disables) {
            std::string why;
            if (TControl* control = FindControl(Window, name, why); !control)
                Problem(why);
            else if (TakesInput(*control))
                Problem(Quote(name) + " is enabled");
        }
        for (const std::string& name : rules.empties) {
            std::string why;
            if (TControl* control = FindControl(Window, name, why); !control)
                Problem(why);
            else if (!ShowsEmpty(*control))
                Problem(Quote(name) + " shows " + Quote(ShownText(*control)));
        }
        for (const auto& [field, column] : rules.shows) {
            std::string why;
            TControl* control = FindControl(Window, field, why);
            const int index = ColumnIndex(*list, column);
            if (!control)
                Problem(why);
            else if (index < 0)
                Problem("the list has no column " + Quote(column));
            else if (row && ShownText(*control) != CellText(*row, index))
                Problem(Quote(field) + " shows " + Quote(ShownText(*control)) + ", the row's " + Quote(column) +
                        " is " + Quote(CellText(*row, index)));
        }
    };
    const int rows = list->Items()->Count();
    if (Table.withRow.given && rows > 0) {
        std::vector<int> picked{0};
        for (int row = 1; row < rows && picked.size() < 2; ++row)
            if (list->Items()->Item(row)->Caption() != list->Items()->Item(0)->Caption())
                picked.push_back(row);
        for (int row : picked) {
            Where = "row " + std::to_string(row + 1) + " selected";
            vcl::testing::selectItem(list, row);
            WaitQuiet(Window);
            checkRules(Table.withRow, list->Items()->Item(row));
            for (const TableButton& button : Table.buttons)
                if (button.dialog.empty() && button.enabled == TableButton::Enabled::WithoutRow)
                    if (std::string why; TControl* control = FindControl(Window, button.caption, why))
                        if (TakesInput(*control))
                            Problem(Quote(button.caption) + " is enabled");
        }
    }
    if (Table.withoutRow.given || rows > 0) {
        Where = "no row selected";
        if (rows > 0 && !LetGoOfRow(list)) {
            Problem("the row could not be let go of");
            return;
        }
        WaitQuiet(Window);
        checkRules(Table.withoutRow, nullptr);
        for (const TableButton& button : Table.buttons)
            if (button.dialog.empty() && button.enabled == TableButton::Enabled::WithRow)
                if (std::string why; TControl* control = FindControl(Window, button.caption, why))
                    if (TakesInput(*control))
                        Problem(Quote(button.caption) + " is enabled");
    }
}

void TablePlay::CheckRefresh() {
    for (const TableButton& button : Table.buttons) {
        if (!button.reads || !button.dialog.empty())
            continue;
        Where = "the read of " + Quote(button.caption);
        std::string why;
        TControl* control = FindControl(Window, button.caption, why);
        if (!control) {
            Problem(why);
            continue;
        }
        if (TListView* list = ListOf(Window); list && list->Items()->Count() > 0) {
            vcl::testing::selectItem(list, 0);
            WaitQuiet(Window);
        }
        RequestLog log(AgentLog);
        log.SkipToEnd();
        vcl::testing::MessageBoxResponder boxes([this](const std::string& problem) { Problem(problem); });
        vcl::testing::click(control);
        WaitQuiet(Window);
        const std::vector<LoggedRequest> requests = log.New();
        if (std::none_of(requests.begin(), requests.end(), [](const LoggedRequest& r) { return r.pdu != "set"; }))
            Problem("nothing was read");
        for (const FollowUp& follow : button.then)
            if (follow.kind == FollowUp::Empties)
                for (const std::string& name : follow.names) {
                    if (TControl* field = FindControl(Window, name, why); !field)
                        Problem(why);
                    else if (!ShowsEmpty(*field))
                        Problem(Quote(name) + " shows " + Quote(ShownText(*field)));
                }
    }
}

void TablePlay::CheckWhileReading() {
    const auto reading = std::find_if(Table.buttons.begin(), Table.buttons.end(),
                                      [](const TableButton& button) { return button.reads && button.dialog.empty(); });
    if (reading == Table.buttons.end())
        return;
    for (const TableButton& button : Table.buttons) {
        if (!button.refusedWhileReading && !button.ignoredWhileReading)
            continue;
        Where =
            Quote(button.caption) + (button.dialog.empty() ? "" : " of " + Quote(button.dialog)) + " while a read runs";
        // A dialog's button is pressed in the dialog its opener shows.
        const auto opener = std::find_if(Table.buttons.begin(), Table.buttons.end(), [&](const TableButton& other) {
            return !button.dialog.empty() && other.dialog.empty() && other.opens == button.dialog;
        });
        std::string why;
        TControl* read = FindControl(Window, reading->caption, why, Want::Button);
        TControl* control = read ? FindControl(Window, opener != Table.buttons.end() ? opener->caption : button.caption,
                                               why, Want::Button)
                                 : nullptr;
        if (!control) {
            Problem(why);
            continue;
        }
        SetLog sets(AgentLog);
        sets.SkipToEnd();
        vcl::testing::MessageBoxResponder boxes([](const std::string&) {});
        boxes.affirm("");
        bool enabled = control->Enabled();
        Moods.Set({AgentMood::Silent, ""});
        vcl::testing::click(read);
        if (enabled && opener != Table.buttons.end()) {
            vcl::testing::whileModal([&] { vcl::testing::click(control); },
                                     [&](TForm& dialog) {
                                         TControl* inDialog = FindControl(dialog, button.caption, why, Want::Button);
                                         if (!inDialog)
                                             Problem(why);
                                         else if ((enabled = inDialog->Enabled()))
                                             vcl::testing::click(inDialog);
                                         if (dialog.ModalResult() == mrNone)
                                             dialog.Close();
                                     });
        } else if (enabled) {
            vcl::testing::click(control);
        }
        vcl::testing::clearModalActions();
        Moods.Set({});
        WaitQuiet(Window);
        const std::vector<std::string> texts = boxes.texts();
        if (!sets.New().empty())
            Problem("a SET was sent");
        if (button.refusedWhileReading && std::find(texts.begin(), texts.end(), button.whileReading) == texts.end())
            Problem("no box " + Quote(button.whileReading) + (enabled ? "" : " (the button is disabled)"));
        if (button.ignoredWhileReading && !texts.empty())
            Problem("a box " + Quote(texts.front()));
    }
}

void TablePlay::PlayCases() {
    for (const TableCase& tableCase : Table.cases) {
        if (Window.ModalResult() != mrNone)
            return;
        Where = "case " + Quote(tableCase.title) + " (" + Table.file + ":" + std::to_string(tableCase.line) + ")";
        PlayCase(tableCase);
        ++Played;
    }
}

void TablePlay::PlayCase(const TableCase& tableCase) {
    const TableButton* button = Table.Pressed(tableCase);
    // The last press is the one whose outcome the case expects; a case
    // without one looks at what its steps show.
    size_t last = tableCase.steps.size();
    for (size_t i = 0; i < tableCase.steps.size(); ++i)
        if (tableCase.steps[i].kind == CaseStep::Press)
            last = i;
    SetLog sets(AgentLog);
    sets.SkipToEnd();
    RequestLog requests(AgentLog);
    requests.SkipToEnd();
    vcl::testing::MessageBoxResponder boxes([this](const std::string& problem) { Problem(problem); });
    const std::string answer = !tableCase.answer.empty() ? tableCase.answer : button ? button->goesOn : "";
    boxes.choose([&](const vcl::testing::MessageBoxRecord& box) {
        if (button && !button->question.empty() && box.text == button->question)
            return ModalAnswer(answer);
        return box.buttons.find("Yes") != std::string::npos ? mrYes : mrOk;
    });
    BlankStatusLines(Window);
    Press press;
    RunSteps(Window, "", tableCase, 0, last, press);
    WaitQuiet(Window);
    press.sets = sets.New();
    press.requests = requests.New();
    press.boxes = boxes.texts();
    if (Window.ModalResult() == mrNone)
        press.status = StatusLines(Window);
    if (button && !press.pressed) {
        Problem("the case's button was not pressed");
        return;
    }
    Judge(tableCase, button, press);
}

void TablePlay::RunSteps(TForm& form, const std::string& dialog, const TableCase& tableCase, size_t from, size_t last,
                         Press& press) {
    for (size_t i = from; i < tableCase.steps.size(); ++i) {
        const CaseStep& step = tableCase.steps[i];
        if (step.kind != CaseStep::Press || i != last) {
            const TableButton* pressed = step.kind == CaseStep::Press ? Table.Button(step.args[0], dialog) : nullptr;
            if (pressed && !pressed->opens.empty()) {
                std::string why;
                TControl* control = FindControl(form, step.args[0], why, Want::Button);
                if (!control) {
                    Problem(why);
                    return;
                }
                // The steps after a press that opens a dialog play in it.
                const bool opened =
                    vcl::testing::whileModal([&] { vcl::testing::click(control); },
                                             [&](TForm& shown) {
                                                 WaitQuiet(shown);
                                                 RunSteps(shown, pressed->opens, tableCase, i + 1, last, press);
                                                 if (shown.ModalResult() == mrNone)
                                                     shown.Close();
                                             });
                if (!opened)
                    Problem(Quote(step.args[0]) + " opened no dialog");
                return;
            }
            if (step.kind == CaseStep::Press) {
                std::string why;
                if (TControl* control = FindControl(form, step.args[0], why, Want::Button))
                    vcl::testing::click(control);
                else
                    Problem(why);
                WaitQuiet(form);
            } else {
                Step(form, step);
            }
            continue;
        }
        std::string why;
        TControl* control = FindControl(form, step.args[0], why, Want::Button);
        if (!control) {
            Problem(why);
            return;
        }
        if (!control->Enabled()) {
            Problem(Quote(step.args[0]) + " is disabled");
            return;
        }
        // What the window shows just before the press decides the values.
        const TListView* list = ListOf(Window);
        TListItem* selected = list ? list->Selected() : nullptr;
        press.rowBefore = selected != nullptr;
        press.selectedBefore = selected ? selected->Caption() : "";
        const auto shown = [&](const ShownValue& value, Want want = Want::Field) -> std::optional<std::string> {
            if (value.kind == ShownValue::Ports) {
                const TWinControl* picker = ContainerOf(form, value.name);
                if (!picker)
                    Problem("the window shows no ports " + Quote(value.name));
                return picker ? std::optional(TickedPorts(*picker)) : std::nullopt;
            }
            if (value.kind == ShownValue::Field) {
                TControl* field = FindControl(form, value.name, why, want);
                if (!field)
                    Problem(why);
                return field ? std::optional(ShownText(*field)) : std::nullopt;
            }
            const int column = list ? ColumnIndex(*list, value.name) : -1;
            if (!selected || column < 0) {
                Problem("no row is selected to take " + Quote(value.name) + " from");
                return std::nullopt;
            }
            return CellText(*selected, column);
        };
        // A shown key is coded as its object's value for the text.
        const auto keyValue = [&](const ShownValue& value) {
            const TableObject* object = Table.Object(value.name);
            if (value.kind == ShownValue::Row)
                for (const TableColumn& column : Table.columns)
                    if (column.caption == value.name)
                        object = Table.Object(column.object);
            return ValueOfText(object, shown(value).value_or(""));
        };
        const TableButton* button = Table.Pressed(tableCase);
        for (const TableSet& set : button->sets) {
            press.expected.emplace_back();
            for (const TableBinding& binding : set.bindings) {
                const auto holds = [&](const BindingCondition& condition) {
                    switch (condition.kind) {
                    case BindingCondition::Ticked:
                        return shown(condition.shown, Want::Box).value_or("") == "ticked";
                    case BindingCondition::Shows:
                        return shown(condition.shown).value_or("") == ValueOfConstant(condition.text);
                    case BindingCondition::DoesNotShow:
                        return shown(condition.shown).value_or("") != ValueOfConstant(condition.text);
                    case BindingCondition::Always:
                        break;
                    }
                    return true;
                };
                if (!std::all_of(binding.conditions.begin(), binding.conditions.end(), holds) ||
                    std::find(tableCase.leftOut.begin(), tableCase.leftOut.end(), binding.object) !=
                        tableCase.leftOut.end())
                    continue;
                const TableObject* object = Table.Object(binding.object);
                std::string instance;
                for (const InstancePart& part : binding.instance) {
                    std::string coded;
                    if (part.kind == InstancePart::Number) {
                        coded = part.number;
                    } else if (part.kind == InstancePart::Coded) {
                        coded = CodedKey(part.coding, keyValue(part.value));
                    } else {
                        for (const TableKey& key : Table.keys) {
                            coded += (coded.empty() ? "" : ".") +
                                     CodedKey(key.coding, keyValue({ShownValue::Row, key.column}));
                        }
                    }
                    instance += (instance.empty() ? "" : ".") + coded;
                }
                std::string value;
                switch (binding.source.kind) {
                case ValueSource::Constant:
                    value = ValueOfConstant(binding.source.constant);
                    break;
                case ValueSource::Given:
                    // Only a case that expects the write gives the value.
                    if (const auto given = tableCase.given.find(binding.object); given != tableCase.given.end())
                        value = ValueOfConstant(given->second);
                    break;
                case ValueSource::Ports:
                    value = shown({ShownValue::Ports, binding.source.shown.name}).value_or("");
                    break;
                case ValueSource::Shown:
                    value = ValueOfText(object, shown(binding.source.shown).value_or(""));
                    break;
                case ValueSource::Ticked:
                    value = shown(binding.source.shown, Want::Box).value_or("") == "ticked" ? binding.source.ticked
                                                                                            : binding.source.unticked;
                    break;
                }
                press.expected.back().emplace_back(object->oid + "." + instance, value);
            }
            // A set whose bindings all stay out is not sent.
            if (press.expected.back().empty())
                press.expected.pop_back();
        }
        press.pressed = true;
        // A dialog the press opens is looked at by the case's expectations
        // no further: it is closed.
        vcl::testing::whenModal([](TForm& dialog) { dialog.Close(); });
        vcl::testing::click(control);
        vcl::testing::clearModalActions();
        WaitQuiet(form);
        press.dialogClosed = &form != &Window && form.ModalResult() != mrNone;
        return;
    }
}

void TablePlay::Step(TForm& form, const CaseStep& step) {
    std::string why;
    if (step.kind == CaseStep::SelectRow || step.kind == CaseStep::DoubleClickRow ||
        step.kind == CaseStep::LetGoOfRow) {
        TListView* list = ListOf(form);
        if (!list) {
            Problem("the window shows no list");
            return;
        }
        if (step.kind == CaseStep::LetGoOfRow) {
            if (!LetGoOfRow(list))
                Problem("the row could not be let go of");
            WaitQuiet(form);
            return;
        }
        TListItem* row = RowOf(*list, step.args);
        if (!row) {
            std::string rows;
            for (int i = 0; i < list->Items()->Count(); ++i)
                rows += " " + Quote(list->Items()->Item(i)->Caption());
            Problem("the list shows no row " + Quote(step.args[0]) + "; its rows:" + rows);
            return;
        }
        vcl::testing::selectItem(list, row->Index());
        if (step.kind == CaseStep::DoubleClickRow)
            vcl::testing::doubleClick(list);
        WaitQuiet(form);
        return;
    }
    const bool box = step.kind == CaseStep::Tick || step.kind == CaseStep::Untick;
    for (const std::string& name : box ? step.args : std::vector<std::string>{step.args[0]}) {
        TControl* control = FindControl(form, name, why, box ? Want::Box : Want::Field);
        if (!control) {
            Problem(why);
            return;
        }
        ShowTabsOf(*control);
        if (!control->Enabled()) {
            Problem(Quote(name) + " is disabled");
            return;
        }
        switch (step.kind) {
        case CaseStep::Type:
            if (auto* edit = dynamic_cast<TEdit*>(control))
                TypeInto(edit, step.args[1]);
            else
                Problem(Quote(name) + " takes no typing");
            break;
        case CaseStep::Choose: {
            auto* combo = dynamic_cast<TComboBox*>(control);
            int item = -1;
            for (int i = 0; combo && i < combo->Items()->Count(); ++i)
                if (combo->Items()->Get(i) == step.args[1])
                    item = i;
            if (item < 0)
                Problem(Quote(name) + " offers no " + Quote(step.args[1]));
            else
                vcl::testing::selectItem(combo, item);
            break;
        }
        default: {
            const bool tick = step.kind == CaseStep::Tick;
            if (auto* box = dynamic_cast<TCheckBox*>(control)) {
                if (box->Checked() != tick)
                    vcl::testing::click(box);
            } else if (auto* radio = dynamic_cast<TRadioButton*>(control); radio && tick) {
                if (!radio->Checked())
                    vcl::testing::click(radio);
            } else {
                Problem(Quote(name) + " is no box to " + (tick ? "tick" : "untick"));
            }
        }
        }
    }
    WaitQuiet(form);
}

void TablePlay::Judge(const TableCase& tableCase, const TableButton* button, const Press& press) {
    std::vector<std::string> boxes = press.boxes;
    // The question comes first where the button asks one.
    if (button && !button->question.empty()) {
        if (boxes.empty() || boxes.front() != button->question)
            Problem("no question " + Quote(button->question));
        else
            boxes.erase(boxes.begin());
    }
    // Every box the press brought is one the case expects, in order.
    std::vector<std::string> expectedBoxes;
    for (const CaseExpectation& expectation : tableCase.expectations)
        if (expectation.kind == CaseExpectation::Refused || expectation.kind == CaseExpectation::Box)
            expectedBoxes.push_back(expectation.args[0]);
    if (boxes != expectedBoxes) {
        const auto list = [](const std::vector<std::string>& texts) {
            std::string text;
            for (const std::string& box : texts)
                text += " " + Quote(box);
            return text.empty() ? std::string(" none") : text;
        };
        Problem("the boxes were" + list(boxes) + ", not" + list(expectedBoxes) + "; status " + Quote(press.status));
    }
    for (const CaseExpectation& expectation : tableCase.expectations) {
        switch (expectation.kind) {
        case CaseExpectation::Writes:
            JudgeWrites(tableCase, *button, press);
            break;
        case CaseExpectation::Refused:
        case CaseExpectation::Nothing:
            if (!press.sets.empty())
                Problem("SETs were sent:" + SetsText(press.sets));
            // What follows a write, but its read, follows a press that
            // wrote nothing as well.
            if (expectation.kind == CaseExpectation::Nothing && button)
                JudgeFollowUps(*button, press, false);
            break;
        case CaseExpectation::Box:
            break;
        case CaseExpectation::Status:
            if (press.status.find(expectation.args[0]) == std::string::npos)
                Problem("the status line says " + Quote(press.status) + ", not " + Quote(expectation.args[0]));
            break;
        case CaseExpectation::Shows: {
            std::string why;
            if (TControl* field = FindControl(Window, expectation.args[0], why); !field)
                Problem(why);
            else if (ShownText(*field) != expectation.args[1])
                Problem(Quote(expectation.args[0]) + " shows " + Quote(ShownText(*field)) + ", not " +
                        Quote(expectation.args[1]));
            break;
        }
        case CaseExpectation::Cell: {
            const TListView* list = ListOf(Window);
            const int column = list ? ColumnIndex(*list, expectation.args[1]) : -1;
            TListItem* row = list ? RowOf(*list, {expectation.args[0]}) : nullptr;
            if (!row || column < 0)
                Problem("the list shows no row " + Quote(expectation.args[0]) + " with a column " +
                        Quote(expectation.args[1]));
            else if (CellText(*row, column) != expectation.args[2])
                Problem("the row " + Quote(expectation.args[0]) + " shows " + Quote(CellText(*row, column)) +
                        " under " + Quote(expectation.args[1]) + ", not " + Quote(expectation.args[2]));
            break;
        }
        case CaseExpectation::Enabled:
        case CaseExpectation::Disabled:
            for (const std::string& name : expectation.args) {
                std::string why;
                if (TControl* control = FindControl(Window, name, why); !control)
                    Problem(why);
                else if (TakesInput(*control) != (expectation.kind == CaseExpectation::Enabled))
                    Problem(Quote(name) + (TakesInput(*control) ? " takes input" : " takes no input"));
            }
            break;
        }
    }
}

void TablePlay::JudgeWrites(const TableCase&, const TableButton& button, const Press& press) {
    std::string expectedText;
    for (const auto& set : press.expected) {
        expectedText += " [";
        for (const auto& [oid, value] : set)
            expectedText += (expectedText.back() == '[' ? "" : " ") + oid + "=" + value;
        expectedText += "]";
    }
    bool same = press.sets.size() == press.expected.size();
    for (size_t i = 0; same && i < press.sets.size(); ++i) {
        const auto& logged = press.sets[i].bindings;
        const auto& expected = press.expected[i];
        same = logged.size() == expected.size();
        for (size_t j = 0; same && j < logged.size(); ++j)
            same = logged[j].oid == expected[j].first && CarriesExpected(logged[j].Logged(), expected[j].second);
    }
    if (!same)
        Problem("expected the SETs" + expectedText + ", sent" + SetsText(press.sets));
    for (const LoggedSet& set : press.sets)
        if (!set.Taken())
            Problem("the agent refused " + set.Text());
    JudgeFollowUps(button, press, true);
}

void TablePlay::JudgeFollowUps(const TableButton& button, const Press& press, bool wrote) {
    const bool open = Window.ModalResult() == mrNone;
    const TListView* list = open ? ListOf(Window) : nullptr;
    for (const FollowUp& follow : button.then) {
        switch (follow.kind) {
        case FollowUp::Reread: {
            if (!wrote)
                break;
            const auto lastSet = std::find_if(press.requests.rbegin(), press.requests.rend(),
                                              [](const LoggedRequest& request) { return request.pdu == "set"; });
            const bool read = std::any_of(press.requests.rbegin(), lastSet, [&](const LoggedRequest& request) {
                return std::any_of(Table.objects.begin(), Table.objects.end(),
                                   [&](const TableObject& object) { return Reads(request, object.oid); });
            });
            if (!read)
                Problem("nothing was read again after the write");
            break;
        }
        case FollowUp::Close:
            if (button.dialog.empty() ? open : !press.dialogClosed)
                Problem(button.dialog.empty() ? "the window stayed open" : "the dialog stayed open");
            break;
        case FollowUp::KeepsRow:
            if (list && (!list->Selected() || list->Selected()->Caption() != press.selectedBefore))
                Problem("the row " + Quote(press.selectedBefore) + " is no longer selected");
            break;
        case FollowUp::LetsGoOfRow:
            if (list && list->Selected())
                Problem("the row " + Quote(list->Selected()->Caption()) + " is still selected");
            break;
        case FollowUp::Status:
            if (press.status.find(follow.names[0]) == std::string::npos)
                Problem("the status line says " + Quote(press.status) + ", not " + Quote(follow.names[0]));
            break;
        case FollowUp::Empties:
        case FollowUp::Enables:
        case FollowUp::Disables:
            for (const std::string& name : follow.names) {
                if (!open)
                    break;
                std::string why;
                TControl* control = FindControl(Window, name, why);
                if (!control)
                    Problem(why);
                else if (follow.kind == FollowUp::Empties && !ShowsEmpty(*control))
                    Problem(Quote(name) + " shows " + Quote(ShownText(*control)) + " after the write");
                else if (follow.kind == FollowUp::Enables && !TakesInput(*control))
                    Problem(Quote(name) + " is disabled after the write");
                else if (follow.kind == FollowUp::Disables && TakesInput(*control))
                    Problem(Quote(name) + " is enabled after the write");
            }
            break;
        }
    }
}

} // namespace apptest
