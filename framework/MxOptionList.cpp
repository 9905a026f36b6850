#include "framework/MxOptionList.h"

#include <string>
#include <utility>

#include "framework/MxException.h"
#include "framework/MxText.h"

MxOptionList::MxOptionList(const MxOptionItem* items, uint32_t kind, uint8_t caseSensitive)
    : Kind(kind), CaseSensitive(caseSensitive) {
    AddItems(items);
}

MxOptionList::MxOptionList(ItemSource source, uint32_t kind, uint8_t caseSensitive)
    : Kind(kind), CaseSensitive(caseSensitive), Source(std::move(source)) {}

const std::vector<MxOptionEntry>& MxOptionList::Entries() const {
    if (Source) {
        const ItemSource source = std::exchange(Source, nullptr);
        AppendItems(source().data());
    }
    return Items;
}

int MxOptionList::CountItems(const MxOptionItem* items) {
    int count = 0;
    if (items)
        while (items[count].Text)
            ++count;
    return count;
}

void MxOptionList::AddItems(const MxOptionItem* items) {
    Entries();
    AppendItems(items);
}

void MxOptionList::AppendItems(const MxOptionItem* items) const {
    int count = CountItems(items);
    if (Items.empty())
        Items.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        MxOptionEntry entry;
        entry.Text = items[i].Text;
        if (Kind == IntegerValues) {
            entry.Value = items[i].Value;
            entry.ValueText = std::to_string(items[i].Value);
        } else if (items[i].ValueText) {
            entry.ValueText = items[i].ValueText;
        }
        Items.push_back(std::move(entry));
    }
}

void MxOptionList::Clear() {
    Source = nullptr;
    Items.clear();
}

const MxOptionEntry& MxOptionList::GetItem(int index) const {
    if (index < 0 || index >= GetCount())
        ThrowCommonError(MXC_OUT_OF_RANGE);
    return Entries()[static_cast<std::size_t>(index)];
}

bool MxOptionList::SameText(std::string_view a, std::string_view b) const {
    return CaseSensitive ? a == b : SameTextNoCase(a, b);
}

bool MxOptionList::StartsWith(std::string_view text, std::string_view prefix) const {
    return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

int MxOptionList::IndexOfPrefix(std::string_view text, std::string MxOptionEntry::*field) const {
    const std::vector<MxOptionEntry>& items = Entries();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& candidate = items[i].*field;
        if (Kind == PrefixValues ? StartsWith(text, candidate) : SameText(text, candidate))
            return static_cast<int>(i);
    }
    return -1;
}

int MxOptionList::IndexOfText(std::string_view text) const { return IndexOfPrefix(text, &MxOptionEntry::Text); }

int MxOptionList::IndexOfValue(std::string_view value) const {
    if (Kind == IntegerValues) {
        std::optional<int32_t> number = ParseInt32(value);
        if (!number)
            return -1;
        const std::vector<MxOptionEntry>& items = Entries();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].Value == *number)
                return static_cast<int>(i);
        return -1;
    }
    if (Kind == StringValues || Kind == PrefixValues)
        return IndexOfPrefix(value, &MxOptionEntry::ValueText);
    return -1;
}

std::string MxOptionList::ValueToText(std::string_view value) const {
    int i = IndexOfValue(value);
    if (i < 0)
        return std::string(value);
    const MxOptionEntry& item = Entries()[static_cast<std::size_t>(i)];
    if (Kind == PrefixValues)
        return item.Text + std::string(value.substr(item.ValueText.size()));
    return item.Text;
}

std::string MxOptionList::TextToValue(std::string_view text) const {
    int i = IndexOfText(text);
    if (i < 0)
        return std::string(text);
    const MxOptionEntry& item = Entries()[static_cast<std::size_t>(i)];
    if (Kind == PrefixValues)
        return item.ValueText + std::string(text.substr(item.Text.size()));
    return item.ValueText;
}

int MxOptionList::SelectionIndex(std::string_view text) const {
    int i = IndexOfText(text);
    return i >= 0 ? i : IndexOfValue(text);
}
