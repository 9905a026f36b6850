// The other spellings the scenarios type for values that checks single out:
// the same value, spelt with leading zeros, never the same text.
#include <gtest/gtest.h>

#include "Spellings.h"

namespace spellings_test {

namespace {

TEST(SpellingsTest, AddressesTakeLeadingZerosAsChecksTakeThemTyped) {
    const std::vector<apptest::Spelling> spellings = apptest::AddressSpellings("10.0.90.2");
    ASSERT_EQ(spellings.size(), 2u);
    const std::pair<const char*, const char*> expected[] = {{"255.255.255.255", "255.255.255.0255"},
                                                            {"10.0.90.2", "010.0.090.002"}};
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        EXPECT_EQ(spellings[i].plain, expected[i].first);
        EXPECT_EQ(spellings[i].other, expected[i].second);
    }
}

TEST(SpellingsTest, ASwitchNamedByNoAddressHasNoSpelling) {
    EXPECT_EQ(apptest::AddressSpellings("switch.example").size(), 1u);
    EXPECT_EQ(apptest::AddressSpellings("0.0.0.0").size(), 1u) << "a zero is spelt \"0\" alone";
}

TEST(SpellingsTest, NumbersTakeALeadingZero) {
    for (const apptest::Spelling& spelling : apptest::NumberSpellings()) {
        EXPECT_NE(spelling.plain, spelling.other);
        EXPECT_EQ(std::stoll(spelling.plain), std::stoll(spelling.other));
    }
}

} // namespace

} // namespace spellings_test
