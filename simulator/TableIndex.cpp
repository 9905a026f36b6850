#include "simulator/TableIndex.h"

#include <algorithm>

namespace kswsim {

namespace {

constexpr uint64_t HashSeed = 14695981039346656037ull;
constexpr uint64_t HashPrime = 1099511628211ull;

} // namespace

uint64_t TableIndex::extend(uint64_t hash, uint32_t subId) { return (hash ^ subId) * HashPrime; }

uint64_t TableIndex::hashOf(std::span<const uint32_t> oid) {
    uint64_t hash = HashSeed;
    for (const uint32_t subId : oid)
        hash = extend(hash, subId);
    return hash;
}

void TableIndex::add(const Oid& entry, size_t position) {
    const uint64_t hash = hashOf(entry);
    if (find(hash, entry))
        return;
    slots_.emplace(hash, Slot{entry, position});
    lengths_.insert(entry.size());
}

std::optional<size_t> TableIndex::find(uint64_t hash, std::span<const uint32_t> entry) const {
    const auto [begin, end] = slots_.equal_range(hash);
    for (auto slot = begin; slot != end; ++slot)
        if (std::equal(entry.begin(), entry.end(), slot->second.entry.begin(), slot->second.entry.end()))
            return slot->second.position;
    return std::nullopt;
}

std::optional<size_t> TableIndex::containing(const Oid& oid) const {
    std::optional<size_t> first;
    const std::span<const uint32_t> whole(oid);
    uint64_t hash = HashSeed;
    for (size_t length = 1; length < oid.size(); ++length) {
        hash = extend(hash, oid[length - 1]);
        if (!lengths_.contains(length))
            continue;
        if (auto position = find(hash, whole.first(length)); position && (!first || *position < *first))
            first = position;
    }
    return first;
}

std::optional<size_t> TableIndex::withEntry(std::span<const uint32_t> entry) const {
    return find(hashOf(entry), entry);
}

} // namespace kswsim
