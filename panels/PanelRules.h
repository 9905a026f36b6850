#pragma once
// The rules of a front panel as plain decisions: which LED shapes the set-up
// places, and what the picture pass makes of one reading of the LED status
// octets (pictures shown or hidden, placeholders shown or hidden, LED shapes
// the pass places). The panel windows apply these decisions to their
// components; keeping them apart from the windows lets them be checked
// case by case.

#include <optional>
#include <string>
#include <vector>

#include "panels/LedOctets.h"
#include "panels/PanelLayout.h"

namespace panels {

// One LED shape: the placeholder it sits in, the octet and colour map that
// colour it, and its placement inside the placeholder.
struct LedBinding {
    std::string Panel;
    int Octet = 0;
    int Map = 0;
    int Left = 0;
    int Gap = 0;

    bool operator==(const LedBinding&) const = default;
};

// Placements of the shapes.
namespace placement {
constexpr int FixedLeft = 0, FixedGap = 5;
constexpr int PortLeft = 0, PortGap = 9;
constexpr int WideLeft = 1, WideGap = 10; // uplinks, stacking, combo ports in link mode
} // namespace placement

// Colour maps of the ports.
namespace maps {
constexpr int Port = 9;
constexpr int PoEPort = 14;
constexpr int Uplink = 11;
constexpr int FirstStacking = 7;
constexpr int SecondStacking = 5;
} // namespace maps

struct PanelMode {
    bool Stacking = false; // stacking enabled on the device
    bool PoEMode = false;  // PoE models: the port LEDs show PoE, not link
};

// The shapes the set-up places after its first picture pass: the fixed
// LEDs, the ordinary ports (models without PoE; the PoE models' pass places
// theirs) and the four uplinks (the last two showing the stacking octet when
// stacking is enabled).
std::vector<LedBinding> SetupLedBindings(const ModelLayout& model, const PanelMode& mode);

struct PictureChange {
    std::string Name;
    bool Visible = false;
    bool operator==(const PictureChange&) const = default;
};

struct PlaceholderChange {
    std::string Panel;
    bool Visible = false;
    // The shape the placeholder gets, unless it carries one already.
    std::optional<LedBinding> Led;
    bool operator==(const PlaceholderChange&) const = default;
};

// What one pass decides, in the order it is applied. Components it does not
// name keep their state.
struct PicturePass {
    std::vector<PictureChange> Pictures;
    std::vector<PlaceholderChange> Placeholders;
};

// The pass over one reading. No reading (the read failed or the text was not
// hex), or one too short for the port octets, hides every port link picture
// and changes nothing else besides the status pictures it could read.
PicturePass PortPicturePass(const ModelLayout& model, const std::optional<LedOctets>& octets, const PanelMode& mode);

// Every port link picture of the model (both pictures of every port, the
// combo ports' T pictures included).
std::vector<std::string> AllPortPictures(const ModelLayout& model);

} // namespace panels
