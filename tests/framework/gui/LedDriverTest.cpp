// The LED driver: decoding LED bytes through colour maps, the blink
// sequence, stopping, polling kswsim and windows that go away first.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ErrorCode.h"
#include "KswsimAgent.h"
#include "framework/MxSNMPRequest2Leds.h"
#include "framework/MxTimerClock.h"
#include "vcl/Testing.h"

namespace led_driver_test {

namespace {

using namespace vcl::testing;

constexpr const char* LedOid = "1.3.6.1.4.1.64223.11.118.3.4.1.1.1.2";

const MxSNMPVarDef LedGroup[] = {
    {"1.3.6.1.4.1.64223.11.118.3.4.1.1.1.2.1", "LedStatus", SYN_OCTETSTR, ACC_READONLY},
    {nullptr},
};

// The same octets, answered after a delay.
const MxSNMPVarDef SlowLedGroup[] = {
    {"1.3.6.1.4.1.64223.11.118.3.4.1.1.1.2.2", "LedStatus", SYN_OCTETSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPLedColorMap GreenAmber[] = {{1, clGreen}, {3, clOlive}, {0, -1}};

class LedDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        panel = new TPanel(form);
        panel->SetParent(form);
        panel->SetBounds(0, 0, 200, 20);
        driver = std::make_unique<MxSNMPRequest2Leds>(form);
        driver->Request.VarList = MxSNMPVarList(LedGroup, MVT_SV, 0);
    }

    void TearDown() override {
        driver.reset();
        delete form;
    }

    void SetOctets(const std::string& hex) { *driver->Request.VarList.GetVar(0)->Value = hex; }

    TForm* form = nullptr;
    TPanel* panel = nullptr;
    MxSNMPLedColorMapList map{GreenAmber, 7, 2, clBlack, clGray};
    std::unique_ptr<MxSNMPRequest2Leds> driver;
};

TEST_F(LedDriverTest, ShapesArePlacedInARowAndShowTheDefaultColour) {
    panel->SetBevelInner(bvLowered);
    driver->AddLedShapes(0, "3,1,2", &map, panel, 4, 5, stRectangle, 4, 4);
    ASSERT_EQ(driver->Leds.size(), 3u);
    EXPECT_EQ(driver->Leds[0]->ByteIndex, 3);
    EXPECT_EQ(driver->Leds[2]->Shape->Left(), 4 + 2 * 9);
    EXPECT_EQ(driver->Leds[2]->Shape->Parent(), panel);
    EXPECT_EQ(driver->Leds[1]->Shape->Brush()->Color(), clBlack);
    EXPECT_EQ(panel->BevelInner(), bvNone);
    EXPECT_EQ(panel->BevelOuter(), bvNone);
    EXPECT_TRUE(driver->Blinking());
    EXPECT_TRUE(driver->BlinkClock().Running());
    EXPECT_EQ(driver->BlinkClock().Interval(), 60u);
    EXPECT_FALSE(driver->BlinkClock().Coarse());
    EXPECT_FALSE(driver->Polling());
}

TEST_F(LedDriverTest, BytesDecodeIntoColourAndBlink) {
    const struct {
        const char* Octets;
        int32_t Color;
        bool Blink;
    } cases[] = {
        {"03", clOlive, true}, {"01", clGreen, false}, {"05", clBlack, false},
        {"0B", clOlive, true}, {"", clGray, false},
    };
    auto* shape = new TShape(form);
    driver->AddLed(0, 0, &map, shape);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Octets);
        SetOctets(c.Octets);
        driver->DecodeLed(*driver->Leds[0]);
        EXPECT_EQ(driver->Leds[0]->Color, c.Color);
        EXPECT_EQ(driver->Leds[0]->Blink, c.Blink);
    }
    MxSNMPLedColorMapList strict(GreenAmber, 7, 2, clBlack, -1);
    driver->Leds[0]->Map = &strict;
    EXPECT_EQ(CodeOf([&] { driver->DecodeLed(*driver->Leds[0]); }), -519);
}

TEST_F(LedDriverTest, TwoByteCodesFromThePlainCodeLimitOn) {
    driver->DecodeMode = 2;
    driver->PlainCodeLimit = 1;
    for (int i = 0; i < 4; ++i)
        driver->AddLed(0, i, &map, new TShape(form));
    SetOctets("0302010003");
    driver->DecodeAll();
    EXPECT_EQ(driver->Leds[0]->Color, clOlive); // below the limit: one byte
    EXPECT_TRUE(driver->Leds[1]->Blink);        // 02 blinks, colour from the next byte 01
    EXPECT_EQ(driver->Leds[1]->Color, clGreen);
    EXPECT_EQ(driver->Leds[2]->Color, clGray);  // 01: absent
    EXPECT_EQ(driver->Leds[3]->Color, clOlive); // 00, then 03
    EXPECT_FALSE(driver->Leds[3]->Blink);
}

TEST_F(LedDriverTest, ABlinkingLedAlternatesForSevenPaintsThenStays) {
    driver->AddLed(0, 0, &map, new TShape(form));
    TShape* shape = driver->Leds[0]->Shape;
    SetOctets("03");
    std::string seen;
    driver->OnRow();
    seen += shape->Brush()->Color() == clOlive ? 'C' : 'D';
    for (int i = 0; i < 9; ++i) {
        driver->Paint();
        seen += shape->Brush()->Color() == clOlive ? 'C' : 'D';
    }
    EXPECT_EQ(seen, "CDCDCDCCCC");
    EXPECT_EQ(shape->Pen()->Color(), clOlive);
}

// A driver keeps to the blink clock from each read until its blinking has ended, and
// a shape is drawn again only when its colour changes.
TEST_F(LedDriverTest, OnlyChangedShapesAreDrawnAndTheBlinkClockRestsBetweenReads) {
    driver->AddLedShapes(0, "0,1", &map, panel, 0, 5, stRectangle, 4, 4);
    form->Show();
    runFor(50);
    TShape* steady = driver->Leds[0]->Shape;
    TShape* blinking = driver->Leds[1]->Shape;
    const auto read = [&](const char* octets) {
        SetOctets(octets);
        driver->OnRow();
        EXPECT_TRUE(waitUntil([&] { return !driver->Blinking(); }, vcl::testing::ReplyLimitMs));
        runFor(200);
    };
    int steadyDrawn = paintCount(steady);
    int blinkingDrawn = paintCount(blinking);
    ASSERT_GE(steadyDrawn, 0);
    read("0103");
    EXPECT_EQ(paintCount(steady), steadyDrawn + 1) << "black to green, once";
    EXPECT_EQ(paintCount(blinking), blinkingDrawn + 7) << "lit, then six blinks of colour";
    EXPECT_EQ(blinking->Brush()->Color(), clOlive);
    steadyDrawn = paintCount(steady);
    blinkingDrawn = paintCount(blinking);
    runFor(300);
    EXPECT_EQ(paintCount(steady), steadyDrawn);
    EXPECT_EQ(paintCount(blinking), blinkingDrawn);
    read("0101");
    EXPECT_EQ(paintCount(steady), steadyDrawn) << "the same colour read again";
    EXPECT_EQ(paintCount(blinking), blinkingDrawn + 1) << "olive to green, without blinking";
    EXPECT_FALSE(driver->Blinking());
}

// All panels blink on one clock: a panel whose answer comes a tick later
// than another's is painted at the same ticks from then on, and the clock
// rests once every panel's blinking has ended.
TEST_F(LedDriverTest, PanelsBlinkAtTheSameTicks) {
    std::vector<std::unique_ptr<MxSNMPRequest2Leds>> panels;
    for (int i = 0; i < 3; ++i) {
        auto& led = panels.emplace_back(std::make_unique<MxSNMPRequest2Leds>(form));
        led->Request.VarList = MxSNMPVarList(LedGroup, MVT_SV, 0);
        *led->Request.VarList.GetVar(0)->Value = "03";
        led->AddLed(0, 0, &map, new TShape(form));
        EXPECT_EQ(&led->BlinkClock(), &driver->BlinkClock());
    }
    MxTimerClock& clock = driver->BlinkClock();
    const auto shown = [&] {
        std::string colours;
        for (const auto& led : panels)
            colours += led->Leds[0]->Shape->Brush()->Color() == clOlive ? 'C' : 'D';
        return colours;
    };
    std::vector<std::string> seen;
    for (const auto& led : panels) {
        led->OnRow();
        seen.push_back(shown());
        clock.Tick();
        seen.push_back(shown());
    }
    while (clock.Running()) {
        clock.Tick();
        seen.push_back(shown());
    }
    // Each panel: its colour at its read, then six ticks that alternate,
    // then its colour from the seventh tick on.
    const std::vector<std::string> expected = {"CDD", "DDD", "DCD", "CDD", "CDC", "DCD",
                                               "CDC", "DCD", "CDC", "CCD", "CCC", "CCC"};
    EXPECT_EQ(seen, expected);
}

TEST_F(LedDriverTest, StopPaintsDefaultsAndLeavesTheBlinkClock) {
    driver->AddLed(0, 0, &map, new TShape(form));
    SetOctets("03");
    driver->OnRow();
    EXPECT_EQ(driver->Leds[0]->Shape->Brush()->Color(), clOlive);
    EXPECT_TRUE(driver->Blinking());
    driver->Stop();
    EXPECT_EQ(driver->Leds[0]->Shape->Brush()->Color(), clBlack);
    EXPECT_FALSE(driver->Blinking());
    EXPECT_FALSE(driver->BlinkClock().Running());
}

TEST_F(LedDriverTest, AWindowDestroyedBeforeItsDriverLeavesNothingToTouch) {
    driver->AddLedShapes(0, "0,1", &map, panel, 0, 5, stRectangle, 4, 4);
    delete form;
    form = nullptr;
    EXPECT_FALSE(driver->Polling());
    SetOctets("0103");
    driver->OnRow();
    EXPECT_FALSE(driver->Blinking()) << "no blink ticks for shapes that are gone";
    driver->Stop();
    driver.reset();
}

class LedAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        fwtest::UseAgent(agent.Port(), 1);
        MakeWindow();
    }

    void MakeWindow() {
        form = new TForm(nullptr);
        panel = new TPanel(form);
        panel->SetParent(form);
        status = new TStatusBar(form);
        status->SetParent(form);
    }

    std::unique_ptr<MxSNMPRequest2Leds> MakeDriver() {
        auto driver = std::make_unique<MxSNMPRequest2Leds>(form);
        driver->Request.VarList = MxSNMPVarList(LedGroup, MVT_SV, 0);
        driver->SetStatusControl(status);
        driver->AddLedShapes(0, "0,1,2,3", &map, panel, 0, 5, stRectangle, 4, 4);
        return driver;
    }

    // A driver whose first poll waits for the agent's delayed answer.
    std::unique_ptr<MxSNMPRequest2Leds> StartSlowPoll() {
        auto driver = MakeDriver();
        driver->Request.VarList = MxSNMPVarList(SlowLedGroup, MVT_SV, 0);
        driver->Start(300);
        return driver;
    }

    fwtest::KswsimAgent agent{std::string(LedOid) + ".1 OctetString 0x0103020B\n" + "fault delay:300@" + LedOid +
                              ".2\n" + LedOid + ".2 OctetString 0x01\n"};
    TForm* form = nullptr;
    TPanel* panel = nullptr;
    TStatusBar* status = nullptr;
    MxSNMPLedColorMapList map{GreenAmber, 7, 2, clBlack, clGray};
};

TEST_F(LedAgentTest, AgentOctetsBecomeShapeColours) {
    auto driver = MakeDriver();
    driver->Start(300);
    ASSERT_TRUE(driver->Polling());
    EXPECT_EQ(driver->PollClock()->Interval(), 3000u);
    // The units' reads go out together, on whole seconds.
    EXPECT_TRUE(driver->PollClock()->Coarse());
    ASSERT_TRUE(waitUntil([&] { return !driver->Busy; }, vcl::testing::ReplyLimitMs));
    const int32_t expected[] = {clGreen, clOlive, clBlack, clOlive};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(driver->Leds[static_cast<std::size_t>(i)]->Color, expected[i]) << i;
    EXPECT_TRUE(driver->Leds[1]->Blink);
    EXPECT_EQ(driver->Leds[0]->Shape->Brush()->Color(), clGreen);
    screenshot(form, ::testing::TempDir() + "leds.png");
    driver->Stop();
    EXPECT_FALSE(driver->Polling());
    EXPECT_FALSE(driver->PollClock()->Running());
    driver.reset();
    delete form;
}

// Units started one after another share their period's poll clock: each
// of its ticks reads every unit once, so that the reads go out together.
TEST_F(LedAgentTest, DriversStartedAtDifferentMomentsPollTogether) {
    constexpr int Units = 12;
    // A minute: only the test's own ticks poll.
    constexpr int Period = 6000;
    std::vector<std::unique_ptr<MxSNMPRequest2Leds>> drivers;
    const auto answered = [&] {
        return std::none_of(drivers.begin(), drivers.end(), [](const auto& driver) { return driver->Busy; });
    };
    for (int i = 0; i < Units; ++i) {
        drivers.push_back(MakeDriver());
        drivers.back()->Start(Period);
        ASSERT_TRUE(waitUntil(answered, vcl::testing::ReplyLimitMs));
    }
    EXPECT_EQ(agent.Count("get"), Units) << "each driver reads once when started";
    MxTimerClock* clock = drivers.front()->PollClock();
    for (const auto& driver : drivers)
        EXPECT_EQ(driver->PollClock(), clock);
    clock->Tick();
    EXPECT_EQ(std::count_if(drivers.begin(), drivers.end(), [](const auto& driver) { return driver->Busy; }), Units);
    ASSERT_TRUE(waitUntil(answered, vcl::testing::ReplyLimitMs));
    EXPECT_EQ(agent.Count("get"), 2 * Units);
    auto other = MakeDriver();
    other->Start(300);
    EXPECT_NE(other->PollClock(), clock) << "another period, another clock";
    ASSERT_TRUE(waitUntil([&] { return !other->Busy; }, vcl::testing::ReplyLimitMs));
    for (const auto& driver : drivers)
        driver->Stop();
    EXPECT_FALSE(clock->Running());
    drivers.clear();
    other.reset();
    delete form;
}

TEST_F(LedAgentTest, APollTickWhileAReadIsOutstandingSendsNothing) {
    auto driver = StartSlowPoll();
    ASSERT_TRUE(driver->Busy);
    for (int i = 0; i < 3; ++i)
        driver->PollClock()->Tick();
    ASSERT_TRUE(waitUntil([&] { return !driver->Busy; }, vcl::testing::ReplyLimitMs));
    EXPECT_EQ(agent.Count("get"), 1);
    EXPECT_EQ(driver->Leds[0]->Color, clGreen);
    EXPECT_EQ(driver->Leds[1]->Color, clGray) << "a byte beyond the value";
    driver.reset();
    delete form;
}

TEST_F(LedAgentTest, DestroyingThePanelWithAPollOutstandingIsSafe) {
    auto driver = StartSlowPoll();
    ASSERT_TRUE(driver->Busy);
    delete form;
    driver.reset();
    runFor(400);
    EXPECT_EQ(agent.Count("get"), 1) << "the late answer starts no other poll";
    // Afterwards a new window's driver polls and paints as usual.
    MakeWindow();
    auto next = MakeDriver();
    next->Start(300);
    ASSERT_TRUE(waitUntil([&] { return !next->Busy; }, vcl::testing::ReplyLimitMs));
    EXPECT_EQ(agent.Count("get"), 2);
    EXPECT_EQ(next->Leds[0]->Shape->Brush()->Color(), clGreen);
    next.reset();
    delete form;
}

TEST_F(LedAgentTest, AnAnswerArrivingAfterThePanelIsGoneTouchesNoShape) {
    auto driver = StartSlowPoll();
    ASSERT_TRUE(driver->Busy);
    // The status bar goes with the window; the panels report to a line that outlives them.
    driver->SetStatusTarget(nullptr);
    delete form;
    EXPECT_FALSE(driver->Polling());
    ASSERT_TRUE(waitUntil([&] { return !driver->Busy; }, vcl::testing::ReplyLimitMs));
    EXPECT_EQ(driver->Leds[0]->Color, clGreen) << "decoded all the same";
    driver->Stop();
    driver.reset();
}

TEST_F(LedAgentTest, DestroyingTheDriverWithAPollOutstandingIsSafe) {
    auto driver = StartSlowPoll();
    ASSERT_TRUE(driver->Busy);
    driver.reset();
    runFor(400);
    EXPECT_EQ(panel->ControlCount(), 4) << "the shapes stay with their window";
    delete form;
}

} // namespace

} // namespace led_driver_test
