// A key typed into a generic Add dialog is a sub-identifier of the new
// row's instance: a negative number, which no instance codes, is refused
// with a message that names the field and the numbers it takes, and
// nothing is written.

#include <string>

#include "pages/layer2/MulticastSnoopingPages.h"
#include "pages/layer2/SpanningTreeFdbPages.h"
#include "tests/gui/RowDialogFixture.h"

namespace generic_key_refusal_test {

const char* const VlanIdRefusal = "VLAN ID: Please enter a number between 0 and 2147483647!";

class StaticFdbDialog : public guitest::RowDialogFixture {
protected:
    StaticFdbDialog() : RowDialogFixture(SpanningTreeFdbPages()) {}
};

TEST_F(StaticFdbDialog, ANegativeVlanIdIsRefusedNamingTheField) {
    ExpectAddRefused("StaticFDB1Click", "1.3.6.1.4.1.64223.12.70.1.1.1", "-1", VlanIdRefusal, [&] {
        Type(1, "00-11-22-33-44-55");
        TypeTicked(4, "3");
    });
}

class MldProxyDownstreamDialog : public guitest::RowDialogFixture {
protected:
    MldProxyDownstreamDialog() : RowDialogFixture(MulticastSnoopingPages()) {}
};

TEST_F(MldProxyDownstreamDialog, ANegativeVlanIdIsRefusedNamingTheField) {
    ExpectAddRefused("DownstreamInterfaceTable2Click", "1.3.6.1.4.1.64223.12.80.3.2.2.1", "-1", VlanIdRefusal, [] {});
}

} // namespace generic_key_refusal_test
