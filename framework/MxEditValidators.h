#pragma once
#include <functional>

class TEdit;

// A check of an edit's text: true when the text is acceptable. Some checks
// show their own message on failure, the others stay silent and leave the
// message to their caller (see each check).
using MxEditCheck = std::function<bool(TEdit* edit)>;

// The message IsValidIPAddressEdit shows.
extern const char InvalidIPMessage[];

// An IPv4 address as IsDottedQuadText takes it; shows "Please input a valid
// IP." on failure.
bool IsValidIPAddressEdit(TEdit* edit);
// An IPv4 multicast address (first part 224 to 239); silent.
bool IsValidMulticastIPEdit(TEdit* edit);
// An IPv6 address as exactly 32 hexadecimal digits; silent.
bool IsValidIPv6AddressEdit(TEdit* edit);
// An IPv6 multicast address: 32 hexadecimal digits starting with FF; silent.
bool IsValidMulticastIPv6Edit(TEdit* edit);
// A MAC address as IsMacText takes it; silent.
bool IsValidMacAddressEdit(TEdit* edit);
// A group MAC address other than the broadcast address, on a text that
// passed IsValidMacAddressEdit; silent.
bool IsValidMulticastMacEdit(TEdit* edit);
// An individual MAC address other than all zeros, on a text that passed
// IsValidMacAddressEdit; silent.
bool IsValidUnicastMacEdit(TEdit* edit);
// A contiguous IPv4 network mask other than 0.0.0.0; silent.
bool IsValidNetMaskEdit(TEdit* edit);
// Up to 4 hexadecimal digits, rewritten as exactly 4 upper-case digits; silent.
bool NormalizeHex4Edit(TEdit* edit);
// 0, or 60 to 1000000; shows its message on failure.
bool IsZeroOr60To1000000Edit(TEdit* edit);
// 0, or 64 to 10240000; shows its message on failure.
bool IsZeroOr64To10240000Edit(TEdit* edit);
