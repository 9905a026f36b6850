#include <gtest/gtest.h>

#include "panels/LedOctets.h"
#include "panels/PanelLayout.h"

namespace led_octets_test {

using namespace panels;

TEST(LedOctets, HexTextIsCheckedBeforeUse) {
    struct Case {
        const char* Text;
        bool Valid;
        std::vector<uint8_t> Octets;
    };
    const Case cases[] = {
        {"", true, {}},
        {"00FF0a", true, {0x00, 0xFF, 0x0A}},
        {"01 02:03", true, {1, 2, 3}},
        {"0", false, {}},
        {"012", false, {}},
        {"0G", false, {}},
        {"0 1", false, {}},
        {"(NOTDONE)", false, {}},
        {"01\n", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto parsed = LedOctets::FromHex(c.Text);
        ASSERT_EQ(parsed.has_value(), c.Valid);
        if (parsed) {
            EXPECT_EQ(parsed->Bytes(), c.Octets);
        }
    }
}

TEST(LedOctets, ReadingPastTheEndGivesNothing) {
    const LedOctets o({0x01, 0x02});
    EXPECT_EQ(o.At(0), 0x01);
    EXPECT_EQ(o.At(1), 0x02);
    EXPECT_FALSE(o.At(2).has_value());
    EXPECT_FALSE(o.At(-1).has_value());
    EXPECT_EQ(o.ToHex(), "0102");
}

TEST(LedOctets, SamplesCoverEveryLedOfTheirModel) {
    for (const auto& m : ModelLayouts()) {
        SCOPED_TRACE(m.ModelText);
        const LedOctets link = SampleLedOctets(m, 0, false, false);
        EXPECT_EQ(static_cast<int>(link.Size()), LedOctetCount(m));
        EXPECT_EQ(link.At(LedOctet::Power), 0x01);
        EXPECT_EQ(LedOctets::FromHex(link.ToHex())->Bytes(), link.Bytes());
        EXPECT_NE(SampleLedOctets(m, 1, false, false).Bytes(), link.Bytes());
        EXPECT_EQ(SampleLedOctets(m, 0, true, false).At(LedOctet::Stacking), 0x03);
        if (m.HasPoE) {
            const LedOctets poe = SampleLedOctets(m, 0, false, true);
            for (int n = 1; n <= m.FirstUplink() - 1; ++n)
                EXPECT_LE(*poe.At(LedOctet::Port(n)), 2) << n;
        }
    }
}

} // namespace led_octets_test
