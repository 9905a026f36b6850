#include "catalogue/MibEnumLists.h"

#include "catalogue/OptionListBuilder.h"

namespace catalogue {

MibEnumLists::MibEnumLists(std::span<const EnumArea* const> areas) {
    for (const EnumArea* area : areas) {
        for (const EnumListTable& table : area->Lists) {
            lists_.push_back(MakeOptionList(table));
            // A column named twice in one table (under two display names)
            // keeps its one list.
            for (const EnumColumn& column : table.Columns)
                byColumn_.emplace(column.Oid, lists_.back().get());
        }
    }
}

MibEnumLists::~MibEnumLists() {
    while (!lists_.empty())
        lists_.pop_back();
}

const MxOptionList* MibEnumLists::ListOfColumn(std::string_view columnOid) const {
    const auto found = byColumn_.find(columnOid);
    return found == byColumn_.end() ? nullptr : found->second;
}

} // namespace catalogue
