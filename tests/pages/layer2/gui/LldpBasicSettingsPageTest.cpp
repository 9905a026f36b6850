// The LLDP basic settings page against kswsim with the switch's data: each
// timer edit refuses a value outside its range in words of its own, and a
// ticked row is written alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "GroupPages.h"
#include "PageAgent.h"
#include "VlanAgent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/CtrlBtnPanel.h"
#include "gui/EditsPanel.h"
#include "gui/GUIConfigForm.h"
#include "gui/PageCells.h"
#include "gui/PageRunners.h"
#include "gui/SNMPEditorPanel.h"
#include "pages/layer2/Layer2Group.h"
#include "vcl/Testing.h"

namespace lldp_basic_settings_page_test {

using namespace vcl::testing;

namespace {

const GenericPageEntry& BasicSettingsPage() {
    return guitest::FindPage<GenericPageEntry>(Layer2PageGroups(), "Layer 2", "ConfigInfomation1Click",
                                               &PageGroup::genericPages);
}

// A value just outside an edit's range and the words that refuse it.
struct OutOfRange {
    int row;
    const char* typed;
    const char* message;
};

const OutOfRange Cases[] = {
    {0, "4", " Please enter a number between 5 and 32768!"},
    {1, "11", " Please enter a number between 2 and 10!"},
    {2, "0", " Please enter a number between 1 and 10!"},
    {3, "8193", " Please enter a number between 1 and 8192!"},
    {4, "3601", " Please enter a number between 5 and 3600!"},
};

TEST(LldpBasicSettingsPage, EachTimerRefusesAValueOutsideItsRangeAndATickedRowIsWrittenAlone) {
    guitest::PageAgent agent(guitest::SwitchData());
    ASSERT_TRUE(agent.Running());
    FakeMainServices main;
    EXPECT_TRUE(
        whileModal([&] { RunGenericPage(BasicSettingsPage(), main); },
                   [&](TForm& window) {
                       auto& page = static_cast<TConfigForm&>(window);
                       ASSERT_TRUE(waitUntil([&] { return !page.Requests.at(0)->Busy; }, vcl::testing::ReplyLimitMs));
                       TSNMPEditorPanel* panel = PanelOfRequest(page, 0);
                       ASSERT_NE(panel, nullptr);
                       std::vector<UISnmpVar>& rows = panel->EditsPanel->UIVars;
                       for (const OutOfRange& c : Cases) {
                           SCOPED_TRACE(c.typed);
                           auto* edit = static_cast<TEdit*>(rows.at(static_cast<std::size_t>(c.row)).Control);
                           const std::string shown = edit->Text();
                           edit->SelectAll();
                           typeText(edit, c.typed);
                           MessageBoxResponder boxes;
                           boxes.expect(c.message);
                           exitFocus(edit);
                           EXPECT_EQ(edit->Text(), shown);
                       }
                       auto* interval = static_cast<TEdit*>(rows.at(0).Control);
                       interval->SelectAll();
                       typeText(interval, "60");
                       exitFocus(interval);
                       rows.at(0).CheckBox->SetChecked(true);
                       click(panel->CtrlBtnPanel->SetCheckedBtn);
                       ASSERT_TRUE(waitUntil([&] { return !page.Requests.at(0)->Busy; }, vcl::testing::ReplyLimitMs));
                       window.Close();
                   }));
    agent.Settle();
    EXPECT_EQ(vlantest::Sets(agent, "1.0.8802.1.1.2.1.1."), std::vector<std::string>{"1.0=60"});
}

} // namespace

} // namespace lldp_basic_settings_page_test
