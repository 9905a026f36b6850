#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The typed address texts that page controls accept, checked the same way
// everywhere. None shows a message; the edit checks add their own.

// A dotted IPv4 address of at most 16 characters: four parts of decimal
// digits, each read as a number at most 255 however many digits it has
// ("192.168.1.000", "010.000.090.002" and "10.1.1.0013" pass). Gives the
// four parts.
std::optional<std::array<int, 4>> DottedQuadParts(std::string_view text);
bool IsDottedQuadText(std::string_view text);

// An IPv6 address as exactly 32 hexadecimal digits, either case.
bool IsIPv6HexText(std::string_view text);

// A MAC address as exactly 12 hexadecimal digits.
bool IsMacHexText(std::string_view text);

// A MAC address as 12 hexadecimal digits, or as six groups of exactly two
// separated by "-" or by "." (one kind in a text).
bool IsMacText(std::string_view text);

// The six octets of a text that IsMacText takes, separators dropped.
std::optional<std::array<uint8_t, 6>> MacTextOctets(std::string_view text);

// The octets of a MAC value text: a MAC text's six, or those of whole
// octets in hexadecimal digits (ExactHexOctets), as an agent may hold a
// value of another length; nothing for any other text.
std::optional<std::vector<uint8_t>> MacValueOctets(std::string_view text);
