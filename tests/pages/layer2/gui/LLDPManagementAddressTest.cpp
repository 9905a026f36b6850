// The LLDP management address window against kswsim with the switch's data:
// the selected address ticks its ports, Set writes the ticked ports as the
// address's port list alone and reads again, and a refused write is named in
// the status line with the window ready again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageFixture.h"
#include "SwitchWindowTest.h"
#include "VlanAgent.h"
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
    Box(0, 1)->SetChecked(false);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Ports TX Enable not written: "), std::string::npos) << Panel();
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 3);
}

} // namespace

} // namespace lldp_management_address_test
