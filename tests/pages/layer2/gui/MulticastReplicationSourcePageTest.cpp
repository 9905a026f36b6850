// The replication source page lists its rows with the source address among
// the index columns; since that address is a column of the row, Add is not
// offered (it could only name a row that does not exist), Delete is.

#include <gtest/gtest.h>

#include <string>

#include "FakeMainServices.h"
#include "GroupPages.h"
#include "PageAgent.h"
#include "gui/CtrlBtnPanel.h"
#include "gui/GUIConfigForm.h"
#include "gui/ListViewPanel.h"
#include "gui/PageCells.h"
#include "gui/PageRunners.h"
#include "gui/SNMPListViewPanel.h"
#include "pages/layer2/Layer2Group.h"
#include "vcl/Testing.h"

namespace multicast_replication_source_page_test {

using namespace vcl::testing;

namespace {

const GenericPageEntry& SourcePage() {
    return guitest::FindPage<GenericPageEntry>(Layer2PageGroups(), "Layer 2", "SourceTable1Click",
                                               &PageGroup::genericPages);
}

TEST(MulticastReplicationSourcePage, ListsAndDeletesRowsButAddsNone) {
    guitest::PageAgent agent(guitest::SwitchData());
    ASSERT_TRUE(agent.Running());
    FakeMainServices main;
    bool looked = false;
    EXPECT_TRUE(
        whileModal([&] { RunGenericPage(SourcePage(), main); },
                   [&](TForm& page) {
                       TSNMPListViewPanel* table =
                           dynamic_cast<TSNMPListViewPanel*>(PanelOfRequest(static_cast<TConfigForm&>(page), 0));
                       ASSERT_NE(table, nullptr);
                       TListView* rows = table->ListViewPanel->ListView;
                       EXPECT_TRUE(waitUntil([&] { return rows->Items()->Count() > 0; }, vcl::testing::ReplyLimitMs));
                       EXPECT_FALSE(table->CtrlBtnPanel->AddBtn->Visible());
                       EXPECT_TRUE(table->CtrlBtnPanel->DeleteBtn->Visible());
                       EXPECT_FALSE(table->CtrlBtnPanel->EditBtn->Visible());
                       looked = true;
                       page.Close();
                   }));
    EXPECT_TRUE(looked);
    EXPECT_EQ(agent.Count("set"), 0);
}

} // namespace

} // namespace multicast_replication_source_page_test
