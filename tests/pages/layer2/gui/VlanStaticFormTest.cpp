// The static VLAN window against kswsim with the switch's data: rows and the
// next free index read, a change written one column to a SET in its order,
// a new VLAN created before its forbidden ports are written, Delete asking
// without a question, a refused SET named and the rest of a Set sent, a
// refused creation stopping the Add, a VLAN held NotReady written without
// its state, and a silent agent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "PageFixture.h"
#include "StatusTexts.h"
#include "SwitchWindowTest.h"
#include "VlanAgent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/StackingPortUitForm.h"
#include "pages/layer2/VlanStaticForm.h"

namespace vlan_static_form_test {

using namespace guitest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

constexpr const char* Entry = "1.3.6.1.2.1.17.7.1.4.3.1.";
constexpr int Egress = 0;
constexpr int Forbidden = 1;
constexpr int Untagged = 2;
// The switch's static VLANs: 1, 10, 20, 100, the guest VLANs 250 and 350,
// the private VLANs 500, 501, 502, 600 and 601, the RSPAN VLANs 900, 910 and
// 920, and 4000 last.
constexpr int Vlans = 15;
constexpr int Vlan4000Row = Vlans - 1;

using Texts = std::vector<std::string>;

class VlanStaticFormTest : public SwitchWindowTest<TVlanStaticForm> {
protected:
    explicit VlanStaticFormTest(const std::string& extra = "") : SwitchWindowTest(extra) {}
    TEdit* Name() const { return static_cast<TEdit*>(form->FieldControls[0]); }
    Texts Written() const { return Sets(agent, Entry); }
};

TEST_F(VlanStaticFormTest, ShowsTheVlansAndTheSelectedOnesPorts) {
    EXPECT_EQ(Rows(), Vlans);
    EXPECT_EQ(form->Counter->Caption(), std::to_string(Vlans));
    EXPECT_EQ(form->ScalarText->Caption(), "independent");
    EXPECT_FALSE(form->SetBtn->Enabled());
    selectItem(form->ListView1, 1);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "10");
    EXPECT_TRUE(form->KeyEdit(0)->ReadOnly());
    EXPECT_EQ(Name()->Text(), "sales");
    EXPECT_TRUE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->AddBtn->Enabled());
    EXPECT_TRUE(Box(Egress, 26)->Checked());
    EXPECT_FALSE(Box(Egress, 13)->Checked());
    EXPECT_TRUE(Box(Forbidden, 13)->Checked());
    EXPECT_TRUE(Box(Untagged, 5)->Checked());
    EXPECT_FALSE(Box(Untagged, 25)->Checked());
    form->Show();
    // The egress ports alone are shown, on the first tab.
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), 0);
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_EQ(form->PageControl1->Pages(tab)->Visible(), tab == 0) << tab;
    EXPECT_TRUE(screenshot(form.get(), ShotPath("VlanStaticForm")));
}

TEST_F(VlanStaticFormTest, SetWritesEachColumnInASetOfItsOwnInOrder) {
    selectItem(form->ListView1, 1);
    // A VLAN ID typed over the selected row's changes nothing.
    typeText(form->KeyEdit(0), "20");
    Box(Egress, 9)->SetChecked(true);
    Name()->Clear();
    typeText(Name(), "sales2");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    // The columns left as read are not written.
    EXPECT_EQ(Written(), (Texts{"2.10=" + Ports({2, 5, 6, 7, 8, 9, 18, 19, 25, 26}), "1.10=" + Hex("sales2")}));
    ASSERT_EQ(Rows(), Vlans);
    selectItem(form->ListView1, 1);
    EXPECT_EQ(Name()->Text(), "sales2");
    EXPECT_TRUE(Box(Egress, 9)->Checked());
}

TEST_F(VlanStaticFormTest, AddCreatesTheVlanBeforeItsForbiddenPorts) {
    struct Case {
        const char* vlan;
        const char* name;
        Texts written;
    };
    const Case cases[] = {
        {"30",
         "guest",
         {"1.30=" + Hex("guest") + " 2.30=" + Ports({6, 8}) + " 4.30=" + Ports({6}) + " 5.30=4", "3.30=" + Ports({7})}},
        // Without a name the VLAN is created without one.
        {"31", "", {"2.31=" + Ports({6, 8}) + " 4.31=" + Ports({6}) + " 5.31=4", "3.31=" + Ports({7})}},
    };
    std::size_t before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vlan);
        typeText(form->KeyEdit(0), c.vlan);
        typeText(Name(), c.name);
        Box(Egress, 6)->SetChecked(true);
        Box(Egress, 8)->SetChecked(true);
        Box(Untagged, 6)->SetChecked(true);
        Box(Forbidden, 7)->SetChecked(true);
        click(form->AddBtn);
        ASSERT_TRUE(WaitReady());
        const Texts written = Written();
        EXPECT_EQ(Texts(written.begin() + static_cast<long>(before), written.end()), c.written);
        before = written.size();
    }
    ASSERT_TRUE(waitUntil([&] { return Rows() == Vlans + 2; }));
}

// The default VLAN's ID lies below what the VLAN ID edit takes for a new
// VLAN; its ports are set all the same, at its own row.
TEST_F(VlanStaticFormTest, SetWritesThePortsOfTheDefaultVlan) {
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "1");
    Box(Egress, 3)->SetChecked(!Box(Egress, 3)->Checked());
    MessageBoxResponder boxes;
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(boxes.count(), 0);
    const Texts written = Written();
    ASSERT_EQ(written.size(), 1u) << "the rest left as read";
    EXPECT_EQ(written[0].substr(0, 4), "2.1=");
}

TEST_F(VlanStaticFormTest, AddWithoutAVlanIdSaysSoAndWritesNothing) {
    typeText(Name(), "guest");
    MessageBoxResponder boxes;
    boxes.expect("Please input VLAN ID.");
    click(form->AddBtn);
    EXPECT_TRUE(Written().empty());
}

TEST_F(VlanStaticFormTest, DeleteWritesTheRowStatusAloneWithoutAQuestion) {
    selectItem(form->ListView1, 2);
    MessageBoxResponder boxes;
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"5.20=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == Vlans - 1; }));
}

// Names a switch may hold that are no UTF-8: binary octets, Latin-1 and
// Shift-JIS.
class OctetNamesVlanStaticFormTest : public VlanStaticFormTest {
protected:
    OctetNamesVlanStaticFormTest()
        : VlanStaticFormTest("1.3.6.1.2.1.17.7.1.4.3.1.1.1 OctetString 0x0001FEFF\n"
                             "1.3.6.1.2.1.17.7.1.4.3.1.1.10 OctetString 0x4CE462\n"
                             "1.3.6.1.2.1.17.7.1.4.3.1.1.20 OctetString 0x836583588367\n") {}
};

// The name is shown without losing an octet, and a Set after a port change
// leaves it as the agent holds it: shown, it reads back as held.
TEST_F(OctetNamesVlanStaticFormTest, SetAfterAPortChangeLeavesTheNameAsTheAgentHoldsIt) {
    const struct {
        int row;
        std::string vlan;
        std::string name;
        const char* shown;
    } cases[] = {
        {0, "1", "0001FEFF", "0001FEFF"},
        {1, "10", "4CE462",
         "L\u00E4"
         "b"},
        {2, "20", "836583588367",
         "\u0192"
         "e\u0192X\u0192g"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vlan);
        EXPECT_EQ(paintedCellText(form->ListView1, c.row, 1), c.shown);
        selectItem(form->ListView1, c.row);
        EXPECT_EQ(shownText(Name()), c.shown);
        Box(Egress, 9)->SetChecked(!Box(Egress, 9)->Checked());
        click(form->SetBtn);
        ASSERT_TRUE(WaitReady());
        const Texts written = Written();
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.back().rfind("2." + c.vlan + "=", 0), 0u) << written.back() << " for " << c.name;
    }
}

// VLAN 10 waits for columns it needs: the switch holds it NotReady, a state
// it refuses from a manager every time.
class NotReadyVlanStaticFormTest : public VlanStaticFormTest {
protected:
    NotReadyVlanStaticFormTest() : VlanStaticFormTest("1.3.6.1.2.1.17.7.1.4.3.1.5.10 Integer 3\n") {}
};

TEST_F(NotReadyVlanStaticFormTest, SetWritesTheVlanWithoutItsNotReadyState) {
    MessageBoxResponder boxes;
    selectItem(form->ListView1, 1);
    Box(Egress, 9)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"2.10=" + Ports({2, 5, 6, 7, 8, 9, 18, 19, 25, 26})})) << "the rest left as read";
}

// The agent refuses VLAN 4000's egress ports.
class RefusingVlanStaticFormTest : public VlanStaticFormTest {
protected:
    RefusingVlanStaticFormTest() : VlanStaticFormTest("fault error:wrongValue@1.3.6.1.2.1.17.7.1.4.3.1.2.4000\n") {}
};

// The name is sent after the refused egress ports, each SET carrying a
// column of its own, and the window says which part was refused.
TEST_F(RefusingVlanStaticFormTest, ARefusedSetIsNamedAndTheFollowingSetsAreSent) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Egress Ports not written: (SNMP) Cannot create/set variable, Wrong Value!");
    selectItem(form->ListView1, Vlan4000Row);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "4000");
    Box(Egress, 9)->SetChecked(!Box(Egress, 9)->Checked());
    Name()->Clear();
    typeText(Name(), "voice2");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const Texts written = Written();
    ASSERT_EQ(written.size(), 2u) << "the rest left as read";
    EXPECT_EQ(written[0].rfind("2.4000=", 0), 0u);
    EXPECT_EQ(written[1], "1.4000=" + Hex("voice2"));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_NE(Panel().find("Egress Ports not written: "), std::string::npos) << Panel();
    selectItem(form->ListView1, Vlan4000Row);
    EXPECT_EQ(Name()->Text(), "voice2");
    EXPECT_TRUE(form->CloseQuery());
}

// A VLAN ID that the switch holds already is refused by the creation, and
// the Add stops there: the forbidden ports meant for a new VLAN never reach
// the VLAN that has that ID.
TEST_F(VlanStaticFormTest, ARefusedCreationStopsTheAdd) {
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("VLAN not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    typeText(form->KeyEdit(0), "10");
    Box(Egress, 6)->SetChecked(true);
    Box(Forbidden, 7)->SetChecked(true);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    const Texts written = Written();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].substr(0, 5), "2.10=");
    selectItem(form->ListView1, 1);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "10");
    EXPECT_FALSE(Box(Forbidden, 7)->Checked());
}

// The agent keeps its answers to SETs of the forbidden ports while the test looks.
class HeldForbiddenVlanStaticFormTest : public VlanStaticFormTest {
protected:
    HeldForbiddenVlanStaticFormTest() : VlanStaticFormTest("fault sethold@1.3.6.1.2.1.17.7.1.4.3.1.3\n") {}
};

// Stop in the middle of a Set ends no stage: the columns changed are
// written, the rows read again, and nothing is said but the write's success.
TEST_F(HeldForbiddenVlanStaticFormTest, StopDuringASetLeavesNoColumnUnwritten) {
    selectItem(form->ListView1, 1);
    Box(Egress, 9)->SetChecked(true);
    Box(Forbidden, 7)->SetChecked(true);
    Box(Untagged, 9)->SetChecked(true);
    MessageBoxResponder boxes;
    agent.Hold();
    click(form->SetBtn);
    ASSERT_TRUE(agent.Settle());
    click(form->StopBtn);
    agent.Release();
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(waitUntil([&] { return Written().size() == 3u && Rows() == Vlans; }));
    EXPECT_EQ(Written()[2].rfind("4.10=", 0), 0u) << Written()[2];
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(form->CloseQuery());
}

// Four hundred VLANs more than the switch's own, many replies' worth, each
// with a port list of one octet.
class ManyVlansStaticFormTest : public VlanStaticFormTest {
protected:
    ManyVlansStaticFormTest()
        : VlanStaticFormTest("rows 400 1.3.6.1.2.1.17.7.1.4.3.1 {n+1000} 1=\"VLAN {n}\" 2=0x80 3=0x00 4=0x80 5=1\n") {}
    int RowOf(const std::string& vlan) const {
        for (int row = 0; row < Rows(); ++row)
            if (form->ListView1->Items()->Item(row)->Caption() == vlan)
                return row;
        return -1;
    }
};

// The last of them and one far down the list are written at their own rows.
TEST_F(ManyVlansStaticFormTest, RowsFarDownTheListAreSetAndDeletedAtTheirOwnRows) {
    ASSERT_EQ(Rows(), Vlans + 400);
    ASSERT_GE(RowOf("1399"), 0);
    selectItem(form->ListView1, RowOf("1399"));
    EXPECT_TRUE(Box(Egress, 1)->Checked());
    Box(Egress, 2)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_FALSE(Written().empty());
    EXPECT_EQ(Written()[0], "2.1399=" + Ports({1, 2}));
    ASSERT_TRUE(waitUntil([&] { return Rows() == Vlans + 400; }));
    selectItem(form->ListView1, RowOf("1200"));
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written().back(), "5.1200=6");
    ASSERT_TRUE(waitUntil([&] { return Rows() == Vlans + 399 && RowOf("1200") < 0; }));
}

// The agent does not give the next free VLAN index shown beside the rows.
class UnreadIndexVlanStaticFormTest : public VlanStaticFormTest {
protected:
    UnreadIndexVlanStaticFormTest() : VlanStaticFormTest("fault error:genErr@1.3.6.1.2.1.17.7.1.4.4\n") {}
};

// The rows were read, the index was not: the status line names it and never
// says "Ok!" over it.
TEST_F(UnreadIndexVlanStaticFormTest, TheStatusLineSaysTheIndexWasNotRead) {
    EXPECT_GT(form->ListView1->Items()->Count(), 0);
    EXPECT_EQ(TimeBlanked(Panel()), PartNotRead("Next Free Local VLAN Index"));
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(TimeBlanked(Panel()), PartNotRead("Next Free Local VLAN Index"));
}

// While the agent holds, the replies about the VLAN names after the first
// wait for the test, so that a read is still out.
class SlowVlanStaticFormTest : public VlanStaticFormTest {
protected:
    SlowVlanStaticFormTest() : VlanStaticFormTest("fault hold:1@1.3.6.1.2.1.17.7.1.4.3.1.1\n") {}
};

// While the list is read, Set and Delete say so and write nothing, Refresh
// does nothing and says nothing, and the window refuses to close until Stop
// has ended the read.
TEST_F(SlowVlanStaticFormTest, AReadRefusesWritesAndClosingUntilStopped) {
    const int reads = agent.Walks();
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(waitUntil([&] { return agent.Walks() > reads; }));
    ASSERT_TRUE(waitUntil([&] { return Rows() > 0 || form->Readiness->DataComplete(); }));
    ASSERT_FALSE(form->Readiness->DataComplete()) << "the read is no longer out";
    selectItem(form->ListView1, 0);
    for (TButton* button : {form->SetBtn, form->DeleteBtn}) {
        SCOPED_TRACE(button->Caption());
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete");
        button->Click();
    }
    {
        MessageBoxResponder boxes;
        click(form->RefreshBtn);
        boxes.expect("Get data not complete");
        EXPECT_FALSE(form->CloseQuery());
    }
    click(form->StopBtn);
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Panel().rfind("Get: Stop, SNMP Request is not active.", 0), 0u) << Panel();
    EXPECT_TRUE(form->CloseQuery());
    EXPECT_TRUE(Written().empty());
}

TEST_F(VlanStaticFormTest, ASilentAgentLeavesTheWindowClosable) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Egress Ports: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what "
                 "it holds now.");
    selectItem(form->ListView1, 1);
    Box(Egress, 9)->SetChecked(!Box(Egress, 9)->Checked());
    form->Binder->Request.Device.Port = 9;
    form->Binder->Request.Timeout = 10;
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Egress Ports: the switch did not answer "), std::string::npos) << Panel();
    EXPECT_TRUE(Written().empty());
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace vlan_static_form_test
