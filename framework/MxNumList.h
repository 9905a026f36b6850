#pragma once
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

// A list of numbers parsed from delimited text ("1,3,10" with the delimiter
// ','). Digits accumulate into the current number (wrapping in its type,
// never overflowing), a '.' that is not the delimiter starts a fractional
// part that is dropped, the delimiter moves to the next number.
template <class Number> class MxNumList {
public:
    void Parse(std::string_view text) {
        Items.assign(static_cast<std::size_t>(CountItems(text)), Number(0));
        if (Items.empty())
            return;
        std::size_t current = 0;
        bool fraction = false;
        for (char c : text) {
            if (c == Delimiter) {
                ++current;
                fraction = false;
            } else if (c == '.') {
                fraction = true;
            } else if (!fraction) {
                using Wide = std::make_unsigned_t<Number>;
                Wide accumulated = static_cast<Wide>(Items[current]);
                accumulated = static_cast<Wide>(accumulated * 10u + static_cast<Wide>(c - '0'));
                Items[current] = static_cast<Number>(accumulated);
            }
        }
    }

    int IndexOf(Number number) const {
        for (std::size_t i = 0; i < Items.size(); ++i)
            if (Items[i] == number)
                return static_cast<int>(i);
        return -1;
    }

    // 0 for an empty text, else 1 + the number of delimiters in it.
    int CountItems(std::string_view text) const {
        if (text.empty())
            return 0;
        int count = 1;
        for (char c : text)
            if (c == Delimiter)
                ++count;
        return count;
    }

    int GetCount() const { return static_cast<int>(Items.size()); }
    Number operator[](int index) const { return Items.at(static_cast<std::size_t>(index)); }

    std::vector<Number> Items;
    char Delimiter = '.';
};
