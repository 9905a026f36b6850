#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One {value, text} pair of a static item table. Kind 1 lists give an
// integer value, kinds 2 and 3 a value text; a pair whose Text is NULL ends
// the table:
//   const MxOptionItem EnabledDisabledItems[] = {{1, "enabled"}, {2, "disabled"}, {}};
struct MxOptionItem {
    int32_t Value = 0;
    const char* ValueText = nullptr;
    const char* Text = nullptr;

    constexpr MxOptionItem() = default;
    constexpr MxOptionItem(int32_t value, const char* text) : Value(value), Text(text) {}
    constexpr MxOptionItem(const char* valueText, const char* text) : ValueText(valueText), Text(text) {}
};

// An owned item of a list. ValueText is the value as text for every kind
// (the decimal number for kind 1).
struct MxOptionEntry {
    int32_t Value = 0;
    std::string ValueText;
    std::string Text;
};

// A small enumeration that maps MIB values to the texts a user sees and
// back. Kind 1 holds integer values, kind 2 string values, kind 3 value
// prefixes (only the beginning of a value is mapped). A value or text that
// is not in the list maps to itself.
class MxOptionList {
public:
    enum : uint32_t { IntegerValues = 1, StringValues = 2, PrefixValues = 3 };

    MxOptionList(const MxOptionItem* items, uint32_t kind, uint8_t caseSensitive);

    // A list that takes its items from `source` when they are first asked
    // for: the program holds hundreds of lists, of which a session uses few.
    using ItemSource = std::function<std::vector<MxOptionItem>()>;
    MxOptionList(ItemSource source, uint32_t kind, uint8_t caseSensitive);

    void AddItems(const MxOptionItem* items);
    void Clear();
    static int CountItems(const MxOptionItem* items);

    int GetCount() const { return static_cast<int>(Entries().size()); }
    // The item at index 0 to GetCount() - 1; any other index raises the
    // common "out of range" error.
    const MxOptionEntry& GetItem(int index) const;

    int IndexOfText(std::string_view text) const;
    int IndexOfValue(std::string_view value) const;
    std::string ValueToText(std::string_view value) const;
    std::string TextToValue(std::string_view text) const;

    // The item a control showing the list's texts selects for a text: by
    // text, else by value; -1 for none.
    int SelectionIndex(std::string_view text) const;

    // Fill and select combo boxes and radio groups (any control with
    // Items()->Clear(), Items()->Add(text) and SetItemIndex(index)) whose
    // items are the list's texts in list order.
    template <class Control> void FillComboBox(Control* combo) const { FillItems(combo); }
    template <class Control> void FillRadioGroup(Control* group) const { FillItems(group); }
    template <class Control> void SelectComboBox(Control* combo, std::string_view text) const {
        combo->SetItemIndex(SelectionIndex(text));
    }
    template <class Control> void SelectRadioGroup(Control* group, std::string_view text) const {
        group->SetItemIndex(SelectionIndex(text));
    }

    uint32_t Kind;
    uint8_t CaseSensitive;

private:
    template <class Control> void FillItems(Control* control) const {
        control->Items()->Clear();
        for (const MxOptionEntry& item : Entries())
            control->Items()->Add(item.Text);
    }

    bool SameText(std::string_view a, std::string_view b) const;
    bool StartsWith(std::string_view text, std::string_view prefix) const;
    int IndexOfPrefix(std::string_view text, std::string MxOptionEntry::*field) const;
    // The items, taken from the source first if it has not been read yet.
    const std::vector<MxOptionEntry>& Entries() const;
    void AppendItems(const MxOptionItem* items) const;

    mutable ItemSource Source;
    mutable std::vector<MxOptionEntry> Items;
};
