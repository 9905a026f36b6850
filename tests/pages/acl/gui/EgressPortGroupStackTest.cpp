// The egress port group window on a stack of two units: a group's ports on
// the second unit shown at its boxes and written at their own bits.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "AclAgent.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/StackingPortUitForm.h"
#include "pages/acl/EgressACLPortGroupForm.h"
#include "vcl/Testing.h"

namespace egress_port_group_stack_test {

namespace {

using namespace guitest;
using namespace vcl::testing;
using Texts = std::vector<std::string>;

std::string Ports(std::initializer_list<int> ports) {
    std::string octets(96, '\0');
    for (int port : ports)
        octets[static_cast<std::size_t>(port - 1) / 8] |= static_cast<char>(0x80 >> ((port - 1) % 8));
    static const char digits[] = "0123456789ABCDEF";
    std::string hex = "0x";
    for (unsigned char octet : octets) {
        hex += digits[octet >> 4];
        hex += digits[octet & 0xF];
    }
    return hex;
}

class StackPortGroupTest : public UnitWindowFixture<TEgressACLPortGroupForm> {
protected:
    StackPortGroupTest() : UnitWindowFixture(acltest::AclData()) { main.AddUnit("2", "65", "slave", "KSW-7430-28DU"); }
    TCheckBox* Box(int port) const { return (*form->PortPickers[0]->PortBoxes)[static_cast<std::size_t>(port - 1)]; }
    Texts Written() const { return acltest::Sets(agent, "1.3.6.1.4.1.64223.12.88.1.1.1."); }
};

TEST_F(StackPortGroupTest, PortsOfTheSecondUnitAreShownAndWrittenAtTheirBits) {
    selectItem(form->ListView1, 2);
    EXPECT_EQ(form->ListView1->Selected()->Caption(), "64");
    for (int port : {65, 66, 67})
        EXPECT_TRUE(Box(port)->Checked()) << port;
    EXPECT_FALSE(Box(1)->Checked());
    Box(66)->SetChecked(false);
    Box(90)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.64=1 3.64=stack-2 4.64=" + Ports({65, 67, 90})});
}

} // namespace

} // namespace egress_port_group_stack_test
