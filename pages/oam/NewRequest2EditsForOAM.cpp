#include "pages/oam/NewRequest2EditsForOAM.h"

#include "framework/MxBitsText.h"

namespace new_request2_edits_for_oam {
namespace {

// The capability bits by number: bit 0 is the most significant bit of the
// first octet.
constexpr const char* CapabilityBits[] = {
    "Unidirection",
    "Remote Loopback",
    "Link Monitoring",
    "Variable Request",
};

} // namespace
} // namespace new_request2_edits_for_oam

std::string OamCapabilityNames(const std::string& hex) {
    // The codec gives a blank and the names joined by ","; the tables show
    // them joined by ", ".
    const std::string joined = BitsToNames(hex, new_request2_edits_for_oam::CapabilityBits).substr(1);
    std::string names;
    for (char c : joined)
        names += c == ',' ? std::string(", ") : std::string(1, c);
    return names;
}

void NewRequest2EditsForOAM::ListTexts(MxSNMPVarList& row) const {
    std::string& value = *row.GetVar(CapabilityIndex)->Value;
    value = OamCapabilityNames(value);
}

void NewRequest2EditsForOAM::OnRow() {
    if (!ListView)
        return;
    ListTexts(Request.VarList);
    AddListRow();
}
