// The ACL counter windows against kswsim with the ACL data: counters above
// 2^32 read, Set writing the counter state alone, Refresh and Set waiting
// for the request that is out, a failed read leaving the window ready and
// a close while a write is out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "AclAgent.h"
#include "FakeMainServices.h"
#include "PageFixture.h"
#include "ShownWindow.h"
#include "app/MainUnit.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/acl/AclCounterForm.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestProcess.h"

namespace acl_counter_form_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

using Texts = std::vector<std::string>;

constexpr const char* Ingress = "1.3.6.1.4.1.64223.12.9.3.8.1.";
constexpr const char* Egress = "1.3.6.1.4.1.64223.12.89.3.4.1.";

class CounterTest : public ::testing::Test {
protected:
    CounterTest(const MxSNMPVarDef* columns, const char* entry, const std::string& extra = "")
        : columns(columns), entry(entry), agent(AclData(extra)) {}
    explicit CounterTest(const std::string& extra = "") : CounterTest(AclCounterColumns, Ingress, extra) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TACLCounterForm>(nullptr, columns);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; },
                         vcl::testing::ReplyLimitMs);
    }
    int Rows() const { return form->ListView1->Items()->Count(); }
    std::string Cell(int row, int column) const {
        return form->ListView1->Items()->Item(row)->SubItems()->Strings(column - 1);
    }
    Texts Written() const { return Sets(agent, entry); }

    const MxSNMPVarDef* columns;
    const std::string entry;
    PageAgent agent;
    std::unique_ptr<TACLCounterForm> form;
};

TEST_F(CounterTest, CountersAboveFourBillionAreShownAndSetWritesTheStateAlone) {
    ASSERT_EQ(Rows(), 3);
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    // Each counter from its own column: total, green, yellow, red.
    EXPECT_EQ((Texts{Cell(0, 3), Cell(0, 4), Cell(0, 5), Cell(0, 6)}),
              (Texts{"5010606141", "4812664109", "148210377", "49731655"}));
    EXPECT_EQ((Texts{Cell(2, 3), Cell(2, 4), Cell(2, 5), Cell(2, 6)}),
              (Texts{"4307118452", "4306917880", "200572", "0"}));
    EXPECT_FALSE(form->SetButton->Enabled());
    selectItem(form->ListView1, 0);
    EXPECT_TRUE(form->SetButton->Enabled());
    EXPECT_FALSE(form->ProfileIDEdit->Enabled() || form->AccessIDEdit->Enabled());
    EXPECT_FALSE(form->Label1->Enabled() || form->Label2->Enabled());
    EXPECT_EQ(form->StateCBX->Text(), "enabled");
    selectItem(form->StateCBX, 1);
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.1.1=2"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 3; }));
    EXPECT_EQ(Cell(0, 2), "disabled");
    EXPECT_TRUE(form->ProfileIDEdit->Text().empty());
    EXPECT_FALSE(form->SetButton->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("AclCounterForm")));
}

// Letting go of the rule (a click below the rows) empties the editors as
// Refresh does.
TEST_F(CounterTest, LettingGoOfTheRuleEmptiesTheEditors) {
    form->Show();
    clickRow(form->ListView1, 0);
    ASSERT_EQ(form->ProfileIDEdit->Text(), form->ListView1->Items()->Item(0)->Caption());
    ASSERT_TRUE(clickBelowRows(form->ListView1));
    EXPECT_EQ((Texts{form->ProfileIDEdit->Text(), form->AccessIDEdit->Text(), form->StateCBX->Text()}),
              (Texts{"", "", ""}));
    EXPECT_FALSE(form->SetButton->Enabled());
}

TEST_F(CounterTest, SetWithoutARowDoesNothing) {
    click(form->SetButton);
    EXPECT_EQ(agent.Count("set"), 0);
}

class SlowCounterTest : public CounterTest {
protected:
    SlowCounterTest()
        : CounterTest(std::string("fault delay:150@") + Ingress + "7\nfault setdelay:400@" + Ingress + "3\n") {}
};

TEST_F(SlowCounterTest, RefreshAndSetWaitForTheRequestThatIsOut) {
    selectItem(form->ListView1, 1);
    selectItem(form->StateCBX, 0);
    click(form->SetButton);
    ASSERT_FALSE(form->Readiness->DataComplete());
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete.");
        click(form->RefreshButton);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.1.2=1"});
}

// The write is answered after the window has gone: nothing is left that
// its completion could reach.
TEST_F(SlowCounterTest, AWindowClosedWhileItsWriteIsOutClosesCleanly) {
    selectItem(form->ListView1, 0);
    selectItem(form->StateCBX, 1);
    click(form->SetButton);
    EXPECT_TRUE(form->CloseQuery());
    form->Close();
    EXPECT_EQ(form->Binder, nullptr);
    runFor(600);
    EXPECT_EQ(agent.Count("set"), 1);
}

class FailingCounterTest : public CounterTest {
protected:
    FailingCounterTest() : CounterTest(std::string("fault error:genErr@") + Ingress + "6\n") {}
};

// A failed read makes the window ready again: Refresh reads once more.
TEST_F(FailingCounterTest, AFailedReadLeavesTheWindowReady) {
    EXPECT_TRUE(form->Readiness->DataComplete());
    const int gets = agent.Count("get-bulk") + agent.Count("get-next");
    click(form->RefreshButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_GT(agent.Count("get-bulk") + agent.Count("get-next"), gets);
    EXPECT_FALSE(form->StatusBar1->Panels()->Items(0)->Text().empty());
}

// The agent keeps the first rule counting: a state of 2 there breaks its rule.
class RefusingCounterTest : public CounterTest {
protected:
    RefusingCounterTest() : CounterTest(std::string("rule ") + Ingress + "3.1.1 <= " + Ingress + "3.1.2-1\n") {}
};

// A refused write is read again, so the row shows the state the switch kept.
TEST_F(RefusingCounterTest, ARefusedSetReadsTheTableAgain) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Counter State not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    selectItem(form->ListView1, 0);
    selectItem(form->StateCBX, 1);
    const int reads = agent.Count("get-bulk") + agent.Count("get-next");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(waitUntil([&] { return agent.Count("get-bulk") + agent.Count("get-next") > reads && WaitReady(); }));
    ASSERT_TRUE(waitUntil([&] { return Rows() == 3; }));
    EXPECT_EQ(Cell(0, 2), "enabled");
    EXPECT_EQ(agent.Count("set"), 1);
    EXPECT_NE(form->StatusBar1->Panels()->Items(0)->Text().find("Counter State"), std::string::npos)
        << form->StatusBar1->Panels()->Items(0)->Text();
    EXPECT_TRUE(form->RefreshButton->Enabled());
}

// The agent keeps its answers to SETs of the counter states while the test holds.
class LostReplyCounterTest : public CounterTest {
protected:
    LostReplyCounterTest() : CounterTest("fault sethold@1.3.6.1.4.1.64223.12.9.3.8.1\n") {}
};

// A Set whose answer is lost is told, and the table is read again, since
// the agent may have done it: the rule is let go of with its editors
// emptied, never left selected with an empty state.
TEST_F(LostReplyCounterTest, AnUnansweredSetIsToldAndTheTableReadAgain) {
    form->Binder->Request.Timeout = 10;
    selectItem(form->ListView1, 1);
    selectItem(form->StateCBX, 0);
    const int walks = agent.Walks();
    agent.Hold();
    {
        MessageBoxResponder boxes;
        boxes.expect("Counter State: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows "
                     "what it holds now.");
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
    }
    agent.Release();
    EXPECT_GT(agent.Walks(), walks);
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_EQ((Texts{form->ProfileIDEdit->Text(), form->AccessIDEdit->Text(), form->StateCBX->Text()}),
              (Texts{"", "", ""}));
    EXPECT_FALSE(form->SetButton->Enabled());
    EXPECT_TRUE(form->RefreshButton->Enabled());
}

// A Set with the state as read writes nothing, which would undo another
// manager's change since the read, and reads the table again.
TEST_F(CounterTest, SetWithTheStateAsReadWritesNothingAndReadsAgain) {
    selectItem(form->ListView1, 0);
    const int walks = agent.Walks();
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.Count("set"), 0);
    EXPECT_GT(agent.Walks(), walks);
    EXPECT_NE(form->StatusBar1->Panels()->Items(0)->Text().find("Nothing to set."), std::string::npos)
        << form->StatusBar1->Panels()->Items(0)->Text();
}

// Rules the switch holds with IDs beyond what the editors take, and one
// whose state is neither of the list's.
class WideIdsCounterTest : public CounterTest {
protected:
    WideIdsCounterTest()
        : CounterTest(std::string(Ingress) + "3.300.70000 Integer 1\n" + Ingress + "4.300.70000 Counter64 7\n" +
                      Ingress + "3.2.5 Integer 3\n") {}
};

TEST_F(WideIdsCounterTest, SetWritesTheStateOfARuleHeldBeyondTheEditorsAtItsOwnInstance) {
    ASSERT_EQ(Rows(), 4);
    selectItem(form->ListView1, 3);
    EXPECT_EQ(form->ProfileIDEdit->Text(), "300");
    EXPECT_EQ(form->AccessIDEdit->Text(), "70000");
    selectItem(form->StateCBX, 1);
    MessageBoxResponder boxes;
    boxes.allow("");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    for (const std::string& text : boxes.texts())
        ADD_FAILURE() << "box: " << text;
    EXPECT_EQ(Written(), Texts{"3.300.70000=2"});
}

// A state outside the list is shown as none, and Set without a choice
// writes nothing that nobody chose.
TEST_F(WideIdsCounterTest, AStateOutsideTheListIsNeverWrittenUnchosen) {
    selectItem(form->ListView1, 2);
    EXPECT_EQ(form->StateCBX->ItemIndex(), -1);
    MessageBoxResponder boxes;
    boxes.allow("");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.Count("set"), 0);
    EXPECT_TRUE(boxes.texts().empty());
    EXPECT_NE(form->StatusBar1->Panels()->Items(0)->Text().find("Nothing to set."), std::string::npos)
        << form->StatusBar1->Panels()->Items(0)->Text();
    selectItem(form->ListView1, 2);
    selectItem(form->StateCBX, 0);
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.2.5=1"});
}

// The keyboard alone: an arrow key selects the next rule as a click does,
// and the state is chosen with the arrow keys in its list.
TEST_F(CounterTest, TheKeyboardAloneSetsAState) {
    form->Show();
    clickRow(form->ListView1, 0);
    pressKey(form->ListView1, VK_DOWN);
    EXPECT_EQ(form->AccessIDEdit->Text(), "2");
    EXPECT_TRUE(form->SetButton->Enabled());
    form->StateCBX->SetFocus();
    pressKey(form->StateCBX, form->StateCBX->ItemIndex() == 0 ? VK_DOWN : VK_UP);
    const std::string chosen = form->StateCBX->Text();
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{std::string("3.1.2=") + (chosen == "enabled" ? "1" : "2")});
}

// A table of many replies: every rule listed, the last one written at its
// own instance.
class LongCounterTest : public CounterTest {
protected:
    LongCounterTest()
        : CounterTest("rows 3000 1.3.6.1.4.1.64223.12.9.3.8.1 {n/100+3}.{n%100+1} 3=1 4={n} 5=0 6=0 7=0\n") {}
};

TEST_F(LongCounterTest, ALongTableIsReadWholeAndARuleFarDownIsSetAtItsOwnInstance) {
    ASSERT_EQ(Rows(), 3003);
    EXPECT_EQ(form->StaticText1->Caption(), "3003");
    selectItem(form->ListView1, 3002);
    EXPECT_EQ(form->ProfileIDEdit->Text(), "33");
    EXPECT_EQ(form->AccessIDEdit->Text(), "1");
    selectItem(form->StateCBX, 1);
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.33.1=2"});
}

// The walk held after its first replies: Set is refused while it runs, and
// Stop keeps the rows read so far and takes presses again at once.
class HeldCounterTest : public CounterTest {
protected:
    HeldCounterTest()
        : CounterTest("rows 300 1.3.6.1.4.1.64223.12.9.3.8.1 {n/100+3}.{n%100+1} 3=1 4={n} 5=0 6=0 7=0\n"
                      "fault hold:2@1.3.6.1.4.1.64223.12.9.3.8.1\n") {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        agent.Hold();
        form = std::make_unique<TACLCounterForm>(nullptr, columns);
        guitest::ShowWindow(*form);
    }
};

TEST_F(HeldCounterTest, StopKeepsTheRowsReadSoFarAndTakesPressesAgain) {
    ASSERT_TRUE(waitUntil([&] { return Rows() > 0; }));
    ASSERT_FALSE(form->Readiness->DataComplete());
    selectItem(form->ListView1, 0);
    selectItem(form->StateCBX, 1);
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete");
        click(form->SetButton);
    }
    const int read = Rows();
    click(form->StopButton);
    EXPECT_TRUE(form->Readiness->DataComplete());
    agent.Release();
    ASSERT_TRUE(WaitReady());
    // The walk ends at the reply that was out when Stop was pressed.
    EXPECT_GE(Rows(), read);
    EXPECT_LT(Rows(), 303);
    EXPECT_EQ(agent.Count("set"), 0);
    click(form->RefreshButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 303);
}

// Closing while the first walk is held closes at once; the late replies
// reach nothing.
TEST_F(HeldCounterTest, ClosingDuringTheFirstReadClosesAtOnce) {
    ASSERT_TRUE(waitUntil([&] { return Rows() > 0; }));
    EXPECT_TRUE(form->CloseQuery());
    form->Close();
    EXPECT_EQ(form->Binder, nullptr);
    agent.Release();
    runFor(200);
    EXPECT_EQ(agent.Count("set"), 0);
}

class EgressCounterTest : public CounterTest {
protected:
    EgressCounterTest() : CounterTest(EgressAclCounterColumns, Egress) {}
};

TEST_F(EgressCounterTest, SetWritesTheStateOfTheEgressRule) {
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(0, 3), "6458301227");
    selectItem(form->ListView1, 1);
    selectItem(form->StateCBX, 0);
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.2.3=1"});
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("EgressAclCounterForm")));
}

// The egress counters over SNMPv3, a user with keys for authentication and
// privacy: read and set as over v2c.
class V3EgressCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        guitest::UseV3User();
        form = std::make_unique<TACLCounterForm>(nullptr, EgressAclCounterColumns);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; },
                         vcl::testing::ReplyLimitMs);
    }

    PageAgent agent{AclData(), guitest::V3UserArguments};
    std::unique_ptr<TACLCounterForm> form;
};

TEST_F(V3EgressCounterTest, CountersAreReadAndTheStateSetAsOverV2c) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 2);
    EXPECT_EQ(form->ListView1->Items()->Item(0)->SubItems()->Strings(2), "6458301227");
    selectItem(form->ListView1, 0);
    selectItem(form->StateCBX, 1);
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, Egress), Texts{"3.1.1=2"});
}

// Opened from its menu with SNMPv1 configured: the counters are read over
// SNMPv2c, which carries them, and the device keeps v1 afterwards.
TEST(AclCounterWindows, CountersAreReadUnderSnmpv1) {
    testsupport::TempDir dir;
    const testsupport::ScopedEnv registry("KSW_REGISTRY", dir.file("registry.ini"));
    testsupport::TestProcess kswsim;
    const int port = testsupport::startKswsim(kswsim, {"--port", "0", "--data", "ksw7430-28du.data"});
    ASSERT_NE(port, 0);
    TMainForm::SetCommandLine({"/I127.0.0.1", "/v3", "/t" + std::to_string(port), "/v0"});
    TMainForm main(Application);
    std::string total;
    whileModal([&] { click(main.FindMenuItem("ACLCounterTable1")); },
               [&](TForm& window) {
                   auto& page = static_cast<TACLCounterForm&>(window);
                   EXPECT_TRUE(waitUntil([&] { return page.Readiness->DataComplete() && !page.Binder->Busy; },
                                         vcl::testing::ReplyLimitMs));
                   if (page.ListView1->Items()->Count() > 0)
                       total = page.ListView1->Items()->Item(0)->SubItems()->Strings(2);
                   window.Close();
               });
    EXPECT_EQ(total, "5010606141");
    EXPECT_EQ(DeviceSettings.Version, 0);
}

// Each window opens at its own design size.
TEST(AclCounterWindows, EachOpensAtItsOwnSize) {
    const PageAgent agent(AclData());
    ASSERT_TRUE(agent.Running());
    FakeMainServices main;
    for (const auto& [handler, width, height] :
         {std::tuple{"ACLCounterTable1Click", 620, 442}, std::tuple{"CounterTable1Click", 626, 437}}) {
        SCOPED_TRACE(handler);
        std::unique_ptr<TForm> window(DedicatedPage(handler).window.create(nullptr, main));
        EXPECT_EQ(window->Width(), width);
        EXPECT_EQ(window->Height(), height);
    }
}

TEST(AclCounterWindows, SwitchSnmpv1ToV2c) {
    for (const char* handler : {"ACLCounterTable1Click", "CounterTable1Click"})
        EXPECT_TRUE(DedicatedPage(handler).counter64) << handler;
}

} // namespace

} // namespace acl_counter_form_test
