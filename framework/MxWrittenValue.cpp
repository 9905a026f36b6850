#include "framework/MxWrittenValue.h"

#include "framework/MxPortList.h"
#include "framework/MxSNMPVarList.h"

namespace {

// A bits value's hex text without the zero octets at its end: they set no
// bit, so a value shorter by them (an agent's, sent as far as its last bit)
// names the same bits.
std::string BitsWithoutTrailingZeroOctets(std::string hex) {
    while (hex.size() >= 2 && hex.size() % 2 == 0 && hex.ends_with("00"))
        hex.resize(hex.size() - 2);
    return hex;
}

} // namespace

bool SameWrittenValue(const MxSNMPVarDef& var, const std::string& value, const std::string& other) {
    if (value == other)
        return true;
    if (value == NotDone || other == NotDone)
        return false;
    if (var.Syntax == SYN_BITLIST)
        return BitListToRanges(value, false) == BitListToRanges(other, false);
    if (var.Syntax == SYN_BITSTR)
        return BitsWithoutTrailingZeroOctets(value) == BitsWithoutTrailingZeroOctets(other);
    return false;
}
