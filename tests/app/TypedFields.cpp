#include "TypedFields.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <typeinfo>
#include <utility>

#include "WindowWrites.h"
#include "framework/MxEditConstraint.h"
#include "framework/MxOptionList.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/BasicForm.h"
#include "gui/EditsPanel.h"
#include "gui/VlanListBitmap.h"
#include "pages/layer2/MSTPNewRequestEdits.h"
#include "vcl/ExtCtrls.h"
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

// A whole number that a long holds: a sign at most, then one to eighteen digits.
bool IsNumber(const std::string& text) {
    const std::size_t digits = text.size() - (!text.empty() && text[0] == '-' ? 1 : 0);
    return digits > 0 && digits < 19 &&
           std::all_of(text.end() - static_cast<long>(digits), text.end(),
                       [](unsigned char c) { return std::isdigit(c); });
}

// Other numbers inside the edit's range and length, the likeliest first:
// one more, one less, the lowest, the one above it, a few round numbers,
// the middle and the highest of the range (a page's own check may take only
// some of them).
std::vector<std::string> OtherNumbers(const std::string& shown, const _EditConstraint_s* range) {
    const long low = range && range->Max > range->Min ? static_cast<long>(range->Min) : 0;
    const long high = range && range->Max > range->Min ? static_cast<long>(range->Max) : 65535;
    const auto fits = [&](long value) {
        return value >= low && value <= high &&
               (!range || range->MaxLength <= 0 || static_cast<int>(std::to_string(value).size()) <= range->MaxLength);
    };
    const long value = IsNumber(shown) ? std::stol(shown) : low;
    std::vector<std::string> others;
    for (long other : {value + 1, value - 1, low, low + 1, 10L, 64L, 100L, 1000L, low + (high - low) / 2, high})
        if (other != value && fits(other) &&
            std::find(others.begin(), others.end(), std::to_string(other)) == others.end())
            others.push_back(std::to_string(other));
    return others;
}

// Another unicast address: the last part one more (1 to 254).
std::string OtherAddress(const std::string& shown) {
    unsigned parts[4];
    if (std::sscanf(shown.c_str(), "%u.%u.%u.%u", &parts[0], &parts[1], &parts[2], &parts[3]) != 4)
        return "10.1.2.3";
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]) + "." +
           std::to_string(parts[3] % 254 + 1);
}

// The digits of a hexadecimal field of a width (in digits) as the field
// writes them: upper case, with leading zeros up to the width.
std::string FieldHex(std::string digits, int width) {
    std::transform(digits.begin(), digits.end(), digits.begin(), [](unsigned char c) { return std::toupper(c); });
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width - static_cast<int>(digits.size())), '0');
    return digits;
}

// Hex digits typed as the whole value: a binding holds them with the zero
// that makes whole octets before an odd count.
bool HoldsHexDigits(const guitest::LoggedBinding& binding, const std::string& typed) {
    return !typed.empty() && binding.Hex == FieldHex(typed, static_cast<int>(typed.size() + 1) / 2 * 2);
}

// The digits with their last one changed: "1" becomes "2", any other "1".
std::string LastDigitChanged(std::string digits) {
    digits.back() = digits.back() == '1' ? '2' : '1';
    return digits;
}

// Another number of a hexadecimal field of a width: shorter than the field
// where its text may be ("1", or "2" where it shows 1), so that the write
// shows it goes out at the field's width; else its last digit changed.
std::string OtherHex(const std::string& shown, const _EditConstraint_s& record) {
    const int width = (record.MaxLength + 1) / 2 * 2;
    if (!(record.LengthFlags & LF_FIXED))
        return FieldHex(shown, width) == FieldHex("1", width) ? "2" : "1";
    return LastDigitChanged(FieldHex(shown, record.MaxLength).substr(0, static_cast<size_t>(record.MaxLength)));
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

} // namespace

bool BitSet(const std::string& hex, int bit) {
    const size_t digit = static_cast<size_t>(bit / 4);
    if (digit >= hex.size() || !std::isxdigit(static_cast<unsigned char>(hex[digit])))
        return false;
    const int nibble = std::stoi(hex.substr(digit, 1), nullptr, 16);
    return (nibble >> (3 - bit % 4)) & 1;
}

namespace {

// The ports of a text of port ranges ("1-4,7"); none for a text that is
// no such list ("0" names none).
std::optional<std::set<int>> PortsOf(const std::string& ranges) {
    std::set<int> ports;
    size_t start = 0;
    while (start < ranges.size()) {
        const size_t comma = std::min(ranges.find(',', start), ranges.size());
        const std::string part = ranges.substr(start, comma - start);
        const size_t dash = part.find('-');
        const std::string first = part.substr(0, dash);
        const std::string last = dash == std::string::npos ? first : part.substr(dash + 1);
        // Ports are numbered up to 768.
        if (!IsNumber(first) || !IsNumber(last) || first.size() > 4 || last.size() > 4)
            return std::nullopt;
        for (int port = std::stoi(first); port <= std::stoi(last) && port > 0; ++port)
            ports.insert(port);
        start = comma + 1;
    }
    return ports;
}

bool SameNumber(const std::string& a, const std::string& b) {
    return a == b || (IsNumber(a) && IsNumber(b) && std::stoll(a) == std::stoll(b));
}

// An address as typed ("010.090.090.002") and as sent ("10.90.90.2").
bool SameAddress(const std::string& a, const std::string& b) {
    unsigned x[4], y[4];
    char extra;
    return a == b || (std::sscanf(a.c_str(), "%u.%u.%u.%u%c", &x[0], &x[1], &x[2], &x[3], &extra) == 4 &&
                      std::sscanf(b.c_str(), "%u.%u.%u.%u%c", &y[0], &y[1], &y[2], &y[3], &extra) == 4 &&
                      std::equal(std::begin(x), std::end(x), std::begin(y)));
}

using Holds = std::function<bool(const guitest::LoggedBinding&, const std::string&)>;

// The field with its change's carrying made from the way it holds a value.
TypedField Field(const MxSNMPVarDef& var, TControl* control, const Expected& typed, std::function<std::string()> shown,
                 Holds holds) {
    TypedField field{var.Name,         var.Oid,          -1,   control, nullptr, typed, nullptr,
                     std::move(shown), std::move(holds), false};
    field.carries = [holds = field.holds, typed](const guitest::LoggedBinding& binding) {
        return holds(binding, *typed);
    };
    return field;
}

// The address cut short or given extra digits.
std::string Malformed(const std::string& shown, Typing typing) {
    if (typing == Typing::LongAddress)
        return (shown.empty() ? "10.1.2.3" : shown) + "256";
    const size_t dot = shown.rfind('.');
    return dot == std::string::npos ? "10.1.2" : shown.substr(0, dot);
}

// An address field typed malformed: any binding carries it but one of the
// address shown before.
std::optional<TypedField> MalformedField(const MxSNMPVarDef& var, TEdit* edit, Typing typing) {
    if (var.Syntax != SYN_IPADDRESS)
        return std::nullopt;
    const Expected expected = std::make_shared<std::string>();
    const auto before = std::make_shared<std::string>();
    TypedField field = Field(
        var, edit, expected, [edit] { return edit->Text(); },
        [before](const guitest::LoggedBinding& binding, const std::string&) { return binding.Value != *before; });
    field.change = [edit, expected, before, typing] {
        *before = edit->Text();
        *expected = Malformed(*before, typing);
        TypeInto(edit, *expected);
        return true;
    };
    return field;
}

// The number of the syntax just beyond what its type holds; a key's -1,
// which no row's instance codes. Empty for a syntax of no number.
std::string BeyondType(int32_t syntax, bool key) {
    switch (syntax) {
    case SYN_INTEGER:
        return key ? "-1" : "2147483648";
    case SYN_UINTEGER:
    case SYN_GUAGE:
        return key ? "-1" : "4294967296";
    default:
        return "";
    }
}

// A number field typed beyond its type: any binding carries it but one of
// the value shown before.
std::optional<TypedField> BeyondTypeField(const MxSNMPVarDef& var, TEdit* edit, bool key) {
    const std::string number = BeyondType(var.Syntax, key);
    if (number.empty() || var.Options)
        return std::nullopt;
    const Expected expected = std::make_shared<std::string>(number);
    const auto before = std::make_shared<std::string>();
    TypedField field = Field(
        var, edit, expected, [edit] { return edit->Text(); },
        [before](const guitest::LoggedBinding& binding, const std::string&) { return binding.Value != *before; });
    field.key = key;
    // An edit that does not keep the number (its filter, its length or its
    // own check refuses it) offers no such value to write.
    field.change = [edit, expected, before] {
        *before = edit->Text();
        TypeInto(edit, *expected);
        return edit->Text() == *expected;
    };
    return field;
}

// The range (0 to 7) of a VLAN-list column of the MSTP instance window's
// binder, which shows each 64-octet bitmap as a list of VLANs; -1 for any
// other column.
int VlanRangeOf(const MxSNMPRequest2Edits& binder, const MxSNMPVarDef& var) {
    if (!dynamic_cast<const MSTPNewRequestEdits*>(&binder))
        return -1;
    for (int k = 0; k < MSTPNewRequestEdits::Bitmaps; ++k)
        if (binder.Request.VarList.GetVar(MSTPNewRequestEdits::FirstBitmap + k) == &var)
            return k;
    return -1;
}

// The text typed for a typing of ranges, and the list it names, written
// plainly.
std::pair<std::string, std::string> RangesTyped(Typing typing) {
    switch (typing) {
    case Typing::RangeUp:
        return {"1-8", "1-8"};
    case Typing::RangeList:
        return {"1-3,5", "1-3,5"};
    case Typing::RangeDown:
        return {"8-1", "1-8"};
    default:
        return {" 1 - 3 , 5 ", "1-3,5"};
    }
}

// A field of one number (a key among them) typed as a range, a list or a
// number between blanks: a binding carries the one number typed, never a
// part of a range; a key's write names the row of that number.
std::optional<TypedField> OneNumberRangesField(const MxSNMPVarDef& var, TEdit* edit, Typing typing, bool key) {
    if (!TakesOneNumber(var.Syntax, var.Options != nullptr) || RangeTypingOf(var.Name) != typing)
        return std::nullopt;
    const NumberTyped typed = OneNumberTyped(typing);
    const std::string number = typed.number;
    const Expected expected = std::make_shared<std::string>(typed.text);
    const std::string column = var.Oid;
    TypedField field = Field(
        var, edit, expected, [edit] { return edit->Text(); },
        [number, key, column](const guitest::LoggedBinding& binding, const std::string&) {
            if (number.empty())
                return false;
            if (!key)
                return SameNumber(binding.Value, number);
            // The instance after the entry's column: one of its numbers is the key typed.
            const std::string entry = column.substr(0, column.rfind('.') + 1);
            if (binding.Oid.rfind(entry, 0) != 0)
                return false;
            const std::string rest = binding.Oid.substr(entry.size());
            const std::string instance = "." + rest.substr(std::min(rest.find('.'), rest.size())) + ".";
            return instance.find("." + number + ".") != std::string::npos;
        });
    field.key = key;
    field.oneNumber = true;
    // An edit whose filter does not keep the text offers no such value.
    field.change = [edit, expected] {
        TypeInto(edit, *expected);
        return edit->Text() == *expected;
    };
    return field;
}

std::size_t PartOctets(int32_t syntax);

// A number in a few octets of a value, shown in an edit, typed as a range,
// a list or a number between blanks: a binding carries the one number typed
// in those octets, never a part of a range.
std::optional<TypedField> PartRangesField(const MxControlBinding& binding, const MxSNMPVarDef& var, TEdit* edit,
                                          Typing typing) {
    const std::size_t octets = PartOctets(binding.PartSyntax);
    const std::string name = std::string(var.Name) + " (octet " + std::to_string(binding.ByteOffset) + ")";
    if (!edit || octets == 0 || RangeTypingOf(name) != typing)
        return std::nullopt;
    const NumberTyped typed = OneNumberTyped(typing);
    const std::string number = typed.number;
    const std::size_t start = 2 * static_cast<std::size_t>(binding.ByteOffset);
    TypedField field = Field(
        var, edit, std::make_shared<std::string>(typed.text), [edit] { return edit->Text(); },
        [start, octets, number](const guitest::LoggedBinding& logged, const std::string&) {
            const std::string digits = logged.Hex.substr(std::min(start, logged.Hex.size()), 2 * octets);
            return !number.empty() && digits.size() == 2 * octets &&
                   std::stoll(digits, nullptr, 16) == std::stoll(number);
        });
    field.name = name;
    field.part = true;
    field.oneNumber = true;
    field.change = [edit, typed = field.typed] {
        TypeInto(edit, *typed);
        return edit->Text() == *typed;
    };
    return field;
}

// A list of ports or of VLANs typed as ranges: a binding carries the whole
// list the ranges name, nothing more and nothing less.
std::optional<TypedField> RangesField(const MxSNMPRequest2Edits& binder, const MxSNMPVarDef& var, TEdit* edit,
                                      Typing typing, bool key) {
    const bool vlans = var.Syntax == SYN_OCTETSTR && VlanRangeOf(binder, var) == 0;
    if (var.Syntax != SYN_BITLIST && !vlans)
        return OneNumberRangesField(var, edit, typing, key);
    const auto ranges = RangesTyped(typing);
    const std::string& typed = ranges.first;
    const std::string whole = ranges.second;
    const Expected expected = std::make_shared<std::string>(typed);
    TypedField field = Field(
        var, edit, expected, [edit] { return edit->Text(); },
        [whole, vlans](const guitest::LoggedBinding& binding, const std::string&) {
            if (vlans) {
                std::string bitmap = whole;
                return binding.Value == whole || (VlanListToHex(bitmap) && binding.Hex == bitmap);
            }
            const std::set<int> ports = *PortsOf(whole);
            for (size_t bit = 0; bit < 4 * binding.Hex.size(); ++bit)
                if (BitSet(binding.Hex, static_cast<int>(bit)) != ports.contains(static_cast<int>(bit) + 1))
                    return false;
            return *ports.rbegin() <= static_cast<int>(4 * binding.Hex.size());
        });
    field.change = [edit, expected] {
        TypeInto(edit, *expected);
        return true;
    };
    return field;
}

// A field of one edit bound to the whole value.
std::optional<TypedField> EditField(const MxSNMPRequest2Edits& binder, const MxSNMPVarDef& var, TEdit* edit) {
    const _EditConstraint_s* record = FindConstraint(binder.Constraints.get(), edit);
    const Expected expected = std::make_shared<std::string>();
    const auto shown = [edit] { return edit->Text(); };
    // The user types the other texts in turn until the edit keeps one (a
    // text it refuses gives way to what it held, with a box). A field
    // whose edit keeps none offers no other valid value; one with a single
    // text to try is typed whatever the edit does with it.
    const auto typeWith = [edit, expected](std::function<std::vector<std::string>(const std::string&)> others) {
        return [edit, expected, others] {
            const std::vector<std::string> texts = others(edit->Text());
            for (const std::string& other : texts) {
                *expected = other;
                TypeInto(edit, other);
                if (edit->Text() == other)
                    return true;
            }
            return texts.size() == 1;
        };
    };
    const auto one = [](std::function<std::string(const std::string&)> other) {
        return [other](const std::string& shown) {
            const std::string text = other(shown);
            return text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text};
        };
    };
    std::optional<TypedField> field;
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
        field = Field(var, edit, expected, shown, [](const guitest::LoggedBinding& binding, const std::string& value) {
            return SameNumber(binding.Value, value);
        });
        field->change = typeWith([record](const std::string& shown) { return OtherNumbers(shown, record); });
        return field;
    case SYN_IPADDRESS:
        field = Field(var, edit, expected, shown, [](const guitest::LoggedBinding& binding, const std::string& value) {
            return SameAddress(binding.Value, value);
        });
        field->change = typeWith(one(&OtherAddress));
        return field;
    case SYN_DISPLAYSTR:
        if (record && (record->AddressKind != AK_NONE || record->Type != 's'))
            return std::nullopt;
        field = Field(var, edit, expected, shown, [](const guitest::LoggedBinding& binding, const std::string& value) {
            return binding.Hex == HexOf(value);
        });
        field->change = typeWith(one([record](const std::string& shown) { return OtherName(shown, record); }));
        return field;
    case SYN_BITSTR:
        // Bits typed as hex digits.
        field = Field(var, edit, expected, shown, &HoldsHexDigits);
        field->change = typeWith(
            one([](const std::string& shown) { return shown.empty() ? std::string("00") : LastDigitChanged(shown); }));
        // Without a width in its format the field cannot know how many
        // octets the switch takes: its refusal of the length is the answer.
        field->sizeUnknown = !record || record->MaxLength <= 0;
        return field;
    case SYN_OCTETSTR:
        // A list of VLANs goes out as its range's bitmap; "0" and an empty
        // list stand for no VLAN of the range.
        if (const int range = VlanRangeOf(binder, var); range >= 0) {
            field =
                Field(var, edit, expected, shown, [](const guitest::LoggedBinding& binding, const std::string& value) {
                    // A list cell holds the list as the field shows it.
                    std::string bitmap = value;
                    return binding.Value == value || (VlanListToHex(bitmap) && binding.Hex == bitmap);
                });
            field->change = typeWith(one([range](const std::string& shown) {
                return shown.empty() || shown == "0" ? std::to_string(VlanColumnBits * range + 1) : std::string("0");
            }));
            return field;
        }
        // Hex digits of no width the window knows (a binder of its own
        // shows octets its own way): they go out as typed, a zero before an
        // odd count making whole octets. The switch alone knows the
        // object's size, so the user changes a value in place.
        if (typeid(binder) == typeid(MxSNMPRequest2Edits) &&
            (!record || ((record->Type == 'h' || record->Type == 's') && record->MaxLength <= 0 &&
                         record->AddressKind == AK_NONE))) {
            field = Field(var, edit, expected, shown, &HoldsHexDigits);
            field->change = typeWith(one([](const std::string& shown) {
                const bool hex = !shown.empty() && std::all_of(shown.begin(), shown.end(),
                                                               [](unsigned char c) { return std::isxdigit(c) != 0; });
                return hex ? LastDigitChanged(shown) : std::string();
            }));
            field->sizeUnknown = true;
            return field;
        }
        // A hexadecimal field of a width: typed shorter, it goes out at its
        // width. A text field of a fixed width on octets shows them as hex
        // digits as well, and the window's own check takes no other text.
        if (!record || record->MaxLength <= 0 || record->MaxLength % 2 ||
            (record->Type != 'h' && !(record->Type == 's' && (record->LengthFlags & LF_FIXED))))
            return std::nullopt;
        field = Field(var, edit, expected, shown,
                      [width = record->MaxLength](const guitest::LoggedBinding& binding, const std::string& value) {
                          return binding.Hex == FieldHex(value, 0) || binding.Hex == FieldHex(value, width);
                      });
        field->change = typeWith(one([record](const std::string& shown) { return OtherHex(shown, *record); }));
        return field;
    case SYN_BITLIST:
        field = Field(var, edit, expected, shown, [](const guitest::LoggedBinding& binding, const std::string& value) {
            const std::optional<std::set<int>> ports = PortsOf(value == "0" ? "" : value);
            if (!ports)
                return false;
            for (size_t bit = 0; bit < 4 * binding.Hex.size(); ++bit)
                if (BitSet(binding.Hex, static_cast<int>(bit)) != ports->contains(static_cast<int>(bit) + 1))
                    return false;
            return ports->empty() || *ports->rbegin() <= static_cast<int>(4 * binding.Hex.size());
        });
        // Port 1 alone, or port 2 alone where port 1 alone is shown.
        field->change = typeWith(one([](const std::string& shown) { return std::string(shown == "1" ? "2" : "1"); }));
        return field;
    default:
        return std::nullopt;
    }
}

// The user chooses the list's next option; false where it offers no other.
bool ChooseNext(TComboBox* combo, const MxOptionList& options, std::string& chosen) {
    const int count = combo->Items()->Count();
    if (count < 2 && combo->ItemIndex() >= 0)
        return false;
    const int next = (combo->ItemIndex() + 1) % count;
    chosen = options.GetItem(next).ValueText;
    vcl::testing::selectItem(combo, next);
    return true;
}

std::optional<TypedField> ComboField(const MxControlBinding& binding, const MxSNMPVarDef& var, TComboBox* combo) {
    const MxOptionList* options = binding.OptionList ? binding.OptionList : var.Options;
    if (!options || options->GetCount() != combo->Items()->Count())
        return std::nullopt;
    const Expected expected = std::make_shared<std::string>();
    TypedField field = Field(
        var, combo, expected,
        [combo, options] {
            return combo->ItemIndex() < 0 ? std::string() : options->GetItem(combo->ItemIndex()).ValueText;
        },
        [](const guitest::LoggedBinding& binding, const std::string& value) { return binding.Value == value; });
    field.change = [combo, options, expected] { return ChooseNext(combo, *options, *expected); };
    return field;
}

// The octets a number of the syntax takes as a part of a value; 0 for a
// part of another kind.
std::size_t PartOctets(int32_t syntax) {
    switch (syntax) {
    case SYN_INT8:
    case SYN_UINT8:
        return 1;
    case SYN_INT16:
    case SYN_UINT16:
        return 2;
    default:
        return 0;
    }
}

// A number in a few octets of a value, shown in a drop-down list (as its
// option's value) or an edit (as the number).
std::optional<TypedField> PartField(const MxControlBinding& binding, const MxSNMPVarDef& var, TControl* control) {
    const std::size_t octets = PartOctets(binding.PartSyntax);
    auto* combo = dynamic_cast<TComboBox*>(control);
    auto* edit = dynamic_cast<TEdit*>(control);
    const MxOptionList* options = binding.OptionList;
    if (octets == 0 || (!edit && !(combo && options && options->GetCount() == combo->Items()->Count())))
        return std::nullopt;
    const std::size_t start = 2 * static_cast<std::size_t>(binding.ByteOffset);
    const Expected typed = std::make_shared<std::string>();
    TypedField field = Field(
        var, control, typed,
        [combo, edit, options] {
            if (edit)
                return edit->Text();
            return combo->ItemIndex() < 0 ? std::string() : options->GetItem(combo->ItemIndex()).ValueText;
        },
        [start, octets](const guitest::LoggedBinding& logged, const std::string& value) {
            const std::string digits = logged.Hex.substr(std::min(start, logged.Hex.size()), 2 * octets);
            return digits.size() == 2 * octets && IsNumber(value) &&
                   std::stoll(digits, nullptr, 16) == std::stoll(value);
        });
    field.name = std::string(var.Name) + " (octet " + std::to_string(binding.ByteOffset) + ")";
    field.part = true;
    field.change = [combo, edit, options, typed] {
        if (edit) {
            // One less, or one more from none: inside every part's range.
            const long shown = IsNumber(edit->Text()) ? std::stol(edit->Text()) : 0;
            *typed = std::to_string(shown > 0 ? shown - 1 : shown + 1);
            TypeInto(edit, *typed);
            return true;
        }
        return ChooseNext(combo, *options, *typed);
    };
    return field;
}

// A box of a port list or bitmap, ticked or cleared.
TypedField BitField(const MxControlBinding& binding, const MxSNMPVarDef& var, size_t index, TCheckBox* box) {
    const int bit = binding.ByteOffset * 8 + binding.BitNumbers[index];
    const Expected typed = std::make_shared<std::string>();
    TypedField field = Field(
        var, box, typed, [box] { return std::string(box->Checked() ? "ticked" : "cleared"); },
        [bit](const guitest::LoggedBinding& logged, const std::string& value) {
            return BitSet(logged.Hex, bit) == (value == "ticked");
        });
    field.name = std::string(var.Name) + " (bit " + std::to_string(bit) + ")";
    field.part = true;
    field.change = [box, typed] {
        *typed = box->Checked() ? "cleared" : "ticked";
        vcl::testing::click(box);
        return true;
    };
    return field;
}

// The usable boxes of a port list or bitmap, each a field: the first only
// where the user changes one.
std::vector<TypedField> BitFields(const MxControlBinding& binding, const MxSNMPVarDef& var, FieldControls which) {
    std::vector<TypedField> fields;
    for (size_t i = 0; i < binding.Controls.size() && i < binding.BitNumbers.size(); ++i) {
        auto* box = dynamic_cast<TCheckBox*>(binding.Controls[i]);
        if (!box || !(which == FieldControls::Shown ? InView(*box) : Usable(box)))
            continue;
        fields.push_back(BitField(binding, var, i, box));
        if (which == FieldControls::Changeable)
            break;
    }
    return fields;
}

// The control shows a value of its own.
bool HoldsValue(const TControl& control) {
    if (const auto* edit = dynamic_cast<const TEdit*>(&control)) {
        const std::string text = edit->Text();
        return text.find_first_not_of(' ') != std::string::npos && text != "(NOTDONE)" && text != "(NULL)";
    }
    if (const auto* combo = dynamic_cast<const TComboBox*>(&control))
        return combo->ItemIndex() >= 0 || (combo->Style() != csDropDownList && !combo->Text().empty());
    if (const auto* group = dynamic_cast<const TRadioGroup*>(&control))
        return group->ItemIndex() >= 0;
    return dynamic_cast<const TCheckBox*>(&control) || dynamic_cast<const TRadioButton*>(&control);
}

// The variable of the binding is one the user may write.
bool Writable(const MxSNMPVarList& vars, const MxControlBinding& binding) {
    const MxSNMPVarDef& var = *vars.GetVar(binding.VarIndex);
    return *var.Oid != ' ' && vars.IsSettable(binding.VarIndex) && !(var.Access & ACC_DERIVED);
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
                                      std::vector<std::string>& notDriven, Typing typing, FieldControls which) {
    std::vector<TypedField> fields;
    const auto usableHere = [&window, which](const TControl* control) {
        return (which == FieldControls::Shown ? InView(*control) : Usable(control)) && WindowOf(*control) == &window;
    };
    for (MxSNMPRequest2Edits* binder : binders) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        for (const auto& binding : binder->Bindings) {
            const MxSNMPVarDef& var = *vars.GetVar(binding->VarIndex);
            // What the user sees includes the columns only shown (not the keys).
            const bool shownOnly = which == FieldControls::Shown && *var.Oid != ' ' && !(var.Access & ACC_DERIVED) &&
                                   !(vars.IsTable() && binding->VarIndex < vars.KeyCount);
            const bool key = vars.IsTable() && binding->VarIndex < vars.KeyCount;
            const bool keyTyped = key && (typing == Typing::BeyondType || TypesRanges(typing));
            if (!Writable(vars, *binding) && !shownOnly && !keyTyped)
                continue;
            if (std::none_of(binding->Controls.begin(), binding->Controls.end(), usableHere))
                continue;
            std::optional<TypedField> field;
            const bool whole = binding->ByteOffset == 0 && binding->PartSyntax == var.Syntax;
            const bool edit =
                whole && binding->Controls.size() == 1 && dynamic_cast<TEdit*>(binding->Controls[0]) != nullptr;
            if (typing == Typing::BeyondType) {
                if (edit && binding->BitNumbers.empty())
                    field = BeyondTypeField(var, static_cast<TEdit*>(binding->Controls[0]), key);
            } else if (TypesRanges(typing)) {
                if (edit && binding->BitNumbers.empty())
                    field = RangesField(*binder, var, static_cast<TEdit*>(binding->Controls[0]), typing, key);
                else if (!whole && binding->Controls.size() == 1 && binding->BitNumbers.empty())
                    field = PartRangesField(*binding, var, dynamic_cast<TEdit*>(binding->Controls[0]), typing);
            } else if (typing != Typing::Valid) {
                if (edit && binding->BitNumbers.empty())
                    field = MalformedField(var, static_cast<TEdit*>(binding->Controls[0]), typing);
            } else if (!binding->BitNumbers.empty()) {
                std::vector<TypedField> boxes = BitFields(*binding, var, which);
                for (TypedField& box : boxes) {
                    box.var = binding->VarIndex;
                    box.shownOnly = !Writable(vars, *binding);
                }
                if (!boxes.empty()) {
                    fields.insert(fields.end(), boxes.begin(), boxes.end());
                    continue;
                }
            } else if (!whole && binding->Controls.size() == 1)
                field = PartField(*binding, var, binding->Controls[0]);
            else if (whole && binding->Controls.size() == 1 && dynamic_cast<TComboBox*>(binding->Controls[0]))
                field = ComboField(*binding, var, static_cast<TComboBox*>(binding->Controls[0]));
            else if (edit)
                field = EditField(*binder, var, static_cast<TEdit*>(binding->Controls[0]));
            if (field) {
                field->var = binding->VarIndex;
                // A valid key names the row written; a malformed one is judged by its column's bindings.
                if (typing == Typing::Valid)
                    field->key = key;
                field->shownOnly = !Writable(vars, *binding);
                fields.push_back(std::move(*field));
            } else if (typing == Typing::Valid)
                notDriven.push_back(std::string(var.Name) + " (syntax " + std::to_string(var.Syntax) + ", " +
                                    std::to_string(binding->Controls.size()) + " controls)");
        }
    }
    return fields;
}

void FillOtherFields(const std::vector<MxSNMPRequest2Edits*>& binders, const TForm& window, const TControl& control) {
    std::vector<std::string> notDriven;
    for (TypedField& field : TypedFieldsOf(binders, window, notDriven))
        if (field.control != &control && !field.key)
            field.change();
    for (MxSNMPRequest2Edits* binder : binders) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        for (const auto& binding : binder->Bindings) {
            auto* edit = binding->Controls.size() == 1 ? dynamic_cast<TEdit*>(binding->Controls[0]) : nullptr;
            if (vars.IsTable() && binding->VarIndex < vars.KeyCount && edit && edit != &control && Usable(edit) &&
                WindowOf(*edit) == &window && edit->Text().empty())
                TypeInto(edit, "1");
        }
    }
}

bool TakesOneNumber(int32_t syntax, bool options) {
    switch (syntax) {
    case SYN_INTEGER:
    case SYN_UINTEGER:
    case SYN_GUAGE:
    case SYN_INT16:
    case SYN_UINT16:
    case SYN_INT8:
    case SYN_UINT8:
        return !options;
    default:
        return false;
    }
}

NumberTyped OneNumberTyped(Typing typing) {
    switch (typing) {
    case Typing::RangeUp:
        return {"1-8", ""};
    case Typing::RangeList:
        return {"1-3,5", ""};
    case Typing::RangeDown:
        return {"8-1", ""};
    default:
        return {" 3 ", "3"};
    }
}

Typing RangeTypingOf(const std::string& name) {
    static constexpr Typing typings[] = {Typing::RangeUp, Typing::RangeList, Typing::RangeDown, Typing::RangeSpaced};
    unsigned sum = 0;
    for (unsigned char c : name)
        sum += c;
    return typings[sum % 4];
}

bool TypesRanges(Typing typing) {
    return typing == Typing::RangeUp || typing == Typing::RangeList || typing == Typing::RangeDown ||
           typing == Typing::RangeSpaced;
}

std::string HexOf(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 0xF];
    }
    return hex;
}

namespace {

std::function<void(TEdit*, const std::string&)>& Hand() {
    static std::function<void(TEdit*, const std::string&)> hand;
    return hand;
}

} // namespace

void TypeInto(TEdit* edit, const std::string& text) {
    if (Hand())
        return Hand()(edit, text);
    vcl::testing::typeOver(edit, text);
    vcl::testing::exitFocus(edit);
}

TypingHand::TypingHand(std::function<void(TEdit*, const std::string&)> hand) : Before(std::exchange(Hand(), hand)) {}

TypingHand::~TypingHand() { Hand() = std::move(Before); }

std::vector<std::string> LockedFieldsOf(const std::vector<MxSNMPRequest2Edits*>& binders, const TForm& window) {
    std::vector<std::string> locked;
    const auto here = [&window](const TControl* control) { return control && WindowOf(*control) == &window; };
    for (MxSNMPRequest2Edits* binder : binders) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        for (const auto& binding : binder->Bindings) {
            if (!Writable(vars, *binding) || (vars.IsTable() && binding->VarIndex < vars.KeyCount))
                continue;
            const bool shown = std::any_of(binding->Controls.begin(), binding->Controls.end(),
                                           [&](const TControl* c) { return here(c) && c->Showing(); });
            const bool usable = std::any_of(binding->Controls.begin(), binding->Controls.end(),
                                            [&](const TControl* c) { return here(c) && Usable(c); });
            if (shown && !usable)
                locked.push_back(vars.GetVar(binding->VarIndex)->Name);
        }
    }
    return locked;
}

// The control's top and left edges in the window.
std::pair<int, int> PlaceInWindow(const TControl& control) {
    int top = 0, left = 0;
    for (const TControl* c = &control; c && !dynamic_cast<const TForm*>(c); c = c->Parent()) {
        top += c->Top();
        left += c->Left();
    }
    return {top, left};
}

// The box of the control's row: the one the window lists with it, else
// the box that stands on its line just before it (a box captioned with
// the field's name), beside the control or beside a panel holding it.
TCheckBox* RowBoxOf(const TForm& window, const TControl& control) {
    if (const auto* rows = dynamic_cast<const TBasicForm*>(&window))
        for (size_t i = 0; i < rows->RowCtrls.size() && i < rows->RowChecks.size(); ++i)
            if (rows->RowCtrls[i] == &control && rows->RowChecks[i])
                return dynamic_cast<TCheckBox*>(rows->RowChecks[i]);
    const auto [top, left] = PlaceInWindow(control);
    for (const TWinControl* parent = control.Parent(); parent; parent = parent->Parent()) {
        TCheckBox* nearest = nullptr;
        for (int i = 0; i < parent->ControlCount(); ++i) {
            auto* box = dynamic_cast<TCheckBox*>(parent->Controls(i));
            if (!box)
                continue;
            const auto [boxTop, boxLeft] = PlaceInWindow(*box);
            if (std::abs(boxTop - top) <= 4 && boxLeft < left && (!nearest || box->Left() > nearest->Left()))
                nearest = box;
        }
        if (nearest)
            return nearest;
    }
    return nullptr;
}

ButtonFields FieldsOfButton(const std::vector<MxSNMPRequest2Edits*>& binders, const TForm& window,
                            const TControl& button) {
    ButtonFields fields;
    // A box bound to a value is no row's box.
    std::set<const TControl*> bound;
    for (MxSNMPRequest2Edits* binder : binders)
        for (const auto& binding : binder->Bindings)
            bound.insert(binding->Controls.begin(), binding->Controls.end());
    for (MxSNMPRequest2Edits* binder : binders) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        for (const auto& binding : binder->Bindings) {
            if (!Writable(vars, *binding))
                continue;
            std::vector<const TControl*> usable;
            for (const TControl* control : binding->Controls)
                if (Usable(control) && WindowOf(*control) == &window)
                    usable.push_back(control);
            if (usable.empty() || NearestWriteButton(window, *usable.front()) != &button)
                continue;
            if (const TCheckBox* row = RowBoxOf(window, *usable.front());
                row && !bound.contains(row) && !(row->Showing() && row->Checked()))
                continue;
            const MxSNMPVarDef& var = *vars.GetVar(binding->VarIndex);
            const bool filled =
                binding->BitNumbers.empty()
                    ? std::all_of(usable.begin(), usable.end(), [](const TControl* c) { return HoldsValue(*c); })
                    : std::any_of(usable.begin(), usable.end(), [](const TControl* c) {
                          const auto* box = dynamic_cast<const TCheckBox*>(c);
                          return box && box->Checked();
                      });
            if (!filled && usable.front()->Tag == TagNeverEmpty)
                continue;
            (filled ? fields.filled : fields.empty).push_back(var.Name);
            if (!filled && dynamic_cast<const TComboBox*>(usable.front()))
                fields.unchosen.push_back(var.Oid);
        }
    }
    return fields;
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
