#include "simulator/CellJournal.h"

namespace kswsim {

const StoreCell* CellJournal::find(const Oid& oid) const {
    auto found = cells_.find(oid);
    return found == cells_.end() ? nullptr : &found->second;
}

void CellJournal::remember(const Oid& oid) {
    auto found = cells_.find(oid);
    undo_.emplace_back(oid, found == cells_.end() ? std::nullopt : std::optional<StoreCell>(found->second));
}

void CellJournal::put(const Oid& oid, StoreCell cell) {
    remember(oid);
    cells_[oid] = std::move(cell);
}

void CellJournal::erase(const Oid& oid) {
    if (!cells_.count(oid))
        return;
    remember(oid);
    cells_.erase(oid);
}

void CellJournal::eraseUnder(const Oid& prefix) {
    auto it = cells_.lower_bound(prefix);
    while (it != cells_.end() && startsWith(it->first, prefix)) {
        undo_.emplace_back(it->first, it->second);
        it = cells_.erase(it);
    }
}

void CellJournal::rollback() {
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
        if (it->second)
            cells_[it->first] = std::move(*it->second);
        else
            cells_.erase(it->first);
    }
    undo_.clear();
}

} // namespace kswsim
