#include "simulator/TableDecl.h"

#include <algorithm>
#include <array>

namespace kswsim {

namespace {

template <typename T> struct Named {
    const char* name;
    T value;
};

constexpr std::array kIndexForms{
    Named<IndexForm>{"integer", IndexForm::Integer}, Named<IndexForm>{"ipaddress", IndexForm::IpAddress},
    Named<IndexForm>{"mac", IndexForm::MacAddress},  Named<IndexForm>{"ipv6", IndexForm::Ipv6Address},
    Named<IndexForm>{"string", IndexForm::String},   Named<IndexForm>{"implied-string", IndexForm::ImpliedString},
    Named<IndexForm>{"oid", IndexForm::ObjectId},    Named<IndexForm>{"implied-oid", IndexForm::ImpliedObjectId},
};

constexpr std::array kRowStatuses{
    Named<RowStatus>{"active", Active},
    Named<RowStatus>{"notInService", NotInService},
    Named<RowStatus>{"notReady", NotReady},
    Named<RowStatus>{"createAndGo", CreateAndGo},
    Named<RowStatus>{"createAndWait", CreateAndWait},
    Named<RowStatus>{"destroy", Destroy},
};

constexpr std::array kStateRoles{
    Named<StateRole>{"create", StateRole::Create},
    Named<StateRole>{"change", StateRole::Change},
    Named<StateRole>{"put", StateRole::Put},
    Named<StateRole>{"delete", StateRole::Delete},
};

template <typename T, size_t N> std::optional<T> lookup(const std::array<Named<T>, N>& table, std::string_view name) {
    for (const auto& entry : table)
        if (name == entry.name)
            return entry.value;
    return std::nullopt;
}

bool octetsFrom(std::span<const uint32_t> instance, size_t from, size_t count) {
    if (from + count > instance.size())
        return false;
    return std::all_of(instance.begin() + from, instance.begin() + from + count, [](uint32_t s) { return s < 256; });
}

// Sub-identifiers one value of the form takes at `from`, or nothing.
std::optional<size_t> valueLength(IndexForm form, std::span<const uint32_t> instance, size_t from) {
    size_t left = instance.size() - from;
    switch (form) {
    case IndexForm::Integer:
        return left >= 1 ? std::optional<size_t>(1) : std::nullopt;
    case IndexForm::IpAddress:
        return octetsFrom(instance, from, 4) ? std::optional<size_t>(4) : std::nullopt;
    case IndexForm::MacAddress:
        return octetsFrom(instance, from, 6) ? std::optional<size_t>(6) : std::nullopt;
    case IndexForm::Ipv6Address:
        return octetsFrom(instance, from, 16) ? std::optional<size_t>(16) : std::nullopt;
    case IndexForm::String:
        if (left < 1 || !octetsFrom(instance, from + 1, instance[from]))
            return std::nullopt;
        return instance[from] + 1;
    case IndexForm::ImpliedString:
        return octetsFrom(instance, from, left) ? std::optional<size_t>(left) : std::nullopt;
    case IndexForm::ObjectId:
        if (left < 1 || instance[from] > left - 1)
            return std::nullopt;
        return instance[from] + 1;
    case IndexForm::ImpliedObjectId:
        return left;
    }
    return std::nullopt;
}

} // namespace

std::optional<IndexForm> indexFormByName(std::string_view name) { return lookup(kIndexForms, name); }
std::optional<RowStatus> rowStatusByName(std::string_view name) { return lookup(kRowStatuses, name); }
std::optional<StateRole> stateRoleByName(std::string_view name) { return lookup(kStateRoles, name); }

std::map<int32_t, StateValue> rowStatusStates(const std::vector<RowStatus>& allowed) {
    const std::map<int32_t, StateValue> all{
        {Active, {StateRole::Change, Active}},      {NotInService, {StateRole::Change, NotInService}},
        {CreateAndGo, {StateRole::Create, Active}}, {CreateAndWait, {StateRole::Wait, NotReady}},
        {Destroy, {StateRole::Delete, 0}},
    };
    std::map<int32_t, StateValue> states;
    for (RowStatus status : allowed)
        if (auto found = all.find(status); found != all.end())
            states.insert(*found);
    return states;
}

bool instanceMatches(const std::vector<IndexForm>& forms, std::span<const uint32_t> instance) {
    return indexOffset(forms, instance, forms.size()) == instance.size() && !instance.empty();
}

std::optional<size_t> indexOffset(const std::vector<IndexForm>& forms, std::span<const uint32_t> instance,
                                  size_t position) {
    size_t pos = 0;
    for (size_t i = 0; i < position && i < forms.size(); ++i) {
        auto length = valueLength(forms[i], instance, pos);
        if (!length)
            return std::nullopt;
        pos += *length;
    }
    return pos;
}

bool indexFormGives(IndexForm form, SmiType type) {
    switch (form) {
    case IndexForm::Integer:
        return type == SmiType::Integer || type == SmiType::Gauge32;
    case IndexForm::IpAddress:
        return type == SmiType::IpAddress || type == SmiType::OctetString;
    case IndexForm::MacAddress:
    case IndexForm::Ipv6Address:
    case IndexForm::String:
    case IndexForm::ImpliedString:
        return type == SmiType::OctetString;
    case IndexForm::ObjectId:
    case IndexForm::ImpliedObjectId:
        return type == SmiType::ObjectId;
    }
    return false;
}

std::optional<SimValue> indexValueAs(const std::vector<IndexForm>& forms, std::span<const uint32_t> instance,
                                     size_t position, SmiType type) {
    if (position >= forms.size() || !indexFormGives(forms[position], type))
        return std::nullopt;
    const std::optional<size_t> from = indexOffset(forms, instance, position);
    const std::optional<size_t> length = from ? valueLength(forms[position], instance, *from) : std::nullopt;
    if (!length)
        return std::nullopt;
    std::span<const uint32_t> parts = instance.subspan(*from, *length);
    if (forms[position] == IndexForm::String || forms[position] == IndexForm::ObjectId)
        parts = parts.subspan(1); // the length before the value
    SimValue value;
    value.type = type;
    if (type == SmiType::Integer)
        value.number = static_cast<int32_t>(parts.front());
    else if (type == SmiType::Gauge32)
        value.number = parts.front();
    else if (type == SmiType::ObjectId)
        value.oid.assign(parts.begin(), parts.end());
    else
        for (const uint32_t octet : parts)
            value.octets.push_back(static_cast<char>(octet));
    return value;
}

std::optional<SimValue> indexCell(const std::vector<IndexForm>& forms, std::span<const uint32_t> instance,
                                  const ColumnDecl& column) {
    if (!column.indexValue)
        return std::nullopt;
    if (!column.indexPrefix)
        return indexValueAs(forms, instance, *column.indexValue, column.type);
    const std::optional<SimValue> number = indexValueAs(forms, instance, *column.indexValue, SmiType::Gauge32);
    if (!number || number->number > 255)
        return std::nullopt;
    return SimValue::string(*column.indexPrefix + static_cast<char>(number->number));
}

std::optional<StateValue> TableDecl::stateOf(const SimValue& value) const {
    if (value.type != SmiType::Integer)
        return std::nullopt;
    auto found = states.find(static_cast<int32_t>(value.number));
    if (found == states.end())
        return std::nullopt;
    return found->second;
}

bool TableDecl::waits() const {
    return std::any_of(states.begin(), states.end(),
                       [](const auto& state) { return state.second.role == StateRole::Wait; });
}

void MibData::addTable(TableDecl table) {
    tableIndex_.add(table.entry, tables.size());
    tables.push_back(std::move(table));
}

const TableDecl* MibData::tableOf(const Oid& oid) const {
    const auto position = tableIndex_.containing(oid);
    return position ? &tables[*position] : nullptr;
}

TableDecl* MibData::tableWithEntry(std::span<const uint32_t> entry) {
    const auto position = tableIndex_.withEntry(entry);
    return position ? &tables[*position] : nullptr;
}

} // namespace kswsim
