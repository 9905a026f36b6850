// The PoE port settings page against kswsim with the switch's data: the
// Edit dialog's user-defined power edit refuses a value outside 1000 to
// 35000 in its own words, and a ticked row is written alone for the
// selected port.
#include <gtest/gtest.h>

#include <stdexcept>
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
#include "gui/ListViewPanel.h"
#include "gui/PageCells.h"
#include "gui/PageRunners.h"
#include "gui/SNMPListViewPanel.h"
#include "pages/layer2/Layer2Group.h"
#include "vcl/Testing.h"

namespace poe_port_settings_page_test {

using namespace vcl::testing;

namespace {

const GenericPageEntry& PortSettingsPage() {
    return guitest::FindPage<GenericPageEntry>(Layer2PageGroups(), "Layer 2", "PortControl2Click",
                                               &PageGroup::genericPages);
}

UISnmpVar& RowCaptioned(std::vector<UISnmpVar>& rows, const std::string& caption) {
    for (UISnmpVar& row : rows)
        if (row.Label && row.Label->Caption().find(caption) != std::string::npos)
            return row;
    throw std::logic_error("no row " + caption);
}

TEST(PoePortSettingsPage, TheUserDefinedPowerIsRefusedOutsideItsRangeAndATickedRowIsWrittenAlone) {
    guitest::PageAgent agent(guitest::SwitchData());
    ASSERT_TRUE(agent.Running());
    FakeMainServices main;
    bool edited = false;
    EXPECT_TRUE(
        whileModal([&] { RunGenericPage(PortSettingsPage(), main); },
                   [&](TForm& window) {
                       auto& page = static_cast<TConfigForm&>(window);
                       ASSERT_TRUE(waitUntil([&] { return !page.Requests.at(0)->Busy; }, vcl::testing::ReplyLimitMs));
                       TSNMPListViewPanel* table = dynamic_cast<TSNMPListViewPanel*>(PanelOfRequest(page, 0));
                       ASSERT_NE(table, nullptr);
                       selectItem(table->ListViewPanel->ListView, 1);
                       whenModal([&](TForm&) {
                           UISnmpVar& row = RowCaptioned(table->EditsPanel->UIVars, "User Defined");
                           auto* edit = static_cast<TEdit*>(row.Control);
                           EXPECT_EQ(edit->Text(), "7000");
                           for (const char* typed : {"999", "35001"}) {
                               SCOPED_TRACE(typed);
                               edit->SelectAll();
                               typeText(edit, typed);
                               MessageBoxResponder boxes;
                               boxes.expect(" Please enter a number between 1000 and 35000!");
                               exitFocus(edit);
                               EXPECT_EQ(edit->Text(), "7000");
                           }
                           edit->SelectAll();
                           typeText(edit, "15400");
                           exitFocus(edit);
                           row.CheckBox->SetChecked(true);
                           click(table->EditsPanel->HostPanel()->CtrlBtnPanel->SetCheckedBtn);
                           edited = true;
                       });
                       click(table->CtrlBtnPanel->EditBtn);
                       ASSERT_TRUE(waitUntil([&] { return !page.Requests.at(0)->Busy; }, vcl::testing::ReplyLimitMs));
                       window.Close();
                   }));
    EXPECT_TRUE(edited);
    agent.Settle();
    EXPECT_EQ(vlantest::Sets(agent, "1.3.6.1.4.1.64223.12.24.3.1.1."), std::vector<std::string>{"5.10=15400"});
}

} // namespace

} // namespace poe_port_settings_page_test
