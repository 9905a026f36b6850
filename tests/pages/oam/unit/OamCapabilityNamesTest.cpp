// The names that the Dot3 OAM tables show for their capability bits.
#include <gtest/gtest.h>

#include <string>

#include "pages/oam/NewRequest2EditsForOAM.h"

namespace {

struct NamesCase {
    const char* hex;
    const char* names;
};

const NamesCase Cases[] = {
    {"0F", "Variable Request, Link Monitoring, Remote Loopback, Unidirection"},
    {"05", "Link Monitoring, Unidirection"},
    {"00", ""},
    {"", ""},
    // every digit on its own, the first one first
    {"F0", "Variable Request, Link Monitoring, Remote Loopback, Unidirection"},
    {"81", "Variable Request, Unidirection"},
    {"FF", "Variable Request, Link Monitoring, Remote Loopback, Unidirection, "
           "Variable Request, Link Monitoring, Remote Loopback, Unidirection"},
    {"0a", "Variable Request, Remote Loopback"},
    // a value that is not hex text (an empty octet string) names nothing
    {"(NULL)", ""},
};

TEST(OamCapabilityNames, NamesTheBitsOfEachDigit) {
    for (const NamesCase& c : Cases)
        EXPECT_EQ(OamCapabilityNames(c.hex), c.names) << c.hex;
}

} // namespace
