// The bridge port counter window against kswsim with the switch's data: the
// selected port's own counters polled with their increases, rates and
// peaks, wraps counted right, entries of the interval and count checked,
// an empty poll leaving what is shown, a counter missing from one poll shown
// as no number and making no increase, a failed read of the ports staying
// said over the polls, polling that starts once a later read finds ports, a
// rate taken over the time that passed since the value before (a refused
// poll or a pause in between), and a port chosen with the keys polled as one
// clicked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DrivenPollClock.h"
#include "PageAgent.h"
#include "PageFixture.h"
#include "ShownWindow.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/layer2/TpBridgePortInfoTable.h"
#include "vcl/ExtCtrls.h"

namespace tp_bridge_port_info_table_test {

using namespace guitest;
using namespace vcl::testing;

namespace {

constexpr const char* PortEntry = "1.3.6.1.2.1.17.4.4.1.";

class TpBridgePortInfoTableTest : public ::testing::Test {
protected:
    explicit TpBridgePortInfoTableTest(const std::string& extraData = "",
                                       const std::vector<std::string>& moreArguments = {})
        : agent(SwitchData(extraData), moreArguments) {}
    void SetUp() override { ASSERT_TRUE(agent.Running()); }
    void Open() {
        form = std::make_unique<TTpBridgePortInfo_Table>(nullptr);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->PortList->Busy; },
                         vcl::testing::ReplyLimitMs);
    }
    // Each poll a period after the one before.
    void Poll(int times = 1) {
        for (int i = 0; i < times; ++i) {
            clock.Advance(form->Counters->Interval());
            tick(form->Counters->Timer);
        }
    }
    // The switch counts the input frames of port 1 on by so many beyond the
    // read's own step (11).
    void CountInputFramesOn(uint32_t frames) {
        const uint32_t shown = static_cast<uint32_t>(std::stoul(Cell(0, 1)));
        agent.Faults({std::string("value ") + PortEntry + "3.1 Counter32 " + std::to_string(shown + frames)});
    }
    std::vector<double> ChartPoints(int counter) const {
        std::vector<double> values;
        TLineSeries* series = form->CH_Utilization->Series(counter);
        for (int i = 0; i < series->Count(); ++i)
            values.push_back(series->YValue(i));
        return values;
    }
    std::string Cell(int counter, int column) const {
        return form->LV_TpBridge_Port_Info->Items()->Item(counter)->SubItems()->Strings(column - 1);
    }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }
    // The instances of the counter reads: every binding of each get.
    std::vector<std::string> CounterReads() const {
        std::vector<std::string> reads;
        for (const auto& request : agent.Requests("get"))
            for (const LoggedBinding& binding : request)
                if (binding.Oid.rfind(PortEntry, 0) == 0)
                    reads.push_back(binding.Oid.substr(std::string(PortEntry).size()));
        return reads;
    }
    void Choose(TComboBox* combo, const std::string& text) { selectItem(combo, combo->Items()->IndexOf(text)); }
    // The user types the entry over the box's text and leaves the box.
    void Enter(TComboBox* combo, const std::string& text) {
        pressKey(combo, VK_END);
        typeText(combo, std::string(combo->Text().size(), '\b') + text);
        exitFocus(combo);
    }

    // The read of the ports fails at once from now on.
    void LoseThePorts() {
        form->PortList->Request.Device.Port = 9;
        form->PortList->Request.Timeout = 10;
        form->PortList->Request.Retries = 0;
    }

    DrivenPollClock clock;
    PageAgent agent;
    std::unique_ptr<TTpBridgePortInfo_Table> form;
};

TEST_F(TpBridgePortInfoTableTest, PollsTheSelectedPortsOwnCounters) {
    Open();
    ASSERT_EQ(form->LV_TpBridge_Port_Index->Items()->Count(), 8);
    EXPECT_EQ(form->ST_Index->Caption(), "1");
    EXPECT_TRUE(form->Counters->Ticking());
    EXPECT_EQ(form->Counters->Interval(), 1000u);
    Poll();
    EXPECT_EQ(Cell(0, 2), "0") << "the first poll only takes the starting values";
    Poll();
    EXPECT_EQ(Cell(0, 2), "11") << "input frames wrapped";
    EXPECT_EQ(Cell(0, 3), "11");
    EXPECT_EQ(Cell(1, 2), "12");
    EXPECT_EQ(Cell(2, 2), "1");
    EXPECT_LT(std::stoul(Cell(0, 1)), 100u) << "the value past the wrap";
    EXPECT_EQ(form->CH_Utilization->Series(0)->Count(), 10);
    EXPECT_EQ(form->CH_Utilization->Series(0)->YValue(9), 11.0);
    EXPECT_EQ(CounterReads(),
              (std::vector<std::string>{"1.1", "2.1", "3.1", "4.1", "5.1", "1.1", "2.1", "3.1", "4.1", "5.1"}));
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("TpBridgePortInfoTable")));
    selectTab(form->PageControl1, 1);
    EXPECT_TRUE(screenshot(form.get(), ShotPath("TpBridgePortInfoTableChart")));

    selectItem(form->LV_TpBridge_Port_Index, 2);
    EXPECT_EQ(form->LV_TpBridge_Port_Info->Items()->Count(), 0) << "another port starts over";
    Poll(2);
    EXPECT_EQ(CounterReads().back(), "5.3");
    EXPECT_EQ(Cell(0, 2), "11");
    EXPECT_EQ(agent.Count("set"), 0);
}

TEST_F(TpBridgePortInfoTableTest, TheRateIsTheIncreasePerSecond) {
    Open();
    Choose(form->CB_Interval, "5");
    EXPECT_EQ(form->Counters->Interval(), 5000u);
    Poll(2);
    EXPECT_EQ(Cell(1, 2), "12");
    EXPECT_EQ(Cell(1, 3), "2");
}

// The port counts 11 input frames a second; one poll in between is
// refused: the next shows the increase of two seconds, its rate per second,
// and neither a peak nor a point of two seconds' increase.
TEST_F(TpBridgePortInfoTableTest, ARateAfterARefusedPollIsOverTheTimeThatPassed) {
    Open();
    Poll(2);
    ASSERT_EQ(Cell(0, 3), "11");
    agent.Faults({std::string("error:genErr@") + PortEntry + "3"});
    Poll();
    EXPECT_NE(Panel().find(TTpBridgePortInfo_Table::NoCounters), std::string::npos) << Panel();
    CountInputFramesOn(11);
    Poll();
    EXPECT_EQ(Cell(0, 2), "22");
    EXPECT_EQ(Cell(0, 3), "11");
    EXPECT_EQ(Cell(0, 4), "11") << "no peak of two seconds";
    EXPECT_EQ(ChartPoints(0), (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 11}));
    Poll();
    EXPECT_EQ(Cell(0, 2), "11");
    EXPECT_EQ(Cell(0, 3), "11");
    EXPECT_EQ(ChartPoints(0), (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0, 11, 11}));
}

// Pause, five seconds, Start: the first poll's rate is over the six seconds
// since the value before.
TEST_F(TpBridgePortInfoTableTest, ARateAfterAPauseIsOverTheTimeThatPassed) {
    Open();
    Poll(2);
    click(form->BT_Stop);
    Poll(5);
    CountInputFramesOn(55);
    click(form->BT_Start);
    Poll();
    EXPECT_EQ(Cell(0, 2), "66");
    EXPECT_EQ(Cell(0, 3), "11");
    EXPECT_EQ(Cell(0, 4), "11") << "no peak of six seconds";
    EXPECT_EQ(Cell(1, 3), "2") << "12 output frames in six seconds";
    EXPECT_EQ(ChartPoints(0), (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 11}));
}

// The arrow keys choose port 2, then 3: the window polls the port shown
// under "Port Number", as after a click.
TEST_F(TpBridgePortInfoTableTest, APortChosenWithTheKeysIsPolled) {
    Open();
    Poll(2);
    form->Show();
    form->LV_TpBridge_Port_Index->SetFocus();
    pressKey(form->LV_TpBridge_Port_Index, VK_DOWN);
    EXPECT_EQ(form->ST_Index->Caption(), "2");
    pressKey(form->LV_TpBridge_Port_Index, VK_DOWN);
    EXPECT_EQ(form->ST_Index->Caption(), "3");
    EXPECT_EQ(form->LV_TpBridge_Port_Info->Items()->Count(), 0) << "another port starts over";
    Poll(2);
    EXPECT_EQ(CounterReads().back(), "5.3");
    EXPECT_EQ(Cell(0, 2), "11");
}

TEST_F(TpBridgePortInfoTableTest, EntriesOutsideTheirRangeAreRefused) {
    Open();
    // One refusal per entry, as the user leaves the box: "1" and "12" on the
    // way to "121" are taken for nothing.
    for (const char* text : {"abc", "11", "0", "-1"}) {
        SCOPED_TRACE(text);
        MessageBoxResponder boxes;
        boxes.expect("Choose Valid Interval");
        Enter(form->CB_Interval, text);
        EXPECT_EQ(form->Counters->Interval(), 1000u);
    }
    for (const char* text : {"abc", "121", "0", "-5"}) {
        SCOPED_TRACE(text);
        MessageBoxResponder boxes;
        boxes.expect("Choose Valid Count");
        Enter(form->CB_HistoryCount, text);
        EXPECT_EQ(form->HistoryLength, 10);
    }
    Enter(form->CB_HistoryCount, "15");
    EXPECT_EQ(form->HistoryLength, 15) << "a typed count within the range is taken";
    Poll(2);
    Choose(form->CB_HistoryCount, "20");
    EXPECT_EQ(form->LV_TpBridge_Port_Info->Items()->Count(), 0) << "the count restarts the counters";
    Poll();
    EXPECT_EQ(form->CH_Utilization->Series(1)->Count(), 20);
    selectItem(form->LV_TpBridge_Port_Index, 1);
    Poll(2);
    EXPECT_EQ(form->CH_Utilization->Series(1)->Count(), 20) << "the last accepted count stays";
}

TEST_F(TpBridgePortInfoTableTest, AnEmptyPollKeepsWhatIsShownAndSaysSo) {
    Open();
    Poll(2);
    form->Counters->Binder->Request.Device.Port = 9;
    form->Counters->Binder->Request.Timeout = 10;
    form->Counters->Binder->Request.Retries = 0;
    Poll();
    EXPECT_NE(Panel().find("No counters read; the values shown are those of the last poll."), std::string::npos)
        << Panel();
    EXPECT_EQ(Cell(0, 2), "11");
    EXPECT_EQ(form->CH_Utilization->Series(0)->YValue(9), 11.0);
    EXPECT_TRUE(form->Polling);
    EXPECT_TRUE(form->CloseQuery());
}

// The switch leaves the discard counter out of one poll's reply: the row
// shows no value, no increase and no rate, the peak stays, the chart gets
// no point; the next poll only starts the counter again.
TEST_F(TpBridgePortInfoTableTest, ACounterMissingFromOnePollIsNoNumber) {
    constexpr int Discards = 2;
    Open();
    Poll(2);
    ASSERT_EQ(Cell(Discards, 2), "1");
    ASSERT_EQ(Cell(Discards, 4), "1");
    const std::string peakTime = Cell(Discards, 5);
    TLineSeries* chart = form->CH_Utilization->Series(Discards);
    const auto points = [chart] {
        std::vector<double> values;
        for (int i = 0; i < chart->Count(); ++i)
            values.push_back(chart->YValue(i));
        return values;
    };
    const std::vector<double> before = points();
    agent.Faults({std::string("absent@") + PortEntry + "5"});
    Poll();
    for (int column : {1, 2, 3})
        EXPECT_EQ(Cell(Discards, column), "") << "column " << column;
    EXPECT_EQ(Cell(Discards, 4), "1") << "the peak of the increases the switch gave";
    EXPECT_EQ(Cell(Discards, 5), peakTime);
    EXPECT_EQ(points(), before) << "no point for a poll without a value";
    EXPECT_EQ(Cell(0, 2), "11") << "the counters the switch gave go on";
    agent.Faults({});
    Poll();
    EXPECT_FALSE(Cell(Discards, 1).empty());
    EXPECT_EQ(Cell(Discards, 2), "") << "no increase from a poll without a value";
    EXPECT_EQ(Cell(Discards, 4), "1");
    EXPECT_EQ(points(), before);
    Poll();
    EXPECT_EQ(Cell(Discards, 2), "1");
    EXPECT_EQ(Cell(Discards, 3), "1");
    EXPECT_EQ(Cell(Discards, 4), "1");
    EXPECT_EQ(points().back(), 1.0);
    for (double point : points())
        EXPECT_LE(point, 1.0);
}

TEST_F(TpBridgePortInfoTableTest, AFailedRefreshStaysSaidWhileThePollsGoOn) {
    Open();
    Poll(2);
    const uint16_t port = form->PortList->Request.Device.Port;
    LoseThePorts();
    click(form->BT_Refresh);
    ASSERT_TRUE(WaitReady());
    const std::string failure = Panel();
    EXPECT_EQ(failure.find("Ok!"), std::string::npos) << failure;
    Poll();
    EXPECT_EQ(Panel(), failure) << "the counters' own success";
    EXPECT_EQ(Cell(0, 2), "11") << "the counters still polled";
    form->PortList->Request.Device.Port = port;
    click(form->BT_Refresh);
    ASSERT_TRUE(WaitReady());
    Poll();
    EXPECT_EQ(Panel().rfind("Get: Ok!", 0), 0u) << Panel();
}

// The counters' replies wait until the test lets them go.
class LateCounterTest : public TpBridgePortInfoTableTest {
protected:
    LateCounterTest() : TpBridgePortInfoTableTest(std::string("fault hold@") + PortEntry + "3\n") {}
};

TEST_F(LateCounterTest, ARefreshFailingWhileAPollWaitsStaysSaid) {
    Open();
    Poll(2);
    LoseThePorts();
    agent.Hold();
    click(form->BT_Refresh);
    agent.ReleaseAfter(LateReply);
    Poll();
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Get: "), std::string::npos) << Panel();
    EXPECT_EQ(Panel().find("Ok!"), std::string::npos) << Panel();
    EXPECT_EQ(Cell(0, 2), "11") << "the poll that waited was taken";
}

TEST_F(TpBridgePortInfoTableTest, PollingStartsOnceARefreshFindsPorts) {
    const uint16_t port = DeviceSettings.Port;
    const int32_t timeout = DeviceSettings.Timeout;
    DeviceSettings.Port = 9;
    DeviceSettings.Timeout = 10;
    Open();
    DeviceSettings.Port = port;
    DeviceSettings.Timeout = timeout;
    EXPECT_EQ(form->LV_TpBridge_Port_Index->Items()->Count(), 0);
    EXPECT_FALSE(form->Polling);
    EXPECT_TRUE(form->BT_Refresh->Enabled());
    form->PortList->Request.Device.Port = port;
    form->Counters->Binder->Request.Device.Port = port;
    click(form->BT_Refresh);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(form->LV_TpBridge_Port_Index->Items()->Count(), 8);
    EXPECT_TRUE(form->Polling);
    Poll(2);
    EXPECT_EQ(Cell(0, 2), "11");
}

// A keyboard user alone: Tab into the period's box, "5" typed over its
// text and Tab on take it; Space on "3D Line" turns the chart; Tab into the
// count's box, "20" and Tab start the counters over with twenty samples.
TEST_F(TpBridgePortInfoTableTest, TheKeyboardAloneChoosesThePeriodTheViewAndTheCount) {
    Open();
    form->Show();
    ASSERT_TRUE(tabInto(form->CB_Interval));
    typeText(form->CB_Interval, std::string(form->CB_Interval->Text().size(), '\b') + "5");
    pressKeyAtFocus(VK_TAB);
    EXPECT_EQ(form->Counters->Interval(), 5000u);
    ASSERT_TRUE(tabInto(form->CK_U3D));
    pressKeyAtFocus(VK_SPACE);
    EXPECT_TRUE(form->CK_U3D->Checked());
    EXPECT_TRUE(form->CH_Utilization->View3D());
    Poll(2);
    ASSERT_TRUE(tabInto(form->CB_HistoryCount));
    typeText(form->CB_HistoryCount, std::string(form->CB_HistoryCount->Text().size(), '\b') + "20");
    pressKeyAtFocus(VK_TAB);
    EXPECT_EQ(form->HistoryLength, 20);
    EXPECT_EQ(form->LV_TpBridge_Port_Info->Items()->Count(), 0) << "the count restarts the counters";
    Poll(2);
    EXPECT_EQ(form->CH_Utilization->Series(1)->Count(), 20);
    EXPECT_EQ(Cell(1, 3), "2") << "12 output frames in five seconds";
}

// Paused, a Refresh: the port list read again, the first port chosen and
// its counters started over, as the window does after every read.
TEST_F(TpBridgePortInfoTableTest, ARefreshWhilePausedStartsTheFirstPortOver) {
    Open();
    selectItem(form->LV_TpBridge_Port_Index, 2);
    Poll(2);
    click(form->BT_Stop);
    click(form->BT_Refresh);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->ST_Index->Caption(), "1");
    Poll(2);
    EXPECT_EQ(CounterReads().back(), "5.1");
}

// Over SNMPv3, a user with keys for authentication and privacy.
class V3TpBridgePortInfoTableTest : public TpBridgePortInfoTableTest {
protected:
    explicit V3TpBridgePortInfoTableTest(const char* password = "authentic8")
        : TpBridgePortInfoTableTest("", V3UserArguments), Password(password) {}
    void SetUp() override {
        TpBridgePortInfoTableTest::SetUp();
        UseV3User(Password);
    }
    const char* Password;
};

// The ports listed and the counters polled as over v2c.
TEST_F(V3TpBridgePortInfoTableTest, ListsAndPollsAsOverV2c) {
    Open();
    ASSERT_EQ(form->LV_TpBridge_Port_Index->Items()->Count(), 8) << Panel();
    Poll(2);
    EXPECT_EQ(Cell(0, 2), "11");
    EXPECT_EQ(Cell(1, 2), "12");
}

class WrongPasswordTpBridgePortInfoTableTest : public V3TpBridgePortInfoTableTest {
protected:
    WrongPasswordTpBridgePortInfoTableTest() : V3TpBridgePortInfoTableTest("not-the-password") {}
};

// A wrong password is said as such; no port is listed, no poll starts.
TEST_F(WrongPasswordTpBridgePortInfoTableTest, IsSaidAsSuch) {
    Open();
    EXPECT_NE(Panel().find("(SNMPv3USM) Authentication failure!"), std::string::npos) << Panel();
    EXPECT_EQ(form->LV_TpBridge_Port_Index->Items()->Count(), 0);
    EXPECT_FALSE(form->Polling);
    Poll();
    EXPECT_TRUE(CounterReads().empty());
}

// A bridge of 308 ports (the last 300 numbered 102 to 401): the list takes
// several replies.
class ManyPortsTest : public TpBridgePortInfoTableTest {
protected:
    ManyPortsTest()
        : TpBridgePortInfoTableTest("rows 300 1.3.6.1.2.1.17.4.4.1 {n+101} 1={n+101} 2=1500 3={n*7} 4={n*5} 5={n}\n") {}
};

// The last port, reached with the keys far down the list, is polled at its
// own instance.
TEST_F(ManyPortsTest, TheLastPortOfALongListIsPolledAtItsOwnRow) {
    Open();
    TListView* ports = form->LV_TpBridge_Port_Index;
    ASSERT_EQ(ports->Items()->Count(), 308);
    ports->SetFocus();
    pressKey(ports, VK_END);
    ASSERT_EQ(ports->Selected(), ports->Items()->Item(307));
    EXPECT_EQ(form->ST_Index->Caption(), "401");
    Poll(2);
    const std::vector<std::string> reads = CounterReads();
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(reads.back(), "5.401");
}

// The ports' replies wait until the test lets them go.
class HeldPortListTest : public TpBridgePortInfoTableTest {
protected:
    HeldPortListTest() : TpBridgePortInfoTableTest(std::string("fault hold@") + PortEntry + "2\n") {}
};

// Closed while its first read of the ports is out, the window waits for
// that read and closes; no poll starts on the way.
TEST_F(HeldPortListTest, ClosesDuringItsFirstRead) {
    agent.Hold();
    form = std::make_unique<TTpBridgePortInfo_Table>(nullptr);
    guitest::ShowWindow(*form);
    ASSERT_TRUE(agent.Settle());
    ASSERT_FALSE(form->Readiness->DataComplete()) << "the read is no longer out";
    agent.ReleaseAfter(LateReply);
    form->Close();
    agent.JoinRelease();
    EXPECT_EQ(form->PortList, nullptr) << "the window did not close";
    EXPECT_TRUE(CounterReads().empty());
}

} // namespace

} // namespace tp_bridge_port_info_table_test
