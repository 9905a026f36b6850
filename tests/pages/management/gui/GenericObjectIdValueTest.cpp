// An object identifier typed into a generic Edit dialog reaches the switch
// as typed, or the dialog refuses it naming the field and writes nothing:
// one arc alone would arrive as 0.0, and first arcs that make no single
// number cannot be sent.

#include <string>
#include <vector>

#include "pages/management/ManagementMenuPages.h"
#include "tests/gui/RowDialogFixture.h"

namespace generic_object_id_value_test {

using namespace vcl::testing;

const std::string TargetAddresses = "1.3.6.1.6.3.12.1.2.1";
const std::string FirstTarget = "110.109.115.49";
constexpr int TDomainRow = 1;

class TargetAddressDialog : public guitest::RowDialogFixture {
protected:
    TargetAddressDialog() : RowDialogFixture(ManagementMenuPages()) {}
};

TEST_F(TargetAddressDialog, AnObjectIdentifierThatCannotTravelAsTypedIsRefusedNamingTheField) {
    for (const char* typed : {"1", "3.1", "1.40"}) {
        SCOPED_TRACE(typed);
        MessageBoxResponder boxes;
        boxes.expect("TDomain: Bad value of the associated SNMP variable's (partial) data!");
        Open("CommunityTargetAddressTableClick",
             [&] { EXPECT_FALSE(Edit(0, [&] { TypeTicked(TDomainRow, typed); })); });
    }
    EXPECT_TRUE(Sets(TargetAddresses).empty());
}

TEST_F(TargetAddressDialog, AnObjectIdentifierIsWrittenAsTyped) {
    for (const char* typed : {"1.3.6.1.6.1.1", "0.39", "2.999.1"})
        Open("CommunityTargetAddressTableClick", [&] { EXPECT_TRUE(Edit(0, [&] { TypeTicked(TDomainRow, typed); })); });
    EXPECT_EQ(Sets(TargetAddresses),
              (std::vector<std::string>{"2." + FirstTarget + "=1.3.6.1.6.1.1", "2." + FirstTarget + "=0.39",
                                        "2." + FirstTarget + "=2.999.1"}));
}

} // namespace generic_object_id_value_test
