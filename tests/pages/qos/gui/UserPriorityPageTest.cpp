// The QoS 802.1p User Priority Table is indexed by port and index: an Edit
// writes the class of the selected row itself, both parts of its index.
#include <gtest/gtest.h>

#include "FakeMainServices.h"
#include "PageFixture.h"
#include "QosAgent.h"
#include "gui/CtrlBtnPanel.h"
#include "gui/EditsPanel.h"
#include "gui/PageRunners.h"
#include "gui/SNMPEditorPanel.h"

namespace user_priority_page_test {

using namespace guitest;
using namespace qostest;
using namespace vcl::testing;

namespace {

TEST(UserPriorityPage, EditWritesTheClassOfTheSelectedPortAndIndex) {
    PageAgent agent{QosData()};
    ASSERT_TRUE(agent.Running());
    FakeMainServices main;
    std::string port, index, shown;
    whenModal([&](TForm& window) {
        auto& page = static_cast<TConfigForm&>(window);
        ASSERT_TRUE(ReadEnded(page));
        TSNMPListViewPanel* panel = TablePanelOf(page);
        ASSERT_TRUE(panel);
        TListView* view = panel->ListViewPanel->ListView;
        ASSERT_EQ(view->Items()->Count(), 4);
        selectItem(view, 2);
        port = view->Items()->Item(2)->Caption();
        index = view->Items()->Item(2)->SubItems()->Strings(0);
        shown = view->Items()->Item(2)->SubItems()->Strings(1);
        whenModal([&](TForm&) {
            std::vector<UISnmpVar>& rows = panel->EditsPanel->UIVars;
            typeOver(static_cast<TEdit*>(rows[2].Control), "5");
            rows[2].CheckBox->SetChecked(true);
            click(panel->EditsPanel->HostPanel()->CtrlBtnPanel->SetCheckedBtn);
        });
        click(panel->CtrlBtnPanel->EditBtn);
        ASSERT_TRUE(ReadEnded(page));
        window.Close();
    });
    RunGenericPage(GenericPage("N8021pUserPriorityTable1Click"), main);
    EXPECT_EQ(port, "3");
    EXPECT_EQ(index, "1");
    EXPECT_EQ(shown, "1");
    EXPECT_EQ(Sets(agent, "1.3.6.1.4.1.64223.12.61.3.10.1."), std::vector<std::string>{"3.3.1=5"});
}

} // namespace

} // namespace user_priority_page_test
