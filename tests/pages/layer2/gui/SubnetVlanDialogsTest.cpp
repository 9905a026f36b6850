// The subnet VLAN tables' Add dialogs with address keys that the program put
// into the edits, so that no exit check looked at them: a text that cannot be
// written as it stands is refused with its field's message and the dialog
// stays open, where the write once sent octets nobody typed.

#include <string>
#include <vector>

#include "pages/layer2/VlanPages.h"
#include "tests/gui/RowDialogFixture.h"

namespace subnet_vlan_dialogs_test {

using namespace vcl::testing;

const std::string Ipv4Subnets = "1.3.6.1.4.1.64223.12.75.3.2.1";
const std::string Ipv6Subnets = "1.3.6.1.4.1.64223.12.75.3.3.1";

class SubnetVlanDialogs : public guitest::RowDialogFixture {
protected:
    SubnetVlanDialogs() : RowDialogFixture(VlanPages()) {}
    // The text goes into the row's edit without the edit having the focus,
    // as the program puts a text in, so only Set can check it.
    void Put(int row, const std::string& text) { EditOf(row)->SetText(text); }
    // Add with the keys put in as they stand and VLAN 10 typed.
    bool AddSubnet(const std::string& address, const std::string& prefix) {
        return Add([&] {
            Put(0, address);
            Put(1, prefix);
            TypeTicked(2, "10");
        });
    }
};

TEST_F(SubnetVlanDialogs, AnIpv6AddressThatIsNoneKeepsTheDialogOpen) {
    const std::string refusal = " Please enter a valid IPV6 address!";
    const std::string cases[] = {"2001:0db8:0000:0000:0000:0000:0000:0001", std::string(31, 'a'), std::string(33, 'a'),
                                 "2001db8" + std::string(25, 'x')};
    Open("IPv6Table1Click", [&] {
        for (const std::string& address : cases) {
            SCOPED_TRACE(address);
            MessageBoxResponder boxes;
            boxes.expect(refusal);
            EXPECT_FALSE(AddSubnet(address, "64"));
        }
        EXPECT_TRUE(AddSubnet("20010DB8000000000000000000000001", "64"));
    });
    EXPECT_EQ(Sets(Ipv6Subnets), (std::vector<std::string>{"3.32.1.13.184.0.0.0.0.0.0.0.0.0.0.0.1.64=10 "
                                                           "5.32.1.13.184.0.0.0.0.0.0.0.0.0.0.0.1.64=4"}));
}

TEST_F(SubnetVlanDialogs, AnIpv4AddressOutOfRangeIsRefusedNotCut) {
    const struct {
        const char* address;
        const char* mask;
        const char* refusal;
    } cases[] = {
        {"256.1.1.1", "255.255.255.0", "Please input a valid IP."},
        {"172.16.5.300", "255.255.255.0", "Please input a valid IP."},
        {"172.16.5.0", "255.255.256.0", "Please enter a valid Mask address"},
    };
    Open("VLANTable1Click", [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.address);
            MessageBoxResponder boxes;
            boxes.expect(c.refusal);
            EXPECT_FALSE(AddSubnet(c.address, c.mask));
        }
    });
    EXPECT_TRUE(Sets(Ipv4Subnets).empty());
}

} // namespace subnet_vlan_dialogs_test
