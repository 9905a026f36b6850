#pragma once
#include <array>
#include <string>

// Conversions of a VLAN-list bitmap column: 64 octets for 512 VLANs, the
// most significant bit of octet 0 the first VLAN of the column. Its list
// text is "1-3,6" ("0" for none), its hex text 128 upper-case digits.

constexpr int VlanColumnBits = 512;

// The VLAN flags of the last ParseVlanList: entry k stands for bit k.
extern std::array<int, VlanColumnBits> VlanFlags;

// The byte of eight flags, the first the most significant bit.
unsigned char BitsToByte(const int* flags);

// Parses a list text into VlanFlags; number n marks entry (n - 1) mod 512,
// numbers below 1 mark nothing. False for a range that ends below its start
// or a part that is not a number (VlanFlags then holds the marks so far).
bool ParseVlanList(const std::string& text);

// Replaces a list text by its hex text; false (text unchanged) when the
// list does not parse.
bool VlanListToHex(std::string& text);

// The list text of a hex text for column c (VLANs 512 x c + 1 on); with
// withHex, "[" hex "]" is appended.
std::string HexToVlanList(const std::string& hex, int column, bool withHex);

// Why a list text cannot go into column c (VLANs 512 x c + 1 to 512 x c +
// 512, 4094 at most): a part that is not a number or range, a range from
// high to low, or a VLAN outside the column; the number 0 ("0", "00") and an
// empty text stand for no VLAN. Empty when the text fits the column.
std::string ColumnVlanListProblem(const std::string& text, int column);
