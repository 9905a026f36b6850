#include "Spellings.h"

#include <cstdio>

namespace apptest {

namespace {

// Each group of the dotted address but a zero with leading zeros to three
// digits, as address checks take it typed (a zero is "0" alone); where no
// group changes so, the last that is no zero gets one zero more, which
// checks take in the last group. None for an address of zeros only.
std::string ZeroLed(const std::string& address) {
    unsigned groups[4];
    char extra;
    if (std::sscanf(address.c_str(), "%u.%u.%u.%u%c", &groups[0], &groups[1], &groups[2], &groups[3], &extra) != 4)
        return "";
    std::string spelt;
    for (unsigned group : groups) {
        char text[8];
        std::snprintf(text, sizeof text, group == 0 ? "%u" : "%03u", group);
        spelt += (spelt.empty() ? "" : ".") + std::string(text);
    }
    if (spelt == address && groups[3] != 0)
        spelt.insert(spelt.rfind('.') + 1, "0");
    return spelt == address ? "" : spelt;
}

} // namespace

std::vector<Spelling> AddressSpellings(const std::string& switchAddress) {
    std::vector<Spelling> spellings;
    for (const std::string& plain : {std::string("255.255.255.255"), switchAddress})
        if (const std::string other = ZeroLed(plain); !other.empty())
            spellings.push_back({plain, other});
    return spellings;
}

std::vector<Spelling> NumberSpellings() { return {{"0", "00"}, {"4095", "04095"}}; }

} // namespace apptest
