#pragma once
#include <cstdint>
#include <string_view>

// base multiplied exponent times, starting from 1, in 32-bit arithmetic
// (wrapping on overflow).
int32_t IntPower(int32_t base, int32_t exponent);

// From the 1-based position start, the position of the last character of
// the run of characters that belong to the set; 0 when the character at
// start is not in the set or start lies beyond the text.
int SpanOfChars(std::string_view text, int start, std::string_view set);
