#pragma once
// The binder of the Dot3 OAM tables whose capability column is shown as the
// names of its bits instead of hex digits.

#include <cstdint>
#include <string>

#include "framework/MxSNMPRequest2Edits.h"

class NewRequest2EditsForOAM : public MxSNMPRequest2Edits {
public:
    explicit NewRequest2EditsForOAM(TForm* owner) : MxSNMPRequest2Edits(owner) {}

    // The variable of the list whose value text holds the capability bits.
    int32_t CapabilityIndex = 0;

    // Each row read goes into the list view with its capability column
    // named; without a list view a row changes nothing.
    void OnRow() override;
    // The capability column's value text replaced by its names.
    void ListTexts(MxSNMPVarList& row) const override;
};

// The names of the capability bits set in a BITS value given as hex text,
// from bit 0 (the most significant bit of the first octet) on, joined by
// ", ": "Unidirection" (0), "Remote Loopback" (1), "Link Monitoring" (2),
// "Variable Request" (3). Text that holds no octet (as "(NULL)") names
// nothing.
std::string OamCapabilityNames(const std::string& hex);

// The binder of a generic page whose column at the position shows the
// capabilities.
template <int32_t CapabilityColumn> MxSNMPRequest2Edits* CapabilityBinder(TForm* page) {
    auto* binder = new NewRequest2EditsForOAM(page);
    binder->CapabilityIndex = CapabilityColumn;
    return binder;
}
