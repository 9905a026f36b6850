#include "TypedFields.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "WindowWrites.h"
#include "framework/MxEditConstraint.h"
#include "framework/MxOptionList.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/BasicForm.h"
#include "vcl/StdCtrls.h"
#include "vcl/Testing.h"

namespace apptest {

namespace {

using Expected = std::shared_ptr<std::string>;

bool Usable(const TControl* control) {
    if (!control || !control->Showing() || !control->Enabled())
        return false;
    const auto* edit = dynamic_cast<const TEdit*>(control);
    return !edit || !edit->ReadOnly();
}

// The user replaces the edit's text and leaves it.
void Type(TEdit* edit, const std::string& text) {
    vcl::testing::focus(edit);
    edit->SetText("");
    vcl::testing::typeText(edit, text);
    vcl::testing::exitFocus(edit);
}

bool IsNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin() + (text[0] == '-' ? 1 : 0), text.end(),
                                        [](unsigned char c) { return std::isdigit(c); });
}

// Another number inside the edit's range and length: one more, or one
// less, or the lowest.
std::string OtherNumber(const std::string& shown, const _EditConstraint_s* range) {
    const long low = range && range->Max > range->Min ? static_cast<long>(range->Min) : 0;
    const long high = range && range->Max > range->Min ? static_cast<long>(range->Max) : 65535;
    const auto fits = [&](long value) {
        return value >= low && value <= high &&
               (!range || range->MaxLength <= 0 || static_cast<int>(std::to_string(value).size()) <= range->MaxLength);
    };
    const long value = IsNumber(shown) ? std::stol(shown) : low;
    for (long other : {value + 1, value - 1, low, low + 1})
        if (other != value && fits(other))
            return std::to_string(other);
    return "";
}

// Another unicast address: the last part one more (1 to 254).
std::string OtherAddress(const std::string& shown) {
    unsigned parts[4];
    if (std::sscanf(shown.c_str(), "%u.%u.%u.%u", &parts[0], &parts[1], &parts[2], &parts[3]) != 4)
        return "10.1.2.3";
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]) + "." +
           std::to_string(parts[3] % 254 + 1);
}

// Another name of the same length: its last character changed; a name
// that is not plain ASCII gives way to one that is.
std::string OtherName(const std::string& shown, const _EditConstraint_s* record) {
    if (shown.empty() || std::any_of(shown.begin(), shown.end(), [](unsigned char c) { return c > 0x7E; }))
        return "a";
    std::string name = shown;
    name.back() = name.back() == 'a' ? 'b' : 'a';
    return record && record->MaxLength > 0 && static_cast<int>(name.size()) > record->MaxLength ? "" : name;
}

std::string Hex(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 0xF];
    }
    return hex;
}

bool BitSet(const std::string& hex, int bit) {
    const size_t digit = static_cast<size_t>(bit / 4);
    if (digit >= hex.size())
        return false;
    const int nibble = std::stoi(hex.substr(digit, 1), nullptr, 16);
    return (nibble >> (3 - bit % 4)) & 1;
}

// The address cut short or given extra digits.
std::string Malformed(const std::string& shown, Typing typing) {
    if (typing == Typing::LongAddress)
        return (shown.empty() ? "10.1.2.3" : shown) + "256";
    const size_t dot = shown.rfind('.');
    return dot == std::string::npos ? "10.1.2" : shown.substr(0, dot);
}

// An address field typed malformed.
std::optional<TypedField> MalformedField(const MxSNMPVarDef& var, TEdit* edit, Typing typing) {
    if (var.Syntax != SYN_IPADDRESS)
        return std::nullopt;
    const Expected expected = std::make_shared<std::string>();
    const auto shown = std::make_shared<std::string>();
    TypedField field{var.Name, var.Oid, edit, nullptr, expected, nullptr};
    field.change = [edit, expected, shown, typing] {
        *shown = edit->Text();
        *expected = Malformed(*shown, typing);
        Type(edit, *expected);
        return true;
    };
    field.carries = [shown](const guitest::LoggedBinding& binding) { return binding.Value != *shown; };
    return field;
}

// A field of one edit bound to the whole value.
std::optional<TypedField> EditField(const MxSNMPRequest2Edits& binder, const MxSNMPVarDef& var, TEdit* edit) {
    const _EditConstraint_s* record = FindConstraint(binder.Constraints.get(), edit);
    const Expected expected = std::make_shared<std::string>();
    TypedField field{var.Name, var.Oid, edit, nullptr, expected, nullptr};
    const auto typeWith = [edit, expected](std::function<std::string(const std::string&)> other) {
        return [edit, expected, other] {
            *expected = other(edit->Text());
            if (expected->empty())
                return false;
            Type(edit, *expected);
            return true;
        };
    };
    switch (var.Syntax) {
    case SYN_INTEGER:
    case SYN_UINTEGER:
    case SYN_GUAGE:
    case SYN_INT16:
    case SYN_UINT16:
    case SYN_INT8:
    case SYN_UINT8:
        if (var.Options)
            return std::nullopt;
        field.change = typeWith([record](const std::string& shown) { return OtherNumber(shown, record); });
        field.carries = [expected](const guitest::LoggedBinding& binding) { return binding.Value == *expected; };
        return field;
    case SYN_IPADDRESS:
        field.change = typeWith(&OtherAddress);
        field.carries = [expected](const guitest::LoggedBinding& binding) { return binding.Value == *expected; };
        return field;
    case SYN_DISPLAYSTR:
        if (record && (record->AddressKind != AK_NONE || record->Type != 's'))
            return std::nullopt;
        field.change = typeWith([record](const std::string& shown) { return OtherName(shown, record); });
        field.carries = [expected](const guitest::LoggedBinding& binding) { return binding.Hex == Hex(*expected); };
        return field;
    case SYN_BITLIST:
        // Port 1 alone, or port 2 alone where port 1 alone is shown.
        field.change = typeWith([](const std::string& shown) { return std::string(shown == "1" ? "2" : "1"); });
        field.carries = [expected](const guitest::LoggedBinding& binding) {
            return binding.Hex.size() >= 2 && binding.Hex.substr(0, 2) == (*expected == "1" ? "80" : "40") &&
                   binding.Hex.find_first_not_of('0', 2) == std::string::npos;
        };
        return field;
    default:
        return std::nullopt;
    }
}

std::optional<TypedField> ComboField(const MxControlBinding& binding, const MxSNMPVarDef& var, TComboBox* combo) {
    const MxOptionList* options = binding.OptionList ? binding.OptionList : var.Options;
    if (!options || options->GetCount() != combo->Items()->Count())
        return std::nullopt;
    const Expected expected = std::make_shared<std::string>();
    TypedField field{var.Name, var.Oid, combo, nullptr, expected, nullptr};
    field.change = [combo, options, expected] {
        const int count = combo->Items()->Count();
        if (count < 2 && combo->ItemIndex() >= 0)
            return false;
        const int next = (combo->ItemIndex() + 1) % count;
        *expected = options->GetItem(next).ValueText;
        vcl::testing::selectItem(combo, next);
        return true;
    };
    field.carries = [expected](const guitest::LoggedBinding& binding) { return binding.Value == *expected; };
    return field;
}

// The first usable box of a port list or bitmap, ticked or cleared.
std::optional<TypedField> BitField(const MxControlBinding& binding, const MxSNMPVarDef& var) {
    for (size_t i = 0; i < binding.Controls.size() && i < binding.BitNumbers.size(); ++i) {
        auto* box = dynamic_cast<TCheckBox*>(binding.Controls[i]);
        if (!Usable(box))
            continue;
        const int bit = binding.ByteOffset * 8 + binding.BitNumbers[i];
        const auto ticked = std::make_shared<bool>();
        const Expected typed = std::make_shared<std::string>();
        TypedField field{
            std::string(var.Name) + " (bit " + std::to_string(bit) + ")", var.Oid, box, nullptr, typed, nullptr};
        field.change = [box, ticked, typed] {
            *ticked = !box->Checked();
            *typed = *ticked ? "ticked" : "cleared";
            vcl::testing::click(box);
            return true;
        };
        field.carries = [bit, ticked](const guitest::LoggedBinding& logged) {
            return BitSet(logged.Hex, bit) == *ticked;
        };
        return field;
    }
    return std::nullopt;
}

int Depth(const TControl* control) {
    int depth = 0;
    for (; control; control = control->Parent())
        ++depth;
    return depth;
}

// The depth of the deepest parent the two controls share.
int SharedDepth(const TControl& a, const TControl& b) {
    for (const TControl* parent = a.Parent(); parent; parent = parent->Parent())
        for (const TControl* other = b.Parent(); other; other = other->Parent())
            if (parent == other)
                return Depth(parent);
    return 0;
}

} // namespace

std::vector<TypedField> TypedFieldsOf(const std::vector<MxSNMPRequest2Edits*>& binders, const TForm& window,
                                      std::vector<std::string>& notDriven, Typing typing) {
    std::vector<TypedField> fields;
    const auto usableHere = [&window](const TControl* control) {
        return Usable(control) && control->ParentForm() == &window;
    };
    for (MxSNMPRequest2Edits* binder : binders) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        for (const auto& binding : binder->Bindings) {
            const MxSNMPVarDef& var = *vars.GetVar(binding->VarIndex);
            if (*var.Oid == ' ' || !vars.IsSettable(binding->VarIndex) || (var.Access & ACC_DERIVED))
                continue;
            if (std::none_of(binding->Controls.begin(), binding->Controls.end(), usableHere))
                continue;
            std::optional<TypedField> field;
            const bool whole = binding->ByteOffset == 0 && binding->PartSyntax == var.Syntax;
            const bool edit =
                whole && binding->Controls.size() == 1 && dynamic_cast<TEdit*>(binding->Controls[0]) != nullptr;
            if (typing != Typing::Valid) {
                if (edit && binding->BitNumbers.empty())
                    field = MalformedField(var, static_cast<TEdit*>(binding->Controls[0]), typing);
            } else if (!binding->BitNumbers.empty())
                field = BitField(*binding, var);
            else if (whole && binding->Controls.size() == 1 && dynamic_cast<TComboBox*>(binding->Controls[0]))
                field = ComboField(*binding, var, static_cast<TComboBox*>(binding->Controls[0]));
            else if (edit)
                field = EditField(*binder, var, static_cast<TEdit*>(binding->Controls[0]));
            if (field)
                fields.push_back(std::move(*field));
            else if (typing == Typing::Valid)
                notDriven.push_back(std::string(var.Name) + " (syntax " + std::to_string(var.Syntax) + ", " +
                                    std::to_string(binding->Controls.size()) + " controls)");
        }
    }
    return fields;
}

// The box of the control's row: the one the window lists with it, else
// the box that stands on its line just before it (a box captioned with
// the field's name).
TCheckBox* RowBoxOf(const TForm& window, const TControl& control) {
    if (const auto* rows = dynamic_cast<const TBasicForm*>(&window))
        for (size_t i = 0; i < rows->RowCtrls.size() && i < rows->RowChecks.size(); ++i)
            if (rows->RowCtrls[i] == &control && rows->RowChecks[i])
                return dynamic_cast<TCheckBox*>(rows->RowChecks[i]);
    const TWinControl* parent = control.Parent();
    TCheckBox* nearest = nullptr;
    for (int i = 0; parent && i < parent->ControlCount(); ++i) {
        auto* box = dynamic_cast<TCheckBox*>(parent->Controls(i));
        if (box && std::abs(box->Top() - control.Top()) <= 4 && box->Left() < control.Left() &&
            (!nearest || box->Left() > nearest->Left()))
            nearest = box;
    }
    return nearest;
}

void TickRowOf(const TForm& window, const TControl& control) {
    if (TCheckBox* box = RowBoxOf(window, control); Usable(box) && !box->Checked())
        vcl::testing::click(box);
}

TControl* NearestWriteButton(const TForm& window, const TControl& control) {
    std::vector<TButton*> buttons = WriteButtons(window);
    const std::vector<TButton*> edits = EditButtons(window);
    buttons.insert(buttons.end(), edits.begin(), edits.end());
    TControl* nearest = nullptr;
    int depth = -1;
    for (TButton* button : buttons)
        if (const int shared = SharedDepth(control, *button); shared > depth) {
            nearest = button;
            depth = shared;
        }
    return nearest;
}

} // namespace apptest
