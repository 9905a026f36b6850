#pragma once
// The items of a choice as a set of bits, bit n for item n.
#include <cstdint>
#include <initializer_list>

constexpr uint32_t Items(std::initializer_list<int> indexes) {
    uint32_t bits = 0;
    for (int index : indexes)
        bits |= 1u << index;
    return bits;
}
