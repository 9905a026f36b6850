#include "panels/LedOctets.h"

#include <array>

#include "panels/PanelLayout.h"

namespace panels {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Port octets in link mode: green, green with activity, orange, down, green,
// orange blinking, down, green.
constexpr std::array<uint8_t, 8> LinkPattern{0x03, 0x0B, 0x01, 0x00, 0x03, 0x0A, 0x00, 0x03};
// Combo ports: copper green, fibre green, copper orange, down.
constexpr std::array<uint8_t, 4> ComboPattern{0x03, 0x23, 0x01, 0x00};
// Uplinks: green (10G), orange, down, green blinking.
constexpr std::array<uint8_t, 4> UplinkPattern{0x04, 0x03, 0x00, 0x0C};
// Ports in the PoE display mode: powered, fault, off.
constexpr std::array<uint8_t, 3> PoEPattern{0x02, 0x01, 0x00};

template <size_t N> uint8_t pick(const std::array<uint8_t, N>& pattern, int index) {
    return pattern[static_cast<size_t>(index) % N];
}

} // namespace

std::optional<LedOctets> LedOctets::FromHex(std::string_view text) {
    std::vector<uint8_t> octets;
    int high = -1;
    for (char c : text) {
        if (c == ' ' || c == ':') {
            if (high >= 0)
                return std::nullopt;
            continue;
        }
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        if (high < 0) {
            high = d;
        } else {
            octets.push_back(static_cast<uint8_t>(high * 16 + d));
            high = -1;
        }
    }
    if (high >= 0)
        return std::nullopt;
    return LedOctets(std::move(octets));
}

std::optional<uint8_t> LedOctets::At(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= octets_.size())
        return std::nullopt;
    return octets_[static_cast<size_t>(index)];
}

std::string LedOctets::ToHex() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(octets_.size() * 2);
    for (uint8_t b : octets_) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

int LedOctetCount(const ModelLayout& model) { return LedOctet::Port(model.PortCount) + 1; }

LedOctets SampleLedOctets(const ModelLayout& model, int phase, bool stacking, bool poeMode) {
    std::vector<uint8_t> o(static_cast<size_t>(LedOctetCount(model)), 0);
    auto set = [&o](int index, uint8_t value) { o[static_cast<size_t>(index)] = value; };
    set(LedOctet::Power, 0x01);
    set(LedOctet::Rps, phase % 2 ? 0x04 : 0x00);
    set(LedOctet::Console, phase % 3 ? 0x02 : 0x00);
    set(LedOctet::SdCard, 0x02);
    set(LedOctet::Stacking, stacking ? 0x03 : 0x00);
    if (model.HasPoE)
        set(LedOctet::PoEMode, poeMode ? 0x03 : 0x02);
    set(LedOctet::Mgmt, 0x03);
    for (const auto& port : model.Ports) {
        const int index = port.Number + phase;
        uint8_t value = 0;
        if (poeMode && port.Kind != PortKind::Uplink)
            value = pick(PoEPattern, index);
        else if (port.Kind == PortKind::Ordinary)
            value = pick(LinkPattern, index);
        else if (port.Kind == PortKind::Combo)
            value = pick(ComboPattern, index);
        else
            value = pick(UplinkPattern, index);
        set(LedOctet::Port(port.Number), value);
    }
    return LedOctets(std::move(o));
}

} // namespace panels
