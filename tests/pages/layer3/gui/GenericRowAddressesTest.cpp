// The generic Edit dialog takes an inet address row only as the page shows
// such a value: a dotted quad of four octets, or the octets in
// hexadecimal. A quad with a part above 255 keeps the dialog open instead of
// reaching the agent as other octets than typed.

#include <string>
#include <vector>

#include "pages/layer3/IpInterfaceRoutePages.h"
#include "tests/gui/RowDialogFixture.h"

namespace generic_row_addresses_test {

using namespace vcl::testing;

const char* const BadValue = "Bad value of the associated SNMP variable's (partial) data!";
const std::string TunnelInterfaces = "1.3.6.1.2.1.10.131.1.1.1.1";
const int LocalInetAddress = 5;

class TunnelInterfaceDialog : public guitest::RowDialogFixture {
protected:
    TunnelInterfaceDialog() : RowDialogFixture(IpInterfaceRoutePages()) {}
};

TEST_F(TunnelInterfaceDialog, EditRefusesAddressesThatAreNotTheirOctets) {
    for (const char* address : {"1.2.3.999", "300.1.1.1", "10.1.1", "10.1.1.1.1", "2001:db8::1", "abc"}) {
        SCOPED_TRACE(address);
        MessageBoxResponder boxes;
        boxes.expect(BadValue);
        Open("InterfaceTable3Click", [&] { EXPECT_FALSE(Edit(0, [&] { TypeTicked(LocalInetAddress, address); })); });
    }
    EXPECT_TRUE(Sets(TunnelInterfaces).empty());
}

TEST_F(TunnelInterfaceDialog, EditWritesAQuadOrHexadecimalOctets) {
    for (const char* address : {"10.1.1.1", "20010db8000000000000000000000001"})
        Open("InterfaceTable3Click", [&] { EXPECT_TRUE(Edit(0, [&] { TypeTicked(LocalInetAddress, address); })); });
    EXPECT_EQ(Sets(TunnelInterfaces),
              (std::vector<std::string>{"9.1101=0x0A010101", "9.1101=0x20010DB8000000000000000000000001"}));
}

} // namespace generic_row_addresses_test
