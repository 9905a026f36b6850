// The generic Add and Edit dialogs take a typed number only when its
// column's type can carry it: a number beyond 32 bits, or a negative one
// for an unsigned column, keeps the dialog open instead of reaching the
// agent cut to its low 32 bits.

#include <string>
#include <vector>

#include "pages/layer3/IpInterfaceRoutePages.h"
#include "pages/layer3/RipOspfPages.h"
#include "tests/gui/RowDialogFixture.h"

namespace generic_row_numbers_test {

using namespace vcl::testing;

const std::string OspfHosts = "1.3.6.1.4.1.64223.11.118.3.3.6.1";
const std::string Ipv6Interfaces = "1.3.6.1.4.1.64223.11.118.3.3.2.1.4.1";
const std::string SystemInstance = "6.83.121.115.116.101.109";

class OspfHostDialog : public guitest::RowDialogFixture {
protected:
    OspfHostDialog() : RowDialogFixture(RipOspfPages()) {}
};

// Refused with the numbers the field takes, as a number just outside them
// is: the key's from 0, as no row's instance codes a negative number.
TEST_F(OspfHostDialog, AddRefusesIntegersBeyondTheirType) {
    const char* const keyRange = "ToS: Please enter a number between 0 and 2147483647!";
    const char* const metricRange = "Metric: Please enter a number between -2147483648 and 2147483647!";
    const struct {
        const char* tos;
        const char* metric;
        const char* refusal;
    } cases[] = {
        {"99999999999", "1", keyRange},    {"2147483648", "1", keyRange},    {"-1", "1", keyRange},
        {"1", "99999999999", metricRange}, {"1", "2147483648", metricRange}, {"1", "-2147483649", metricRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tos) + " " + c.metric);
        MessageBoxResponder boxes;
        boxes.expect(c.refusal);
        Open("HostTable1Click", [&] {
            EXPECT_FALSE(Add([&] {
                focus(EditOf(0));
                Type(0, "10.1.1.1");
                Type(1, c.tos);
                TypeTicked(2, c.metric);
                TypeTicked(3, "0.0.0.0");
            }));
        });
    }
    EXPECT_TRUE(Sets(OspfHosts).empty());
}

TEST_F(OspfHostDialog, AddWritesTheIntegersAtTheEndsOfTheirType) {
    Open("HostTable1Click", [&] {
        EXPECT_TRUE(Add([&] {
            focus(EditOf(0));
            Type(0, "10.1.1.1");
            Type(1, "2147483647");
            TypeTicked(2, "-2147483648");
            TypeTicked(3, "0.0.0.0");
        }));
    });
    EXPECT_EQ(Sets(OspfHosts),
              (std::vector<std::string>{"3.10.1.1.1.2147483647=-2147483648 4.10.1.1.1.2147483647=0.0.0.0 "
                                        "5.10.1.1.1.2147483647=4"}));
}

class Ipv6ControlDialog : public guitest::RowDialogFixture {
protected:
    Ipv6ControlDialog() : RowDialogFixture(IpInterfaceRoutePages()) {}
};

TEST_F(Ipv6ControlDialog, EditRefusesGaugesBeyondTheirType) {
    for (const char* timer : {"-1", "4294967296"}) {
        SCOPED_TRACE(timer);
        MessageBoxResponder boxes;
        boxes.expect("Retrans Timer: Please enter a number between 0 and 4294967295!");
        Open("IPv6ControlTable1Click", [&] { EXPECT_FALSE(Edit(0, [&] { TypeTicked(2, timer); })); });
    }
    EXPECT_TRUE(Sets(Ipv6Interfaces).empty());
}

TEST_F(Ipv6ControlDialog, EditWritesTheLargestGauge) {
    Open("IPv6ControlTable1Click", [&] { EXPECT_TRUE(Edit(0, [&] { TypeTicked(2, "4294967295"); })); });
    EXPECT_EQ(Sets(Ipv6Interfaces), (std::vector<std::string>{"3." + SystemInstance + "=4294967295"}));
}

} // namespace generic_row_numbers_test
