// The generic Edit dialog on rows keyed by names that are no UTF-8 (Latin-1,
// Shift-JIS, binary octets), as a switch may hold them: the list shows each
// name without losing an octet, and the write goes to the row's instance as
// the agent sent it.

#include <string>
#include <vector>

#include "pages/layer3/IpInterfaceRoutePages.h"
#include "tests/gui/RowDialogFixture.h"

namespace generic_row_octets_test {

using namespace vcl::testing;

const std::string Loopbacks = "1.3.6.1.4.1.64223.11.118.3.3.2.1.8.1";

// The cells of a loopback interface row at the instance (its name's length
// and octets).
std::string LoopbackRow(const std::string& instance, int number) {
    const std::string at = "." + instance + " ";
    return Loopbacks + ".2" + at + "Integer " + std::to_string(1000 + number) + "\n" + Loopbacks + ".3" + at +
           "IpAddress 10.255.9." + std::to_string(number) + "\n" + Loopbacks + ".4" + at +
           "IpAddress 255.255.255.255\n" + Loopbacks + ".5" + at + "Integer 1\n" + Loopbacks + ".6" + at +
           "Integer 1\n";
}

class LoopbackDialog : public guitest::RowDialogFixture {
protected:
    LoopbackDialog()
        : RowDialogFixture(IpInterfaceRoutePages(), LoopbackRow("3.0.1.255", 1) + LoopbackRow("3.108.111.233", 2) +
                                                        LoopbackRow("6.131.101.131.88.131.103", 3)) {}
};

TEST_F(LoopbackDialog, EditWritesAtTheInstanceTheAgentSent) {
    const struct {
        int row;
        const char* shown;
        const char* instance;
    } cases[] = {
        {0, "0001FF", "3.0.1.255"},
        {1, "lo\u00E9", "3.108.111.233"},
        {2, "\u0192e\u0192X\u0192g", "6.131.101.131.88.131.103"},
    };
    std::vector<std::string> expected;
    Open("LoopBackControlTable1Click", [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.shown);
            EXPECT_EQ(paintedCellText(Table()->ListViewPanel->ListView, c.row, 0), c.shown);
            const std::string address = "10.255.8." + std::to_string(c.row);
            EXPECT_TRUE(Edit(c.row, [&] {
                BoxOf(2)->SetChecked(true);
                Type(2, address);
            }));
            expected.push_back("3." + std::string(c.instance) + "=" + address);
        }
    });
    EXPECT_EQ(Sets(Loopbacks), expected);
}

} // namespace generic_row_octets_test
