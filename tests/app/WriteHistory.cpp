#include "WriteHistory.h"

#include <algorithm>
#include <optional>

#include "TypedFields.h"

namespace apptest {

namespace {

// The value a binding writes, as the switch would hold it.
HeldValue Written(const guitest::LoggedBinding& binding, const HeldValue& held) {
    return {held.type, held.Octets() ? binding.Hex : binding.Value};
}

bool Same(const HeldValue& one, const HeldValue& other) {
    return one.type == other.type && Carries({"", one.value, one.Octets() ? one.value : std::string()}, other);
}

bool IsBitName(const std::string& name) { return name.find(" (bit ") != std::string::npos; }

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Whether the user sees the object as boxes (a port list, a bitmap): a
// part of it is then a box the user ticks or clears.
bool ShownAsBoxes(const StepOutcome& step, const std::string& oid) {
    return std::any_of(step.before.begin(), step.before.end(), [&](const ShownField& shown) {
        return IsBitName(shown.field.name) && oid.rfind(shown.field.oid + ".", 0) == 0;
    });
}

bool Acknowledged(const StepOutcome& step, const LoggedRequest& request) {
    return request.pdu == "set" && !request.Refused() && step.mood.Answers(true);
}

// A SET the switch took without a word back: the window never learned its outcome.
bool Unanswered(const StepOutcome& step, const LoggedRequest& request) {
    return request.pdu == "set" && !request.Refused() && !step.mood.Answers(true);
}

// Whether the object lies at the OID or under it.
bool AtOrUnder(const std::string& object, const std::string& oid) {
    return object == oid || object.rfind(oid + ".", 0) == 0;
}

} // namespace

void WriteHistory::Replaced(const std::string& oid, const HeldValue& before, const HeldValue& now, int step,
                            const std::string& by, int at) {
    std::vector<Older>& earlier = Earlier[oid];
    std::erase_if(earlier, [&](const Older& older) { return Same(older.value, now); });
    earlier.push_back({before, step, by, at >= 0 ? at : ++Clock});
}

void WriteHistory::Took(const StepOutcome& step, const AgentValues& before, const AgentValues& after, int number) {
    std::map<std::string, HeldValue> current;
    for (const LoggedRequest& request : step.requests) {
        if (Unanswered(step, request))
            for (const guitest::LoggedBinding& binding : request.bindings)
                UnansweredSets[binding.Oid] = binding;
        if (!Acknowledged(step, request))
            continue;
        for (const guitest::LoggedBinding& binding : request.bindings) {
            UnansweredSets.erase(binding.Oid);
            const auto known = current.find(binding.Oid);
            const HeldValue* now = known != current.end() ? &known->second : before.Find(binding.Oid);
            if (!now || Carries(binding, *now) || WindowsOwn(binding.Oid))
                continue;
            const HeldValue written = Written(binding, *now);
            Replaced(binding.Oid, *now, written, number, "the window's write", step.pressedAt);
            current[binding.Oid] = written;
        }
    }
    // A row the switch no longer holds takes its history with it.
    std::erase_if(Earlier, [&](const auto& entry) { return after.Find(entry.first) == nullptr; });
    std::erase_if(UnansweredSets, [&](const auto& entry) { return after.Find(entry.first) == nullptr; });
}

void WriteHistory::Read(const StepOutcome& step) {
    for (const LoggedRequest& request : step.requests)
        if (request.pdu != "set" && !request.Refused())
            for (const guitest::LoggedBinding& binding : request.bindings)
                std::erase_if(UnansweredSets, [&](const auto& entry) { return AtOrUnder(entry.first, binding.Oid); });
}

void WriteHistory::Typed(const std::vector<ShownField>& before, const std::vector<ShownField>& after, int step) {
    const int at = ++Clock;
    for (const ShownField& shown : after) {
        const auto was = std::find_if(before.begin(), before.end(), [&](const ShownField& earlier) {
            return earlier.field.control == shown.field.control && earlier.field.name == shown.field.name;
        });
        if (was != before.end() && was->value != shown.value) {
            TypedAt[shown.field.oid][shown.field.name] = {step, at};
            TypedValues[shown.field.oid][shown.field.name] = shown.value;
            std::erase_if(UnansweredSets, [&](const auto& entry) { return AtOrUnder(entry.first, shown.field.oid); });
        }
    }
}

bool WriteHistory::TypedAfter(const ShownField& shown, int step) const {
    const auto fields = TypedAt.find(shown.field.oid);
    if (fields == TypedAt.end())
        return false;
    const auto at = fields->second.find(shown.field.name);
    return at != fields->second.end() && at->second.first > step;
}

bool WriteHistory::ShowsTyped(const ShownField& shown) const {
    const auto fields = TypedValues.find(shown.field.oid);
    if (fields == TypedValues.end())
        return false;
    const auto typed = fields->second.find(shown.field.name);
    return typed != fields->second.end() && typed->second == shown.value;
}

bool WriteHistory::TypedSince(const std::string& oid, int bit, int since) const {
    for (const auto& [object, fields] : TypedAt) {
        if (oid != object && oid.rfind(object + ".", 0) != 0)
            continue;
        for (const auto& [name, at] : fields)
            if (at.second > since &&
                (bit < 0 || !IsBitName(name) || EndsWith(name, " (bit " + std::to_string(bit) + ")")))
                return true;
    }
    return false;
}

std::string WriteHistory::Undoes(const guitest::LoggedBinding& binding, const HeldValue& now, const Older& older,
                                 bool boxes) const {
    const std::string held = "; the switch held it before " + older.by + " of step " + std::to_string(older.step) +
                             " and nobody typed it since (the switch holds " + now.value + ")";
    if (!boxes || !now.Octets() || !older.value.Octets()) {
        const bool back = Same(Written(binding, now), older.value) && !TypedSince(binding.Oid, -1, older.at);
        return back ? "puts back " + older.value.value + held : "";
    }
    // A port list or bitmap: each box is a value of its own.
    std::string parts;
    const std::size_t digits = std::max({binding.Hex.size(), now.value.size(), older.value.value.size()});
    for (int bit = 0; bit < static_cast<int>(digits) * 4; ++bit) {
        const bool written = BitSet(binding.Hex, bit);
        if (written != BitSet(now.value, bit) && written == BitSet(older.value.value, bit) &&
            !TypedSince(binding.Oid, bit, older.at))
            parts += (parts.empty() ? "" : ",") + std::to_string(bit + 1);
    }
    return parts.empty() ? "" : "puts back bit(s) " + parts + " (from 1) as they were" + held;
}

std::vector<std::string> WriteHistory::PutBack(const StepOutcome& step, const AgentValues& held, int number) const {
    std::vector<std::string> problems;
    std::map<std::string, HeldValue> current;
    std::map<std::string, std::vector<Older>> earlier;
    for (const LoggedRequest& request : step.requests) {
        if (request.pdu != "set")
            continue;
        for (const guitest::LoggedBinding& binding : request.bindings) {
            const auto known = current.find(binding.Oid);
            const HeldValue* now = known != current.end() ? &known->second : held.Find(binding.Oid);
            if (!now || Carries(binding, *now) || WindowsOwn(binding.Oid))
                continue;
            // The user's choice that an unanswered SET carried, sent again.
            const auto unanswered = UnansweredSets.find(binding.Oid);
            const bool retried =
                unanswered != UnansweredSets.end() && Same(Written(binding, *now), Written(unanswered->second, *now));
            std::vector<Older> olders = earlier[binding.Oid];
            if (const auto kept = Earlier.find(binding.Oid); kept != Earlier.end())
                olders.insert(olders.begin(), kept->second.begin(), kept->second.end());
            // A value the user sees as a whole is judged as a whole.
            const bool boxes = ShownAsBoxes(step, binding.Oid);
            for (const Older& older : olders) {
                if (const std::string why = Undoes(binding, *now, older, boxes); !why.empty() && !retried) {
                    problems.push_back("a SET writes " + binding.Oid + " = " + guitest::ReadableValue(binding) +
                                       ": it " + why);
                    break;
                }
            }
            if (!Acknowledged(step, request))
                continue;
            const HeldValue written = Written(binding, *now);
            // The user's changes after the step's first press come after that SET.
            earlier[binding.Oid].push_back(
                {*now, number, "an earlier SET of the step", step.pressedAt >= 0 ? step.pressedAt : Clock});
            current[binding.Oid] = written;
        }
    }
    return problems;
}

} // namespace apptest
