// The octet and colour map each model gives its LEDs, checked by the colours
// that typical octets light them in.
#include <gtest/gtest.h>

#include "catalogue/Catalogue.h"
#include "panels/PanelRules.h"

namespace led_colours_test {

using namespace panels;
namespace colour = catalogue::LedColor;

namespace {

struct Lit {
    int32_t Colour;
    bool Blinks;
};

std::optional<LedBinding> bindingOf(const std::vector<LedBinding>& all, const std::string& panel) {
    for (const auto& b : all)
        if (b.Panel == panel)
            return b;
    return std::nullopt;
}

// Every shape a window of that model carries after its set-up pass.
std::vector<LedBinding> shapesOf(const ModelLayout& m, const PanelMode& mode, const LedOctets& octets) {
    std::vector<LedBinding> all;
    for (const auto& p : PortPicturePass(m, octets, mode).Placeholders)
        if (p.Led)
            all.push_back(*p.Led);
    for (const auto& b : SetupLedBindings(m, mode))
        if (!bindingOf(all, b.Panel))
            all.push_back(b);
    return all;
}

Lit lit(const LedBinding& b, const LedOctets& octets) {
    const MxSNMPLedColorMapList& map = *catalogue::Enums().LedMaps.Map(b.Map);
    const auto octet = octets.At(b.Octet);
    if (!octet)
        return {map.AbsentColor, false};
    return {map.GetColor(static_cast<uint8_t>(*octet & map.CodeMask)), (*octet & map.BlinkMask) != 0};
}

} // namespace

TEST(LedColours, TypicalOctetsPerModel) {
    struct Case {
        const char* Panel;
        int Octet; // -1: the panel's port octet
        uint8_t Value;
        bool Stacking;
        bool PoEMode;
        int32_t Colour;
        bool Blinks;
        int Ports = 0; // only on models with that many ports; 0: any
    };
    const Case cases[] = {
        {"PowerLedPanel", LedOctet::Power, 0x01, false, false, colour::Green, false},
        {"PowerLedPanel", LedOctet::Power, 0x05, false, false, colour::Black, false},
        {"RPSPanel", LedOctet::Rps, 0x04, false, false, colour::Green, false},
        {"ConsoleLedPanel", LedOctet::Console, 0x02, false, false, colour::Green, false},
        {"CDCardPanel", LedOctet::SdCard, 0x04, false, false, colour::Red, false},
        {"CDCardPanel", LedOctet::SdCard, 0x05, false, false, colour::Black, false},
        {"Mgmtpanel", LedOctet::Mgmt, 0x05, false, false, colour::Red, true},
        {"MgmtPanel", LedOctet::Mgmt, 0x01, false, false, colour::Green, true},
        {"LinkPanel", LedOctet::PoEMode, 0x02, false, false, colour::Green, false},
        {"PoePanel", LedOctet::PoEMode, 0x02, false, false, colour::Black, false},
        {"PoePanel", LedOctet::PoEMode, 0x03, false, true, colour::Green, false},
        {"PoEPanel", LedOctet::PoEMode, 0x05, false, true, colour::Red, false},
        {"Port1LedPanel", -1, 0x00, false, false, colour::Grey, false},
        {"Port1LedPanel", -1, 0x03, false, false, colour::Green, true},
        {"Port2LedPanel", -1, 0x01, false, false, colour::Orange, true},
        {"Port2LedPanel", -1, 0x02, false, true, colour::Green, true},
        {"Port3LedPanel", -1, 0x01, false, true, colour::Orange, true},
        {"Port25LedPanel", -1, 0x05, false, false, colour::Red, true, 28},
        {"Port49LedPanel", -1, 0x04, false, false, colour::Green, true, 52},
        {"Port27LedPanel", LedOctet::Stacking, 0x03, true, false, colour::Green, true, 28},
        {"Port28LedPanel", LedOctet::Stacking, 0x03, true, false, colour::Green, true, 28},
        {"Port27LedPanel", LedOctet::Stacking, 0x01, true, false, colour::Black, true, 28},
        {"Port28LedPanel", LedOctet::Stacking, 0x01, true, false, colour::Green, true, 28},
        {"Port51LedPanel", LedOctet::Stacking, 0x04, true, false, colour::Blue, true, 52},
        {"Port52LedPanel", LedOctet::Stacking, 0x05, true, false, colour::Red, true, 52},
        {"Port21TLedPanel", -1, 0x03, false, false, colour::Green, true, 28},
        {"Port22LedPanel", -1, 0x23, false, false, colour::Green, true, 28},
    };
    int checked = 0;
    for (const auto& m : ModelLayouts()) {
        for (const auto& c : cases) {
            const PanelMode mode{c.Stacking, c.PoEMode};
            if ((c.PoEMode && !m.HasPoE) || (c.Ports && c.Ports != m.PortCount))
                continue;
            std::vector<uint8_t> bytes(static_cast<size_t>(LedOctetCount(m)), 0);
            int octet = c.Octet;
            if (octet < 0) {
                const std::string digits = std::string(c.Panel).substr(4);
                octet = LedOctet::Port(std::stoi(digits));
            }
            if (octet >= static_cast<int>(bytes.size()))
                continue;
            bytes[static_cast<size_t>(octet)] = c.Value;
            const LedOctets octets(bytes);
            const auto b = bindingOf(shapesOf(m, mode, octets), c.Panel);
            if (!b)
                continue;
            SCOPED_TRACE(m.ModelText + " " + c.Panel + " value " + std::to_string(c.Value));
            const Lit l = lit(*b, octets);
            EXPECT_EQ(l.Colour, c.Colour);
            EXPECT_EQ(l.Blinks, c.Blinks);
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

TEST(LedColours, ShortValueLightsPortsInTheAbsentColour) {
    const ModelLayout& m = *FindModelLayout("KSW-7430-28DE");
    const LedOctets octets(std::vector<uint8_t>{0x00, 0x01, 0x00, 0x02});
    const auto shapes = shapesOf(m, {}, octets);
    EXPECT_EQ(lit(*bindingOf(shapes, "PowerLedPanel"), octets).Colour, colour::Green);
    EXPECT_EQ(lit(*bindingOf(shapes, "ConsoleLedPanel"), octets).Colour, colour::Green);
    for (int n = 1; n <= 20; ++n) {
        const Lit l = lit(*bindingOf(shapes, "Port" + std::to_string(n) + "LedPanel"), octets);
        EXPECT_EQ(l.Colour, colour::Black);
        EXPECT_FALSE(l.Blinks);
    }
}

} // namespace led_colours_test
