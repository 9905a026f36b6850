#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "panels/PanelRules.h"

namespace panel_rules_test {

using namespace panels;

namespace {

// The components as a window would hold them after applying passes.
struct Components {
    std::map<std::string, bool> Visible;
    std::map<std::string, LedBinding> Shapes;

    void apply(const PicturePass& pass) {
        for (const auto& c : pass.Pictures)
            Visible[c.Name] = c.Visible;
        for (const auto& c : pass.Placeholders) {
            Visible[c.Panel] = c.Visible;
            if (c.Led && !Shapes.count(c.Panel))
                Shapes[c.Panel] = *c.Led;
        }
    }
    bool shown(const std::string& name) const {
        const auto it = Visible.find(name);
        return it != Visible.end() && it->second;
    }
    bool hidden(const std::string& name) const {
        const auto it = Visible.find(name);
        return it != Visible.end() && !it->second;
    }
};

const ModelLayout& model(const char* text) { return *FindModelLayout(text); }

// A full-length reading with every octet 0 but the ones given.
LedOctets reading(const ModelLayout& m, std::map<int, uint8_t> octets) {
    std::vector<uint8_t> bytes(static_cast<size_t>(LedOctetCount(m)), 0);
    for (const auto& [index, value] : octets)
        bytes.at(static_cast<size_t>(index)) = value;
    return LedOctets(bytes);
}

Components run(const ModelLayout& m, std::map<int, uint8_t> octets, PanelMode mode = {}) {
    Components c;
    c.apply(PortPicturePass(m, reading(m, std::move(octets)), mode));
    return c;
}

} // namespace

TEST(PanelRules, OrdinaryPortsAndUplinks) {
    struct Case {
        int Port;
        uint8_t Octet;
        bool Green;
        bool Orange;
    };
    const Case cases[] = {
        {1, 0x03, true, false},   {1, 0x01, false, true},  {1, 0x02, false, true},  {1, 0x00, false, false},
        {1, 0x0B, true, false},   {25, 0x03, false, true}, {25, 0x04, true, false}, {25, 0x07, false, true},
        {26, 0x00, false, false}, {28, 0x05, true, false},
    };
    for (const char* text : {"KSW-7430-28DE", "KSW-7430-52Z"}) {
        const ModelLayout& m = model(text);
        for (const auto& c : cases) {
            const int port = c.Port == 1 ? 1 : c.Port - 28 + m.PortCount;
            SCOPED_TRACE(std::string(text) + " port " + std::to_string(port) + " octet " + std::to_string(c.Octet));
            const Components after = run(m, {{LedOctet::Port(port), c.Octet}});
            EXPECT_EQ(after.shown(m.Port(port).GreenPicture), c.Green);
            EXPECT_EQ(after.shown(m.Port(port).OrangePicture), c.Orange);
        }
    }
}

TEST(PanelRules, StackingUplinksFollowTheStackingOctet) {
    for (const char* text : {"KSW-7430-28DE", "KSW-7430-52R"}) {
        SCOPED_TRACE(text);
        const ModelLayout& m = model(text);
        const int third = m.FirstUplink() + 2;
        const Components both = run(m, {{LedOctet::Stacking, 0x03}, {LedOctet::Port(third), 0x03}}, {true, false});
        EXPECT_TRUE(both.shown(m.Port(third).GreenPicture));
        EXPECT_TRUE(both.shown(m.Port(third + 1).GreenPicture));
        EXPECT_FALSE(both.shown(m.Port(third).OrangePicture));

        Components onlyFourth;
        onlyFourth.apply(PortPicturePass(m, reading(m, {{LedOctet::Stacking, 0x01}}), {true, false}));
        EXPECT_FALSE(onlyFourth.shown(m.Port(third).GreenPicture));
        EXPECT_TRUE(onlyFourth.shown(m.Port(third + 1).GreenPicture));
        // Never hidden again by a later pass.
        onlyFourth.apply(PortPicturePass(m, reading(m, {}), {true, false}));
        EXPECT_TRUE(onlyFourth.shown(m.Port(third + 1).GreenPicture));

        const auto bindings = SetupLedBindings(m, {true, false});
        const LedBinding firstStacking{m.Port(third).LedPanel, LedOctet::Stacking, 7, 1, 10};
        const LedBinding secondStacking{m.Port(third + 1).LedPanel, LedOctet::Stacking, 5, 1, 10};
        EXPECT_EQ(std::count(bindings.begin(), bindings.end(), firstStacking), 1);
        EXPECT_EQ(std::count(bindings.begin(), bindings.end(), secondStacking), 1);
        const LedBinding ownUplink{m.Port(third).LedPanel, LedOctet::Port(third), 11, 1, 10};
        const auto plain = SetupLedBindings(m, {});
        EXPECT_EQ(std::count(plain.begin(), plain.end(), ownUplink), 1);
    }
}

TEST(PanelRules, SetupShapesPerModel) {
    struct Case {
        const char* Model;
        size_t Count;
    };
    // Fixed LEDs, ordinary ports (models without PoE) and the four uplinks.
    const Case cases[] = {
        {"KSW-7430-28DE", 5 + 20 + 4}, {"KSW-7430-28DU", 7 + 4}, {"KSW-7430-52Z", 5 + 48 + 4}, {"KSW-7430-52R", 7 + 4}};
    for (const auto& c : cases) {
        const ModelLayout& m = model(c.Model);
        const auto bindings = SetupLedBindings(m, {});
        EXPECT_EQ(bindings.size(), c.Count) << c.Model;
        EXPECT_EQ(bindings.front(), (LedBinding{"PowerLedPanel", 1, 1, 0, 5}));
        if (!m.HasPoE) {
            EXPECT_EQ(bindings.at(m.FixedLeds.size()), (LedBinding{"Port1LedPanel", 32, 9, 0, 9}));
        }
    }
}

TEST(PanelRules, ComboPorts) {
    struct Case {
        uint8_t Octet;
        const char* ShownDE; // picture shown on the 28DE; nullptr: none
        const char* ShownRU;
    };
    const Case cases[] = {
        {0x03, "port21Tgreen", "Port21green"},
        {0x23, "Port21green", "port21Tgreen"},
        {0x63, "Port21green", "port21Tgreen"},
        {0x62, "Port21Orange", "port21Torange"},
        {0x61, "Port21Orange", "port21Torange"},
        {0x01, nullptr, nullptr},
        {0x00, nullptr, nullptr},
        {0x02, "port21Torange", "Port21Orange"},
    };
    for (const auto& c : cases) {
        for (const char* text : {"KSW-7430-28DE", "KSW-7430-28RU", "KSW-7430-28DU", "KSW-7430-28RU-DC"}) {
            const ModelLayout& m = model(text);
            SCOPED_TRACE(std::string(text) + " octet " + std::to_string(c.Octet));
            const char* expected = m.ComboSwapped ? c.ShownRU : c.ShownDE;
            // Start from a state where every picture of the port is shown.
            Components after;
            const PortLayout& p = m.Port(21);
            for (const auto* n : {&p.GreenPicture, &p.OrangePicture, &p.TGreenPicture, &p.TOrangePicture})
                after.Visible[*n] = true;
            after.apply(PortPicturePass(m, reading(m, {{LedOctet::Port(21), c.Octet}}), {}));
            for (const auto* n : {&p.GreenPicture, &p.OrangePicture, &p.TGreenPicture, &p.TOrangePicture})
                EXPECT_EQ(after.shown(*n), expected && *n == expected) << *n;
            if (!expected) {
                EXPECT_TRUE(after.hidden(p.LedPanel));
                EXPECT_TRUE(after.hidden(p.TLedPanel));
                continue;
            }
            const bool tSide = std::string(expected).find('T') != std::string::npos;
            const std::string& used = tSide ? p.TLedPanel : p.LedPanel;
            EXPECT_TRUE(after.shown(used));
            EXPECT_TRUE(after.hidden(tSide ? p.LedPanel : p.TLedPanel));
            EXPECT_EQ(after.Shapes.at(used), (LedBinding{used, LedOctet::Port(21), 9, 1, 10}));
        }
    }
}

TEST(PanelRules, StatusPictures) {
    const ModelLayout& m = model("KSW-7430-28DU");
    struct Case {
        int Octet;
        uint8_t Value;
        const char* Picture;
        bool Shown;
    };
    const Case cases[] = {
        {LedOctet::Console, 2, "ConsoleImage", true}, {LedOctet::Console, 3, "ConsoleImage", false},
        {LedOctet::SdCard, 2, "SDCardLink", true},    {LedOctet::Mgmt, 1, "MgmtLink", true},
        {LedOctet::Mgmt, 3, "MgmtLink", true},        {LedOctet::Mgmt, 4, "MgmtLink", false},
        {LedOctet::Mgmt, 9, "MgmtLink", true},        {LedOctet::Mgmt, 11, "MgmtLink", true},
        {LedOctet::Mgmt, 12, "MgmtLink", false},
    };
    for (const bool poe : {false, true})
        for (const auto& c : cases)
            EXPECT_EQ(run(m, {{c.Octet, c.Value}}, {false, poe}).shown(c.Picture), c.Shown)
                << c.Picture << " " << int(c.Value) << " poe " << poe;
    EXPECT_TRUE(run(model("KSW-7430-52Z"), {{LedOctet::Console, 2}}).Visible.count("ConsoleImage") == 0);
}

TEST(PanelRules, UnreadableOrShortValuesHideEveryPortPicture) {
    const ModelLayout& m = model("KSW-7430-28DE");
    const auto all = AllPortPictures(m);
    EXPECT_EQ(all.size(), 64u);
    std::vector<std::optional<LedOctets>> readings = {
        std::nullopt, LedOctets::FromHex("0"), LedOctets::FromHex("zz"), LedOctets(std::vector<uint8_t>(31, 0x03)),
        LedOctets(std::vector<uint8_t>(static_cast<size_t>(LedOctetCount(m) - 1), 0x03))};
    for (size_t i = 0; i < readings.size(); ++i) {
        Components c;
        for (const auto& n : all)
            c.Visible[n] = true;
        c.apply(PortPicturePass(m, readings[i], {}));
        for (const auto& n : all)
            EXPECT_TRUE(c.hidden(n)) << i << " " << n;
        EXPECT_TRUE(c.Shapes.empty());
    }
    // Status pictures are still read from the octets present.
    const Components shortOne = [&] {
        Components c;
        c.apply(PortPicturePass(m, LedOctets::FromHex("00000002000000000000"), {}));
        return c;
    }();
    EXPECT_TRUE(shortOne.shown("ConsoleImage"));
}

TEST(PanelRules, PoEDisplayMode) {
    {
        const ModelLayout& m = model("KSW-7430-28DU");
        const PanelMode poe{false, true};
        const Components c = run(m,
                                 {{LedOctet::Port(1), 0x03},
                                  {LedOctet::Port(2), 0x02},
                                  {LedOctet::Port(3), 0x01},
                                  {LedOctet::Port(21), 0x01},
                                  {LedOctet::Port(25), 0x05}},
                                 poe);
        EXPECT_TRUE(c.hidden("Port1LedPanel"));
        EXPECT_TRUE(c.hidden("Port1green"));
        EXPECT_TRUE(c.hidden("Port1Orange"));
        EXPECT_TRUE(c.shown("Port2green"));
        EXPECT_EQ(c.Shapes.at("Port2LedPanel"), (LedBinding{"Port2LedPanel", 33, 14, 0, 9}));
        EXPECT_TRUE(c.shown("Port3Orange"));
        EXPECT_TRUE(c.shown("Port21Orange"));
        EXPECT_TRUE(c.hidden("port21Tgreen"));
        EXPECT_TRUE(c.hidden("Port21TLedPanel"));
        for (int n = 25; n <= 28; ++n)
            EXPECT_TRUE(c.hidden("Port" + std::to_string(n) + "LedPanel"));
        EXPECT_TRUE(c.hidden("port25green"));
        EXPECT_EQ(c.Visible.count("port26green"), 0u); // even octet: left as it was
    }
    {
        const ModelLayout& m = model("KSW-7430-52R");
        const Components c = run(m, {{LedOctet::Port(48), 0x02}, {LedOctet::Port(49), 0x04}}, {false, true});
        EXPECT_TRUE(c.shown("Port48green"));
        EXPECT_TRUE(c.hidden("Port49green"));
        EXPECT_TRUE(c.hidden("Port49LedPanel"));
    }
    // In link mode the PoE models' pass places the port shapes itself.
    const Components link = run(model("KSW-7430-52R"), {{LedOctet::Port(5), 0x03}});
    EXPECT_EQ(link.Shapes.at("Port5LedPanel"), (LedBinding{"Port5LedPanel", 36, 9, 0, 9}));
    EXPECT_TRUE(link.shown("Port5green"));
    EXPECT_EQ(run(model("KSW-7430-52Z"), {}).Shapes.count("Port5LedPanel"), 0u);
}

} // namespace panel_rules_test
