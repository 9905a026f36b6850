#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Port lists: an octet string in which bit n (bit 7 - n mod 8 of byte
// n div 8, the most significant bit of the first byte being bit 0) stands
// for port n + 1. Users see them as a PortListText such as "1-4,7".

// The PortListText of the bitmap given as hex text ("0" when no bit is
// set); with appendHex followed by "[", the hex text as given and "]".
std::string BitListToRanges(std::string_view hex, bool appendHex);

// Reads a PortListText ("all", "0", empty, or ','-separated port numbers
// and ranges) into a bitmap as long as the template hex text. On success
// the result receives the lower-case hex text and true is returned; a port
// outside the bitmap, an empty range bound or a descending range returns
// false and leaves the result untouched.
bool RangesToBitList(std::string_view ranges, std::string_view templateHex, std::string& result);

// The octets of the switch's port lists: twelve units of 64 ports.
inline constexpr std::size_t SwitchPortListOctets = 96;

// RangesToBitList, but a port beyond the template yet within the switch's
// port lists lengthens the bitmap with zero octets up to that port's octet:
// an agent leaves out a list's trailing zero octets, and a port of the
// switch typed beyond what it sent is no port outside the list. Nothing
// held is lost; the bitmap is never shorter than the template.
bool RangesToSwitchBitList(std::string_view ranges, std::string_view templateHex, std::string& result);

// The hex value of a list-view cell such as "1-4,7[F2000000]".
std::string ExtractBracketedHex(std::string_view cell);
