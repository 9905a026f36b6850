// The Source IP Interface Table's Edit dialog: an IPv6 address that is not
// thirty-two hexadecimal digits is refused as the edit is left, with the
// reason, and nothing reaches the agent; a whole one is written.

#include <string>
#include <vector>

#include "pages/system/SystemMenuPages2.h"
#include "tests/gui/RowDialogFixture.h"

namespace source_ip_interface_page_test {

using namespace vcl::testing;

const std::string Interfaces = "1.3.6.1.4.1.64223.12.81.3.1.1";
const int IPv6Address = 4;

class SourceIPInterfaceDialog : public guitest::RowDialogFixture {
protected:
    SourceIPInterfaceDialog() : RowDialogFixture(SystemMenuPages2()) {}
};

TEST_F(SourceIPInterfaceDialog, AnIPv6AddressOfOtherFormsIsRefusedWithTheReason) {
    const auto type = [&](const char* address) {
        BoxOf(IPv6Address)->SetChecked(true);
        focus(EditOf(IPv6Address));
        typeOver(EditOf(IPv6Address), "");
        typeText(EditOf(IPv6Address), address);
    };
    for (const char* address : {"FE80::ABCD", "FE80000000000000000000000000ABC"}) {
        SCOPED_TRACE(address);
        MessageBoxResponder boxes;
        boxes.expect(" Please enter a valid IPV6 address!");
        Open("SourceIPInterfaceSettings1Click", [&] { EXPECT_FALSE(Edit(0, [&] { type(address); })); });
    }
    EXPECT_TRUE(Sets(Interfaces).empty());
    Open("SourceIPInterfaceSettings1Click",
         [&] { EXPECT_TRUE(Edit(0, [&] { type("FE80000000000000000000000000ABCD"); })); });
    EXPECT_EQ(Sets(Interfaces), std::vector<std::string>{"5.1=0xFE80000000000000000000000000ABCD"});
}

} // namespace source_ip_interface_page_test
