#include "panels/PanelLayout.h"

#include <array>
#include <string>

#include "panels/LedOctets.h"

namespace panels {
namespace {

// Port pairs: the odd port in the upper row, the even one below it; one LED
// per port in the row above the pairs, the odd port's LED first.
constexpr int PairPitch = 24;
constexpr int PortsPerBlock = 8;
constexpr int LedTop = 15;
constexpr int OddLedOffset = 3;
constexpr int EvenLedOffset = 15;
constexpr int PortLedWidth = 5; // shape at left 0
constexpr int WideLedWidth = 6; // shape at left 1 (combo ports, uplinks)

struct Geometry {
    std::array<int, 6> BlockLeft; // first pair of each block of eight ports
    int UpperTop;
    int LowerTop;
    std::array<int, 2> ComboPairs;  // fibre side of the combo ports 21-24
    std::array<int, 2> UplinkPairs; // the four uplinks
    int UplinkUpperTop;
    int UplinkLowerTop;
};

constexpr Geometry Geometry28{{289, 408, 527, 0, 0, 0}, 30, 47, {634, 658}, {700, 724}, 30, 47};
constexpr Geometry Geometry52{{91, 190, 289, 388, 487, 586}, 30, 47, {0, 0}, {691, 715}, 31, 48};

Box pictureAt(int pairLeft, int number, int upperTop, int lowerTop) {
    return {pairLeft, number % 2 ? upperTop : lowerTop, LinkPictureWidth, LinkPictureHeight};
}

Box ledAt(int pairLeft, int number, int width) {
    return {pairLeft + (number % 2 ? OddLedOffset : EvenLedOffset), LedTop, width, LedSize};
}

int copperPairLeft(const Geometry& g, int number) {
    const int pair = (number - 1) / 2;
    const int pairsPerBlock = PortsPerBlock / 2;
    return g.BlockLeft[static_cast<size_t>(pair / pairsPerBlock)] + (pair % pairsPerBlock) * PairPitch;
}

std::string portName(int number, const char* suffix) { return "Port" + std::to_string(number) + suffix; }

PortLayout ordinaryPort(const Geometry& g, int number) {
    PortLayout p;
    p.Number = number;
    p.Kind = PortKind::Ordinary;
    p.LedPanel = portName(number, "LedPanel");
    p.Led = ledAt(copperPairLeft(g, number), number, PortLedWidth);
    p.GreenPicture = portName(number, "green");
    p.OrangePicture = portName(number, "Orange");
    p.Picture = pictureAt(copperPairLeft(g, number), number, g.UpperTop, g.LowerTop);
    return p;
}

// Combo port: the plain set sits over the fibre cage, the T set over the
// copper jack in the third block.
PortLayout comboPort(const Geometry& g, int number) {
    const int pairLeft = g.ComboPairs[static_cast<size_t>((number - 21) / 2)];
    PortLayout p;
    p.Number = number;
    p.Kind = PortKind::Combo;
    p.LedPanel = portName(number, "LedPanel");
    p.Led = ledAt(pairLeft, number, WideLedWidth);
    p.GreenPicture = portName(number, "green");
    p.OrangePicture = portName(number, "Orange");
    p.Picture = pictureAt(pairLeft, number, g.UpperTop, g.LowerTop);
    p.TLedPanel = portName(number, "TLedPanel");
    p.TLed = ledAt(copperPairLeft(g, number), number, WideLedWidth);
    p.TGreenPicture = "port" + std::to_string(number) + "Tgreen";
    p.TOrangePicture = "port" + std::to_string(number) + "Torange";
    p.TPicture = pictureAt(copperPairLeft(g, number), number, g.UpperTop, g.LowerTop);
    return p;
}

PortLayout uplinkPort(const Geometry& g, int number, int firstUplink, bool lowerCaseNames) {
    const int pairLeft = g.UplinkPairs[static_cast<size_t>((number - firstUplink) / 2)];
    PortLayout p;
    p.Number = number;
    p.Kind = PortKind::Uplink;
    p.LedPanel = portName(number, "LedPanel");
    p.Led = ledAt(pairLeft, number, WideLedWidth);
    const std::string stem = (lowerCaseNames ? "port" : "Port") + std::to_string(number);
    p.GreenPicture = stem + "green";
    p.OrangePicture = stem + (lowerCaseNames ? "orange" : "Orange");
    p.Picture = pictureAt(pairLeft, number, g.UplinkUpperTop, g.UplinkLowerTop);
    return p;
}

Box led(int left, int top) { return {left, top, LedSize, LedSize}; }
Box linkPicture(int left, int top) { return {left, top, LinkPictureWidth, LinkPictureHeight}; }

struct ModelTraits {
    const char* ModelText;
    const char* ClassName;
    int PortCount;
    bool ComboSwapped;
    bool HasPoE;
    bool DirectCurrent;
    const char* MgmtPanel;
    const char* PoEPanel;
};

// The fixed LEDs of the 28-port models sit left of the ports: power and RPS
// in one column, then console, management and SD card each with an LED over
// its status picture, and on the PoE model the mode LEDs and their button.
void addFixedParts28(ModelLayout& m, const ModelTraits& t) {
    m.FixedLeds = {
        {"PowerLedPanel", led(79, 30), LedOctet::Power, 1, "PWR"},
        {"ConsoleLedPanel", led(131, 15), LedOctet::Console, 3, ""},
        {"CDCardPanel", led(207, 15), LedOctet::SdCard, 13, ""},
        {"RPSPanel", led(79, 47), LedOctet::Rps, 2, "RPS"},
    };
    if (t.HasPoE) {
        m.FixedLeds.push_back({"LinkPanel", led(240, 30), LedOctet::PoEMode, 3, "LINK"});
        m.FixedLeds.push_back({t.PoEPanel, led(240, 47), LedOctet::PoEMode, 6, "PoE"});
        m.PoEButton = Box{239, 62, PoEButtonSize, PoEButtonSize};
    }
    m.FixedLeds.push_back({t.MgmtPanel, led(169, 15), LedOctet::Mgmt, 12, ""});
    m.StatusPictures = {
        {"ConsoleImage", pictures::ConsoleLink, linkPicture(122, 30), "CONSOLE"},
        {"MgmtLink", pictures::MgmtLink, linkPicture(160, 30), "MGMT"},
        {"SDCardLink", pictures::SDCardLink, linkPicture(198, 30), "SD"},
    };
}

// The 52-port models keep their fixed LEDs in a small grid at the left end,
// each labelled under it.
void addFixedParts52(ModelLayout& m, const ModelTraits& t) {
    constexpr int col[] = {10, 38, 66};
    constexpr int row[] = {19, 37, 55};
    m.FixedLeds = {
        {"PowerLedPanel", led(col[0], row[0]), LedOctet::Power, 1, "PWR"},
        {"ConsoleLedPanel", led(col[0], row[2]), LedOctet::Console, 3, "CON"},
        {"CDCardPanel", led(col[1], row[0]), LedOctet::SdCard, 13, "SD"},
        {"RPSPanel", led(col[0], row[1]), LedOctet::Rps, 2, "RPS"},
    };
    if (t.HasPoE) {
        m.FixedLeds.push_back({"LinkPanel", led(col[1], row[2]), LedOctet::PoEMode, 3, "LINK"});
        m.FixedLeds.push_back({t.PoEPanel, led(col[2], row[0]), LedOctet::PoEMode, 6, "PoE"});
        m.PoEButton = Box{col[2] - 4, row[1] - 3, PoEButtonSize, PoEButtonSize};
    }
    m.FixedLeds.push_back({t.MgmtPanel, led(col[1], row[1]), LedOctet::Mgmt, 12, "MGMT"});
}

ModelLayout build(const ModelTraits& t) {
    ModelLayout m;
    m.ModelText = t.ModelText;
    m.ClassName = t.ClassName;
    m.PanelPicture = std::string(t.ModelText) + ".jpg";
    m.DirectCurrent = t.DirectCurrent;
    m.PortCount = t.PortCount;
    const bool is28 = t.PortCount == 28;
    const Geometry& g = is28 ? Geometry28 : Geometry52;
    m.OrdinaryPorts = is28 ? 20 : 48;
    m.HasCombo = is28;
    m.ComboSwapped = t.ComboSwapped;
    m.HasPoE = t.HasPoE;
    m.HasStatusPictures = is28;
    for (int n = 1; n <= m.OrdinaryPorts; ++n)
        m.Ports.push_back(ordinaryPort(g, n));
    if (is28)
        for (int n = 21; n <= 24; ++n)
            m.Ports.push_back(comboPort(g, n));
    for (int n = m.FirstUplink(); n <= m.PortCount; ++n)
        m.Ports.push_back(uplinkPort(g, n, m.FirstUplink(), is28));
    if (is28)
        addFixedParts28(m, t);
    else
        addFixedParts52(m, t);
    m.Image2 = Box{748, 2, Image2Size, Image2Size};
    return m;
}

constexpr std::array<ModelTraits, 7> Traits{{
    {"KSW-7430-28DE", "TPanelKSW7430TCForm", 28, false, false, false, "MgmtPanel", ""},
    {"KSW-7430-28RU", "TPanelKSW7430SCForm", 28, true, false, false, "Mgmtpanel", ""},
    {"KSW-7430-28DU", "TPanelKSW7430PCForm", 28, false, true, false, "Mgmtpanel", "PoePanel"},
    {"KSW-7430-52Z", "TPanelKSW743052TForm", 52, false, false, false, "Mgmtpanel", ""},
    {"KSW-7430-52R", "TPanelKSW743052PForm", 52, false, true, false, "Mgmtpanel", "PoEPanel"},
    {"KSW-7430-28DE-DC", "TPanelKSW7430TCDCForm", 28, false, false, true, "Mgmtpanel", ""},
    {"KSW-7430-28RU-DC", "TPanelKSW7430SCDCForm", 28, true, false, true, "Mgmtpanel", ""},
}};

} // namespace

const FixedLedLayout* ModelLayout::FindFixedLed(std::string_view panel) const {
    for (const auto& f : FixedLeds)
        if (f.Panel == panel)
            return &f;
    return nullptr;
}

const std::vector<ModelLayout>& ModelLayouts() {
    static const std::vector<ModelLayout> layouts = [] {
        std::vector<ModelLayout> all;
        for (const auto& t : Traits)
            all.push_back(build(t));
        return all;
    }();
    return layouts;
}

const ModelLayout* FindModelLayout(std::string_view modelText) {
    for (const auto& m : ModelLayouts())
        if (m.ModelText == modelText)
            return &m;
    return nullptr;
}

} // namespace panels
