// The names that the Dot3 OAM tables show for their capability bits.
#include <gtest/gtest.h>

#include <string>

#include "pages/oam/NewRequest2EditsForOAM.h"

namespace oam_capability_names_test {

namespace {

struct NamesCase {
    const char* hex;
    const char* names;
};

const NamesCase Cases[] = {
    // bit 0 is the most significant bit of the first octet
    {"F0", "Unidirection, Remote Loopback, Link Monitoring, Variable Request"},
    {"80", "Unidirection"},
    {"50", "Remote Loopback, Variable Request"},
    {"a0", "Unidirection, Link Monitoring"},
    // each bit once, whatever the other bits and octets hold
    {"FF", "Unidirection, Remote Loopback, Link Monitoring, Variable Request"},
    {"0F", ""},
    {"30FF", "Link Monitoring, Variable Request"},
    {"00", ""},
    {"", ""},
    // a value that is not hex text (an empty octet string) names nothing
    {"(NULL)", ""},
};

TEST(OamCapabilityNames, NamesEachSetBitOnceInBitOrder) {
    for (const NamesCase& c : Cases)
        EXPECT_EQ(OamCapabilityNames(c.hex), c.names) << c.hex;
}

} // namespace

} // namespace oam_capability_names_test
