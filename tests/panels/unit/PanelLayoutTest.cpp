#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "panels/LedOctets.h"
#include "panels/PanelLayout.h"

namespace panel_layout_test {

using namespace panels;

namespace {

struct Named {
    std::string Name;
    Box Rect;
};

bool overlaps(const Box& a, const Box& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::vector<Named> linkPictures(const ModelLayout& m) {
    std::vector<Named> all;
    for (const auto& p : m.Ports) {
        all.push_back({p.GreenPicture, p.Picture});
        all.push_back({p.OrangePicture, p.Picture});
        if (p.Kind == PortKind::Combo) {
            all.push_back({p.TGreenPicture, p.TPicture});
            all.push_back({p.TOrangePicture, p.TPicture});
        }
    }
    return all;
}

std::vector<Named> portPlaceholders(const ModelLayout& m) {
    std::vector<Named> all;
    for (const auto& p : m.Ports) {
        all.push_back({p.LedPanel, p.Led});
        if (p.Kind == PortKind::Combo)
            all.push_back({p.TLedPanel, p.TLed});
    }
    return all;
}

Box find(const std::vector<Named>& items, const std::string& name) {
    for (const auto& i : items)
        if (i.Name == name)
            return i.Rect;
    ADD_FAILURE() << "no component " << name;
    return {};
}

void expectAt(const Box& b, int left, int top) {
    EXPECT_EQ(b.Left, left);
    EXPECT_EQ(b.Top, top);
}

} // namespace

TEST(PanelLayout, SevenModelsInMatchingOrderWithTheirClasses) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"KSW-7430-28DE", "TPanelKSW7430TCForm"},      {"KSW-7430-28RU", "TPanelKSW7430SCForm"},
        {"KSW-7430-28DU", "TPanelKSW7430PCForm"},      {"KSW-7430-52Z", "TPanelKSW743052TForm"},
        {"KSW-7430-52R", "TPanelKSW743052PForm"},      {"KSW-7430-28DE-DC", "TPanelKSW7430TCDCForm"},
        {"KSW-7430-28RU-DC", "TPanelKSW7430SCDCForm"},
    };
    ASSERT_EQ(ModelLayouts().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ModelLayouts()[i].ModelText, expected[i].first);
        EXPECT_EQ(ModelLayouts()[i].ClassName, expected[i].second);
        EXPECT_EQ(ModelLayouts()[i].PanelPicture, expected[i].first + ".jpg");
    }
    EXPECT_EQ(FindModelLayout("ksw-7430-28de"), nullptr);
    EXPECT_EQ(FindModelLayout("KSW-7430-10X"), nullptr);
    EXPECT_EQ(FindModelLayout("KSW-7430-52R"), &ModelLayouts()[4]);
}

TEST(PanelLayout, KnownPositions) {
    const ModelLayout& de = *FindModelLayout("KSW-7430-28DE");
    const auto pics = linkPictures(de);
    expectAt(find(pics, "Port1green"), 289, 30);
    expectAt(find(pics, "Port2green"), 289, 47);
    expectAt(find(pics, "Port9green"), 408, 30);
    expectAt(find(portPlaceholders(de), "Port1LedPanel"), 292, 15);
    expectAt(de.FindFixedLed("PowerLedPanel")->Led, 79, 30);

    const ModelLayout& z = *FindModelLayout("KSW-7430-52Z");
    expectAt(find(linkPictures(z), "Port1green"), 91, 30);
    expectAt(find(linkPictures(z), "Port49green"), 691, 31);
}

TEST(PanelLayout, ComponentCountsAndNames) {
    for (const auto& m : ModelLayouts()) {
        SCOPED_TRACE(m.ModelText);
        const bool is28 = m.PortCount == 28;
        EXPECT_EQ(linkPictures(m).size(), is28 ? 64u : 104u);
        EXPECT_EQ(portPlaceholders(m).size(), is28 ? 32u : 52u);
        EXPECT_EQ(m.StatusPictures.size(), is28 ? 3u : 0u);
        EXPECT_EQ(m.FixedLeds.size(), m.HasPoE ? 7u : 5u);
        EXPECT_EQ(m.PoEButton.has_value(), m.HasPoE);
        for (int n = 1; n <= m.PortCount; ++n)
            EXPECT_EQ(m.Port(n).Number, n);

        std::set<std::string> names;
        auto unique = [&names](const std::string& n) { EXPECT_TRUE(names.insert(lower(n)).second) << n; };
        for (const auto& p : linkPictures(m))
            unique(p.Name);
        for (const auto& p : portPlaceholders(m))
            unique(p.Name);
        for (const auto& f : m.FixedLeds)
            unique(f.Panel);
        for (const auto& s : m.StatusPictures)
            unique(s.Name);

        const std::string mgmt = m.ModelText == "KSW-7430-28DE" ? "MgmtPanel" : "Mgmtpanel";
        EXPECT_NE(m.FindFixedLed(mgmt), nullptr);
        if (m.HasPoE) {
            EXPECT_NE(m.FindFixedLed(m.ModelText == "KSW-7430-52R" ? "PoEPanel" : "PoePanel"), nullptr);
        }
        if (is28) {
            EXPECT_EQ(m.Port(25).GreenPicture, "port25green");
            EXPECT_EQ(m.Port(28).OrangePicture, "port28orange");
            EXPECT_EQ(m.Port(21).TGreenPicture, "port21Tgreen");
            EXPECT_EQ(m.Port(24).TLedPanel, "Port24TLedPanel");
        } else {
            EXPECT_EQ(m.Port(52).OrangePicture, "Port52Orange");
        }
    }
}

TEST(PanelLayout, EverythingFitsWithoutOverlap) {
    const Box panel{0, 0, PanelWidth, PanelHeight};
    for (const auto& m : ModelLayouts()) {
        SCOPED_TRACE(m.ModelText);
        std::vector<Named> solid; // components that must not cover each other
        for (const auto& p : portPlaceholders(m)) {
            EXPECT_EQ(p.Rect.Height, LedSize) << p.Name;
            EXPECT_TRUE(p.Rect.Width == 5 || p.Rect.Width == 6) << p.Name;
            solid.push_back(p);
        }
        for (const auto& f : m.FixedLeds) {
            EXPECT_EQ(f.Led.Width, LedSize);
            EXPECT_EQ(f.Led.Height, LedSize);
            solid.push_back({f.Panel, f.Led});
        }
        for (const auto& p : linkPictures(m)) {
            EXPECT_EQ(p.Rect.Width, LinkPictureWidth);
            EXPECT_EQ(p.Rect.Height, LinkPictureHeight);
            if (lower(p.Name).find("green") != std::string::npos)
                solid.push_back(p);
        }
        for (const auto& s : m.StatusPictures)
            solid.push_back({s.Name, s.Picture});
        if (m.PoEButton)
            solid.push_back({"PoEButtonImage", *m.PoEButton});
        solid.push_back({"Image2", m.Image2});
        for (size_t i = 0; i < solid.size(); ++i) {
            const Box& b = solid[i].Rect;
            EXPECT_TRUE(b.Left >= 0 && b.Top >= 0 && b.Left + b.Width <= panel.Width &&
                        b.Top + b.Height <= panel.Height)
                << solid[i].Name;
            for (size_t j = i + 1; j < solid.size(); ++j)
                EXPECT_FALSE(overlaps(b, solid[j].Rect)) << solid[i].Name << " / " << solid[j].Name;
        }
    }
}

// Ports come in pairs 24 pixels apart within a block of eight, with a wider
// gap between blocks; odd ports above even ones; LEDs 12 pixels apart. The
// copper jacks of the combo ports carry their T set.
TEST(PanelLayout, PortRowsAndBlocks) {
    for (const auto& m : ModelLayouts()) {
        SCOPED_TRACE(m.ModelText);
        auto picture = [&m](int n) {
            const PortLayout& p = m.Port(n);
            return p.Kind == PortKind::Combo ? p.TPicture : p.Picture;
        };
        auto ledBox = [&m](int n) {
            const PortLayout& p = m.Port(n);
            return p.Kind == PortKind::Combo ? p.TLed : p.Led;
        };
        const int blockGap = m.PortCount == 28 ? 23 : 3;
        const int copper = m.HasCombo ? 24 : m.OrdinaryPorts;
        for (int n = 1; n <= copper; ++n) {
            EXPECT_EQ(picture(n).Top, n % 2 ? 30 : 47) << n;
            EXPECT_EQ(ledBox(n).Top, 15) << n;
            if (n % 2 == 0) {
                EXPECT_EQ(picture(n).Left, picture(n - 1).Left) << n;
                EXPECT_EQ(ledBox(n).Left - ledBox(n - 1).Left, 12) << n;
            } else if (n > 1) {
                EXPECT_EQ(picture(n).Left - picture(n - 2).Left, (n - 1) % 8 ? 24 : 24 + blockGap) << n;
            }
        }
    }
}

TEST(PanelLayout, FixedLedOctetsAndMaps) {
    struct Case {
        const char* Panel;
        int Octet;
        int Map;
    };
    const Case cases[] = {{"PowerLedPanel", 1, 1}, {"RPSPanel", 2, 2},   {"ConsoleLedPanel", 3, 3},
                          {"CDCardPanel", 6, 13},  {"LinkPanel", 8, 3},  {"PoePanel", 8, 6},
                          {"PoEPanel", 8, 6},      {"MgmtPanel", 9, 12}, {"Mgmtpanel", 9, 12}};
    for (const auto& m : ModelLayouts())
        for (const auto& c : cases)
            if (const FixedLedLayout* f = m.FindFixedLed(c.Panel)) {
                EXPECT_EQ(f->Octet, c.Octet) << m.ModelText << " " << c.Panel;
                EXPECT_EQ(f->Map, c.Map) << m.ModelText << " " << c.Panel;
            }
    EXPECT_EQ(LedOctet::Port(1), 32);
    EXPECT_EQ(LedOctetCount(*FindModelLayout("KSW-7430-28DE")), 60);
    EXPECT_EQ(LedOctetCount(*FindModelLayout("KSW-7430-52Z")), 84);
}

TEST(PanelLayout, DirectCurrentTwinsDifferOnlyInPicture) {
    const std::pair<const char*, const char*> twins[] = {{"KSW-7430-28DE", "KSW-7430-28DE-DC"},
                                                         {"KSW-7430-28RU", "KSW-7430-28RU-DC"}};
    for (const auto& [ac, dc] : twins) {
        const ModelLayout& a = *FindModelLayout(ac);
        const ModelLayout& d = *FindModelLayout(dc);
        EXPECT_TRUE(d.DirectCurrent);
        EXPECT_NE(a.PanelPicture, d.PanelPicture);
        EXPECT_EQ(a.ComboSwapped, d.ComboSwapped);
        EXPECT_EQ(linkPictures(a).size(), linkPictures(d).size());
        for (int n = 1; n <= a.PortCount; ++n)
            expectAt(d.Port(n).Picture, a.Port(n).Picture.Left, a.Port(n).Picture.Top);
    }
}

} // namespace panel_layout_test
