#include "PanelTestDoubles.h"

#include <stdexcept>

#include "catalogue/Catalogue.h"

namespace paneltest {

std::optional<std::string> FakeDevice::ReadLedStatus() {
    ++unit_.StatusReads;
    if (unit_.DuringRead)
        unit_.DuringRead();
    if (unit_.ReadThrows)
        throw std::runtime_error("No response from the agent");
    return unit_.StatusText;
}

bool FakeDevice::WriteLedMode(int mode) {
    if (unit_.RefuseWrite)
        return false;
    unit_.ModeWrites.push_back(mode);
    unit_.LedMode = mode;
    return true;
}

TColor ExpectedColour(const panels::LedBinding& binding, const std::optional<std::string>& statusText) {
    const MxSNMPLedColorMapList& map = *catalogue::Enums().LedMaps.Map(binding.Map);
    const auto octets = statusText ? panels::LedOctets::FromHex(*statusText) : std::nullopt;
    if (!octets)
        return map.DefaultColor;
    const auto octet = octets->At(binding.Octet);
    if (!octet)
        return map.AbsentColor;
    return map.GetColor(static_cast<uint8_t>(*octet & map.CodeMask));
}

void TestLedPoller::paint(TShape* shape, TColor colour) {
    shape->Brush()->SetColor(colour);
    shape->Pen()->SetColor(colour);
}

void TestLedPoller::AddLedShapes(const panels::LedBinding& binding, TPanel* placeholder) {
    auto* shape = new TShape(owner_);
    shape->SetParent(placeholder);
    shape->SetBounds(binding.Left, 0, panels::LedSize, panels::LedSize);
    paint(shape, catalogue::Enums().LedMaps.Map(binding.Map)->DefaultColor);
    placeholder->SetBevelInner(bvNone);
    placeholder->SetBevelOuter(bvNone);
    Leds.push_back({binding, shape});
}

void TestLedPoller::Start(int period) {
    Period = period;
    Running = true;
    Poll();
}

void TestLedPoller::Stop() {
    Running = false;
    for (const auto& led : Leds)
        paint(led.Shape, catalogue::Enums().LedMaps.Map(led.Binding.Map)->DefaultColor);
}

void TestLedPoller::Poll() {
    for (const auto& led : Leds)
        paint(led.Shape, ExpectedColour(led.Binding, unit_.StatusText));
}

TestHost::TestHost()
    : Window(std::make_unique<TForm>(nullptr)), rebuilder_([this] { ClosePanels(); },
                                                           [this] {
                                                               Host(Hosted);
                                                               return Panels;
                                                           }) {
    Window->SetBorderStyle(bsSingle);
    Window->SetColor(TFrontPanelForm::PanelColor);
}

TestHost::~TestHost() { ClosePanels(); }

std::unique_ptr<panels::PanelDevice> TestHost::CreateDevice(TForm* panel, int unit) {
    if (FailDevice)
        throw std::runtime_error("Cannot reach the unit");
    if (DeviceFactory)
        return DeviceFactory(panel, unit);
    return std::make_unique<FakeDevice>(Units[unit]);
}

std::unique_ptr<panels::PanelLedPoller> TestHost::CreateLedPoller(TForm* panel, int unit) {
    auto poller = std::make_unique<TestLedPoller>(panel, Units[unit]);
    pollers_[unit] = poller.get();
    return poller;
}

void TestHost::RebuildPanels(int unit) {
    if (rebuilder_.Request(unit))
        ++Rebuilds;
}

TestLedPoller* TestHost::PollerOf(int unit) const {
    const auto it = pollers_.find(unit);
    return it == pollers_.end() ? nullptr : it->second;
}

void TestHost::Host(const std::vector<std::pair<std::string, int>>& units) {
    Hosted = units;
    ++Hostings;
    int top = 0;
    for (const auto& [model, unit] : units) {
        TFrontPanelForm* panel = panels::CreatePanelForm(model, Window.get(), *this);
        if (!panel)
            continue;
        panel->UnitNumber = unit;
        panel->SetupPanel();
        panel->StartLedPoll(Stacking ? 500 : 300);
        panel->SetParent(Window.get());
        panel->SetBounds(0, top, panel->Width(), panel->Height());
        panel->Show();
        top += panel->ClientHeight() + 1;
        Panels.push_back(panel);
    }
    Window->SetClientWidth(panels::PanelWidth + 3);
    Window->SetClientHeight(top > 0 ? top + 2 : 10);
}

void TestHost::ClosePanels() {
    for (TFrontPanelForm* panel : Panels)
        delete panel;
    Panels.clear();
    pollers_.clear();
}

} // namespace paneltest
