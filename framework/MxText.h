#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text helpers shared by the framework's conversions.

// The value text of a variable that holds no value.
inline constexpr const char* NullValueText = "(NULL)";

// The text without leading and trailing blanks and control characters.
std::string TrimText(std::string_view text);

// ASCII upper case.
std::string UpperText(std::string_view text);

// Equal texts, ASCII letters compared without regard to case.
bool SameTextNoCase(std::string_view a, std::string_view b);

// A whole text read as a decimal integer (optional sign, digits and nothing
// else); nothing for any other text or a value out of range. The one
// reading of typed numbers: every whole-text check and conversion uses it.
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<int32_t> ParseInt32(std::string_view text);

// The value of the leading hexadecimal digits of a text (either case) up to
// the first other character, 0 when it does not begin with one; digits
// beyond eight wrap the value as 32 bits.
int HexTextToInt(std::string_view text);

// The number at the start of the text the way C's atol reads it: leading
// blanks, an optional sign, digits up to the first other character; no
// digits give 0. The digits are accumulated modulo 2^64, never overflowing.
int64_t LeadingInteger(std::string_view text);

// A double printed in general format with up to 15 significant digits.
std::string FormatGeneral(double value);

// The decimal floating-point number at the start of the text (leading
// blanks skipped, reading stops at the first character that cannot continue
// the number); no number gives 0.
double LeadingDouble(std::string_view text);

// The value 0-15 of a hexadecimal digit, or -1.
int HexDigitValue(char c);
