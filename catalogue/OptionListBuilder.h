// Turns the catalogue's plain tables into option lists.
#pragma once

#include "catalogue/EnumTables.h"
#include "framework/MxOptionList.h"

#include <memory>

namespace catalogue {

// Every catalogue list is case-insensitive: a text typed in another letter
// case still finds its value. The items are read when the list is first
// used, so they must live as long as the list (constant tables do).
MxOptionList MakeOptionList(std::span<const EnumItem> items);

// The list of one table: integer values, or object-identifier values when the
// table holds those.
std::unique_ptr<MxOptionList> MakeOptionList(const EnumListTable& table);

} // namespace catalogue
