#pragma once
#include <cstdint>
#include <string_view>

// Decimal numbers of value texts that are written to the agent. A text is
// read as far as it is a number, and an empty text gives 0; a text that
// does not start with a number, or a number that does not fit the target,
// raises "Bad SNMP syntax!" (-511) instead of writing 0 or wrapping into
// another value.

// Leading blanks, an optional sign and digits, within [low, high].
int64_t DecimalInRange(std::string_view text, int64_t low, int64_t high);

// An unsigned 64-bit number; a negative number or one beyond 2^64 - 1
// raises the error.
uint64_t DecimalCounter64(std::string_view text);
