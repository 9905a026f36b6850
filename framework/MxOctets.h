#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Octet forms of value texts.

// The octets of a hexadecimal text: blanks are dropped, with an odd digit
// count the first digit is an octet of its own ("FFF" is 0F FF), and a
// character that is no hexadecimal digit reads as 0.
std::vector<uint8_t> HexToOctets(std::string_view text);

// The octets a hexadecimal text names without reading anything into it:
// blanks stand between octets (never between the two digits of one) and
// every other character is a hexadecimal digit. An
// odd count gives the first digit an octet of its own where `oddFirst`
// allows it (an octet string), and names nothing otherwise (an address of
// whole octets). Nothing for any other text.
std::optional<std::vector<uint8_t>> ExactHexOctets(std::string_view text, bool oddFirst);

// Two upper-case hexadecimal digits per octet, without separators.
std::string OctetsToHex(const uint8_t* octets, std::size_t count);
inline std::string OctetsToHex(const std::vector<uint8_t>& octets) { return OctetsToHex(octets.data(), octets.size()); }

// The four octets of a dotted quad as IsDottedQuadText takes it; nothing
// for any other text.
std::optional<std::array<uint8_t, 4>> ParseDottedQuad(std::string_view text);

// "a.b.c.d" of four octets.
std::string DottedQuad(const uint8_t* octets);

// The text of an InetAddress value or key: four octets as a dotted quad (an
// IPv4 address), any other number of octets in hexadecimal (an IPv6 address,
// one with its zone, or whatever a switch holds there, none at all
// included), so that every value reads back as the octets it came from.
std::string InetAddressText(const uint8_t* octets, std::size_t count);
inline std::string InetAddressText(const std::vector<uint8_t>& octets) {
    return InetAddressText(octets.data(), octets.size());
}

// The octets of such a text: a dotted quad's four, or whole octets in
// hexadecimal (ExactHexOctets), of any number; nothing for any other text.
std::optional<std::vector<uint8_t>> InetAddressOctets(std::string_view text);

// The eight octets of a double, least significant first, and back (missing
// octets of a shorter input read as 0).
std::array<uint8_t, 8> DoubleToOctets(double value);
double OctetsToDouble(const uint8_t* octets, std::size_t count);
