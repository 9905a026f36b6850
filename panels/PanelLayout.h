#pragma once
// Where everything sits on the front panel of each switch model: the panel
// picture, the LED placeholders, the link and status pictures and the PoE
// button. Plain data, shared by the panel windows and the picture generator
// so that the pictures and the components over them always agree.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace panels {

struct Box {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Every panel window and its picture.
constexpr int PanelWidth = 765;
constexpr int PanelHeight = 83;
// Link pictures and status pictures.
constexpr int LinkPictureWidth = 22;
constexpr int LinkPictureHeight = 10;
constexpr int PoEButtonSize = 11;
constexpr int Image2Size = 15;
constexpr int LedSize = 4;

// The small pictures, by file name (below the pictures folder).
namespace pictures {
constexpr const char* PortGreen = "PortGreen.jpg";
constexpr const char* PortOrange = "PortOrange.jpg";
constexpr const char* ConsoleLink = "ConsoleLink.jpg";
constexpr const char* MgmtLink = "MgmtLink.jpg";
constexpr const char* SDCardLink = "SDCardLink.jpg";
constexpr const char* PoEButton = "PoEButton.jpg";
constexpr const char* AboutLogo = "AboutLogo.jpg";
} // namespace pictures

// What a port is on its model; decides which rule of the picture pass and
// which LED placement applies to it.
enum class PortKind { Ordinary, Combo, Uplink };

// One port: its LED placeholder and its pair of link pictures (green and
// orange at one position). Combo ports also carry the second (T) set.
struct PortLayout {
    int Number = 0;
    PortKind Kind = PortKind::Ordinary;
    std::string LedPanel;
    Box Led;
    std::string GreenPicture;
    std::string OrangePicture;
    Box Picture;
    // Combo ports only.
    std::string TLedPanel;
    Box TLed;
    std::string TGreenPicture;
    std::string TOrangePicture;
    Box TPicture;
};

// A fixed (non-port) LED: its placeholder and its octet and colour map.
struct FixedLedLayout {
    std::string Panel;
    Box Led;
    int Octet = 0;
    int Map = 0;
    const char* Label = ""; // printed on the panel picture next to the LED
};

// A status picture of the 28-port models (console, management, SD card).
struct StatusPictureLayout {
    std::string Name;
    const char* File = "";
    Box Picture;
    const char* Label = "";
};

struct ModelLayout {
    std::string ModelText;      // as the unit table reports it
    std::string ClassName;      // the window class of the model
    std::string PanelPicture;   // file name of the whole-panel picture
    bool DirectCurrent = false; // DC-powered twin: only its picture differs
    int PortCount = 0;          // 28 or 52
    int OrdinaryPorts = 0;      // 20 or 48: ports 1..N follow the port rule
    bool HasCombo = false;      // ports 21-24 are combo ports
    bool ComboSwapped = false;
    bool HasPoE = false;
    bool HasStatusPictures = false;
    std::vector<PortLayout> Ports; // ports 1..PortCount in order
    // In the order the set-up gives them their shapes: power, console,
    // SD card, RPS, (PoE models) link and PoE, management.
    std::vector<FixedLedLayout> FixedLeds;
    std::vector<StatusPictureLayout> StatusPictures;
    std::optional<Box> PoEButton;
    Box Image2;

    int FirstUplink() const { return PortCount - 3; }
    const PortLayout& Port(int number) const { return Ports.at(static_cast<size_t>(number - 1)); }
    const FixedLedLayout* FindFixedLed(std::string_view panel) const;
};

// The seven models, in the order in which a unit's model text is matched.
const std::vector<ModelLayout>& ModelLayouts();
// The layout of a model text (matched case-sensitively), or null.
const ModelLayout* FindModelLayout(std::string_view modelText);

} // namespace panels
