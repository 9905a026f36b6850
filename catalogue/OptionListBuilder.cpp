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

// The tables are constant and live for the whole run, so a list reads its
// items from them when it is first used.
MxOptionList MakeOptionList(std::span<const EnumItem> items) {
    return MxOptionList([items] { return ItemTable(items); }, MxOptionList::IntegerValues, IgnoreCase);
}

std::unique_ptr<MxOptionList> MakeOptionList(const EnumListTable& table) {
    if (!table.OidItems.empty()) {
        return std::make_unique<MxOptionList>([&table] { return ItemTable(table.OidItems); },
                                              MxOptionList::StringValues, IgnoreCase);
    }
    return std::make_unique<MxOptionList>([&table] { return ItemTable(table.Items); }, MxOptionList::IntegerValues,
                                          IgnoreCase);
}

} // namespace catalogue
