#include "catalogue/OptionListBuilder.h"

#include <vector>

namespace catalogue {

namespace {

constexpr uint8_t IgnoreCase = 0;

// The items as a static item table of the option list: a copy of every pair,
// ended by the pair without text.
template <class Item> std::vector<MxOptionItem> ItemTable(std::span<const Item> items) {
    std::vector<MxOptionItem> table;
    table.reserve(items.size() + 1);
    for (const Item& item : items)
        table.emplace_back(item.Value, item.Text);
    table.emplace_back();
    return table;
}

} // namespace

MxOptionList MakeOptionList(std::span<const EnumItem> items) {
    return MxOptionList(ItemTable(items).data(), MxOptionList::IntegerValues, IgnoreCase);
}

std::unique_ptr<MxOptionList> MakeOptionList(const EnumListTable& table) {
    if (!table.OidItems.empty()) {
        return std::make_unique<MxOptionList>(ItemTable(table.OidItems).data(), MxOptionList::StringValues, IgnoreCase);
    }
    return std::make_unique<MxOptionList>(ItemTable(table.Items).data(), MxOptionList::IntegerValues, IgnoreCase);
}

} // namespace catalogue
