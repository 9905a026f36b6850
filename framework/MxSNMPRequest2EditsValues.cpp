// Showing value texts in the bound controls and reading them back.
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "framework/MxEditConstraint.h"
#include "framework/MxEditValidators.h"
#include "framework/MxException.h"
#include "framework/MxFieldCaption.h"
#include "framework/MxMessages.h"
#include "framework/MxMultiEdits.h"
#include "framework/MxOptionList.h"
#include "framework/MxPortList.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxText.h"
#include "netlyx/octet.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

bool IsTruthSyntax(int32_t syntax) { return syntax == SYN_BOOLEAN || syntax == SYN_BOOL8 || syntax == SYN_BOOL16; }

std::vector<TEdit*> EditsOf(const MxControlBinding& binding) {
    std::vector<TEdit*> edits;
    for (TControl* control : binding.Controls)
        if (auto* edit = dynamic_cast<TEdit*>(control))
            edits.push_back(edit);
    return edits;
}

// Agents often send only the octets up to their last set bit: a bit past
// the value's end is clear.
bool BitSet(const OctetStr& octets, int32_t bit) {
    if (bit < 0)
        ThrowFrameworkError(MXE_PART_OUT_OF_RANGE);
    return bit / 8 < static_cast<int32_t>(octets.len()) && (octets[bit / 8] & (0x80u >> (bit % 8))) != 0;
}

void SetBit(OctetStr& octets, int32_t bit, bool set) {
    const int byte = bit / 8;
    while (static_cast<int>(octets.len()) <= byte)
        octets += static_cast<unsigned char>(0);
    const auto mask = static_cast<unsigned char>(0x80u >> (bit % 8));
    octets[byte] = static_cast<unsigned char>(set ? octets[byte] | mask : octets[byte] & ~mask);
}

// Copies the part into the whole value at the offset, extending it with zero bytes.
void CopyPart(OctetStr& whole, const OctetStr& part, int offset) {
    const int end = offset + static_cast<int>(part.len());
    while (static_cast<int>(whole.len()) < end)
        whole += static_cast<unsigned char>(0);
    for (int i = 0; i < static_cast<int>(part.len()); ++i)
        whole[offset + i] = part[i];
}

std::string ValueOf(const MxSNMPVarDef& var) { return var.Options ? var.Options->TextToValue(*var.Value) : *var.Value; }

// Decimal digits, a minus before them or not: a number, however large.
bool IsWholeNumberText(const std::string& text) {
    const std::size_t digits = text.starts_with('-') ? 1 : 0;
    return text.size() > digits && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                                               [](char c) { return c >= '0' && c <= '9'; });
}

// The numbers a whole-number syntax holds.
std::optional<std::pair<double, double>> NumberRange(int32_t syntax) {
    switch (syntax) {
    case SYN_INTEGER:
        return std::pair<double, double>{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    case SYN_COUNTER:
    case SYN_GUAGE:
    case SYN_UINTEGER:
        return std::pair<double, double>{0, std::numeric_limits<uint32_t>::max()};
    default:
        return std::nullopt;
    }
}

// The values a user may type for a key of a number syntax: within its
// type, never negative (no row's instance codes a negative number).
std::optional<std::pair<double, double>> KeyRange(int32_t syntax) {
    if (syntax == SYN_INTEGER)
        return std::pair<double, double>{0, std::numeric_limits<int32_t>::max()};
    return NumberRange(syntax);
}

// An integer key names its row by its sub-identifier, 0 to 2^32-1: a row
// the switch holds at 2^31 or more keeps that number, which the octets of
// an Integer32 carry as a negative one.
std::string KeyNumberText(const std::string& value) {
    const std::optional<int64_t> number = ParseInt64(value);
    if (!number || *number >= 0 || *number < std::numeric_limits<int32_t>::min())
        return value;
    return std::to_string(static_cast<uint32_t>(static_cast<int32_t>(*number)));
}

bool IsHexSyntax(int32_t syntax) { return syntax == SYN_OCTETSTR || syntax == SYN_BITSTR || syntax == SYN_OPAQUE; }

// The row state only an agent gives a row that misses columns it needs
// (some lists spell it with a capital); it refuses it from a manager.
bool IsAgentOnlyRowState(const MxSNMPVarDef& var, const std::string& text) {
    return var.Options && SameTextNoCase(text, "notReady");
}

// A refusal of the text in a field names the field: a window with several
// fields says which one holds the text.
std::string FieldRefusal(const TControl& field, const MxSNMPVarDef& var, const std::string& message) {
    return FieldMessage(field, var.Name, message);
}

} // namespace

void MxSNMPRequest2Edits::ShowValues(int var) {
    for (const auto& binding : Bindings) {
        if (var >= 0 && binding->VarIndex != var)
            continue;
        if (Request.VarList.GetVar(binding->VarIndex)->Access & ACC_INVALID)
            continue;
        ShowBinding(*binding);
    }
}

void MxSNMPRequest2Edits::ShowBinding(const MxControlBinding& binding) {
    const MxSNMPVarDef& def = *Request.VarList.GetVar(binding.VarIndex);
    const std::string value = ValueOf(def);
    // A value the agent did not give has no octets: its marker read as hex
    // would tick boxes the switch never named.
    OctetStr octets = *def.Value == NotDone ? OctetStr() : TextToOctets(value, def.Syntax);
    std::string text = value;
    const MxOptionList* list = binding.OptionList;
    // A value shorter than its parts (the switch may hold fewer octets)
    // shows the parts past its end empty: raised, the error left every
    // field after it unshown.
    bool partPastEnd = false;
    if (CoversWholeValue(binding)) {
        if (!list)
            list = def.Options;
    } else {
        partPastEnd = octets.len() > 0 && !PartFits(octets, binding.ByteOffset, binding.PartSyntax);
        octets = partPastEnd ? OctetStr() : ExtractPart(octets, binding.ByteOffset, binding.PartSyntax);
        text = partPastEnd ? std::string() : OctetsToText(octets, binding.PartSyntax);
    }
    if (list)
        text = list->ValueToText(text);
    // The zeros of a part of a value never read are no choice of its list.
    const bool unreadPart = !CoversWholeValue(binding) && (def.Value->empty() || *def.Value == NotDone || partPastEnd);

    TControl* first = binding.Controls.front();
    if (dynamic_cast<TLabel*>(first) || dynamic_cast<TStaticText*>(first)) {
        first->SetText(text);
    } else if (auto* box = dynamic_cast<TCheckBox*>(first)) {
        if (!binding.BitNumbers.empty()) {
            for (int i = 0; i < binding.ControlCount; ++i)
                if (auto* bitBox = dynamic_cast<TCheckBox*>(binding.Controls[static_cast<std::size_t>(i)]))
                    bitBox->SetChecked(BitSet(octets, binding.BitNumbers[static_cast<std::size_t>(i)]));
        } else if (list) {
            int index = list->IndexOfText(text);
            if (index < 0)
                index = list->IndexOfValue(text);
            box->SetChecked(index > 0);
        } else if (IsTruthSyntax(binding.PartSyntax)) {
            box->SetChecked(text == "true");
        } else {
            ThrowFrameworkError(MXE_BAD_PART_SYNTAX);
        }
    } else if (auto* combo = dynamic_cast<TComboBox*>(first)) {
        list->SelectComboBox(combo, unreadPart ? std::string() : text);
        // A held value none of the choices names is shown, not hidden behind
        // an empty box; it stays unchosen, so a write leaves it out.
        if (combo->ItemIndex() < 0 && binding.ControlCount == 1 && !unreadPart && *def.Value != NotDone)
            combo->ShowUnlisted(text);
        if (binding.ControlCount > 1) {
            const int index = combo->ItemIndex();
            std::size_t cut = index >= 0 ? list->GetItem(index).Text.size() : 0;
            if (binding.PartSyntax == SYN_OBJECTID && text.size() > cut)
                ++cut;
            binding.Controls[1]->SetText(text.substr(std::min(cut, text.size())));
        }
    } else if (auto* group = dynamic_cast<TRadioGroup*>(first)) {
        list->SelectRadioGroup(group, unreadPart ? std::string() : text);
    } else if (dynamic_cast<TEdit*>(first) && binding.ControlCount == 1) {
        const bool ranges = def.Syntax == SYN_BITLIST && CoversWholeValue(binding) && *def.Value != NotDone;
        first->SetText(ranges ? BitListToRanges(*def.Value, false) : text);
    } else if (dynamic_cast<TEdit*>(first)) {
        ShowMultiEdits(EditsOf(binding), binding.PartSyntax, text, octets);
    } else {
        ThrowFrameworkError(MXE_BAD_CONTROL);
    }
}

std::string MxSNMPRequest2Edits::TypedTextRefusal(int32_t syntax, const std::string& value, const TEdit* edit,
                                                  const std::string& held, bool key) const {
    // The syntax decides, not the exit check: a number the window puts in
    // itself (such as the one that stands for "no limit") may lie outside
    // the edit's range, and a value the agent holds need not pass it.
    if (!EncodesExactly(value, syntax)) {
        const auto range = key ? KeyRange(syntax) : NumberRange(syntax);
        const std::string message =
            range ? Constraints->RefusalMessage(edit, range->first, range->second) : Constraints->RefusalMessage(edit);
        if (message.empty() && range && IsWholeNumberText(value))
            return NumberRangeMessage(range->first, range->second);
        return message.empty() ? FrameworkMessages[MXE_BAD_PART_VALUE] : message;
    }
    // The held value goes back as the switch holds it, whatever its form;
    // only an address has a typed form narrower than what it codes.
    if (value == held || IsTypedForm(value, syntax))
        return "";
    const std::string message = Constraints->RefusalMessage(edit);
    return message.empty() ? InvalidIPMessage : message;
}

std::string MxSNMPRequest2Edits::TypedKeyRefusal(int var, const std::string& value) const {
    const MxSNMPVarDef& def = *Request.VarList.GetVar(var);
    const auto range = KeyRange(def.Syntax);
    const std::optional<int64_t> number = ParseInt64(def.Options ? def.Options->TextToValue(value) : value);
    if (!range || (number && *number >= range->first && *number <= range->second))
        return "";
    for (const auto& binding : Bindings)
        if (binding->VarIndex == var && binding->ControlCount == 1)
            if (const auto* edit = dynamic_cast<const TEdit*>(binding->Controls.front())) {
                const std::string message = Constraints->RefusalMessage(edit, range->first, range->second);
                return FieldRefusal(*edit, def,
                                    message.empty() ? NumberRangeMessage(range->first, range->second) : message);
            }
    return "";
}

std::string MxSNMPRequest2Edits::FixedWidthHex(const TEdit& edit, int32_t syntax, const std::string& text,
                                               const std::string& held) const {
    const _EditConstraint_s* record = FindConstraint(Constraints.get(), &edit);
    if (!record || record->Type != 'h' || record->MaxLength <= 0 || (record->LengthFlags & LF_FIXED) ||
        !IsHexSyntax(syntax) || text.empty() || SameTextNoCase(text, held))
        return text;
    const auto width = static_cast<std::size_t>((record->MaxLength + 1) / 2 * 2);
    if (text.size() >= width || !std::all_of(text.begin(), text.end(), [](char c) { return HexDigitValue(c) >= 0; }))
        return text;
    return std::string(width - text.size(), '0') + text;
}

void MxSNMPRequest2Edits::CheckWrite() const {
    for (const auto& [var, refusal] : Refusals)
        if (Request.VarList.IsSettable(var))
            throw MxException(refusal, -500 - MXE_BAD_PART_VALUE);
}

void MxSNMPRequest2Edits::ReadControls(int var) {
    for (int i = 0; i < Request.VarList.GetCount(); ++i)
        if ((var < 0 || i == var) && Request.VarList.IsSettable(i))
            ReadVariable(i);
}

void MxSNMPRequest2Edits::ReadVariable(int var) {
    Refusals.erase(var);
    MxSNMPVarDef& def = *Request.VarList.GetVar(var);
    // Neither marker is a value the agent gave (without a list of rows, the
    // held value is the one the write's collection started from): both stay
    // out of the write unless a control gives a value, never going out as a
    // NULL or a zero.
    const auto ungiven = [&def](const std::string& text) {
        return text == NotDone || (text == NullValueText && def.Syntax != SYN_NULL);
    };
    const std::string before =
        static_cast<std::size_t>(var) < ValuesBeforeSet.size() ? ValuesBeforeSet[static_cast<std::size_t>(var)] : "";
    if (ungiven(*def.Value) || (def.Value->empty() && !ListView && ungiven(before)))
        *def.Value = NotDone;
    const std::string held = def.Value->empty() ? before : *def.Value;
    const bool bound = std::any_of(Bindings.begin(), Bindings.end(), [&](const auto& b) { return b->VarIndex == var; });
    // The row's own notReady is never written back: the agent would refuse
    // the write every time, and the row could never be changed.
    const bool heldAgentOnly = IsAgentOnlyRowState(def, held);
    if (!bound) {
        if (heldAgentOnly)
            *def.Value = NotDone;
        return;
    }
    // A column the walk did not deliver for this row starts empty and stays
    // unread unless a control gives it a value.
    const bool notDone = *def.Value == NotDone;
    OctetStr octets = def.Syntax == SYN_DISPLAYSTR || notDone ? OctetStr() : TextToOctets(ValueOf(def), def.Syntax);
    const MxControlBinding* giver = nullptr;
    bool unchosen = false;
    for (const auto& binding : Bindings) {
        if (binding->VarIndex != var)
            continue;
        const Contribution read = ReadBinding(*binding, octets);
        if (read == Contribution::Value)
            giver = binding.get();
        unchosen = unchosen || read == Contribution::Unchosen;
    }
    // A refused text gives no value: the window sees it empty, as typed.
    if (Refusals.count(var)) {
        def.Value->clear();
        return;
    }
    // A list that shows no choice gives no value either: the variable is left
    // out of the write, never sent as what an empty choice converts to. A key
    // keeps its value, which names the row.
    const bool key = Request.VarList.IsTable() && var < Request.VarList.KeyCount;
    if (unchosen && !key) {
        *def.Value = NotDone;
        return;
    }
    // A control showing a marker gives nothing either where no row was read
    // into the variable: what it holds then is the last row the walk listed
    // (another rule's value), or nothing, which would go out as a zero.
    if (!giver && (notDone || held.empty() || (ListView && def.Value->empty()))) {
        *def.Value = NotDone;
        return;
    }
    std::string value;
    try {
        value = OctetsToText(octets, def.Syntax);
    } catch (const MxException& e) {
        // A text that is no value of the variable is refused like any other
        // typed text: only a write of this variable stops for it, and the
        // refusal names the field.
        if (!giver)
            throw;
        Refusals[var] = FieldRefusal(*giver->Controls.front(), def, e.what());
        def.Value->clear();
        return;
    }
    if (key && def.Syntax == SYN_INTEGER)
        value = KeyNumberText(value);
    if (def.Options)
        value = def.Options->ValueToText(value);
    if (!key && heldAgentOnly && IsAgentOnlyRowState(def, value)) {
        *def.Value = NotDone;
        return;
    }
    // A key the window showed (the row's, or what the window held before the
    // write) names a row the agent holds; only another one is the user's.
    if (key && value != held && value != before)
        if (std::string refusal = TypedKeyRefusal(var, value); !refusal.empty()) {
            Refusals[var] = std::move(refusal);
            def.Value->clear();
            return;
        }
    *def.Value = value;
}

bool MxSNMPRequest2Edits::IsHeldHighKey(int var, const std::string& text) const {
    const MxSNMPVarList& list = Request.VarList;
    if (!list.IsTable() || var >= list.KeyCount || list.GetVar(var)->Syntax != SYN_INTEGER || text != HeldValue(var))
        return false;
    const std::optional<int64_t> number = ParseInt64(text);
    return number && *number > std::numeric_limits<int32_t>::max() && *number <= std::numeric_limits<uint32_t>::max();
}

std::string MxSNMPRequest2Edits::HeldValue(int var) const {
    const std::string& current = *Request.VarList.GetVar(var)->Value;
    const std::string& before = static_cast<std::size_t>(var) < ValuesBeforeSet.size()
                                    ? ValuesBeforeSet[static_cast<std::size_t>(var)]
                                    : current;
    const std::string& held = current.empty() || current == NotDone ? before : current;
    return held == NotDone ? std::string() : held;
}

MxSNMPRequest2Edits::Contribution MxSNMPRequest2Edits::ReadBinding(const MxControlBinding& binding, OctetStr& octets) {
    const MxSNMPVarDef& def = *Request.VarList.GetVar(binding.VarIndex);
    const bool whole = CoversWholeValue(binding);
    const MxOptionList* list = binding.OptionList ? binding.OptionList : whole ? def.Options : nullptr;
    TControl* first = binding.Controls.front();
    std::string text;
    if (dynamic_cast<TLabel*>(first) || dynamic_cast<TStaticText*>(first)) {
        text = first->Text();
    } else if (auto* box = dynamic_cast<TCheckBox*>(first)) {
        if (!binding.BitNumbers.empty()) {
            OctetStr part;
            bool ticked = false;
            for (int i = 0; i < binding.ControlCount; ++i) {
                auto* bitBox = dynamic_cast<TCheckBox*>(binding.Controls[static_cast<std::size_t>(i)]);
                ticked = ticked || (bitBox && bitBox->Checked());
                SetBit(part, binding.BitNumbers[static_cast<std::size_t>(i)], bitBox && bitBox->Checked());
            }
            // Boxes of a value the agent did not give show no tick; left so,
            // they give no value either.
            if (!ticked && *def.Value == NotDone)
                return Contribution::None;
            CopyPart(octets, part, binding.ByteOffset);
            return Contribution::Value;
        }
        if (list)
            text = list->GetItem(box->Checked() ? 1 : 0).Text;
        else if (IsTruthSyntax(binding.PartSyntax))
            text = box->Checked() ? "true" : "false";
        else
            ThrowFrameworkError(MXE_BAD_PART_SYNTAX);
    } else if (auto* combo = dynamic_cast<TComboBox*>(first)) {
        if (combo->ItemIndex() < 0)
            return Contribution::Unchosen;
        text = combo->Items()->Get(combo->ItemIndex());
        if (binding.ControlCount > 1) {
            const std::string rest = binding.Controls[1]->Text();
            text += (binding.PartSyntax == SYN_OBJECTID && !rest.empty() ? "." : "") + rest;
        }
    } else if (auto* group = dynamic_cast<TRadioGroup*>(first)) {
        if (group->ItemIndex() < 0)
            return Contribution::Unchosen;
        text = group->Items()->Get(group->ItemIndex());
    } else if (dynamic_cast<TEdit*>(first)) {
        text = binding.ControlCount == 1 ? first->Text() : ReadMultiEdits(EditsOf(binding), binding.PartSyntax);
        if (text == NotDone || text == NullValueText)
            return Contribution::None;
        if (binding.ControlCount == 1 && whole)
            text =
                FixedWidthHex(static_cast<const TEdit&>(*first), binding.PartSyntax, text, HeldValue(binding.VarIndex));
        if (list)
            text = list->TextToValue(text);
        if (def.Syntax == SYN_BITLIST && whole && binding.ControlCount == 1) {
            const std::string templateHex = HeldValue(binding.VarIndex);
            std::string bits;
            if (templateHex.empty() || !RangesToSwitchBitList(text, templateHex, bits)) {
                Refusals[binding.VarIndex] = FieldRefusal(*first, def, FrameworkMessages[MXE_BAD_PART_VALUE]);
                return Contribution::None;
            }
            text = bits;
        } else if (!WindowEncoded.contains(binding.VarIndex) && !IsHeldHighKey(binding.VarIndex, text)) {
            // However the text came (typed, or put in by the program), what
            // cannot be written as it stands is refused, never changed.
            const bool key = Request.VarList.IsTable() && binding.VarIndex < Request.VarList.KeyCount;
            std::string refusal = TypedTextRefusal(binding.PartSyntax, text, static_cast<const TEdit*>(first),
                                                   HeldValue(binding.VarIndex), key);
            if (refusal.empty() && whole && !key && !TravelsAsValue(text, binding.PartSyntax))
                refusal = FrameworkMessages[MXE_BAD_PART_VALUE];
            if (!refusal.empty()) {
                Refusals[binding.VarIndex] = FieldRefusal(*first, def, refusal);
                return Contribution::None;
            }
        }
    } else {
        return Contribution::None;
    }
    if (list && !dynamic_cast<TEdit*>(first))
        text = list->TextToValue(text);
    const OctetStr part = TextToOctets(text, binding.PartSyntax);
    // A text that stands for the whole value replaces it; a part is copied in.
    if (whole)
        octets = part;
    else
        CopyPart(octets, part, binding.ByteOffset);
    return Contribution::Value;
}
