#include "simulator/Faults.h"

#include <algorithm>
#include <charconv>

namespace kswsim {

namespace {

struct SpecParts {
    std::string name;
    std::string arg;
    std::optional<Oid> oid;
};

template <typename T> T number(const std::string& text, const std::string& spec) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value == 0)
        throw FaultSpecError("bad number '" + text + "' in fault '" + spec + "'");
    return value;
}

SpecParts split(const std::string& spec) {
    SpecParts parts;
    std::string rest = spec;
    if (auto at = rest.find('@'); at != std::string::npos) {
        parts.oid = parseOid(rest.substr(at + 1));
        if (!parts.oid)
            throw FaultSpecError("bad object identifier in fault '" + spec + "'");
        rest.resize(at);
    }
    auto colon = rest.find(':');
    parts.name = rest.substr(0, colon);
    if (colon != std::string::npos)
        parts.arg = rest.substr(colon + 1);
    return parts;
}

bool touches(const std::vector<Oid>& oids, const Oid& prefix) {
    return std::any_of(oids.begin(), oids.end(), [&](const Oid& oid) { return startsWith(oid, prefix); });
}

} // namespace

void Faults::add(const std::string& spec) {
    SpecParts parts = split(spec);
    auto needOid = [&] {
        if (!parts.oid)
            throw FaultSpecError("fault '" + spec + "' needs @OID");
        return *parts.oid;
    };
    if (parts.name == "error" || parts.name == "seterror" || parts.name == "geterror") {
        auto status = errorStatusByName(parts.arg);
        if (!status || *status == ErrorStatus::noError)
            throw FaultSpecError("unknown error status in fault '" + spec + "'");
        errors.push_back({needOid(), *status, parts.name == "seterror", parts.name == "geterror"});
    } else if (parts.name == "delay") {
        delays.push_back({parts.oid.value_or(Oid{}), std::chrono::milliseconds(number<unsigned>(parts.arg, spec))});
    } else if (parts.name == "setdelay") {
        delays.push_back({needOid(), std::chrono::milliseconds(number<unsigned>(parts.arg, spec)), true});
    } else if (parts.name == "hold" || parts.name == "sethold") {
        holds.push_back(
            {needOid(), parts.arg.empty() ? 0 : number<unsigned>(parts.arg, spec), parts.name == "sethold"});
    } else if (parts.name == "drop") {
        dropEvery = number<unsigned>(parts.arg, spec);
    } else if (parts.name == "duplicate") {
        copies = parts.arg.empty() ? 2 : number<unsigned>(parts.arg, spec);
    } else if (parts.name == "oversize") {
        oversize = parts.arg.empty() ? 4096 : number<size_t>(parts.arg, spec);
    } else if (parts.name == "absent") {
        absent.push_back(needOid());
    } else if (parts.name == "counter") {
        counters.push_back({needOid(), parts.arg.empty() ? 1 : number<uint64_t>(parts.arg, spec)});
    } else {
        throw FaultSpecError("unknown fault '" + spec + "'");
    }
}

std::optional<std::pair<ErrorStatus, int>> Faults::errorFor(const std::vector<Oid>& oids, bool isSet) const {
    for (size_t i = 0; i < oids.size(); ++i)
        for (const auto& fault : errors)
            if ((isSet ? !fault.readsOnly : !fault.setsOnly) && startsWith(oids[i], fault.prefix))
                return std::make_pair(fault.status, static_cast<int>(i + 1));
    return std::nullopt;
}

std::chrono::milliseconds Faults::delayFor(const std::vector<Oid>& oids, bool isSet) const {
    std::chrono::milliseconds longest{0};
    for (const auto& fault : delays)
        if ((isSet || !fault.setsOnly) && (fault.prefix.empty() || touches(oids, fault.prefix)))
            longest = std::max(longest, fault.delay);
    return longest;
}

bool Faults::isAbsent(const Oid& oid) const {
    return std::any_of(absent.begin(), absent.end(), [&](const Oid& prefix) { return startsWith(oid, prefix); });
}

bool Faults::holdCovers(size_t index, const std::vector<Oid>& oids, bool isSet) const {
    return (isSet || !holds[index].setsOnly) && touches(oids, holds[index].prefix);
}

} // namespace kswsim
