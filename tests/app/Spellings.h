#pragma once
// Values a window's checks single out (the broadcast address, the
// switch's own, 0 and the reserved VLAN), each with another spelling of
// the same value: leading zeros, as checks take an address typed
// ("255.255.255.0255", "010.090.090.002") or a number ("00"). A check that refuses one refuses the other.

#include <string>
#include <utility>
#include <vector>

namespace apptest {

// A value and another spelling of it.
struct Spelling {
    std::string plain;
    std::string other;
};

// The addresses singled out, with the switch's own: the null address has
// no other spelling that address checks take.
std::vector<Spelling> AddressSpellings(const std::string& switchAddress);
// The numbers singled out.
std::vector<Spelling> NumberSpellings();

} // namespace apptest
