// The traffic segmentation window against kswsim with the switch's data:
// every port's forward ports, the selected port shown as unit and port
// (64 numbers to a unit), Set writing the ticked ports of the selected row
// alone, Refresh and Set refused while the table is being read, and open
// while a write is out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/StackingPortUitForm.h"
#include "pages/security/TrafficSegmentationForm.h"
#include "vcl/Testing.h"

namespace traffic_segmentation_form_test {

namespace {

using namespace guitest;
using namespace vcl::testing;
using Texts = std::vector<std::string>;

constexpr const char* Forward = "1.3.6.1.4.1.64223.11.118.3.2.14.1.1.2";

// A port list of 96 octets in hex with the ports (from 1) set.
std::string Ports(const std::vector<int>& ports) {
    std::string octets(96, '\0');
    for (int port : ports)
        octets[static_cast<std::size_t>(port - 1) / 8] |= static_cast<char>(0x80 >> ((port - 1) % 8));
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char octet : octets) {
        hex += digits[octet >> 4];
        hex += digits[octet & 0xF];
    }
    return hex;
}

TEST(TrafficSegmentationPorts, StackWidePortNumbersAreUnitAndPort) {
    const struct {
        const char* number;
        const char* unit;
        const char* port;
    } cases[] = {
        {"1", "1", "1"},    {"63", "1", "63"},   {"64", "1", "64"}, {"65", "2", "1"},
        {"128", "2", "64"}, {"768", "12", "64"}, {"0", "", ""},     {"x", "", ""},
    };
    for (const auto& c : cases) {
        const auto [unit, port] = TTrafficSegmentationForm::UnitAndPort(c.number);
        EXPECT_EQ(unit, c.unit) << c.number;
        EXPECT_EQ(port, c.port) << c.number;
    }
}

class TrafficSegmentationTest : public UnitWindowFixture<TTrafficSegmentationForm> {
protected:
    explicit TrafficSegmentationTest(const std::string& extra = "") : UnitWindowFixture(SwitchData(extra)) {}
    int Rows() const { return form->ListView1->Items()->Count(); }
    TCheckBox* Box(int port) const { return (*form->PortPickers[0]->PortBoxes)[static_cast<std::size_t>(port - 1)]; }
    Texts Written() const {
        return agent.SetTexts(std::string(Forward) + ".", [](const LoggedBinding& binding) {
            return binding.Hex.empty() ? binding.Value : binding.Hex;
        });
    }
    void Select(const std::string& port) {
        for (int row = 0; row < Rows(); ++row)
            if (form->ListView1->Items()->Item(row)->Caption() == port)
                return selectItem(form->ListView1, row);
        FAIL() << "no row " << port;
    }
};

TEST_F(TrafficSegmentationTest, SetWritesTheSelectedPortsForwardPorts) {
    EXPECT_EQ(Rows(), 56);
    EXPECT_EQ(form->Counter->Caption(), "56");
    EXPECT_FALSE(form->SetBtn->Enabled());
    Select("66");
    EXPECT_EQ(form->Combo_Unit->Text(), "2");
    EXPECT_EQ(form->Combo_Port->Text(), "2");
    EXPECT_TRUE(form->SetBtn->Enabled());
    Select("3");
    EXPECT_EQ(form->Combo_Unit->Text(), "1");
    EXPECT_EQ(form->Combo_Port->Text(), "3");
    EXPECT_TRUE(Box(4)->Checked());
    EXPECT_TRUE(Box(26)->Checked());
    EXPECT_FALSE(Box(5)->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("TrafficSegmentationForm")));
    Box(26)->SetChecked(false);
    Box(7)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3=" + Ports({1, 2, 3, 4, 7, 25})});
    EXPECT_EQ(form->Combo_Unit->Text(), "");
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_EQ(Rows(), 56);
}

TEST_F(TrafficSegmentationTest, RefreshBeforeTheFirstReadHasEndedSaysSo) {
    auto early = std::make_unique<TTrafficSegmentationForm>(nullptr, main);
    {
        MessageBoxResponder boxes;
        boxes.expect("Refresh not complete");
        click(early->RefreshBtn);
    }
    ASSERT_TRUE(waitUntil([&] { return early->Readiness->DataComplete() && !early->Binder->Busy; },
                          vcl::testing::ReplyLimitMs));
    EXPECT_EQ(early->ListView1->Items()->Count(), 56);
}

// Row 3 forwards to the second unit's port 2 as well, on a switch that
// shows one unit.
class OtherUnitTrafficSegmentationTest : public TrafficSegmentationTest {
protected:
    OtherUnitTrafficSegmentationTest()
        : TrafficSegmentationTest(std::string(Forward) + ".3 OctetString 0x" + Ports({1, 2, 3, 4, 25, 26, 66}) +
                                  " rw\n") {}
};

TEST_F(OtherUnitTrafficSegmentationTest, PortsOfAUnitNotShownAreWrittenAsHeld) {
    Select("3");
    Box(7)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3=" + Ports({1, 2, 3, 4, 7, 25, 26, 66})});
}

// A stack of two units: the second unit's ports at their own bits.
class StackTrafficSegmentationTest : public TrafficSegmentationTest {
protected:
    StackTrafficSegmentationTest() { main.AddUnit("2", "65", "slave", "KSW-7430-28DU"); }
};

TEST_F(StackTrafficSegmentationTest, TheSecondUnitsPortsAreShownAndWrittenAtTheirBits) {
    Select("66");
    EXPECT_EQ(form->Combo_Unit->Text(), "2");
    EXPECT_EQ(form->Combo_Port->Text(), "2");
    std::vector<int> held;
    for (int port = 5; port <= 28; ++port)
        held.push_back(port);
    for (int port = 65; port <= 92; ++port)
        held.push_back(port);
    for (int port : held)
        EXPECT_TRUE(Box(port)->Checked()) << port;
    EXPECT_FALSE(Box(93)->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("TrafficSegmentationStack")));
    Box(65)->SetChecked(false);
    Box(1)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    held.erase(held.begin() + 24);
    held.push_back(1);
    EXPECT_EQ(Written(), Texts{"66=" + Ports(held)});
}

class SlowTrafficSegmentationTest : public TrafficSegmentationTest {
protected:
    SlowTrafficSegmentationTest() : TrafficSegmentationTest(std::string("fault sethold@") + Forward + "\n") {}
};

// Set lets go of the row as it is pressed: the picker unticked, unit and
// port emptied, Set disabled while the write is out. Refresh and Set stay
// open meanwhile: each waits for the write and then goes.
TEST_F(SlowTrafficSegmentationTest, RefreshAndSetWhileAWriteIsOutWaitForIt) {
    // No box comes up: neither press is refused.
    MessageBoxResponder boxes;
    Select("10");
    Box(1)->SetChecked(true);
    agent.Hold();
    click(form->SetBtn);
    ASSERT_TRUE(agent.Settle());
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_EQ(form->Combo_Unit->Text(), "");
    EXPECT_EQ(form->Combo_Port->Text(), "");
    EXPECT_EQ(form->PortPickers[0]->CountCheckedPorts(), 0);
    Select("3");
    Box(9)->SetChecked(true);
    const int reads = agent.Count("get-next") + agent.Count("get-bulk");
    agent.ReleaseAfter(LateReply);
    click(form->SetBtn);
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written().size(), 2u);
    EXPECT_EQ(Written().back(), "3=" + Ports({1, 2, 3, 4, 9, 25, 26}));
    agent.Hold();
    Select("5");
    Box(12)->SetChecked(!Box(12)->Checked());
    click(form->SetBtn);
    ASSERT_TRUE(agent.Settle());
    agent.ReleaseAfter(LateReply);
    click(form->RefreshBtn);
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written().size(), 3u);
    EXPECT_GT(agent.Count("get-next") + agent.Count("get-bulk"), reads);
    EXPECT_EQ(Rows(), 56);
    EXPECT_TRUE(form->CloseQuery());
}

class RefusingTrafficSegmentationTest : public TrafficSegmentationTest {
protected:
    RefusingTrafficSegmentationTest()
        : TrafficSegmentationTest(std::string("fault error:wrongValue@") + Forward + ".10\n") {}
};

TEST_F(RefusingTrafficSegmentationTest, ARefusedWriteIsShownAndTheWindowStaysUsable) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Forward ports not written: (SNMP) Cannot create/set variable, Wrong Value!");
    Select("10");
    Box(12)->SetChecked(!Box(12)->Checked());
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Forward ports not written: "), std::string::npos) << Panel();
    const int reads = agent.Count("get-next") + agent.Count("get-bulk");
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_GT(agent.Count("get-next") + agent.Count("get-bulk"), reads);
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace traffic_segmentation_form_test
