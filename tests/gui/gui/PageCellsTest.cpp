// The cells of a generated page as text, read from a tab page of a table
// and a scalar group over kswsim.

#include "gui/PageCells.h"
#include "PageFixture.h"

namespace page_cells_test {

using namespace guitest;
using namespace vcl::testing;

namespace {

TEST(PageCells, TabsOfATableAndAScalarGroup) {
    PageAgent agent;
    ASSERT_TRUE(agent.Running());
    auto* page = new TConfigForm(Application);
    page->SetPages();
    MxSNMPRequest2Edits* entries = NewBinder(page, EntryTable, MVT_FMV, 1);
    entries->Request.VarList.GetVar(2)->Access |= ACC_HIDDEN;
    page->AddListViewPage("Entries", entries, -1, nullptr, -1, nullptr);
    page->AddEditorPage("Settings", NewBinder(page, SettingsGroup, SVT_SV, 0));

    CellLines table, scalars;
    std::string status;
    whenModal([&](TForm& form) {
        TSNMPEditorPanel* entriesPanel = PanelOfRequest(*page, 0);
        EXPECT_TRUE(WaitForRead(entries, entriesPanel));
        table = PanelCells(*entriesPanel);
        selectTab(page->Pages, 1);
        TSNMPEditorPanel* settings = PanelOfRequest(*page, 1);
        EXPECT_TRUE(WaitForRead(settings->EditCtrl, settings));
        scalars = PanelCells(*settings);
        status = StatusText(*settings);
        EXPECT_EQ(PanelOfRequest(*page, 2), nullptr);
        form.Close();
    });
    page->ShowModal();
    delete page;

    EXPECT_EQ(table, (CellLines{{"Entry", "Name"}, {"1", "first"}, {"2", "second"}})) << "the hidden column left out";
    EXPECT_EQ(scalars, (CellLines{{"Description", "KSW-7430-28DU test agent"},
                                  {"Name", "ksw7430"},
                                  {"Level", "5"},
                                  {"State", "enabled"},
                                  {"Server", "10.0.0.1"},
                                  {"Hits", "77"}}));
    EXPECT_EQ(status.rfind("Get: Ok!", 0), 0U) << status;
}

TEST(PageCells, TabSeparatedLines) {
    EXPECT_EQ(TabSeparated({{"Port", "Name"}, {"1", "uplink a"}, {"2", ""}}), "Port\tName\n1\tuplink a\n2\t\n");
    EXPECT_EQ(TabSeparated({}), "");
}

} // namespace

} // namespace page_cells_test
