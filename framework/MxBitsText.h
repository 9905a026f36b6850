#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// BITS values shown as words. Bit n of a value is bit 7 - n % 8 of octet
// n / 8: bit 0 is the most significant bit of the first octet, whatever
// the value's length. names[n] names bit n (null or empty for a bit
// without a name).

// One blank, then the names of the set bits from bit 0 on, joined by ","
// without blanks; a blank alone when no named bit is set. The value is the
// framework's hex text (two digits per octet; "(NULL)" or any text that
// does not begin with a digit pair holds no octet).
std::string BitsToNames(std::string_view hexText, std::span<const char* const> names);

// The hex text of a value of the given octet count (at least enough for
// every named bit found) whose bits are those named in the text; the names
// are found between "," and blanks, unknown words are ignored.
std::string NamesToBits(std::string_view namesText, std::span<const char* const> names, std::size_t octets);
