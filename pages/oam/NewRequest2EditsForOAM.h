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
    // Replaces the capability column's value text by its names.
    void CapabilitiesToText();
};

// The names of the capability bits of a value text of hex digits, each digit
// on its own from the first: "Variable Request" (8), "Link Monitoring" (4),
// "Remote Loopback" (2), "Unidirection" (1), joined by ", ". A character that
// is not a hex digit (as in "(NULL)") names nothing.
std::string OamCapabilityNames(const std::string& hex);

// The binder of a generic page whose column at the position shows the
// capabilities.
template <int32_t CapabilityColumn> MxSNMPRequest2Edits* CapabilityBinder(TForm* page) {
    auto* binder = new NewRequest2EditsForOAM(page);
    binder->CapabilityIndex = CapabilityColumn;
    return binder;
}
