// The QoS Bandwidth Control Table: rates typed in the Edit dialog are
// written as typed; a rate outside 0 and 64 to 10240000 is refused when the
// edit is left, which empties it, and Set then writes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "PageFixture.h"
#include "QosAgent.h"
#include "gui/CtrlBtnPanel.h"
#include "gui/EditsPanel.h"
#include "gui/PageRunners.h"
#include "gui/SNMPEditorPanel.h"
#include "gui/SNMPListViewPanel.h"
#include "vcl/Testing.h"

namespace bandwidth_control_page_test {

using namespace guitest;
using namespace qostest;
using namespace vcl::testing;

namespace {

// The user types the rate and ticks its row.
void Type(UISnmpVar& row, const std::string& text) {
    auto* edit = dynamic_cast<TEdit*>(row.Control);
    ASSERT_TRUE(edit);
    typeOver(edit, text);
    exitFocus(edit);
    if (!row.CheckBox->Checked())
        click(row.CheckBox);
}

struct RateCase {
    const char* name;
    const char* rx;
    const char* tx;
    std::vector<std::string> sets;
    std::vector<std::string> boxes;
};

const RateCase RateCases[] = {
    {"Lowest64AndHighest", "64", "10240000", {"2.1=64 3.1=10240000"}, {}},
    {"ThousandAndNoLimit", "1000", "0", {"2.1=1000 3.1=0"}, {}},
    // The refused rate gives way to the row's own (0, no limit), which the
    // ticked row then writes as shown.
    {"BelowLowestRefused", "63", "64", {"2.1=0 3.1=64"}, {"Pleaase Input a Number between 64-10240000 or 0."}},
};

class BandwidthControlPage : public ::testing::TestWithParam<RateCase> {};

TEST_P(BandwidthControlPage, EditWritesTheTypedRates) {
    const RateCase& c = GetParam();
    PageAgent agent{QosData()};
    ASSERT_TRUE(agent.Running());
    FakeMainServices main;
    MessageBoxResponder boxes([](const std::string&) {});
    boxes.allow("", mrOk);
    whenModal([&](TForm& window) {
        auto& page = static_cast<TConfigForm&>(window);
        ASSERT_TRUE(ReadEnded(page));
        TSNMPListViewPanel* panel = TablePanelOf(page);
        ASSERT_TRUE(panel);
        selectItem(panel->ListViewPanel->ListView, 0);
        whenModal([&](TForm& dialog) {
            std::vector<UISnmpVar>& rows = panel->EditsPanel->UIVars;
            Type(rows[1], c.rx);
            Type(rows[2], c.tx);
            click(panel->EditsPanel->HostPanel()->CtrlBtnPanel->SetCheckedBtn);
            if (dialog.Visible())
                dialog.Close();
        });
        click(panel->CtrlBtnPanel->EditBtn);
        ASSERT_TRUE(ReadEnded(page));
        window.Close();
    });
    RunGenericPage(GenericPage("BandwidthControlTable1Click"), main);
    EXPECT_EQ(Sets(agent, "1.3.6.1.4.1.64223.12.61.3.1.1."), c.sets);
    EXPECT_EQ(boxes.texts(), c.boxes);
}

INSTANTIATE_TEST_SUITE_P(Rates, BandwidthControlPage, ::testing::ValuesIn(RateCases),
                         [](const ::testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace bandwidth_control_page_test
