// A tab page: the first read on tab 0, a new read on every tab change.

#include "PageFixture.h"
#include "netlyx/msgqueue.h"

namespace tab_page_test {

using namespace guitest;
using namespace vcl::testing;

namespace {

TEST(TabPage, ReadsTheShownTab) {
    PageAgent agent;
    ASSERT_TRUE(agent.Running());
    auto* page = new TConfigForm(Application);
    page->SetCaption("Settings and entries: 127.0.0.1");
    page->SetPages();
    MxSNMPRequest2Edits* settings = NewBinder(page, SettingsGroup, SVT_SV, 0);
    MxSNMPRequest2Edits* entries = NewBinder(page, EntryTable, MVT_FMV, 1);
    TSNMPEditorPanel* first = page->AddEditorPage("Settings", settings);
    TSNMPListViewPanel* second = page->AddListViewPage("Entries", entries, 2, "createAndGo", 2, "destroy");
    EXPECT_THROW(page->SetEditorPanel(settings), std::exception);
    EXPECT_EQ(page->Pages->PageCount(), 2);
    EXPECT_EQ(page->Pages->ActivePageIndex(), 0);
    EXPECT_GE(page->ClientWidth(), second->Width());
    whenModal([&](TForm& form) {
        EXPECT_TRUE(WaitForRead(settings, first));
        EXPECT_EQ(agent.Count("get"), 1);
        EXPECT_EQ(agent.Count("get-next"), 0);
        EXPECT_TRUE(screenshot(page, ShotPath("gui_tab_page_settings")));
        selectTab(page->Pages, 1);
        EXPECT_TRUE(WaitForRead(entries, second));
        EXPECT_EQ(second->ListViewPanel->ListView->Items()->Count(), 2);
        const int walks = agent.Count("get-next");
        EXPECT_GT(walks, 0);
        EXPECT_TRUE(screenshot(page, ShotPath("gui_tab_page_entries")));
        selectTab(page->Pages, 0);
        EXPECT_TRUE(waitUntil([&] { return agent.Count("get") == 2 && !settings->Busy; }, vcl::testing::ReplyLimitMs));
        selectTab(page->Pages, 1);
        EXPECT_TRUE(
            waitUntil([&] { return agent.Count("get-next") > walks && !entries->Busy; }, vcl::testing::ReplyLimitMs));
        // The dialogs of a tab name the tab and the device.
        whenModal([](TForm& dialog) {
            EXPECT_EQ(dialog.Caption(), "Entries: 127.0.0.1 (Add)");
            dialog.Close();
        });
        click(second->CtrlBtnPanel->AddBtn);
        EXPECT_TRUE(waitUntil([&] { return !entries->Busy; }, vcl::testing::ReplyLimitMs));
        form.Close();
    });
    page->ShowModal();
    delete page;
}

TEST(TabPage, WithoutTabsNothingIsRead) {
    PageAgent agent;
    ASSERT_TRUE(agent.Running());
    auto* page = new TConfigForm(Application);
    page->SetPages();
    page->RefreshPage();
    EXPECT_EQ(snmpMessageQueue().GetCount(), 0) << "no request went out";
    // With a tab the same refresh reads it.
    MxSNMPRequest2Edits* settings = NewBinder(page, SettingsGroup, SVT_SV, 0);
    TSNMPEditorPanel* tab = page->AddEditorPage("Settings", settings);
    page->RefreshPage();
    EXPECT_EQ(snmpMessageQueue().GetCount(), 1);
    EXPECT_TRUE(WaitForRead(settings, tab));
    delete page;
    auto* editor = new TConfigForm(Application);
    EXPECT_THROW(editor->AddListViewPage("x", nullptr, -1, nullptr, -1, nullptr), std::exception);
    delete editor;
}

} // namespace

} // namespace tab_page_test
