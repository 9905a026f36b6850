#pragma once
#include <array>
#include <optional>
#include <string_view>

class TControl;

// Checks of address texts typed into page controls, over the shared
// address texts of the framework (MxAddressText.h); each shows its own
// message.

// The check function of MAC edits bound with a custom check: exactly twelve
// hexadecimal digits; otherwise "Please enter a valid MAC address!" and 0.
int CheckMacEditText(TControl* control);
// Twelve hexadecimal digits, or six groups of two separated by "-" or ".";
// otherwise a message and false (an empty text shows two messages).
bool CheckMacText(TControl* control);
// A dotted IPv4 address; otherwise "Please input a valid IP." and false.
bool CheckIpText(TControl* control);
// A contiguous network mask other than 0.0.0.0 (IsValidNetMaskEdit);
// otherwise "Please enter a valid Mask address" and false.
bool CheckMaskText(TControl* control);
// A dotted IPv4 address as the Layer 3 and binding windows take it typed:
// four groups of digits, each 1 to 255 or a lone "0"; the first three of at
// most three digits, the last with any number of leading zeros. Silent.
bool IsDottedQuadAsTyped(std::string_view text);
// The four numbers of a text that IsDottedQuadAsTyped takes, so that its
// spellings of one address compare as that address ("255.255.255.0255" is
// 255.255.255.255); nothing for any other text.
std::optional<std::array<int, 4>> DottedQuadAsTypedParts(std::string_view text);
// IsDottedQuadAsTyped; otherwise "Please input a valid IP" and false.
bool IsValidDottedQuad(TControl* control);
// A dotted IPv4 address as the device writes it: four parts of 0 to 255
// without leading zeros and nothing after them; otherwise "Please input a
// valid IP" and false.
bool IsValidStrictDottedQuad(TControl* control);
// Exactly 32 hexadecimal digits; otherwise "Invalid Ipv6 Address value" and
// false.
bool IsValidIPv6Text(TControl* control);
// Exactly 12 hexadecimal digits; otherwise "Invalid MAC address" and false.
bool IsValidMacText(TControl* control);
