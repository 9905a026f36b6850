#include "pages/oam/NewRequest2EditsForOAM.h"

#include <cctype>

namespace {

struct CapabilityBit {
    int bit;
    const char* name;
};

constexpr CapabilityBit CapabilityBits[] = {
    {8, "Variable Request"},
    {4, "Link Monitoring"},
    {2, "Remote Loopback"},
    {1, "Unidirection"},
};

} // namespace

std::string OamCapabilityNames(const std::string& hex) {
    std::string names;
    for (char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            continue;
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        for (const CapabilityBit& bit : CapabilityBits) {
            if (digit & bit.bit) {
                names += bit.name;
                names += ", ";
            }
        }
    }
    if (!names.empty())
        names.resize(names.size() - 2);
    return names;
}

void NewRequest2EditsForOAM::CapabilitiesToText() {
    std::string& value = *Request.VarList.GetVar(CapabilityIndex)->Value;
    value = OamCapabilityNames(value);
}

void NewRequest2EditsForOAM::OnRow() {
    if (!ListView)
        return;
    CapabilitiesToText();
    AddListRow();
}
