// The PIM register timers window against kswsim with the Layer 3 data,
// whose agent refuses a probe time that is not below half the suppression
// time: Set writes the two timers one at a time in the order that keeps
// every pair within that rule, refuses a pair that breaks it, and stops
// when the current timers cannot be read or the first write is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Layer3Agent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "pages/layer3/PIMmgmtInform.h"
#include "tests/gui/PageFixture.h"
#include "tests/gui/WindowFixture.h"

namespace pi_mmgmt_inform_test {

using namespace guitest;
using namespace layer3test;
using namespace vcl::testing;

namespace {

constexpr const char* Timers = "1.3.6.1.4.1.64223.12.52.2.";

using Texts = std::vector<std::string>;

class PIMmgmtInformTest : public WindowFixture<TPIMmgmtInform> {
protected:
    explicit PIMmgmtInformTest(const std::string& extra = "") : WindowFixture(Layer3Data(extra)) {}
    // Types the timers, presses Set and returns the sets it sent.
    Texts Set(const std::string& probe, const std::string& suppression) {
        const std::size_t before = agent.SetTexts(Timers).size();
        typeOver(form->ProtimeEdit, probe);
        typeOver(form->SuptimeEdit, suppression);
        click(form->SetButton);
        EXPECT_TRUE(WaitReady());
        const Texts sets = agent.SetTexts(Timers);
        return Texts(sets.begin() + static_cast<long>(before), sets.end());
    }
};

TEST_F(PIMmgmtInformTest, ShowsTheTimers) {
    EXPECT_EQ(form->ProtimeEdit->Text(), "5");
    EXPECT_EQ(form->SuptimeEdit->Text(), "60");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("PIMmgmtInform")));
}

TEST_F(PIMmgmtInformTest, SetWritesTheTimersInTheOrderTheSwitchAccepts) {
    const struct {
        const char *probe, *suppression;
        Texts sent;
    } cases[] = {
        // 60 > 2 x 20: the new probe time suits the current suppression time.
        {"20", "50", {"1.0=20", "2.0=50"}},
        {"10", "30", {"1.0=10", "2.0=30"}},
        // 30 <= 2 x 20: the suppression time makes room first.
        {"20", "50", {"2.0=50", "1.0=20"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.probe) + "/" + c.suppression);
        EXPECT_EQ(Set(c.probe, c.suppression), c.sent);
        EXPECT_EQ(form->ProtimeEdit->Text(), c.probe) << "read again after the write";
        EXPECT_EQ(form->SuptimeEdit->Text(), c.suppression);
        EXPECT_EQ(Panel().find("not written"), std::string::npos) << Panel();
    }
}

TEST_F(PIMmgmtInformTest, APairThatBreaksTheRuleIsRefusedBeforeAnyWrite) {
    MessageBoxResponder boxes;
    boxes.expect("Register probe time must less than the half of register suppression time!");
    EXPECT_TRUE(Set("25", "50").empty());
}

class UnreadablePIMmgmtTest : public PIMmgmtInformTest {
protected:
    // The first read is answered, the read before the writes is not.
    UnreadablePIMmgmtTest() : PIMmgmtInformTest("fault drop:2\n") {}
};

TEST_F(UnreadablePIMmgmtTest, AnUnreadableCurrentTimerStopsTheSet) {
    form->Binder->Request.Retries = 0;
    form->Binder->Request.Timeout = 50;
    EXPECT_TRUE(Set("20", "50").empty());
    EXPECT_NE(Panel().find("The current timers could not be read; nothing was written."), std::string::npos) << Panel();
    EXPECT_EQ(form->ProtimeEdit->Text(), "20") << "the typed timers stay";
    EXPECT_TRUE(form->CloseQuery());
}

class HeldPIMmgmtTest : public PIMmgmtInformTest {
protected:
    // The reads of the suppression time are held from Hold on.
    HeldPIMmgmtTest() : PIMmgmtInformTest(std::string("fault hold@") + Timers + "2\n") {}
};

// Close while Set reads the current timers waits for that read, writes the
// timers in their order and closes, without a word.
TEST_F(HeldPIMmgmtTest, ClosingWhileSetReadsTheCurrentTimersStillWritesThem) {
    typeOver(form->ProtimeEdit, "20");
    typeOver(form->SuptimeEdit, "50");
    agent.Hold();
    click(form->SetButton);
    ASSERT_TRUE(agent.Settle());
    agent.ReleaseAfter(LateReply);
    {
        MessageBoxResponder boxes;
        click(form->CloseButton);
    }
    agent.JoinRelease();
    EXPECT_EQ(form->Binder, nullptr) << "the window did not close";
    EXPECT_EQ(agent.SetTexts(Timers), (Texts{"1.0=20", "2.0=50"}));
}

class RefusingPIMmgmtTest : public PIMmgmtInformTest {
protected:
    // A suppression time the switch will not change.
    RefusingPIMmgmtTest() : PIMmgmtInformTest(std::string(Timers) + "2.0 Integer 60\n") {}
};

TEST_F(RefusingPIMmgmtTest, ARefusedFirstWriteStopsTheSecond) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Suppression time not written: (SNMP) Cannot create/set variable, Not Writable!");
    EXPECT_EQ(Set("40", "100"), Texts{"2.0=100"});
    EXPECT_NE(Panel().find("Suppression time not written: "), std::string::npos) << Panel();
    // The timers the switch kept, read again after the refusal.
    EXPECT_EQ(form->ProtimeEdit->Text(), "5");
    EXPECT_EQ(form->SuptimeEdit->Text(), "60");
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace pi_mmgmt_inform_test
