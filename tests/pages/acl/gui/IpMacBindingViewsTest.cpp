// The read-only views of the IP-MAC binding masks and rules against kswsim
// with the ACL data: every row listed, the selected row shown in read-only
// controls and on the port picker, nothing shown without a selection,
// nothing ever written, and a failed read shown in the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AclAgent.h"
#include "FakeMainServices.h"
#include "PageFixture.h"
#include "StatusTexts.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/StackingPortUitForm.h"
#include "gui/TableViewForm.h"
#include "pages/acl/IpMacBindingViews.h"
#include "vcl/Testing.h"

namespace ip_mac_binding_views_test {

namespace {

using namespace guitest;
using namespace vcl::testing;

class BindingViewTest : public WindowFixture<TTableViewForm> {
protected:
    BindingViewTest(const PortListTableDescriptor& view, const std::string& extra = "")
        : WindowFixture(acltest::AclData(extra),
                        [this, &view] { return std::make_unique<TTableViewForm>(nullptr, main, &view); }) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    ~BindingViewTest() override { form.reset(); }
    int Rows() const { return form->ListView1->Items()->Count(); }
    TCheckBox* Box(int port) const { return (*form->PortPickers[0]->PortBoxes)[static_cast<std::size_t>(port - 1)]; }
    TEdit* FieldEdit(std::size_t field) const { return static_cast<TEdit*>(form->FieldControls[field]); }

    FakeMainServices main;
};

class EthernetRuleViewTest : public BindingViewTest {
protected:
    EthernetRuleViewTest() : BindingViewTest(IpMacBindingEthernetRules) {}
};

TEST_F(EthernetRuleViewTest, TheSelectedRuleIsShownAndNeverEdited) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->Counter->Caption(), "3");
    EXPECT_FALSE(form->AddBtn->Visible());
    EXPECT_FALSE(form->SetBtn->Visible());
    EXPECT_FALSE(form->DeleteBtn->Visible());
    selectItem(form->ListView1, 1);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "1");
    EXPECT_EQ(form->KeyEdit(1)->Text(), "2");
    EXPECT_TRUE(form->KeyEdit(1)->ReadOnly());
    EXPECT_EQ(FieldEdit(0)->Text(), "0800");
    EXPECT_TRUE(FieldEdit(0)->ReadOnly());
    auto* permit = static_cast<TComboBox*>(form->FieldControls[1]);
    EXPECT_EQ(permit->Text(), "deny");
    EXPECT_FALSE(permit->Enabled());
    for (int port : {5, 6, 7, 8, 25})
        EXPECT_TRUE(Box(port)->Checked()) << port;
    EXPECT_FALSE(Box(1)->Checked());
    EXPECT_FALSE(Box(5)->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("IpMacBindingEthernetRules")));
    form->ListView1->SetSelected(nullptr);
    EXPECT_EQ(FieldEdit(0)->Text(), "");
    EXPECT_EQ(permit->ItemIndex(), -1);
    EXPECT_FALSE(Box(5)->Checked());
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(agent.Count("set"), 0);
}

class IPMaskViewTest : public BindingViewTest {
protected:
    IPMaskViewTest() : BindingViewTest(IpMacBindingIPMasks) {}
};

TEST_F(IPMaskViewTest, TheMasksAreListed) {
    EXPECT_EQ(Rows(), 2);
    selectItem(form->ListView1, 1);
    EXPECT_EQ(FieldEdit(1)->Text(), "255.255.255.0");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("IpMacBindingIPMasks")));
}

class SilentRuleViewTest : public BindingViewTest {
protected:
    SilentRuleViewTest() : BindingViewTest(IpMacBindingIPRules, "fault drop:1\n") {}
};

TEST_F(SilentRuleViewTest, AFailedReadIsShownAndTheViewCloses) {
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(form->Counter->Caption(), "0");
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadTimedOut);
    EXPECT_TRUE(form->CloseQuery());
}

constexpr const char* IPRuleEntry = "1.3.6.1.4.1.64223.12.9.3.6.1.";
constexpr const char* EthernetMaskEntry = "1.3.6.1.4.1.64223.12.9.2.6.1.";

// A stack of two units, the second's ports from 65, and rules and masks
// whose IDs the switch holds beyond what the edits take.
class StackedRuleViewTest : public BindingViewTest {
protected:
    StackedRuleViewTest()
        : BindingViewTest(IpMacBindingIPRules, std::string(IPRuleEntry) + "3.100.300 OctetString 0x001B7A4301FF\n" +
                                                   IPRuleEntry + "4.100.300 IpAddress 10.9.8.7\n" + IPRuleEntry +
                                                   "5.100.300 Integer 1\n" + IPRuleEntry +
                                                   "6.100.300 OctetString 0x0000000000000000C0\n") {
        main.AddUnit("2", "65", "slave", "KSW-7430-28DU");
    }
};

TEST_F(StackedRuleViewTest, ARuleOfTheSecondUnitIsShownWholeAtItsOwnPorts) {
    ASSERT_EQ(Rows(), 4);
    selectItem(form->ListView1, 3);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "100");
    EXPECT_EQ(form->KeyEdit(1)->Text(), "300");
    EXPECT_EQ(FieldEdit(0)->Text(), "001B7A4301FF");
    EXPECT_EQ(FieldEdit(1)->Text(), "10.9.8.7");
    EXPECT_TRUE(Box(65)->Checked());
    EXPECT_TRUE(Box(66)->Checked());
    EXPECT_FALSE(Box(9)->Checked());
    EXPECT_FALSE(Box(65)->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("IpMacBindingIPRulesStacked")));
    // The arrow key moves to the row above as a click does.
    form->ListView1->SetFocus();
    pressKey(form->ListView1, VK_UP);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "4");
    EXPECT_FALSE(Box(65)->Checked());
    EXPECT_EQ(agent.Count("set"), 0);
}

class WideMaskViewTest : public BindingViewTest {
protected:
    WideMaskViewTest()
        : BindingViewTest(IpMacBindingEthernetMasks, std::string(EthernetMaskEntry) + "2.100 Integer 7\n") {}
};

// A mask the switch holds with an ID and a value beyond the view's: shown
// as held, and nothing of another row.
TEST_F(WideMaskViewTest, AMaskHeldBeyondTheEditsIsShownAsHeld) {
    ASSERT_EQ(Rows(), 3);
    selectItem(form->ListView1, 2);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "100");
    auto* type = static_cast<TComboBox*>(form->FieldControls[0]);
    EXPECT_EQ(type->ItemIndex(), -1);
    EXPECT_FALSE(type->Enabled());
    selectItem(form->ListView1, 0);
    EXPECT_EQ(type->Text(), "enabled");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("IpMacBindingEthernetMasks")));
}

// A mask the switch holds shorter than a MAC address is shown as held, in
// the list and in the strip alike.
class ShortMaskViewTest : public BindingViewTest {
protected:
    ShortMaskViewTest()
        : BindingViewTest(IpMacBindingIPMasks, "1.3.6.1.4.1.64223.12.9.2.7.1.2.9 OctetString 0xFFFF00\n"
                                               "1.3.6.1.4.1.64223.12.9.2.7.1.3.9 IpAddress 255.0.0.0\n") {}
};

TEST_F(ShortMaskViewTest, AShortMacMaskIsShownAsHeld) {
    ASSERT_EQ(Rows(), 3);
    selectItem(form->ListView1, 2);
    EXPECT_EQ(FieldEdit(0)->Text(), form->ListView1->Items()->Item(2)->SubItems()->Strings(0));
    EXPECT_EQ(FieldEdit(0)->Text(), "FFFF00");
    EXPECT_EQ(FieldEdit(1)->Text(), "255.0.0.0");
}

// The first read held: Refresh leaves it running, and closing ends it.
class HeldRuleViewTest : public BindingViewTest {
protected:
    HeldRuleViewTest() : BindingViewTest(IpMacBindingEthernetRules, "fault hold:1@1.3.6.1.4.1.64223.12.9.3.5.1\n") {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        agent.Hold();
        form = open();
        guitest::ShowWindow(*form);
    }
};

TEST_F(HeldRuleViewTest, ClosingDuringTheFirstReadEndsItAndWritesNothing) {
    EXPECT_FALSE(form->Readiness->DataComplete());
    click(form->RefreshBtn);
    EXPECT_TRUE(form->CloseQuery());
    form->Close();
    EXPECT_EQ(form->Binder, nullptr);
    agent.Release();
    runFor(200);
    EXPECT_EQ(agent.Count("set"), 0);
}

// More IP masks than one reply carries.
const std::string ManyIPMasks =
    "rows 150 1.3.6.1.4.1.64223.12.9.2.7.1 {n} 2=0xFFFFFFFF00{n:hex=1} 3={n+0xFFFFFF00:octets=4}\n";

class LongIPMaskViewTest : public BindingViewTest {
protected:
    explicit LongIPMaskViewTest(const std::string& extra = "")
        : BindingViewTest(IpMacBindingIPMasks, ManyIPMasks + extra) {}
};

// The last row is read and shown; the arrow keys and Home move the strip
// as clicks do; Refresh empties it; nothing is written.
TEST_F(LongIPMaskViewTest, TheLastRowIsShownAndTheKeysMoveTheStrip) {
    ASSERT_EQ(Rows(), 150);
    EXPECT_EQ(form->Counter->Caption(), "150");
    selectItem(form->ListView1, Rows() - 1);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "150");
    EXPECT_EQ(FieldEdit(0)->Text(), "FFFFFFFF0096");
    EXPECT_EQ(FieldEdit(1)->Text(), "255.255.255.150");
    form->ListView1->SetFocus();
    pressKey(form->ListView1, VK_UP);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "149");
    EXPECT_EQ(FieldEdit(1)->Text(), "255.255.255.149");
    pressKey(form->ListView1, VK_HOME);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "1");
    // The strip takes no typing.
    ASSERT_TRUE(tabInto(form->KeyEdit(0)));
    typeText(form->KeyEdit(0), "9");
    EXPECT_EQ(form->KeyEdit(0)->Text(), "1");
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->KeyEdit(0)->Text(), "");
    EXPECT_EQ(FieldEdit(0)->Text(), "");
    EXPECT_EQ(Rows(), 150);
    EXPECT_EQ(agent.Count("set"), 0);
}

// A read refused part-way keeps the rows read so far and says why.
class RefusedIPMaskViewTest : public LongIPMaskViewTest {
protected:
    RefusedIPMaskViewTest() : LongIPMaskViewTest("fault geterror:genErr@1.3.6.1.4.1.64223.12.9.2.7.1.2.100\n") {}
};

TEST_F(RefusedIPMaskViewTest, TheRowsReadSoFarStay) {
    EXPECT_GT(Rows(), 90);
    EXPECT_LT(Rows(), 150);
    EXPECT_EQ(form->Counter->Caption(), std::to_string(Rows()));
    EXPECT_EQ(guitest::TimeBlanked(Panel()), "Get: (SNMP) Cannot perform operation, General Error! Receive at [TIME].");
    EXPECT_TRUE(form->CloseQuery());
}

// An empty table: the counter at 0, the strip empty.
class EmptyIPMaskViewTest : public BindingViewTest {
protected:
    EmptyIPMaskViewTest() : BindingViewTest(IpMacBindingIPMasks, "fault absent@1.3.6.1.4.1.64223.12.9.2.7.1\n") {}
};

TEST_F(EmptyIPMaskViewTest, TheCounterIsZeroAndTheStripEmpty) {
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(form->Counter->Caption(), "0");
    EXPECT_EQ(form->KeyEdit(0)->Text(), "");
    EXPECT_EQ(FieldEdit(0)->Text(), "");
    EXPECT_EQ(FieldEdit(1)->Text(), "");
    click(form->CloseBtn);
    EXPECT_FALSE(form->Visible());
}

} // namespace

} // namespace ip_mac_binding_views_test
