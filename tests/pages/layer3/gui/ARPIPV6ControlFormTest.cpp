// The IPv6 neighbour window against kswsim with the Layer 3 data: Add
// writing "createAndGo" alone at address, MAC address and interface name,
// the dialog's checks, and Delete writing "destroy" alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryWindowFixture.h"
#include "pages/layer3/ARPIPV6ControlForm.h"

namespace arpipv6_control_form_test {

using namespace guitest;
using namespace layer3test;
using namespace vcl::testing;

namespace {

constexpr const char* Entry = "1.3.6.1.4.1.64223.12.26.4.1.1.";
enum Column { Address, Mac, Interface };
const std::string NewAddress = "FE80000000000000021B7AFFFE430299";

using ARPIPV6ControlFormTest = EntryWindowTest<TARPIPV6ControlForm>;

TEST_F(ARPIPV6ControlFormTest, ShowsTheNeighbours) {
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(form->StaticText1->Caption(), "4");
    selectItem(form->ListView1, 0);
    EXPECT_EQ(Edit(Mac)->Text(), "001B7A430310");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("ARPIPV6ControlForm")));
    Look(0, [&](TForm& dialog) {
        EXPECT_EQ(dialog.Caption(), "IPv6 Neighbor Cache Table: " + form->Binder->Request.Device.Address + " (Add)");
        EXPECT_TRUE(Edit(Address)->Text().empty());
        EXPECT_TRUE(screenshot(&dialog, ShotPath("ARPIPv6ControlEditForm")));
    });
    EXPECT_TRUE(agent.SetTexts(Entry).empty());
}

TEST_F(ARPIPV6ControlFormTest, AddWritesTheRowStatusAloneAtTheEntry) {
    Enter(0, {{Address, NewAddress}, {Mac, "001b7a430299"}, {Interface, "ip_mgmt"}});
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"5." + OctetIndex(NewAddress) + "." + OctetIndex("001B7A430299") + "." +
                                           StringIndex("ip_mgmt") + "=4"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 5; }));
}

TEST_F(ARPIPV6ControlFormTest, TheChecksStopTheWriteWithTheirMessages) {
    struct Case {
        std::string address, mac, interface;
        const char* message;
    };
    const Case cases[] = {
        {"", "001B7A430299", "ip_mgmt", "Please Set IPV6Address"},
        {"FE80:00000000000021B7AFFFE430299", "001B7A430299", "ip_mgmt", "Please input a valid IPv6 address"},
        {NewAddress, "", "ip_mgmt", "Please Set MAC Address"},
        {NewAddress, "00-1B-7A-43", "ip_mgmt", "Invalid MAC address"},
        {NewAddress, "001B7A43029", "ip_mgmt", "Invalid MAC address"},
        {NewAddress, "001B7A430299", "", "Please input an index first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        EXPECT_FALSE(Enter(0, {{Address, c.address}, {Mac, c.mac}, {Interface, c.interface}}));
    }
    // The address edit refuses a short text as the focus leaves it and
    // keeps the focus: Set writes nothing.
    const std::string tooShort = " Please enter a string whose length is 32!";
    MessageBoxResponder boxes;
    boxes.expect(tooShort);
    EXPECT_FALSE(Enter(0, {{Mac, "001B7A430299"}, {Interface, "ip_mgmt"}, {Address, NewAddress.substr(1)}}));
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{tooShort});
    EXPECT_TRUE(agent.SetTexts(Entry).empty());
}

TEST_F(ARPIPV6ControlFormTest, DeleteWritesDestroyAlone) {
    {
        MessageBoxResponder boxes;
        boxes.expect("Choose the item first.");
        form->DeleteButtonClick(nullptr);
    }
    Delete(3);
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"5." + OctetIndex("FE800000000000000A0027FFFE4A5B6C") + "." +
                                           OctetIndex("0A00274A5B6C") + "." + StringIndex("ip_mgmt") + "=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 3; }));
}

// Neighbours whose interface names the dialog's edit could not hold: longer
// than its twelve characters, and octets that are not UTF-8. Each is deleted
// at its own instance.
const std::string LongInterface = "tunnel_interface_7";
constexpr const char* OddInterfaceHex = "6970FF31";
constexpr const char* OddInterfaceIndex = "4.105.112.255.49";

std::string Neighbour(const std::string& addressHex, const std::string& macHex, const std::string& interfaceIndex,
                      const std::string& interfaceValue) {
    const std::string instance = OctetIndex(addressHex) + "." + OctetIndex(macHex) + "." + interfaceIndex;
    return std::string(Entry) + "3." + instance + " OctetString " + interfaceValue + "\n" + Entry + "4." + instance +
           " Integer 6\n" + Entry + "5." + instance + " Integer 1\n";
}

class OddKeyNeighbourTest : public ARPIPV6ControlFormTest {
protected:
    OddKeyNeighbourTest()
        : ARPIPV6ControlFormTest(Neighbour("FE8000000000000000000000000000A1", "001B7A4300A1",
                                           StringIndex(LongInterface), "\"" + LongInterface + "\"") +
                                 Neighbour("FE8000000000000000000000000000A2", "001B7A4300A2", OddInterfaceIndex,
                                           std::string("0x") + OddInterfaceHex)) {}
    int RowOf(const std::string& mac) const {
        for (int row = 0; row < Rows(); ++row)
            if (form->ListView1->Items()->Item(row)->SubItems()->Strings(0) == mac)
                return row;
        return -1;
    }
};

TEST_F(OddKeyNeighbourTest, ANeighbourWithALongInterfaceNameIsDeletedAtItsOwnInstance) {
    ASSERT_EQ(Rows(), 6);
    const int row = RowOf("001B7A4300A1");
    ASSERT_GE(row, 0);
    Delete(row);
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"5." + OctetIndex("FE8000000000000000000000000000A1") + "." +
                                           OctetIndex("001B7A4300A1") + "." + StringIndex(LongInterface) + "=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 5; }));
}

TEST_F(OddKeyNeighbourTest, ANeighbourWithAnInterfaceNameThatIsNoUtf8IsDeletedAtItsOwnInstance) {
    const int row = RowOf("001B7A4300A2");
    ASSERT_GE(row, 0);
    Delete(row);
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"5." + OctetIndex("FE8000000000000000000000000000A2") + "." +
                                           OctetIndex("001B7A4300A2") + "." + OddInterfaceIndex + "=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 5; }));
}

// A neighbour cache larger than one reply: the last row, far down, is
// deleted at its own instance; the arrow keys select as a click does.
class LargeCacheTest : public ARPIPV6ControlFormTest {
protected:
    LargeCacheTest()
        : ARPIPV6ControlFormTest(std::string("rows 300 ") + "1.3.6.1.4.1.64223.12.26.4.1.1 " +
                                 "254.128.0.0.0.0.0.0.0.0.0.0.0.0.{n/256}.{n%256}.0.27.122.0.{n/256}.{n%256}."
                                 "6.118.108.97.110.49.48 3=\"vlan10\" 4=2 5=1\n") {}
};

TEST_F(LargeCacheTest, TheLastRowIsDeletedAtItsOwnInstance) {
    ASSERT_EQ(Rows(), 304);
    focus(form->ListView1);
    pressKey(form->ListView1, VK_END);
    ASSERT_NE(form->ListView1->Selected(), nullptr);
    EXPECT_TRUE(form->DeleteButton->Enabled()) << "the keyboard selects as a click does";
    const int last = form->ListView1->Selected()->Index();
    const std::string mac = form->ListView1->Items()->Item(last)->SubItems()->Strings(0);
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    const Texts sets = agent.SetTexts(Entry);
    ASSERT_EQ(sets.size(), 1U);
    EXPECT_NE(sets[0].find("." + OctetIndex(mac) + "."), std::string::npos) << sets[0];
    EXPECT_EQ(Rows(), 303);
}

} // namespace

} // namespace arpipv6_control_form_test
