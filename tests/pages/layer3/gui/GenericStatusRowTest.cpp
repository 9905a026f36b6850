// The interface tables whose status column carries the write-active tag show
// that row in their Edit dialog and write it whenever it is ticked, also
// when it holds "active"; the value read from the agent is the one offered.

#include <string>
#include <vector>

#include "gui/PageReadiness.h"
#include "pages/layer3/IgmpMldDvmrpPages.h"
#include "pages/layer3/PimIpv6MulticastRoutePages.h"
#include "tests/gui/RowDialogFixture.h"

namespace generic_status_row_test {

using namespace vcl::testing;

struct StatusRowCase {
    const char* name;
    PageGroup (*group)();
    const char* handler;
    std::string entry;
    int statusRow;
    const char* shown; // the first row's status as read
    const char* chosen;
    std::string written; // "column.instance=value"
};

const StatusRowCase Cases[] = {
    {"DvmrpInterfaceActive", IgmpMldDvmrpPages, "DVMRPInterfaceTable1Click", "1.3.6.1.4.1.64223.11.118.3.3.12.1", 5,
     "active", "active", "6.1=1"},
    {"IgmpInterfaceDisabled", IgmpMldDvmrpPages, "InterfaceTable2Click", "1.3.6.1.4.1.64223.12.18.1.4.1", 4, "enabled",
     "disabled", "5.1.1=2"},
    {"MldInterfaceDisabled", IgmpMldDvmrpPages, "RouterInterfaceTable1Click", "1.3.6.1.2.1.185.1.2.1", 4, "enabled",
     "disabled", "5.1.2=2"},
    {"PimIpv6InterfaceActive", PimIpv6MulticastRoutePages, "InterfaceTable6Click", "1.3.6.1.2.1.157.1.1.1", 22,
     "active", "active", "27.1.2=1"},
};

class StatusRow : public guitest::RowDialogFixture, public ::testing::WithParamInterface<StatusRowCase> {
protected:
    StatusRow() : RowDialogFixture(GetParam().group()) {}
};

TEST_P(StatusRow, EditShowsTheStatusAndWritesItWhenTicked) {
    const StatusRowCase& c = GetParam();
    Open(c.handler, [&] {
        EXPECT_TRUE(Edit(0, [&] {
            TComboBox* status = ComboOf(c.statusRow);
            EXPECT_TRUE(status->Visible());
            EXPECT_TRUE(BoxOf(c.statusRow)->Visible());
            EXPECT_EQ(status->Text(), c.shown);
            selectItem(status, status->Items()->IndexOf(c.chosen));
            BoxOf(c.statusRow)->SetChecked(true);
        }));
    });
    EXPECT_EQ(Sets(c.entry), (std::vector<std::string>{c.written}));
}

INSTANTIATE_TEST_SUITE_P(Pages, StatusRow, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<StatusRowCase>& info) { return info.param.name; });

// The first DVMRP interface held as notReady: the agent refuses that state
// from a manager every time, so the row's own state is never written back.
class NotReadyStatusRow : public guitest::RowDialogFixture {
protected:
    NotReadyStatusRow() : RowDialogFixture(IgmpMldDvmrpPages(), "1.3.6.1.4.1.64223.11.118.3.3.12.1.6.1 Integer 3\n") {}
};

TEST_F(NotReadyStatusRow, EditWritesTheRowWithoutItsNotReadyState) {
    const std::string entry = "1.3.6.1.4.1.64223.11.118.3.3.12.1";
    constexpr int Metric = 2;
    constexpr int Status = 5;
    Open("DVMRPInterfaceTable1Click", [&] {
        {
            MessageBoxResponder boxes;
            boxes.expect(PageReadiness::NothingToSet);
            EXPECT_FALSE(Edit(0, [&] {
                EXPECT_EQ(ComboOf(Status)->Text(), "notReady");
                BoxOf(Status)->SetChecked(true);
            }));
        }
        EXPECT_TRUE(Edit(0, [&] {
            BoxOf(Status)->SetChecked(true);
            TypeTicked(Metric, "2");
        }));
    });
    EXPECT_EQ(Sets(entry), std::vector<std::string>{"3.1=2"});
}

} // namespace generic_status_row_test
