// The generic Add dialog with keys of other kinds on pages of the shipped
// data: an IPv6 address key is checked as typed, compared by value and never
// empty, and an inet address key that cannot be coded keeps the dialog open
// with the reason instead of closing it silently.

#include <string>
#include <vector>

#include "pages/layer3/IpInterfaceRoutePages.h"
#include "pages/layer3/PimIpv6MulticastRoutePages.h"
#include "tests/gui/RowDialogFixture.h"

namespace generic_row_dialog_kinds_test {

using namespace vcl::testing;

const std::string Ipv6Addresses = "1.3.6.1.4.1.64223.11.118.3.3.2.1.5.1";
const std::string StaticRps = "1.3.6.1.2.1.157.1.11.1";

class Ipv6AddressDialog : public guitest::RowDialogFixture {
protected:
    Ipv6AddressDialog() : RowDialogFixture(IpInterfaceRoutePages()) {}
};

TEST_F(Ipv6AddressDialog, KeysAreCheckedComparedByValueAndNeverEmpty) {
    const struct {
        const char* address;
        const char* prefix;
        const char* refusal;
    } cases[] = {
        {"2001:db8::9", "64", " Please enter a valid IPV6 address!"},
        {"20010db8000000000000000000000001", "064", "The entry already exists!"},
        {"20010DB8000000000000000000000009", "", "Some items are empty!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        MessageBoxResponder boxes;
        boxes.expect(c.refusal);
        Open("IPv6AddressControl1Click", [&] {
            EXPECT_FALSE(Add([&] {
                focus(EditOf(0));
                Type(0, "System");
                Type(2, c.prefix);
                Type(1, c.address);
            }));
        });
    }
    EXPECT_TRUE(Sets(Ipv6Addresses).empty());
}

TEST_F(Ipv6AddressDialog, AddressInEitherCaseIsWrittenAsItsOctets) {
    Open("IPv6AddressControl1Click", [&] {
        EXPECT_TRUE(Add([&] {
            focus(EditOf(0));
            Type(0, "System");
            Type(2, "64");
            Type(1, "20010db800000000000000000000ABcd");
        }));
    });
    EXPECT_EQ(Sets(Ipv6Addresses),
              (std::vector<std::string>{"8.6.83.121.115.116.101.109.32.1.13.184.0.0.0.0.0.0.0.0.0.0.171.205.64=4"}));
}

class StaticRpDialog : public guitest::RowDialogFixture {
protected:
    StaticRpDialog() : RowDialogFixture(PimIpv6MulticastRoutePages()) {}
};

TEST_F(StaticRpDialog, KeyThatCannotBeCodedKeepsTheDialogOpenWithTheReason) {
    MessageBoxResponder boxes;
    boxes.expect("Bad value of the associated SNMP variable's (partial) data!");
    Open("StaticRPTable1Click", [&] {
        EXPECT_FALSE(Add([&] {
            selectItem(ComboOf(0), 0);
            focus(EditOf(2));
            Type(2, "8");
            Type(1, "ff0e::");
        }));
    });
    EXPECT_TRUE(Sets(StaticRps).empty());
}

} // namespace generic_row_dialog_kinds_test
