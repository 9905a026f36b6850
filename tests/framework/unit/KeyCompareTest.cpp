// Typed keys compared with listed ones by value, not by spelling.
#include <gtest/gtest.h>

#include "framework/KeyCompare.h"

namespace key_compare_test {

struct KeyCase {
    const char* typed;
    const char* listed;
    bool same;
};

TEST(KeyCompare, KeysAgreeByValueWhateverTheSpelling) {
    const KeyCase cases[] = {
        {"01", "1", true},
        {"0010", "10", true},
        {"+5", "5", true},
        {"2", "12", false},
        {"010.090.090.002", "10.90.90.2", true},
        {"10.1.1.0013", "10.1.1.13", true},
        {"0010.90.90.2", "10.90.90.2", true},
        {"10.90.90.2", "10.90.90.20", false},
        {"10.90.90", "10.90.90.0", false},
        {"256.1.1.1", "0.1.1.1", false},
        {"FE80:0000:0000:0000:0200:00FF:FE00:0001", "fe80::200:ff:fe00:1", true},
        {"FE800000000000000200A0FFFE000001", "fe800000000000000200a0fffe000001", true},
        {"fe80::1", "fe80::2", false},
        {"00-1b-7a-43-01-20", "001B7A430120", true},
        {"00.1B.7A.43.01.20", "00-1B-7A-43-01-21", false},
        {"Office", "office", false},
        {"Office", "Office", true},
        {"", "0", false},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(SameKeyValue(c.typed, c.listed), c.same) << c.typed << " / " << c.listed;
        EXPECT_EQ(SameKeyValue(c.listed, c.typed), c.same) << c.listed << " / " << c.typed;
    }
}

} // namespace key_compare_test
