#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <typeinfo>

#include "PanelTestDoubles.h"
#include "support/TestProcess.h"
#include "vcl/Testing.h"

namespace front_panel_form_test {

using namespace panels;
using paneltest::TestHost;

namespace {

std::string sampleText(const ModelLayout& m, int phase = 0, bool stacking = false, bool poe = false) {
    return SampleLedOctets(m, phase, stacking, poe).ToHex();
}

// Every picture named by the pass is in the state it decided.
void expectPictures(const TFrontPanelForm& form, const PicturePass& pass) {
    std::map<std::string, bool> last;
    for (const auto& c : pass.Pictures)
        last[c.Name] = c.Visible;
    for (const auto& [name, visible] : last)
        EXPECT_EQ(form.PictureNamed(name)->Visible(), visible) << name;
}

void expectBox(const TControl* c, const Box& b, const std::string& name) {
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->Left(), b.Left) << name;
    EXPECT_EQ(c->Top(), b.Top) << name;
    EXPECT_EQ(c->Width(), b.Width) << name;
    EXPECT_EQ(c->Height(), b.Height) << name;
}

} // namespace

TEST(FrontPanelForm, EachModelGetsItsClassAndLayout) {
    const std::map<std::string, const std::type_info*> classes = {
        {"KSW-7430-28DE", &typeid(TPanelKSW7430TCForm)},      {"KSW-7430-28RU", &typeid(TPanelKSW7430SCForm)},
        {"KSW-7430-28DU", &typeid(TPanelKSW7430PCForm)},      {"KSW-7430-52Z", &typeid(TPanelKSW743052TForm)},
        {"KSW-7430-52R", &typeid(TPanelKSW743052PForm)},      {"KSW-7430-28DE-DC", &typeid(TPanelKSW7430TCDCForm)},
        {"KSW-7430-28RU-DC", &typeid(TPanelKSW7430SCDCForm)},
    };
    TestHost host;
    for (const auto& m : ModelLayouts()) {
        SCOPED_TRACE(m.ModelText);
        std::unique_ptr<TFrontPanelForm> form(CreatePanelForm(m.ModelText, nullptr, host));
        ASSERT_NE(form, nullptr);
        const TFrontPanelForm& panel = *form;
        EXPECT_EQ(typeid(panel), *classes.at(m.ModelText));
        EXPECT_EQ(form->ClientWidth(), PanelWidth);
        EXPECT_EQ(form->ClientHeight(), PanelHeight);
        EXPECT_EQ(form->BorderStyle(), bsNone);
        EXPECT_EQ(form->Color(), TFrontPanelForm::PanelColor);
        EXPECT_EQ(form->Image1->Picture()->Width(), PanelWidth);
        EXPECT_FALSE(form->Timer1->Enabled());
        EXPECT_FALSE(form->portspeedled->Visible());
        EXPECT_EQ(form->PoEButtonImage != nullptr, m.HasPoE);
        EXPECT_EQ(form->cmbxPOE != nullptr, m.HasPoE);
        for (const auto& p : m.Ports) {
            expectBox(form->Placeholder(p.LedPanel), p.Led, p.LedPanel);
            expectBox(form->PictureNamed(p.GreenPicture), p.Picture, p.GreenPicture);
            EXPECT_FALSE(form->PictureNamed(p.OrangePicture)->Visible());
            EXPECT_EQ(form->PictureNamed(p.OrangePicture)->Picture()->Width(), LinkPictureWidth);
            if (p.Kind == PortKind::Combo) {
                expectBox(form->Placeholder(p.TLedPanel), p.TLed, p.TLedPanel);
                expectBox(form->PictureNamed(p.TOrangePicture), p.TPicture, p.TOrangePicture);
            }
        }
        for (const auto& f : m.FixedLeds)
            expectBox(form->Placeholder(f.Panel), f.Led, f.Panel);
        for (const auto& s : m.StatusPictures)
            expectBox(form->PictureNamed(s.Name), s.Picture, s.Name);
        // Names are found without regard to letter case.
        EXPECT_EQ(form->PictureNamed("PORT1GREEN"), form->PictureNamed(m.Port(1).GreenPicture));
    }
    EXPECT_EQ(CreatePanelForm("ksw-7430-28de", nullptr, host), nullptr);
    EXPECT_EQ(CreatePanelForm("KSW-7430-10X", nullptr, host), nullptr);
}

TEST(FrontPanelForm, SetupPlacesTheShapesAndLightsThem) {
    for (const bool stacking : {false, true}) {
        for (const auto& m : ModelLayouts()) {
            SCOPED_TRACE(m.ModelText + (stacking ? " stacking" : ""));
            TestHost host;
            host.Stacking = stacking;
            host.Units[1].StatusText = sampleText(m, 0, stacking);
            host.Host({{m.ModelText, 1}});
            ASSERT_EQ(host.Panels.size(), 1u);
            TFrontPanelForm& form = *host.Panels[0];
            const auto* poller = host.PollerOf(1);
            ASSERT_NE(poller, nullptr);
            EXPECT_EQ(poller->Period, stacking ? 500 : 300);
            // The set-up's shapes and those the first pass placed (the PoE
            // models' ports, the combo ports in use).
            const auto pass = PortPicturePass(m, LedOctets::FromHex(*host.Units[1].StatusText), form.Mode());
            size_t expected = SetupLedBindings(m, form.Mode()).size();
            for (const auto& p : pass.Placeholders)
                expected += p.Led.has_value();
            EXPECT_EQ(poller->Leds.size(), expected);
            for (const auto& led : poller->Leds) {
                EXPECT_EQ(led.Shape->Parent(), form.Placeholder(led.Binding.Panel));
                EXPECT_EQ(led.Shape->Brush()->Color(), paneltest::ExpectedColour(led.Binding, host.Units[1].StatusText))
                    << led.Binding.Panel;
            }
            expectPictures(form, pass);
            EXPECT_TRUE(host.Status.empty());
        }
    }
}

TEST(FrontPanelForm, ChangingOctetsChangeLedsAndPictures) {
    const ModelLayout& m = *FindModelLayout("KSW-7430-28DE");
    TestHost host;
    host.Units[3].StatusText = sampleText(m, 0);
    host.Host({{m.ModelText, 3}});
    TFrontPanelForm& form = *host.Panels[0];
    auto* poller = host.PollerOf(3);
    for (int phase = 1; phase <= 8; ++phase) {
        host.Units[3].StatusText = sampleText(m, phase);
        form.UpdatePortPictures();
        poller->Poll();
        for (const auto& led : poller->Leds)
            EXPECT_EQ(led.Shape->Brush()->Color(), paneltest::ExpectedColour(led.Binding, host.Units[3].StatusText));
        expectPictures(form, PortPicturePass(m, LedOctets::FromHex(*host.Units[3].StatusText), form.Mode()));
    }
    // Each placeholder carries one shape at most, however many passes ran.
    std::set<std::string> placeholders;
    for (const auto& led : poller->Leds)
        EXPECT_TRUE(placeholders.insert(led.Binding.Panel).second);
    EXPECT_EQ(placeholders.size(), m.FixedLeds.size() + 28u + 4u);
}

TEST(FrontPanelForm, UnreadableValuesHideEveryPortPicture) {
    const ModelLayout& m = *FindModelLayout("KSW-7430-52Z");
    // No value (the read raises an error), a short, an odd-length and a
    // non-hex value.
    for (const std::optional<std::string>& bad :
         {std::optional<std::string>(), std::optional<std::string>("0"), std::optional<std::string>("0G"),
          std::optional<std::string>("0303")}) {
        TestHost host;
        host.Units[1].StatusText = sampleText(m);
        host.Host({{m.ModelText, 1}});
        TFrontPanelForm& form = *host.Panels[0];
        host.Units[1].StatusText = bad;
        host.Units[1].ReadThrows = !bad;
        form.UpdatePortPictures();
        for (const auto& name : AllPortPictures(m))
            EXPECT_FALSE(form.PictureNamed(name)->Visible()) << name;
        host.PollerOf(1)->Poll();
        for (const auto& led : host.PollerOf(1)->Leds) {
            if (led.Binding.Octet > LedOctet::PortBase) {
                EXPECT_EQ(led.Shape->Brush()->Color(), clBlack) << led.Binding.Panel;
            }
        }
    }
}

TEST(FrontPanelForm, FailedSetupHostsWithoutPollerAndSaysSo) {
    TestHost host;
    host.FailDevice = true;
    host.Host({{"KSW-7430-28DE", 2}});
    ASSERT_EQ(host.Panels.size(), 1u);
    EXPECT_FALSE(host.Panels[0]->HasPoller());
    ASSERT_EQ(host.Status.size(), 1u);
    EXPECT_NE(host.Status[0].find("unit 2"), std::string::npos);
    EXPECT_NE(host.Status[0].find("Cannot reach the unit"), std::string::npos);
}

TEST(FrontPanelForm, PictureTimerDoesNotReenterItsRead) {
    const ModelLayout& m = *FindModelLayout("KSW-7430-28DU");
    TestHost host;
    host.Units[1].StatusText = sampleText(m);
    host.Host({{m.ModelText, 1}});
    TFrontPanelForm& form = *host.Panels[0];
    const int before = host.Units[1].StatusReads;
    int nested = 0;
    host.Units[1].DuringRead = [&] {
        if (nested++ < 3)
            vcl::testing::tick(form.Timer1);
        form.Timer1Timer(form.Timer1);
    };
    form.Timer1->SetEnabled(true);
    vcl::testing::tick(form.Timer1);
    EXPECT_EQ(host.Units[1].StatusReads, before + 1);
}

TEST(FrontPanelForm, PoEButtonTogglesTheModeAndRebuildsThePanels) {
    TestHost host;
    host.Stacking = true;
    const ModelLayout& du = *FindModelLayout("KSW-7430-28DU");
    const ModelLayout& r = *FindModelLayout("KSW-7430-52R");
    host.Units[1].StatusText = sampleText(du, 0, true, false);
    host.Units[2].StatusText = sampleText(r, 0, true, false);
    host.Host({{du.ModelText, 1}, {r.ModelText, 2}});
    ASSERT_EQ(host.Panels.size(), 2u);
    EXPECT_FALSE(host.Panels[0]->Mode().PoEMode);

    // The unit answers in the PoE display with PoE octets.
    host.Units[1].StatusText = sampleText(du, 0, true, true);
    vcl::testing::click(host.Panels[0]->PoEButtonImage);
    // A second click before the rebuild has run starts no second rebuild.
    vcl::testing::click(host.Panels[1]->PoEButtonImage);
    EXPECT_EQ(host.Units[1].ModeWrites, std::vector<int>{2});
    EXPECT_EQ(host.Rebuilds, 1);
    // The rebuild runs after the click, replacing the old windows.
    EXPECT_EQ(host.Hostings, 1);
    ASSERT_TRUE(vcl::testing::waitUntil([&] { return host.Hostings == 2; }));
    ASSERT_EQ(host.Panels.size(), 2u);
    TFrontPanelForm& poe = *host.Panels[0];
    EXPECT_TRUE(poe.Mode().PoEMode);
    EXPECT_EQ(poe.cmbxPOE->ItemIndex(), 1);
    const auto* poller = host.PollerOf(1);
    size_t poeShapes = 0;
    for (const auto& led : poller->Leds)
        poeShapes += led.Binding.Map == 14;
    EXPECT_GT(poeShapes, 0u);
    for (int n = 25; n <= 28; ++n)
        EXPECT_FALSE(poe.Placeholder("Port" + std::to_string(n) + "LedPanel")->Visible());
    // The clicked unit's new window refreshes its link pictures every second;
    // the other unit's window does not.
    EXPECT_TRUE(poe.Timer1->Enabled());
    EXPECT_EQ(poe.Timer1->Interval(), 1000u);
    EXPECT_FALSE(host.Panels[1]->Timer1->Enabled());
    host.Units[1].StatusText = sampleText(du, 1, true, true);
    vcl::testing::tick(poe.Timer1);
    EXPECT_EQ(poe.portspeedled->Caption(), host.Units[1].StatusText);

    // A second click returns the unit to its first mode.
    host.Units[1].StatusText = sampleText(du, 0, true, false);
    vcl::testing::click(poe.PoEButtonImage);
    EXPECT_EQ(host.Units[1].ModeWrites, (std::vector<int>{2, 1}));
    ASSERT_TRUE(vcl::testing::waitUntil([&] { return host.Hostings == 3; }));
    EXPECT_FALSE(host.Panels[0]->Mode().PoEMode);
}

TEST(FrontPanelForm, RefusedModeWriteStillRebuilds) {
    TestHost host;
    const ModelLayout& r = *FindModelLayout("KSW-7430-52R");
    host.Units[4].StatusText = sampleText(r);
    host.Units[4].RefuseWrite = true;
    host.Host({{r.ModelText, 4}});
    vcl::testing::click(host.Panels[0]->PoEButtonImage);
    EXPECT_EQ(host.Rebuilds, 1);
    ASSERT_TRUE(vcl::testing::waitUntil([&] { return host.Hostings == 2; }));
    EXPECT_FALSE(host.Panels[0]->Mode().PoEMode);
}

TEST(FrontPanelForm, Screenshots) {
    const std::string folder = testsupport::binDir() + "/screenshots";
    std::filesystem::create_directories(folder);
    {
        TestHost host;
        const ModelLayout& du = *FindModelLayout("KSW-7430-28DU");
        host.Units[1].StatusText = sampleText(du);
        host.Host({{du.ModelText, 1}});
        host.Window->Show();
        EXPECT_TRUE(vcl::testing::screenshot(host.Window.get(), folder + "/panel-single-28DU.png"));
    }
    {
        TestHost host;
        const ModelLayout& du = *FindModelLayout("KSW-7430-28DU");
        const ModelLayout& r = *FindModelLayout("KSW-7430-52R");
        for (const auto& [unit, model] : {std::pair{1, &du}, std::pair{2, &r}}) {
            host.Units[unit].StatusText = sampleText(*model, 0, false, true);
            host.Units[unit].LedMode = 2;
        }
        host.Host({{du.ModelText, 1}, {r.ModelText, 2}});
        host.Window->Show();
        EXPECT_TRUE(vcl::testing::screenshot(host.Window.get(), folder + "/panel-poe-mode.png"));
    }
    TestHost host;
    host.Stacking = true;
    std::vector<std::pair<std::string, int>> units;
    int unit = 1;
    for (const auto& m : ModelLayouts()) {
        host.Units[unit].StatusText = sampleText(m, unit, true, false);
        units.emplace_back(m.ModelText, unit++);
    }
    host.Host(units);
    host.Window->Show();
    EXPECT_TRUE(vcl::testing::screenshot(host.Window.get(), folder + "/panel-stack.png"));
}

// A rebuild asked for while another panel's handler waits for the device
// runs only after that handler has returned, never under it.
TEST(FrontPanelForm, RebuildWaitsForPanelHandlersThatAreReading) {
    TestHost host;
    const ModelLayout& du = *FindModelLayout("KSW-7430-28DU");
    const ModelLayout& de = *FindModelLayout("KSW-7430-28DE");
    host.Units[1].StatusText = sampleText(du);
    host.Units[2].StatusText = sampleText(de);
    host.Host({{du.ModelText, 1}, {de.ModelText, 2}});
    TFrontPanelForm* reading = host.Panels[1];
    int hostingsDuringRead = -1;
    host.Units[2].DuringRead = [&] {
        vcl::testing::runFor(50);
        hostingsDuringRead = host.Hostings;
    };
    vcl::testing::click(host.Panels[0]->PoEButtonImage);
    reading->UpdatePortPictures();
    EXPECT_EQ(hostingsDuringRead, 1);
    host.Units[2].DuringRead = nullptr;
    EXPECT_TRUE(vcl::testing::waitUntil([&] { return host.Hostings == 2; }));
}

} // namespace front_panel_form_test
