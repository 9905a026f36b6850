#pragma once
// Page commands against the page agent: the main window for 127.0.0.1,
// its command registry, and helpers that run a page and look at it while
// it is shown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "MainWindowFixture.h"
#include "PageAgent.h"
#include "app/MenuCommands.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/GUIConfigForm.h"
#include "gui/GenericPageEntry.h"
#include "gui/SNMPListViewPanel.h"
#include "vcl/Testing.h"

namespace pagetest {

// The page agent's table of entries, whose rows Add creates and Delete
// destroys through the status column.
constexpr PanelEntry EntriesPanel{.caption = "Entries",
                                  .kind = PanelKind::Table,
                                  .columns = guitest::EntryTable,
                                  .mode = MVT_FMV,
                                  .keys = 1,
                                  .add = CreateAndGo(2),
                                  .remove = Destroy(2)};

// The components of a type that the root owns, directly or further down.
template <class T> std::vector<T*> OwnedOf(TComponent* root) {
    std::vector<T*> found;
    for (int i = 0; i < root->ComponentCount(); ++i) {
        TComponent* child = root->Components(i);
        if (auto* match = dynamic_cast<T*>(child))
            found.push_back(match);
        for (T* deeper : OwnedOf<T>(child))
            found.push_back(deeper);
    }
    return found;
}

// The page being shown, its binders and panels.
struct ShownPage {
    TConfigForm& page;
    MxSNMPRequest2Edits* Binder(size_t i = 0) const { return page.Requests.at(i); }
    TSNMPEditorPanel* Panel(size_t i = 0) const { return OwnedOf<TSNMPEditorPanel>(&page).at(i); }
    TSNMPListViewPanel* Table(size_t i = 0) const { return dynamic_cast<TSNMPListViewPanel*>(Panel(i)); }
    TCtrlBtnPanel& Column(size_t i = 0) const { return *Panel(i)->CtrlBtnPanel; }
    TControl* Row(int position, size_t i = 0) const {
        return Panel(i)->EditsPanel->UIVars.at(static_cast<size_t>(position)).Control;
    }
    // Runs the event loop until the binder is idle with that many rows.
    bool WaitForRows(int rows, size_t i = 0) const {
        MxSNMPRequest2Edits* binder = Binder(i);
        return vcl::testing::waitUntil([&] { return !binder->Busy && binder->ListView->Items()->Count() == rows; },
                                       vcl::testing::ReplyLimitMs);
    }
    std::string Cell(int row, int column, size_t i = 0) const {
        TListItem* item = Binder(i)->ListView->Items()->Item(row);
        return column == 0 ? item->Caption() : item->SubItems()->Strings(column - 1);
    }
};

class PageCommandTest : public apptest::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Start();
        agent = std::make_unique<guitest::PageAgent>(ExtraData());
        ASSERT_TRUE(agent->Running());
    }
    virtual std::string ExtraData() const { return ""; }

    // Runs the command; the look runs while its page is shown, then the
    // page is closed. A command that shows no page fails the test.
    void Open(const std::function<void()>& command, const std::function<void(ShownPage&)>& look,
              const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        vcl::testing::whileModal(
            command,
            [&](TForm& window) {
                ShownPage shown{static_cast<TConfigForm&>(window)};
                EXPECT_EQ(ConfigForm, &window);
                look(shown);
                window.Close();
            },
            file, line);
    }

    std::unique_ptr<guitest::PageAgent> agent;
};

} // namespace pagetest
