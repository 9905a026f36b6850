#pragma once
// Hashing and matching of designer names (ASCII letters, digits and a few
// signs) without regard to the case of A to Z. Inline: the menu and the
// front panels look up some 5,000 names at start-up.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace case_insensitive_names {

inline unsigned char FoldedByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

} // namespace case_insensitive_names

// A table of names finds each of them once, where an ordered map would
// compare it with a dozen others.
struct CaseInsensitiveHash {
    size_t operator()(std::string_view name) const {
        // FNV-1a over the folded bytes.
        size_t hash = 14695981039346656037ULL;
        for (char c : name)
            hash = (hash ^ case_insensitive_names::FoldedByte(c)) * 1099511628211ULL;
        return hash;
    }
};

struct CaseInsensitiveEqual {
    bool operator()(std::string_view a, std::string_view b) const {
        // Names are mostly asked for as they were written.
        return a == b || (a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                              return case_insensitive_names::FoldedByte(x) == case_insensitive_names::FoldedByte(y);
                          }));
    }
};
