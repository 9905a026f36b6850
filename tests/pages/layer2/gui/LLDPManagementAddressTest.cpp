// The LLDP management address window against kswsim with the switch's data:
// the selected address ticks its ports, Set writes the ticked ports as the
// address's port list alone and reads again, and a refused write is named in
// the status line with the window ready again.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "ListChecks.h"
#include "PageFixture.h"
#include "SwitchWindowTest.h"
#include "VlanAgent.h"
#include "gui/StackingPortUitForm.h"
#include "pages/layer2/LLDP_Management_Address.h"

namespace lldp_management_address_test {

using namespace guitest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

using Texts = std::vector<std::string>;

constexpr const char* Prefix = "1.0.8802.1.1.2.1.1.7.1.1.";

class LldpManagementAddressTest : public SwitchWindowTest<TLLDP_Management_Address> {
protected:
    explicit LldpManagementAddressTest(const std::string& extra = "")
        : SwitchWindowTest<TLLDP_Management_Address>(extra) {}
    int Ticked() const {
        int ticked = 0;
        for (int port = 1; port <= 28; ++port)
            ticked += Box(0, port)->Checked() ? 1 : 0;
        return ticked;
    }
};

TEST_F(LldpManagementAddressTest, SetWritesTheTickedPortsOfTheSelectedAddress) {
    ASSERT_EQ(Rows(), 3);
    EXPECT_FALSE(form->SetBtn->Enabled());
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->KeyEdit(1)->Text(), "10.90.90.90");
    for (int port : {1, 2, 3, 9})
        EXPECT_TRUE(Box(0, port)->Checked()) << port;
    EXPECT_EQ(Ticked(), 4);
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("LLDP_Management_Address")));
    Box(0, 9)->SetChecked(false);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, Prefix), Texts{"1.4.10.90.90.90=" + Ports({1, 2, 3})});
    EXPECT_EQ(Ticked(), 0);
    EXPECT_FALSE(form->SetBtn->Enabled());
    selectItem(form->ListView1, 0);
    EXPECT_FALSE(Box(0, 9)->Checked());
    EXPECT_EQ(Ticked(), 3);
}

class RefusedLldpManagementAddressTest : public LldpManagementAddressTest {
protected:
    RefusedLldpManagementAddressTest()
        : LldpManagementAddressTest("column 1.0.8802.1.1.2.1.1.7.1.1 OctetString ro\n") {}
};

TEST_F(RefusedLldpManagementAddressTest, ARefusedWriteIsNamedAndTheWindowIsReadyAgain) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Ports TX Enable not written: (SNMP) Cannot create/set variable, Not Writable!");
    ASSERT_EQ(Rows(), 3);
    selectItem(form->ListView1, 1);
    Box(0, 1)->SetChecked(!Box(0, 1)->Checked());
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Ports TX Enable not written: "), std::string::npos) << Panel();
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 3);
}

// Management addresses of every length a switch holds (AddressFamilyNumbers
// subtypes: 1 IPv4, 2 IPv6, 6 MAC, 16 a name), each advertised on one port
// of its own, beside the shipped rows; the 4-octet 3.10.20.30 on port 20
// is what the 3-octet 10.20.30 once read as.
struct HeldAddress {
    const char* shape;
    std::string key; // the instance after the port-list column
    std::string listed;
    int port;
};

const std::string Ipv6Ids = "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1";
const std::string Ipv6Hex = "FE800000000000000000000000000001";

const HeldAddress HeldAddresses[] = {
    {"2 octets", "1.2.10.20", "0A14", 11},
    {"3 octets", "1.3.10.20.30", "0A141E", 12},
    {"IPv4 as another address's 3 octets read", "1.4.3.10.20.30", "3.10.20.30", 20},
    {"5 octets", "1.5.1.2.3.4.5", "0102030405", 13},
    {"IPv6", "2.16." + Ipv6Ids, Ipv6Hex, 14},
    {"20 octets", "2.20." + Ipv6Ids + ".0.0.4.210", Ipv6Hex + "000004D2", 15},
    {"MAC", "6.6.0.27.122.67.1.32", "001B7A430120", 16},
    {"octets of no character set", "16.3.192.175.255", "C0AFFF", 17},
    {"name", "16.11.115.119.49.46.101.120.97.109.112.108.101", "7377312E6578616D706C65", 18},
};

std::string HeldAddressLines() {
    std::string lines;
    for (const HeldAddress& address : HeldAddresses)
        lines += Prefix + address.key + " OctetString 0x" + Ports({address.port}) + "\n";
    return lines;
}

class HeldAddressesOfEveryLengthTest : public LldpManagementAddressTest {
protected:
    HeldAddressesOfEveryLengthTest() : LldpManagementAddressTest(HeldAddressLines()) {}
    // The row listing the address, -1 for none.
    int RowOf(const std::string& listed) const {
        for (int row = 0; row < Rows(); ++row)
            if (guitest::CellText(form->ListView1, row, 1) == listed)
                return row;
        return -1;
    }
};

// Every address is listed as the switch holds it, and Set writes the ports
// ticked for it at its own instance, octet for octet: none ends the read,
// none shows as another, none is refused, and no other row is written.
TEST_F(HeldAddressesOfEveryLengthTest, EachAddressIsListedAndSetAtItsOwnInstance) {
    ASSERT_EQ(Rows(), 3 + static_cast<int>(std::size(HeldAddresses))) << Panel();
    form->Show();
    // The key columns show each address whole, the longest (twenty octets) too.
    for (int row = 0; row < Rows(); ++row)
        for (int column : {0, 1})
            EXPECT_TRUE(cellShownWhole(form->ListView1, row, column))
                << guitest::CellText(form->ListView1, row, column);
    EXPECT_TRUE(screenshot(form.get(), ShotPath("LLDP_Management_Address_held")));
    for (const HeldAddress& address : HeldAddresses) {
        SCOPED_TRACE(address.shape);
        const int row = RowOf(address.listed);
        ASSERT_GE(row, 0);
        selectItem(form->ListView1, row);
        EXPECT_EQ(form->KeyEdit(1)->Text(), address.listed);
        EXPECT_TRUE(Box(0, address.port)->Checked());
        EXPECT_EQ(Ticked(), 1);
        Box(0, 1)->SetChecked(true);
        const std::size_t before = Sets(agent, Prefix).size();
        click(form->SetBtn);
        ASSERT_TRUE(WaitReady());
        const Texts sets = Sets(agent, Prefix);
        ASSERT_EQ(sets.size(), before + 1) << Panel();
        EXPECT_EQ(sets.back(), address.key + "=" + Ports({1, address.port}));
    }
}

// A stack of twelve units: the first address advertised on a port of unit
// seven besides port 1.
constexpr int Slot = TStackingPortUitForm::PortsPerUnitSlot;
constexpr int StackPort(int unit, int port) { return (unit - 1) * Slot + port; }

class TwelveUnitLldpManagementAddressTest : public LldpManagementAddressTest {
protected:
    TwelveUnitLldpManagementAddressTest()
        : LldpManagementAddressTest(Prefix + std::string("1.4.10.90.90.90 OctetString 0x") +
                                    Ports({1, StackPort(7, 3)}) + "\n") {
        for (int unit = 2; unit <= 12; ++unit)
            main.AddUnit(std::to_string(unit), std::to_string(StackPort(unit, 1)), "slave", "KSW-7430-28DU");
    }
};

// The port of unit seven is ticked on its unit's tab; a port of unit twelve
// ticked by the keyboard is written at its own bit beside the others.
TEST_F(TwelveUnitLldpManagementAddressTest, PortsOfOtherUnitsAreShownAndWrittenAtTheirBits) {
    form->Show();
    selectItem(form->ListView1, 1);
    pressKey(form->ListView1, VK_UP);
    ASSERT_EQ(form->KeyEdit(1)->Text(), "10.90.90.90");
    EXPECT_TRUE(Box(0, 1)->Checked());
    EXPECT_TRUE(Box(0, StackPort(7, 3))->Checked());
    EXPECT_FALSE(Box(0, 9)->Checked());
    selectTab(form->PortPickers[0]->UnitPageControl, 11);
    TCheckBox* box = Box(0, StackPort(12, 26));
    ASSERT_TRUE(onScreen(box));
    pressKey(box, VK_SPACE);
    EXPECT_TRUE(box->Checked());
    pressKey(form->SetBtn, VK_SPACE);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, Prefix), Texts{"1.4.10.90.90.90=" + Ports({1, StackPort(7, 3), StackPort(12, 26)})});
}

} // namespace

} // namespace lldp_management_address_test
