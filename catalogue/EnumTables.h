// Plain constant tables from which the catalogue builds its option lists.
#pragma once

#include <cstdint>
#include <span>

namespace catalogue {

// One {value, text} pair of an integer enumeration.
struct EnumItem {
    int32_t Value;
    const char* Text;
};

// One {value, text} pair of an enumeration whose values are object identifiers.
struct EnumOidItem {
    const char* Value;
    const char* Text;
};

// A MIB column that shows its values through a list: full column OID and display name.
struct EnumColumn {
    const char* Oid;
    const char* Name;
};

// One list: the columns that use it and its items in display order. A list has
// either integer items or object-identifier items, never both.
struct EnumListTable {
    std::span<const EnumColumn> Columns;
    std::span<const EnumItem> Items;
    std::span<const EnumOidItem> OidItems;
};

// The lists of one MIB area, grouped under the subtree of the first column that uses them.
struct EnumArea {
    const char* Subtree;
    const char* Title;
    std::span<const EnumListTable> Lists;
};

} // namespace catalogue
