// A key typed into a generic Add dialog is a sub-identifier of the new
// row's instance: a negative number, which no instance codes, is refused
// with a message that names the field and the numbers it takes, and
// nothing is written.

#include <functional>
#include <string>
#include <vector>

#include "pages/layer2/MulticastSnoopingPages.h"
#include "pages/layer2/SpanningTreeFdbPages.h"
#include "tests/gui/RowDialogFixture.h"

namespace generic_key_refusal_test {

using namespace vcl::testing;

class KeyRefusal : public guitest::RowDialogFixture {
protected:
    explicit KeyRefusal(PageGroup pages) : RowDialogFixture(pages) {}
    // Adds a row of the handler's page with "-1" typed as its VLAN ID and
    // the rest filled in: refused, naming the field, and nothing written.
    void ExpectNegativeVlanIdRefused(const std::string& handler, const std::string& entry,
                                     const std::function<void()>& fillTheRest) {
        const std::string refusal = "VLAN ID: Please enter a number between 0 and 2147483647!";
        MessageBoxResponder boxes;
        boxes.expect(refusal);
        Open(handler, [&] {
            EXPECT_FALSE(Add([&] {
                focus(EditOf(0));
                Type(0, "-1");
                fillTheRest();
            }));
        });
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{refusal});
        EXPECT_TRUE(Sets(entry).empty());
    }
};

class StaticFdbDialog : public KeyRefusal {
protected:
    StaticFdbDialog() : KeyRefusal(SpanningTreeFdbPages()) {}
};

TEST_F(StaticFdbDialog, ANegativeVlanIdIsRefusedNamingTheField) {
    ExpectNegativeVlanIdRefused("StaticFDB1Click", "1.3.6.1.4.1.64223.12.70.1.1.1", [&] {
        Type(1, "00-11-22-33-44-55");
        TypeTicked(4, "3");
    });
}

class MldProxyDownstreamDialog : public KeyRefusal {
protected:
    MldProxyDownstreamDialog() : KeyRefusal(MulticastSnoopingPages()) {}
};

TEST_F(MldProxyDownstreamDialog, ANegativeVlanIdIsRefusedNamingTheField) {
    ExpectNegativeVlanIdRefused("DownstreamInterfaceTable2Click", "1.3.6.1.4.1.64223.12.80.3.2.2.1", [] {});
}

} // namespace generic_key_refusal_test
