#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>

#include "simulator/SimValue.h"

namespace kswsim {

// The positions of a list of tables by their entry OIDs. The agent asks for
// the table of every object it loads and of every binding it answers; the
// index finds it from the OID's own prefixes, hashed as they grow, instead
// of trying every table.
class TableIndex {
public:
    void add(const Oid& entry, size_t position);
    // The first table whose entry is a proper prefix of `oid`.
    std::optional<size_t> containing(const Oid& oid) const;
    // The first table whose entry is `entry`.
    std::optional<size_t> withEntry(std::span<const uint32_t> entry) const;

private:
    struct Slot {
        Oid entry;
        size_t position;
    };
    static uint64_t hashOf(std::span<const uint32_t> oid);
    static uint64_t extend(uint64_t hash, uint32_t subId);
    std::optional<size_t> find(uint64_t hash, std::span<const uint32_t> entry) const;

    std::unordered_multimap<uint64_t, Slot> slots_;
    std::set<size_t> lengths_; // of the entries, so that other prefixes are not looked up
};

} // namespace kswsim
