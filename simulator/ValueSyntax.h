#pragma once
// What a set may write into an object beyond its type, as its MIB
// constrains it: the sizes of an octet string (masks, addresses and port
// lists of fixed length, names of limited length) and the values of a
// number (a range, or the named values of an enumeration).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "simulator/ErrorStatus.h"
#include "simulator/SimValue.h"

namespace kswsim {

// A closed range of values or sizes.
struct Bounds {
    int64_t low = 0;
    int64_t high = 0;
    bool contains(int64_t n) const { return n >= low && n <= high; }
    bool operator==(const Bounds&) const = default;
};

// "N" or "N-M" (either may be negative: "-5--1"); several joined by ",".
// Nothing when an item is no such range or a range runs backwards.
std::optional<std::vector<Bounds>> parseBoundsList(std::string_view text);

struct ValueSyntax {
    std::vector<Bounds> sizes;  // octet strings; empty: any size
    std::vector<Bounds> values; // numbers; empty: any value

    // The error a real agent answers a set of the value with: wrongLength
    // for a size outside `sizes` (or an IpAddress of other than four
    // octets), wrongValue for a number outside `values`, noError otherwise.
    ErrorStatus refusal(const SimValue& value) const;
    bool operator==(const ValueSyntax&) const = default;
};

// Whether the type holds octets (sizes apply) or a number (values apply).
bool holdsOctets(SmiType type);
bool holdsNumber(SmiType type);

} // namespace kswsim
