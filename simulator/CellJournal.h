#pragma once
// The agent's object instances, and the journal through which a set
// changes them so that a refused set can take its changes back.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "simulator/SimValue.h"

namespace kswsim {

struct StoreCell {
    SimValue value;
    bool writable = false;
};
using StoreCells = std::map<Oid, StoreCell>;

class CellJournal {
public:
    explicit CellJournal(StoreCells& cells) : cells_(cells) {}
    CellJournal(const CellJournal&) = delete;
    CellJournal& operator=(const CellJournal&) = delete;

    const StoreCells& cells() const { return cells_; }
    const StoreCell* find(const Oid& oid) const;

    void put(const Oid& oid, StoreCell cell);
    void erase(const Oid& oid);
    // Removes every cell whose OID starts with `prefix`.
    void eraseUnder(const Oid& prefix);
    // Gives `change` every cell under `prefix` to change.
    template <typename Change> void changeUnder(const Oid& prefix, Change change) {
        for (auto it = cells_.lower_bound(prefix); it != cells_.end() && startsWith(it->first, prefix); ++it) {
            StoreCell changed = it->second;
            if (change(changed))
                put(it->first, std::move(changed));
        }
    }

    // Puts every changed cell back as it was.
    void rollback();

private:
    void remember(const Oid& oid);

    StoreCells& cells_;
    std::vector<std::pair<Oid, std::optional<StoreCell>>> undo_;
};

} // namespace kswsim
