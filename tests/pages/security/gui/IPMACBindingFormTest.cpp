// The address-MAC-ports windows against kswsim with the Security data: the
// IPv4 and IPv6 bindings, the DHCP offer permits and the ARP spoofing
// entries. Rows read, the address checks, the SETs of Add, Edit (Set) and
// Delete exactly as sent, ports required where an entry needs them, the
// buttons in their order, and a refused SET shown in the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SecurityWindowTest.h"
#include "gui/StackingPortUitForm.h"
#include "pages/security/IPMACBindingForm.h"
#include "tests/gui/PageFixture.h"

namespace ipmac_binding_form_test {

namespace {

using namespace guitest;
using namespace vcl::testing;

const std::string IPv4Entry = "1.3.6.1.4.1.64223.12.23.4.1.1";
const std::string IPv6Entry = "1.3.6.1.4.1.64223.12.23.4.4.1";
const std::string PermitEntry = "1.3.6.1.4.1.64223.12.37.1.1.1";
const std::string ArpEntry = "1.3.6.1.4.1.64223.12.62.3.1.1";

template <const PortListTableDescriptor* Window> class BindingWindowTest
    : public securitytest::WindowTest<TIPMACBindingForm, Window> {
protected:
    using Base = securitytest::WindowTest<TIPMACBindingForm, Window>;
    using Base::form;
    explicit BindingWindowTest(std::string entry, const std::string& extra = "") : Base(std::move(entry), extra) {}
    TCheckBox* Box(int port) const { return (*form->PortPickers[0]->PortBoxes)[port - 1]; }
    void Tick(std::initializer_list<int> ports) {
        form->PortPickers[0]->UncheckAllPorts();
        for (int port : ports)
            Box(port)->SetChecked(true);
    }
    void Type(const std::string& ip, const std::string& mac) {
        typeOver(form->edtIpAddr, ip);
        typeOver(form->edtMacAddr, mac);
    }
};

class IPv4BindingTest : public BindingWindowTest<&IPMACBindingWindow> {
protected:
    explicit IPv4BindingTest(const std::string& extra = "") : BindingWindowTest(IPv4Entry, extra) {}
};

TEST_F(IPv4BindingTest, TheRowsAndTheSelectedBinding) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 3);
    EXPECT_EQ(form->Counter->Caption(), "3");
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Refresh", "Edit", "Add", "Delete", "Close"}));
    EXPECT_EQ(form->PageControl1->Pages(0)->Caption(), "Binding Ports");
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    Select(0);
    EXPECT_EQ(form->edtIpAddr->Text(), "10.90.1.21");
    EXPECT_FALSE(form->edtIpAddr->Enabled());
    EXPECT_EQ(form->edtMacAddr->Text(), "3CD92B5A102E");
    EXPECT_TRUE(Box(1)->Checked());
    EXPECT_FALSE(Box(2)->Checked());
    EXPECT_TRUE(Box(9)->Checked());
    EXPECT_TRUE(form->SetBtn->Enabled());
    EXPECT_TRUE(form->DeleteBtn->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("IPMACBinding")));
}

struct AddCase {
    std::string ip;
    std::string mac;
    std::vector<int> ports;
    std::string sent;
};

TEST_F(IPv4BindingTest, AddWritesTheMacTheTickedPortsAndCreateAndGo) {
    const AddCase cases[] = {
        {"10.0.0.9", "00a0C9ffFF01", {3, 4}, "2.10.0.0.9=0x00A0C9FFFF01 4.10.0.0.9=3,4 3.10.0.0.9=4"},
        // no port ticked: the ports are left to the agent
        {"10.0.0.10", "001B7A000010", {}, "2.10.0.0.10=0x001B7A000010 3.10.0.0.10=4"},
        // leading zeros in the last group
        {"10.0.0.0011", "001B7A000011", {7}, "2.10.0.0.11=0x001B7A000011 4.10.0.0.11=7 3.10.0.0.11=4"},
    };
    for (const AddCase& c : cases) {
        Type(c.ip, c.mac);
        form->PortPickers[0]->UncheckAllPorts();
        for (int port : c.ports)
            Box(port)->SetChecked(true);
        click(form->AddBtn);
        ASSERT_TRUE(WaitReady());
        ASSERT_FALSE(Sets().empty()) << c.ip;
        EXPECT_EQ(Sets().back(), c.sent) << c.ip;
    }
    EXPECT_EQ(Sets().size(), std::size(cases));
    EXPECT_EQ(form->ListView1->Items()->Count(), 6);
}

struct RefusedCase {
    std::string ip;
    std::string mac;
    std::string message;
};

// Add is never disabled: with a binding selected it adds the entry as shown,
// and the agent's refusal to create the address twice is told.
TEST_F(IPv4BindingTest, AddStaysEnabledWithABindingSelected) {
    Select(0);
    EXPECT_TRUE(form->AddBtn->Enabled());
    typeOver(form->edtMacAddr, "001B7A000099");
    Tick({3});
    MessageBoxResponder boxes;
    boxes.expect("Binding not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"2.10.90.1.21=0x001B7A000099 4.10.90.1.21=3 3.10.90.1.21=4"});
    Select(0);
    EXPECT_TRUE(form->AddBtn->Enabled());
}

TEST_F(IPv4BindingTest, AddressesOutsideTheRulesAreRefused) {
    const RefusedCase cases[] = {
        {"10.00.0.1", "001B7A000001", "Please input a valid IP"},
        {"0100.0.0.1", "001B7A000001", "Please input a valid IP"},
        {"10.0.0.00", "001B7A000001", "Please input a valid IP"},
        {"10.0.0.256", "001B7A000001", "Please input a valid IP"},
        {"10.0.0.", "001B7A000001", "Please input a valid IP"},
        {".10.0.0", "001B7A000001", "Please input a valid IP"},
        {"10.0.0.1.5", "001B7A000001", "Please input a valid IP"},
        {"10.0.0.x", "001B7A000001", "Please input a valid IP"},
        {"", "001B7A000001", "Please input a valid IP"},
        {"10.0.0.1", "00-a0-c9-ff", "Invalid MAC address"},
        {"10.0.0.1", "001B7A00000", "Invalid MAC address"},
        {"10.0.0.1", "", "Invalid MAC address"},
    };
    for (const RefusedCase& c : cases) {
        Type(c.ip, c.mac);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        click(form->AddBtn);
    }
    EXPECT_TRUE(Sets().empty());
}

TEST_F(IPv4BindingTest, EditWritesTheRowAndDeleteAsksNothing) {
    Select(1);
    typeOver(form->edtMacAddr, "001B7A4301A4");
    Tick({5, 6});
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    Select(1);
    form->PortPickers[0]->UncheckAllPorts();
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    Select(2);
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    // The second Edit empties the ports, which leaves them as they are, and
    // changes nothing else: it writes nothing.
    EXPECT_EQ(Sets(), (std::vector<std::string>{"2.172.16.6.35=0x001B7A4301A4 4.172.16.6.35=5,6", "3.192.168.1.8=6"}));
    EXPECT_EQ(form->ListView1->Items()->Count(), 2);
    EXPECT_EQ(form->Counter->Caption(), "2");
}

// A Delete writes the row status alone: a text in another field that could
// not be written does not stop it.
TEST_F(IPv4BindingTest, DeleteIsNotStoppedByAnotherFieldsText) {
    Select(2);
    typeOver(form->edtMacAddr, "a b");
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (std::vector<std::string>{"3.192.168.1.8=6"})) << form->StatusBar1->Panels()->Items(0)->Text();
    EXPECT_EQ(form->ListView1->Items()->Count(), 2);
}

// The agent creates no binding.
class RefusingBindingTest : public IPv4BindingTest {
protected:
    RefusingBindingTest() : IPv4BindingTest("rowstatus " + IPv4Entry + ".3 allow=active,destroy\n") {}
};

TEST_F(RefusingBindingTest, ARefusedAddIsShownAndTheWindowStaysUsable) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Binding not written: (SNMP) Cannot create variable, Creation Not Allowed!");
    Type("10.0.0.9", "001B7A000009");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets().size(), 1u);
    EXPECT_NE(Panel().find("Binding"), std::string::npos) << Panel();
    EXPECT_EQ(form->ListView1->Items()->Count(), 3);
    EXPECT_TRUE(form->AddBtn->Enabled());
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(form->CloseQuery());
}

class IPv6BindingTest : public BindingWindowTest<&IPv6MACBindingWindow> {
protected:
    IPv6BindingTest() : BindingWindowTest(IPv6Entry) {}
};

TEST_F(IPv6BindingTest, AddressesAreThirtyTwoHexDigits) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 2);
    for (const char* text : {"20010DB800000000000000000000002", "2001:db8::1", ""}) {
        Type(text, "001B7A000009");
        MessageBoxResponder boxes;
        boxes.expect("Invalid Ipv6 Address value");
        click(form->AddBtn);
    }
    EXPECT_TRUE(Sets().empty());
    Type("20010db8000000000000000000000042", "001B7A000042");
    Tick({1});
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    const std::string instance = "32.1.13.184.0.0.0.0.0.0.0.0.0.0.0.66";
    EXPECT_EQ(Sets(),
              std::vector<std::string>{"2." + instance + "=0x001B7A000042 3." + instance + "=1 6." + instance + "=4"});
    EXPECT_EQ(form->ListView1->Items()->Count(), 3);
    Select(1);
    EXPECT_TRUE(form->AddBtn->Enabled());
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets().back(), "6." + instance + "=6");
}

// An address of 32 hexadecimal digits is read whole in its edit, typed or
// shown for the selected binding.
TEST_F(IPv6BindingTest, TheWholeAddressShowsInItsEdit) {
    typeOver(form->edtIpAddr, "FE800000000000000280770000000000");
    EXPECT_TRUE(editTextFits(form->edtIpAddr)) << form->edtIpAddr->Width();
    Select(1);
    ASSERT_EQ(form->edtIpAddr->Text().size(), 32U);
    EXPECT_TRUE(editTextFits(form->edtIpAddr)) << form->edtIpAddr->Width();
}

class PermitTest : public BindingWindowTest<&FilterDHCPPermitWindow> {
protected:
    PermitTest() : BindingWindowTest(PermitEntry) {}
};

TEST_F(PermitTest, APermitNeedsPortsAndAddStaysAvailable) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 3);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Refresh", "Edit", "Add", "Delete", "Close"}));
    EXPECT_EQ(form->PageControl1->Pages(0)->Caption(), "Ports");
    Type("10.0.0.7", "001B7A000007");
    {
        MessageBoxResponder boxes;
        boxes.expect("Please select at least one port to add.");
        click(form->AddBtn);
    }
    Tick({2, 3});
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(form->AddBtn->Enabled()) << "Add stays usable after a write";
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(form->AddBtn->Enabled()) << "and after Refresh";
    Select(0);
    EXPECT_FALSE(form->edtIpAddr->Enabled());
    EXPECT_FALSE(form->edtMacAddr->Enabled());
    form->PortPickers[0]->UncheckAllPorts();
    {
        MessageBoxResponder boxes;
        boxes.expect("Please select at least one port to edit.");
        click(form->SetBtn);
    }
    Tick({9});
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    Select(0);
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    // The new permit sorts first.
    const std::string added = "10.0.0.7.0.27.122.0.0.7";
    EXPECT_EQ(Sets(), (std::vector<std::string>{"3." + added + "=2,3 4." + added + "=4", "3." + added + "=9",
                                                "4." + added + "=6"}));
}

// A permit whose only port, 100, lies in the second unit's range, which a
// single switch does not have.
class HiddenPortPermitTest : public BindingWindowTest<&FilterDHCPPermitWindow> {
protected:
    HiddenPortPermitTest()
        : BindingWindowTest(PermitEntry, PermitEntry +
                                             ".3.10.90.1.9.0.27.122.0.0.9 OctetString 0x00000000000000000000000010\n" +
                                             PermitEntry + ".4.10.90.1.9.0.27.122.0.0.9 Integer 1\n") {}
};

// No box the user can see is ticked: Edit refuses, as it does for a permit
// whose ports were all unticked, instead of writing port 100 back.
TEST_F(HiddenPortPermitTest, EditNeedsAPortTheUserCanSee) {
    Select(2);
    ASSERT_EQ(form->edtIpAddr->Text(), "10.90.1.9");
    EXPECT_TRUE(Box(100)->Checked());
    EXPECT_FALSE(Box(100)->Visible());
    {
        MessageBoxResponder boxes;
        boxes.expect("Please select at least one port to edit.");
        click(form->SetBtn);
    }
    EXPECT_TRUE(Sets().empty());
    Box(5)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets().size(), 1U);
}

class ArpSpoofingTest : public BindingWindowTest<&ARPSpoofingPreventMgmtWindow> {
protected:
    ArpSpoofingTest() : BindingWindowTest(ArpEntry) {}
};

// Add without a ticked port creates the entry alone, leaving its ports to
// the agent; Set with every port unticked writes an empty port list.
TEST_F(ArpSpoofingTest, AnEntryWithoutPortsIsWrittenWithoutAsking) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 2);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Refresh", "Set", "Add", "Delete", "Close"}));
    Type("10.0.0.1", "001B7A000001");
    form->PortPickers[0]->UncheckAllPorts();
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(form->ListView1->Items()->Count(), 3);
    Select(2);
    form->PortPickers[0]->UncheckAllPorts();
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const std::string added = "10.0.0.1.0.27.122.0.0.1";
    const std::string listed = "192.168.10.1.0.160.201.0.10.1";
    EXPECT_EQ(Sets(), (std::vector<std::string>{"4." + added + "=4", "3." + listed + "=-"}));
}

// A gateway typed with leading zeros is the address its numbers give.
TEST_F(ArpSpoofingTest, AGatewayWithLeadingZerosIsAdded) {
    Type("010.000.090.002", "001B7A000001");
    form->PortPickers[0]->UncheckAllPorts();
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (std::vector<std::string>{"4.10.0.90.2.0.27.122.0.0.1=4"}));
    EXPECT_EQ(form->ListView1->Items()->Count(), 3);
}

TEST_F(ArpSpoofingTest, AddSetAndDeleteWithItsQuestion) {
    {
        Type("", "001B7A000001");
        MessageBoxResponder boxes;
        boxes.expect("Please input a valid IP.");
        click(form->AddBtn);
    }
    // A MAC address too short, or typed with separators and cut to the
    // edit's twelve characters, is refused with the reason.
    for (const char* mac : {"001B7A00000", "00-1B-7A-00-00-01"}) {
        Type("10.0.0.1", mac);
        Tick({1});
        MessageBoxResponder boxes;
        boxes.expect("Please enter a valid MAC address!");
        click(form->AddBtn);
    }
    EXPECT_TRUE(Sets().empty());
    Type("10.0.0.1", "001B7A000001");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(form->ListView1->Items()->Count(), 3);
    Select(0);
    Tick({4, 5});
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    Select(0);
    {
        MessageBoxResponder boxes;
        boxes.expect("Are you sure to delete it?", mrCancel);
        click(form->DeleteBtn);
    }
    Select(0);
    {
        MessageBoxResponder boxes;
        boxes.expect("Are you sure to delete it?", mrOk);
        click(form->DeleteBtn);
    }
    ASSERT_TRUE(WaitReady());
    const std::string entry = "10.0.0.1.0.27.122.0.0.1";
    EXPECT_EQ(Sets(), (std::vector<std::string>{"3." + entry + "=1 4." + entry + "=4", "3." + entry + "=4,5",
                                                "4." + entry + "=6"}));
    EXPECT_EQ(form->ListView1->Items()->Count(), 2);
}

// A stack of two units: a binding on the second unit's ports is shown at
// its own boxes, and Edit and Add write the ports at their own bits.
class StackedBindingTest : public IPv4BindingTest {
protected:
    StackedBindingTest()
        : IPv4BindingTest(IPv4Entry + ".2.10.90.1.77 OctetString 0x001B7A000077\n" + IPv4Entry +
                          ".3.10.90.1.77 Integer 1\n" + IPv4Entry + ".4.10.90.1.77 OctetString 0x000000000000000040\n" +
                          IPv4Entry + ".6.10.90.1.77 Integer 4\n" + IPv4Entry + ".7.10.90.1.77 Integer 1\n") {
        main.AddUnit("2", "65", "slave", "KSW-7430-28DU");
    }
};

TEST_F(StackedBindingTest, PortsOfTheSecondUnitAreShownAndWrittenAtTheirBits) {
    Select(Row("10.90.1.77"));
    EXPECT_TRUE(Box(66)->Checked());
    EXPECT_FALSE(Box(65)->Checked());
    EXPECT_FALSE(Box(2)->Checked());
    Box(70)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    Type("10.0.0.5", "001B7A000005");
    Tick({65, 92});
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (std::vector<std::string>{"4.10.90.1.77=66,70",
                                                "2.10.0.0.5=0x001B7A000005 4.10.0.0.5=65,92 3.10.0.0.5=4"}));
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("IPMACBindingStacked")));
}

// More bindings than one reply carries: the last row is read, and Edit and
// Delete of rows far down the list write at their own addresses.
class LargeBindingTest : public IPv4BindingTest {
protected:
    LargeBindingTest()
        : IPv4BindingTest("rows 130 " + IPv4Entry + " 10.1.0.{n} 2=0x001B7A0000{n:hex=1} 3=1 4=0x00" + " 6=4 7=1\n") {}
};

TEST_F(LargeBindingTest, RowsFarDownAreEditedAndDeletedAtTheirOwnAddresses) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 133);
    EXPECT_EQ(form->Counter->Caption(), "133");
    Select(Row("10.1.0.130"));
    EXPECT_EQ(form->edtMacAddr->Text(), "001B7A000082");
    typeOver(form->edtMacAddr, "001B7A0001AA");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    Select(Row("10.1.0.100"));
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    Select(Row("10.1.0.51"));
    Tick({3});
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (std::vector<std::string>{"2.10.1.0.130=0x001B7A0001AA", "3.10.1.0.100=6", "4.10.1.0.51=3"}));
    EXPECT_EQ(form->Counter->Caption(), "132");
}

// A chain: Add, Edit of the new binding, Delete, Refresh.
TEST_F(IPv4BindingTest, AnAddedBindingIsEditedAndDeleted) {
    Type("10.0.0.9", "001B7A000009");
    Tick({2});
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    Select(Row("10.0.0.9"));
    EXPECT_EQ(form->edtMacAddr->Text(), "001B7A000009");
    EXPECT_TRUE(Box(2)->Checked());
    typeOver(form->edtMacAddr, "001b7a0000aa");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    Select(Row("10.0.0.9"));
    EXPECT_EQ(form->edtMacAddr->Text(), "001B7A0000AA");
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (std::vector<std::string>{"2.10.0.0.9=0x001B7A000009 4.10.0.0.9=2 3.10.0.0.9=4",
                                                "2.10.0.0.9=0x001B7A0000AA", "3.10.0.0.9=6"}));
    EXPECT_EQ(form->ListView1->Items()->Count(), 3);
}

// A MAC address the switch holds shorter than six octets is shown as held;
// a Set that leaves it as held writes the ports alone, and one that types
// it checks it as typed and writes nothing.
class ShortMacBindingTest : public IPv4BindingTest {
protected:
    ShortMacBindingTest() : IPv4BindingTest(IPv4Entry + ".2.10.90.1.21 OctetString 0xFFFF00\n") {}
};

TEST_F(ShortMacBindingTest, ASetLeavesTheMacAddressHeldAndChecksOneTyped) {
    Select(Row("10.90.1.21"));
    EXPECT_EQ(form->edtMacAddr->Text(), "FFFF00");
    Box(20)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const std::vector<std::string> written = Sets();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].find("2.10.90.1.21="), std::string::npos) << written[0];
    Select(Row("10.90.1.21"));
    typeOver(form->edtMacAddr, "FFFF01");
    {
        MessageBoxResponder boxes;
        boxes.expect("Invalid MAC address");
        click(form->SetBtn);
    }
    EXPECT_EQ(Sets(), written);
}

// A port the single switch has no box for (100) stays in the list written.
class HiddenPortBindingTest : public IPv4BindingTest {
protected:
    HiddenPortBindingTest() : IPv4BindingTest(IPv4Entry + ".4.10.90.1.21 OctetString 0x08000000000000000000000010\n") {}
};

TEST_F(HiddenPortBindingTest, APortWithoutABoxIsKept) {
    Select(Row("10.90.1.21"));
    EXPECT_TRUE(Box(5)->Checked());
    EXPECT_TRUE(Box(100)->Checked());
    EXPECT_FALSE(Box(100)->Visible());
    Box(6)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"4.10.90.1.21=5,6,100"});
}

// The SETs' replies held.
class HeldBindingTest : public IPv4BindingTest {
protected:
    HeldBindingTest()
        : IPv4BindingTest("fault sethold@" + IPv4Entry + "\nfault seterror:inconsistentValue@" + IPv4Entry + ".2\n") {}
};

// Closing while an Edit is out waits for its reply and says the refusal.
TEST_F(HeldBindingTest, ClosingWhileAnEditIsOutSaysItsRefusal) {
    Select(0);
    typeOver(form->edtMacAddr, "001B7A0000BB");
    agent.Hold();
    click(form->SetBtn);
    ASSERT_FALSE(form->Readiness->DataComplete());
    agent.ReleaseAfter(guitest::LateReply);
    MessageBoxResponder boxes;
    boxes.expect("Binding not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    form->Close();
    agent.JoinRelease();
    EXPECT_EQ(form->Binder, nullptr);
    EXPECT_EQ(Sets(), std::vector<std::string>{"2.10.90.1.21=0x001B7A0000BB"});
}

// Another row chosen while an Edit is out shows that row's values, and its
// Delete waits for the Edit's reply, then removes that row.
TEST_F(HeldBindingTest, ADeleteWhileAnEditIsOutRemovesTheRowChosen) {
    Select(0);
    typeOver(form->edtMacAddr, "001B7A0000BB");
    agent.Hold();
    click(form->SetBtn);
    Select(1);
    EXPECT_EQ(form->edtIpAddr->Text(), "172.16.6.35");
    EXPECT_EQ(form->edtMacAddr->Text(), "0080773A5C19");
    agent.ReleaseAfter(guitest::LateReply);
    MessageBoxResponder boxes;
    boxes.expect("Binding not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    click(form->DeleteBtn);
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (std::vector<std::string>{"2.10.90.1.21=0x001B7A0000BB", "3.172.16.6.35=6"}));
}

// The rows' read held: an Add pressed during it waits for the read to end,
// then writes the entry typed.
class HeldReadBindingTest : public IPv4BindingTest {
protected:
    HeldReadBindingTest() : IPv4BindingTest("fault hold:1@" + IPv4Entry + "\n") {}
};

TEST_F(HeldReadBindingTest, AnAddPressedDuringAReadWaitsAndWrites) {
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(agent.Settle());
    ASSERT_FALSE(form->Readiness->DataComplete());
    Type("10.0.0.9", "001B7A000009");
    agent.ReleaseAfter(guitest::LateReply);
    click(form->AddBtn);
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"2.10.0.0.9=0x001B7A000009 3.10.0.0.9=4"});
    EXPECT_EQ(form->ListView1->Items()->Count(), 4);
}

} // namespace

} // namespace ipmac_binding_form_test
