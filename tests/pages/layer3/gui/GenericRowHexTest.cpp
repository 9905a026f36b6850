// The generic Edit dialog takes an octet string row only as hexadecimal
// digits, blanks allowed between them: any other character keeps the dialog
// open instead of reaching the agent as a zero nibble.

#include <stdexcept>
#include <string>
#include <vector>

#include "gui/GUIConfigForm.h"
#include "pages/layer3/RipOspfPages.h"
#include "tests/gui/RowDialogFixture.h"
#include "vcl/ComCtrls.h"

namespace generic_row_hex_test {

using namespace vcl::testing;

const char* const BadValue = "Bad value of the associated SNMP variable's (partial) data!";
const std::string RipInterfaces = "1.3.6.1.2.1.23.3.1";
const int ConfigurationTab = 2;
const int Domain = 1;

class RipConfigurationDialog : public guitest::RowDialogFixture {
protected:
    RipConfigurationDialog() : RowDialogFixture(RipOspfPages()) {}

    // Edits the first interface of the "Routing Configuration" tab with the
    // domain typed; whether Set closed the dialog.
    bool EditDomain(const std::string& domain) {
        bool closed = false;
        whileModal([&] { RunGenericPage(Rip2Settings(), main); },
                   [&](TForm& window) {
                       auto& page = static_cast<TConfigForm&>(window);
                       selectTab(page.Pages, ConfigurationTab);
                       panel = PanelOfRequest(page, ConfigurationTab);
                       EXPECT_TRUE(WaitRead());
                       closed = Edit(0, [&] { TypeTicked(Domain, domain); });
                       window.Close();
                   });
        return closed;
    }

private:
    const GenericPageEntry& Rip2Settings() const {
        for (const GenericPageEntry& entry : group.genericPages)
            if (std::string(entry.handler) == "RIP2RFC17241Click")
                return entry;
        throw std::logic_error("no RIP2 page");
    }
};

TEST_F(RipConfigurationDialog, EditRefusesOctetsThatAreNotHexadecimal) {
    for (const char* domain : {"zz", "0x0001", "00-01"}) {
        SCOPED_TRACE(domain);
        MessageBoxResponder boxes;
        boxes.expect(BadValue);
        EXPECT_FALSE(EditDomain(domain));
    }
    EXPECT_TRUE(Sets(RipInterfaces).empty());
}

TEST_F(RipConfigurationDialog, EditWritesHexadecimalOctetsBlanksAllowed) {
    EXPECT_TRUE(EditDomain("00 1a"));
    EXPECT_EQ(Sets(RipInterfaces), (std::vector<std::string>{"2.172.16.5.22=0x001A"}));
}

} // namespace generic_row_hex_test
