// The option lists of the enumerated MIB columns, with an index from column OID to list.
#pragma once

#include "catalogue/EnumTables.h"
#include "framework/MxOptionList.h"

#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace catalogue {

class MibEnumLists {
public:
    // Builds one list per table, area by area, each area in table order.
    explicit MibEnumLists(std::span<const EnumArea* const> areas);
    // Destroys the lists in the reverse order of building.
    ~MibEnumLists();
    MibEnumLists(const MibEnumLists&) = delete;
    MibEnumLists& operator=(const MibEnumLists&) = delete;

    // The list of a column given by its full OID (dotted, no leading dot), or
    // null when the column has no list here.
    const MxOptionList* ListOfColumn(std::string_view columnOid) const;

    std::size_t Count() const { return lists_.size(); }
    const MxOptionList& List(std::size_t index) const { return *lists_.at(index); }
    std::size_t ColumnCount() const { return byColumn_.size(); }

private:
    std::vector<std::unique_ptr<MxOptionList>> lists_;
    // Keys point into the constant tables, which live for the whole run.
    std::unordered_map<std::string_view, const MxOptionList*> byColumn_;
};

} // namespace catalogue
