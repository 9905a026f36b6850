#include "panels/PanelRules.h"

namespace panels {
namespace {

LedBinding binding(const std::string& panel, int octet, int map, int left, int gap) {
    return {panel, octet, map, left, gap};
}

LedBinding portLed(const PortLayout& p, int map) {
    return binding(p.LedPanel, LedOctet::Port(p.Number), map, placement::PortLeft, placement::PortGap);
}

LedBinding wideLed(const std::string& panel, int octet, int map) {
    return binding(panel, octet, map, placement::WideLeft, placement::WideGap);
}

bool isStackingUplink(const ModelLayout& m, const PortLayout& p, const PanelMode& mode) {
    return mode.Stacking && p.Number >= m.FirstUplink() + 2;
}

// A combo port's decision: which side (the plain or the T set) is in use,
// and whether its link is green or orange.
struct ComboDecision {
    bool Linked = false;
    bool TSide = false;
    bool Green = false;
};

ComboDecision decideCombo(uint8_t v, bool swapped) {
    auto side = [swapped](bool tSide) { return swapped ? !tSide : tSide; };
    if ((v & 0x37) == 0x03)
        return {true, side(true), true};
    if ((v & 0x37) == 0x23)
        return {true, side(false), true};
    if ((v & 0x62) == 0x62 || (v & 0x61) == 0x61)
        return {true, side(false), false};
    if ((v & 0x02) == 0)
        return {};
    return {true, side(true), false};
}

class PassBuilder {
public:
    PassBuilder(const ModelLayout& m, const LedOctets& o, const PanelMode& mode) : m_(m), o_(o), mode_(mode) {}

    PicturePass Run() {
        statusPictures();
        if (static_cast<int>(o_.Size()) < LedOctetCount(m_)) {
            hideAll();
        } else if (m_.HasPoE && mode_.PoEMode) {
            poeModePorts();
        } else {
            linkModePorts();
        }
        return Take();
    }

    void hideAll() {
        for (const auto& name : AllPortPictures(m_))
            picture(name, false);
    }

    PicturePass Take() { return std::move(out_); }

private:
    uint8_t octet(int index) const { return o_.At(index).value_or(0); }
    uint8_t portOctet(const PortLayout& p) const { return octet(LedOctet::Port(p.Number)); }

    void picture(const std::string& name, bool visible) { out_.Pictures.push_back({name, visible}); }
    void showOneOf(const std::string& shown, const std::string& hidden) {
        picture(hidden, false);
        picture(shown, true);
    }
    void hideBoth(const PortLayout& p) {
        picture(p.GreenPicture, false);
        picture(p.OrangePicture, false);
    }
    void placeholder(const std::string& panel, bool visible, std::optional<LedBinding> led = std::nullopt) {
        out_.Placeholders.push_back({panel, visible, std::move(led)});
    }

    // The console, management and SD card pictures are only ever shown.
    void statusPictures() {
        if (!m_.HasStatusPictures)
            return;
        if (o_.At(LedOctet::Console) == 2)
            picture("ConsoleImage", true);
        if (o_.At(LedOctet::SdCard) == 2)
            picture("SDCardLink", true);
        if (const auto mgmt = o_.At(LedOctet::Mgmt)) {
            const int v = *mgmt;
            if ((v >= 1 && v <= 3) || (v >= 9 && v <= 11))
                picture("MgmtLink", true);
        }
    }

    void linkModePorts() {
        for (const auto& p : m_.Ports) {
            switch (p.Kind) {
            case PortKind::Ordinary:
                ordinaryPort(p);
                break;
            case PortKind::Combo:
                comboPort(p);
                break;
            case PortKind::Uplink:
                uplinkPort(p);
                break;
            }
        }
    }

    void ordinaryPort(const PortLayout& p) {
        if (m_.HasPoE)
            placeholder(p.LedPanel, true, portLed(p, maps::Port));
        const int v = portOctet(p) & 3;
        if (v == 3)
            showOneOf(p.GreenPicture, p.OrangePicture);
        else if (v != 0)
            showOneOf(p.OrangePicture, p.GreenPicture);
        else
            hideBoth(p);
    }

    // The decided picture is shown and the other three pictures of the port
    // hidden, so that one port never shows two links at once.
    void comboPort(const PortLayout& p) {
        const ComboDecision d = decideCombo(portOctet(p), m_.ComboSwapped);
        const std::string shown = !d.Linked ? std::string()
                                  : d.TSide ? (d.Green ? p.TGreenPicture : p.TOrangePicture)
                                            : (d.Green ? p.GreenPicture : p.OrangePicture);
        for (const auto* name : {&p.GreenPicture, &p.OrangePicture, &p.TGreenPicture, &p.TOrangePicture})
            if (*name != shown)
                picture(*name, false);
        if (!d.Linked) {
            placeholder(p.LedPanel, false);
            placeholder(p.TLedPanel, false);
            return;
        }
        picture(shown, true);
        const std::string& used = d.TSide ? p.TLedPanel : p.LedPanel;
        const std::string& unused = d.TSide ? p.LedPanel : p.TLedPanel;
        placeholder(used, true, wideLed(used, LedOctet::Port(p.Number), maps::Port));
        placeholder(unused, false);
    }

    // With stacking, octet 7 lights the green pictures of the last two
    // uplinks (bit 1 the third, bit 0 the fourth); they are never hidden.
    void uplinkPort(const PortLayout& p) {
        if (isStackingUplink(m_, p, mode_)) {
            const int bit = p.Number == m_.FirstUplink() + 2 ? 2 : 1;
            if (octet(LedOctet::Stacking) & bit)
                picture(p.GreenPicture, true);
            return;
        }
        const uint8_t v = portOctet(p);
        if ((v & 3) == 3)
            showOneOf(p.OrangePicture, p.GreenPicture);
        else if (v & 4)
            showOneOf(p.GreenPicture, p.OrangePicture);
        else
            hideBoth(p);
    }

    // The PoE display: ports lit 1 (orange) or 2 (green), uplinks dark.
    void poeModePorts() {
        const int lastPort = m_.FirstUplink() - 1;
        for (int n = 1; n <= lastPort; ++n) {
            const PortLayout& p = m_.Port(n);
            const uint8_t v = portOctet(p);
            if (v == 1 || v == 2)
                placeholder(p.LedPanel, true, portLed(p, maps::PoEPort));
            else
                placeholder(p.LedPanel, false);
        }
        for (int n = m_.FirstUplink(); n <= m_.PortCount; ++n)
            placeholder(m_.Port(n).LedPanel, false);
        if (m_.HasCombo) {
            for (int n = 21; n <= 24; ++n)
                placeholder(m_.Port(n).TLedPanel, false);
            for (int n = 21; n <= m_.PortCount; ++n) {
                const PortLayout& p = m_.Port(n);
                if (!(portOctet(p) & 1))
                    continue;
                if (p.Kind == PortKind::Combo) {
                    picture(p.TGreenPicture, false);
                    picture(p.TOrangePicture, false);
                } else {
                    hideBoth(p);
                }
            }
        }
        for (int n = 1; n <= lastPort; ++n) {
            const PortLayout& p = m_.Port(n);
            const uint8_t v = portOctet(p);
            if (v == 2)
                showOneOf(p.GreenPicture, p.OrangePicture);
            else if (v == 1)
                showOneOf(p.OrangePicture, p.GreenPicture);
            else
                hideBoth(p);
        }
        if (!m_.HasCombo)
            for (int n = m_.FirstUplink(); n <= m_.PortCount; ++n)
                hideBoth(m_.Port(n));
    }

    const ModelLayout& m_;
    const LedOctets& o_;
    const PanelMode& mode_;
    PicturePass out_;
};

} // namespace

std::vector<LedBinding> SetupLedBindings(const ModelLayout& model, const PanelMode& mode) {
    std::vector<LedBinding> all;
    for (const auto& f : model.FixedLeds)
        all.push_back(binding(f.Panel, f.Octet, f.Map, placement::FixedLeft, placement::FixedGap));
    if (!model.HasPoE)
        for (int n = 1; n <= model.OrdinaryPorts; ++n)
            all.push_back(portLed(model.Port(n), maps::Port));
    for (int n = model.FirstUplink(); n <= model.PortCount; ++n) {
        const PortLayout& p = model.Port(n);
        if (!isStackingUplink(model, p, mode))
            all.push_back(wideLed(p.LedPanel, LedOctet::Port(n), maps::Uplink));
        else
            all.push_back(wideLed(p.LedPanel, LedOctet::Stacking,
                                  n == model.FirstUplink() + 2 ? maps::FirstStacking : maps::SecondStacking));
    }
    return all;
}

PicturePass PortPicturePass(const ModelLayout& model, const std::optional<LedOctets>& octets, const PanelMode& mode) {
    if (!octets) {
        const LedOctets none;
        PassBuilder b(model, none, mode);
        b.hideAll();
        return b.Take();
    }
    return PassBuilder(model, *octets, mode).Run();
}

std::vector<std::string> AllPortPictures(const ModelLayout& model) {
    std::vector<std::string> names;
    for (const auto& p : model.Ports) {
        names.push_back(p.GreenPicture);
        names.push_back(p.OrangePicture);
        if (p.Kind == PortKind::Combo) {
            names.push_back(p.TGreenPicture);
            names.push_back(p.TOrangePicture);
        }
    }
    return names;
}

} // namespace panels
