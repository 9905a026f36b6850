#pragma once
// The LED status octets of a unit: one octet per front-panel LED, read from
// the agent as a hexadecimal text. Which octet drives which LED, a checked
// decoder of the text, and sample values of every model (used by the tests
// and as data for the simulated agent).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace panels {

struct ModelLayout;

// Octet indexes (counted from 0) of the fixed LEDs; port N is PortBase + N.
namespace LedOctet {
constexpr int Power = 1;
constexpr int Rps = 2;
constexpr int Console = 3;
constexpr int SdCard = 6;
constexpr int Stacking = 7;
constexpr int PoEMode = 8; // the link and PoE mode LEDs of the PoE models
constexpr int Mgmt = 9;
constexpr int PortBase = 31;
constexpr int Port(int number) { return PortBase + number; }
} // namespace LedOctet

// The octets of one reading. Reading past the end gives nothing rather than
// a stray value, so callers decide what a missing LED looks like.
class LedOctets {
public:
    LedOctets() = default;
    explicit LedOctets(std::vector<uint8_t> octets) : octets_(std::move(octets)) {}

    // Parses the hex text of the status value: two hex digits per octet,
    // optionally separated by blanks or colons. An odd number of digits or
    // any other character gives nothing.
    static std::optional<LedOctets> FromHex(std::string_view text);

    std::optional<uint8_t> At(int index) const;
    size_t Size() const { return octets_.size(); }
    const std::vector<uint8_t>& Bytes() const { return octets_; }
    // Two upper-case hex digits per octet, no separators.
    std::string ToHex() const;

private:
    std::vector<uint8_t> octets_;
};

// Number of octets a model's status value carries (up to its last port).
int LedOctetCount(const ModelLayout& model);

// A plausible reading of a unit of that model: power on, management and
// console linked, a mix of ports up, down, slow and blinking. `phase` shifts
// the port pattern so that successive phases make the panel visibly change;
// `poeMode` gives the port octets of the PoE display mode (1 orange, 2 green).
LedOctets SampleLedOctets(const ModelLayout& model, int phase, bool stacking, bool poeMode);

} // namespace panels
