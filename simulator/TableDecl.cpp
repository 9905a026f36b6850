#include "simulator/TableDecl.h"

#include <algorithm>
#include <array>

namespace kswsim {

namespace {

template <typename T>
struct Named {
    const char* name;
    T value;
};

constexpr std::array kIndexForms{
    Named<IndexForm>{"integer", IndexForm::Integer},
    Named<IndexForm>{"ipaddress", IndexForm::IpAddress},
    Named<IndexForm>{"mac", IndexForm::MacAddress},
    Named<IndexForm>{"string", IndexForm::String},
    Named<IndexForm>{"implied-string", IndexForm::ImpliedString},
    Named<IndexForm>{"oid", IndexForm::ObjectId},
    Named<IndexForm>{"implied-oid", IndexForm::ImpliedObjectId},
};

constexpr std::array kRowStatuses{
    Named<RowStatus>{"active", Active},
    Named<RowStatus>{"notInService", NotInService},
    Named<RowStatus>{"notReady", NotReady},
    Named<RowStatus>{"createAndGo", CreateAndGo},
    Named<RowStatus>{"createAndWait", CreateAndWait},
    Named<RowStatus>{"destroy", Destroy},
};

template <typename T, size_t N>
std::optional<T> lookup(const std::array<Named<T>, N>& table, std::string_view name) {
    for (const auto& entry : table)
        if (name == entry.name) return entry.value;
    return std::nullopt;
}

bool octetsFrom(const Oid& instance, size_t from, size_t count) {
    if (from + count > instance.size()) return false;
    return std::all_of(instance.begin() + from, instance.begin() + from + count,
                       [](uint32_t s) { return s < 256; });
}

// Sub-identifiers one value of the form takes at `from`, or nothing.
std::optional<size_t> valueLength(IndexForm form, const Oid& instance, size_t from) {
    size_t left = instance.size() - from;
    switch (form) {
    case IndexForm::Integer:
        return left >= 1 ? std::optional<size_t>(1) : std::nullopt;
    case IndexForm::IpAddress:
        return octetsFrom(instance, from, 4) ? std::optional<size_t>(4) : std::nullopt;
    case IndexForm::MacAddress:
        return octetsFrom(instance, from, 6) ? std::optional<size_t>(6) : std::nullopt;
    case IndexForm::String:
        if (left < 1 || !octetsFrom(instance, from + 1, instance[from])) return std::nullopt;
        return instance[from] + 1;
    case IndexForm::ImpliedString:
        return octetsFrom(instance, from, left) ? std::optional<size_t>(left) : std::nullopt;
    case IndexForm::ObjectId:
        if (left < 1 || instance[from] > left - 1) return std::nullopt;
        return instance[from] + 1;
    case IndexForm::ImpliedObjectId:
        return left;
    }
    return std::nullopt;
}

}  // namespace

std::optional<IndexForm> indexFormByName(std::string_view name) { return lookup(kIndexForms, name); }
std::optional<RowStatus> rowStatusByName(std::string_view name) { return lookup(kRowStatuses, name); }

bool instanceMatches(const std::vector<IndexForm>& forms, const Oid& instance) {
    size_t pos = 0;
    for (IndexForm form : forms) {
        auto length = valueLength(form, instance, pos);
        if (!length) return false;
        pos += *length;
    }
    return pos == instance.size() && !instance.empty();
}

bool TableDecl::allows(RowStatus status) const {
    return std::find(allowed.begin(), allowed.end(), status) != allowed.end();
}

const TableDecl* tableContaining(const std::vector<TableDecl>& tables, const Oid& oid) {
    for (const auto& table : tables)
        if (oid.size() > table.entry.size() && startsWith(oid, table.entry)) return &table;
    return nullptr;
}

}  // namespace kswsim
