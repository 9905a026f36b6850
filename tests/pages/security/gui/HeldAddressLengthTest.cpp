// A MAC or IPv6 address that the switch holds at another length than an
// address's (an agent's own value, never typed here) is shown as its octets
// and does not stop the write of the fields the user changed: with every
// row ticked ("Check All"), "Set Checked" writes the typed field and leaves
// the untouched address as the switch holds it.

#include <ostream>
#include <string>
#include <vector>

#include "pages/security/AccessControlPages.h"
#include "pages/security/Dot1xRadiusPages.h"
#include "tests/gui/RowDialogFixture.h"

namespace held_address_length_test {

using namespace vcl::testing;

namespace {

constexpr const char* RadiusCommand = "1.3.6.1.4.1.64223.12.3.7";
constexpr const char* WebAuthentication = "1.3.6.1.4.1.64223.12.27.1";

// A scalar page whose address the switch holds at the given octets; the
// user ticks every row, types into another one and presses "Set Checked".
class HeldAddress : public guitest::RowDialogFixture {
protected:
    HeldAddress(PageGroup pages, const std::string& address, const std::string& octets)
        : RowDialogFixture(pages, address + " OctetString 0x" + octets + " rw\n") {}

    void SetCheckedWith(const std::string& handler, int addressRow, int typedRow, const std::string& typed,
                        const std::string& shown) {
        MessageBoxResponder boxes;
        Open(handler, [&] {
            EXPECT_EQ(EditOf(addressRow)->Text(), shown);
            click(panel->CtrlBtnPanel->CheckAllBtn);
            Type(typedRow, typed);
            click(panel->CtrlBtnPanel->SetCheckedBtn);
            EXPECT_TRUE(WaitRead());
            EXPECT_EQ(EditOf(addressRow)->Text(), shown);
        });
        EXPECT_TRUE(boxes.texts().empty());
    }
};

struct HeldOctets {
    const char* shape;
    const char* octets;
};

void PrintTo(const HeldOctets& held, std::ostream* os) { *os << held.shape << " " << held.octets; }

class HeldMac : public HeldAddress, public ::testing::WithParamInterface<HeldOctets> {
protected:
    HeldMac() : HeldAddress(Dot1xRadiusPages(), std::string(RadiusCommand) + ".2.0", GetParam().octets) {}
};

TEST_P(HeldMac, LeavesTheWriteOfTheTypedPort) {
    SetCheckedWith("RADIUSCommand1Click", 1, 0, "5", GetParam().octets);
    EXPECT_EQ(Sets(RadiusCommand), std::vector<std::string>{"1.0=5"});
}

INSTANTIATE_TEST_SUITE_P(Lengths, HeldMac,
                         ::testing::Values(HeldOctets{"FiveOctets", "3CD92B5A10"}, HeldOctets{"OneOctet", "3C"},
                                           HeldOctets{"SevenOctets", "3CD92B5A102E11"}),
                         [](const auto& info) { return std::string(info.param.shape); });

// "Virtual IPv6 Address" and the "Page Title" after it.
constexpr int VirtualIpv6Row = 9;
constexpr int PageTitleRow = 10;

class HeldIpv6 : public HeldAddress, public ::testing::WithParamInterface<HeldOctets> {
protected:
    HeldIpv6() : HeldAddress(AccessControlPages(), std::string(WebAuthentication) + ".14.0", GetParam().octets) {}
};

TEST_P(HeldIpv6, LeavesTheWriteOfTheTypedTitle) {
    SetCheckedWith("ControlTable1Click", VirtualIpv6Row, PageTitleRow, "Guest login", GetParam().octets);
    EXPECT_EQ(Sets(WebAuthentication), std::vector<std::string>{"30.0=Guest login"});
}

INSTANTIATE_TEST_SUITE_P(Lengths, HeldIpv6,
                         ::testing::Values(HeldOctets{"FifteenOctets", "20010DB80000FFFF00000000000000"},
                                           HeldOctets{"FourOctets", "0A5A5A01"},
                                           HeldOctets{"WithItsZone", "20010DB80000FFFF0000000000000001000004D2"}),
                         [](const auto& info) { return std::string(info.param.shape); });

} // namespace

} // namespace held_address_length_test
