// A table generic page over kswsim: the walk and its counter, Add, Edit,
// Delete, Stop and closing during a walk.

#include <functional>

#include "PageFixture.h"
#include "framework/MxDeviceSettings.h"
#include "gui/PageHelpers.h"

namespace table_page_test {

using namespace guitest;
using namespace vcl::testing;

namespace {

class TablePage : public ::testing::Test {
protected:
    template <class Binder = MxSNMPRequest2Edits>
    void Build(const MxSNMPVarDef* table, const char* add, const char* remove, const std::string& extraData = "") {
        agent = std::make_unique<PageAgent>(extraData);
        ASSERT_TRUE(agent->Running());
        page = new TConfigForm(Application);
        page->SetCaption("Entries: 127.0.0.1");
        binder = NewBinder<Binder>(page, table, MVT_FMV, 1, "Entries");
        panel = page->SetListViewPanel(binder, add ? 2 : -1, add, remove ? 2 : -1, remove);
    }
    void TearDown() override { delete page; }

    void Run(const std::function<void()>& action) {
        whenModal([&](TForm& form) {
            EXPECT_TRUE(WaitForRead(binder, panel));
            action();
            form.Close();
        });
        page->ShowModal();
    }

    TListView* View() { return panel->ListViewPanel->ListView; }
    TCtrlBtnPanel* Column() { return panel->CtrlBtnPanel; }
    UISnmpVar& Row(int i) { return panel->EditsPanel->UIVars[static_cast<size_t>(i)]; }
    std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (int i = 0; i < View()->Items()->Count(); ++i)
            captions.push_back(View()->Items()->Item(i)->Caption());
        return captions;
    }

    std::unique_ptr<PageAgent> agent;
    TConfigForm* page = nullptr;
    MxSNMPRequest2Edits* binder = nullptr;
    TSNMPListViewPanel* panel = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(TablePage, ButtonsOfATableWithAddAndDelete) {
    Build(EntryTable, "createAndGo", "destroy");
    std::vector<TControl*> shown;
    for (TControl* control : Column()->LayoutList)
        if (control->Visible())
            shown.push_back(control);
    const std::vector<TControl*> expected = {Column()->Counter, Column()->SamplesLabel, Column()->RefreshBtn,
                                             Column()->EditBtn, Column()->AddBtn,       Column()->DeleteBtn,
                                             Column()->CloseBtn};
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(Column()->EditBtn->Enabled());
    // Captions of 5, 4 and 6 characters.
    TForm window(nullptr);
    MxSNMPRequest2Edits other(&window);
    other.Request.VarList = MxSNMPVarList(EntryTable, MVT_FMV, 1);
    TListViewPanel list(&window, &other);
    EXPECT_EQ(list.Width(), 8 * 15);
    EXPECT_EQ(list.Height(), 350);
}

TEST_F(TablePage, RowHintListsEveryColumn) {
    Build(EntryTable, "createAndGo", "destroy");
    Run([&] {
        int y = 0;
        while (y < View()->Height() && View()->GetItemAt(10, y) != View()->Items()->Item(0))
            ++y;
        ASSERT_LT(y, View()->Height()) << "no point over the first row";
        panel->ListViewMouseMove(View(), 0, 10, y);
        // Captions padded with a tab per character short of the longest.
        EXPECT_EQ(View()->Hint(), "Entry\t  1\nName\t\t  first\nStatus  active\n");
        EXPECT_TRUE(View()->ShowHint());
        panel->ListViewMouseMove(View(), 0, 10, View()->Height() - 5);
        EXPECT_FALSE(View()->ShowHint());
    });
}

TEST_F(TablePage, WrongStatusValueRaises) {
    Build(EntryTable, nullptr, nullptr);
    EXPECT_FALSE(Column()->AddBtn->Visible());
    try {
        panel->SetAddStatus(2, "create");
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:create");
    }
    EXPECT_THROW(panel->SetDeleteStatus(1, "destroy"), std::exception);
    EXPECT_THROW(panel->SetDeleteStatus(9, "destroy"), std::exception);
}

TEST_F(TablePage, CounterFollowsTheWalk) {
    Build(CounterRows, nullptr, nullptr);
    std::vector<int> seen;
    const TLVChangeEvent counting = View()->OnChange;
    View()->OnChange = [&](TObject* sender, TListItem* item, TItemChange change) {
        counting(sender, item, change);
        seen.push_back(std::stoi(Column()->Counter->Caption()));
    };
    Run([&] {
        EXPECT_EQ(View()->Items()->Count(), 40);
        EXPECT_EQ(Column()->Counter->Caption(), "40");
        EXPECT_TRUE(screenshot(page, ShotPath("gui_table_page")));
    });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 40);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_FALSE(Column()->EditBtn->Visible()) << "every column is read-only";
}

TEST_F(TablePage, AddWritesCreateAndGoWithTheKeyInstance) {
    Build(EntryTable, "createAndGo", "destroy");
    Run([&] {
        EXPECT_EQ(Captions(), (Texts{"1", "2"}));
        whenModal([&](TForm& dialog) {
            EXPECT_EQ(dialog.Caption(), "Entries: 127.0.0.1 (Add)");
            EXPECT_FALSE(Row(2).Control->Visible());
            EXPECT_EQ(Row(2).Control->Text(), "createAndGo");
            EXPECT_TRUE(Row(0).CheckBox->Checked());
            EXPECT_FALSE(Row(0).CheckBox->Enabled());
            typeOver(static_cast<TEdit*>(Row(0).Control), "7");
            typeOver(static_cast<TEdit*>(Row(1).Control), "seventh");
            Row(1).CheckBox->SetChecked(true);
            EXPECT_TRUE(screenshot(&dialog, ShotPath("gui_table_add_dialog")));
            click(panel->EditsPanel->HostPanel()->CtrlBtnPanel->SetCheckedBtn);
        });
        click(Column()->AddBtn);
        EXPECT_TRUE(WaitForRead(binder, panel));
        EXPECT_EQ(Captions(), (Texts{"1", "2", "7"}));
        EXPECT_FALSE(panel->EditsPanel->Visible());
        EXPECT_EQ(panel->EditsPanel->Parent(), panel->ClientPanel);
    });
    const auto sets = agent->Requests("set");
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].size(), 2u);
    EXPECT_EQ(sets[0][0].Oid, "1.3.6.1.4.1.99.4.1.2.7");
    EXPECT_EQ(sets[0][0].Value, "seventh");
    EXPECT_EQ(sets[0][1].Oid, "1.3.6.1.4.1.99.4.1.3.7");
    EXPECT_EQ(sets[0][1].Value, "4");
}

TEST_F(TablePage, EditOffersNeitherCreateNorDestroy) {
    Build(EntryTable, "createAndGo", "destroy");
    auto* status = static_cast<TComboBox*>(Row(2).Control);
    const std::vector<std::string> before = status->Items()->ToVector();
    Run([&] {
        selectItem(View(), 1);
        EXPECT_TRUE(Column()->EditBtn->Enabled());
        EXPECT_TRUE(Column()->DeleteBtn->Enabled());
        whenModal([&](TForm& dialog) {
            EXPECT_EQ(dialog.Caption(), "Entries: 127.0.0.1 (Edit)");
            const std::vector<std::string> offered = status->Items()->ToVector();
            EXPECT_EQ(std::count(offered.begin(), offered.end(), "createAndGo"), 0);
            EXPECT_EQ(std::count(offered.begin(), offered.end(), "destroy"), 0);
            EXPECT_EQ(offered.size(), before.size() - 2);
            EXPECT_EQ(Row(1).Control->Text(), "second");
            EXPECT_FALSE(Row(2).Control->Visible());
            typeOver(static_cast<TEdit*>(Row(1).Control), "renamed");
            Row(1).CheckBox->SetChecked(true);
            EXPECT_TRUE(screenshot(&dialog, ShotPath("gui_table_edit_dialog")));
            click(panel->EditsPanel->HostPanel()->CtrlBtnPanel->SetCheckedBtn);
        });
        click(Column()->EditBtn);
        EXPECT_TRUE(WaitForRead(binder, panel));
    });
    EXPECT_EQ(status->Items()->ToVector(), before);
    const auto sets = agent->Requests("set");
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].size(), 1u);
    EXPECT_EQ(sets[0][0].Oid, "1.3.6.1.4.1.99.4.1.2.2");
    EXPECT_EQ(sets[0][0].Value, "renamed");
}

const MxSNMPVarDef StatusOnlyTable[] = {
    EntryTable[0],
    EntryTable[2],
    {nullptr},
};

struct StatusChoice {
    const char* chosen;
    std::vector<std::string> sets;
    Texts boxes;
};

// The single writable row of the Edit dialog has no box: a value chosen
// over "active" there is written; "active" left as it is is not written
// again, and the dialog says so instead of sending an empty set.
TEST_F(TablePage, EditOfTheOnlyWritableRowWritesTheChosenStatus) {
    const StatusChoice choices[] = {
        {"notInService", {"1.3.6.1.4.1.99.4.1.3.1=2"}, {}},
        {"active", {}, {"Nothing to set."}},
    };
    for (const StatusChoice& c : choices) {
        SCOPED_TRACE(c.chosen);
        Build(StatusOnlyTable, nullptr, nullptr);
        MessageBoxResponder boxes([](const std::string&) {});
        boxes.allow("", mrOk);
        Run([&] {
            selectItem(View(), 0);
            whenModal([&](TForm& dialog) {
                auto* status = static_cast<TComboBox*>(Row(1).Control);
                EXPECT_EQ(status->Text(), "active");
                EXPECT_FALSE(Row(1).CheckBox->Visible());
                selectItem(status, status->Items()->IndexOf(c.chosen));
                click(panel->EditsPanel->HostPanel()->CtrlBtnPanel->SetCheckedBtn);
                if (dialog.Visible())
                    dialog.Close();
            });
            click(Column()->EditBtn);
            EXPECT_TRUE(WaitForRead(binder, panel));
        });
        EXPECT_EQ(agent->SetTexts(""), c.sets);
        EXPECT_EQ(boxes.texts(), c.boxes);
        delete page;
        page = nullptr;
    }
}

// A ticked item that may be written empty, whose value the switch did not
// give, has nothing to write: the dialog says so instead of sending an
// empty set that the status line would report as written.
TEST_F(TablePage, EditOfAnItemTheSwitchDidNotGiveWritesNothing) {
    Build(EntryTable, "createAndGo", "destroy", "fault absent@1.3.6.1.4.1.99.4.1.2.1\n");
    MessageBoxResponder boxes;
    boxes.expect("Nothing to set.");
    Run([&] {
        selectItem(View(), 0);
        whenModal([&](TForm& dialog) {
            Row(1).Control->Tag = TagNeverEmpty;
            Row(1).CheckBox->SetChecked(true);
            click(panel->EditsPanel->HostPanel()->CtrlBtnPanel->SetCheckedBtn);
            EXPECT_TRUE(dialog.Visible());
            dialog.Close();
        });
        click(Column()->EditBtn);
        EXPECT_TRUE(WaitForRead(binder, panel));
    });
    EXPECT_EQ(agent->Count("set"), 0);
}

TEST_F(TablePage, DeleteAnsweredCancelWritesNothing) {
    Build(EntryTable, "createAndGo", "destroy");
    Run([&] {
        MessageBoxResponder boxes;
        boxes.expect("Are you sure to delete it?", mrCancel);
        selectItem(View(), 0);
        click(Column()->DeleteBtn);
    });
    EXPECT_EQ(agent->Count("set"), 0);
}

TEST_F(TablePage, DeleteWritesOneDestroyBinding) {
    Build(EntryTable, "createAndGo", "destroy");
    Run([&] {
        MessageBoxResponder boxes;
        boxes.expect("Are you sure to delete it?", mrOk);
        selectItem(View(), 1);
        click(Column()->DeleteBtn);
        EXPECT_TRUE(WaitForRead(binder, panel));
        EXPECT_EQ(Captions(), (Texts{"1"}));
        EXPECT_EQ(binder->Asynchronous, 1);
    });
    const auto sets = agent->Requests("set");
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].size(), 1u);
    EXPECT_EQ(sets[0][0].Oid, "1.3.6.1.4.1.99.4.1.3.2");
    EXPECT_EQ(sets[0][0].Value, "6");
}

// A row chosen with the keys in the list, where the page opens with the
// focus, can be deleted with the keyboard: Tab reaches Delete. End and Home
// first: whether the list marks its first row before the first key depends
// on whether the rows came before the focus, and a key that keeps the mark
// where it is chooses nothing.
TEST_F(TablePage, RowChosenByKeyboardIsDeletedByKeyboard) {
    struct Case {
        int downs;
        std::string instance;
    };
    for (const Case& c : {Case{0, "1"}, Case{1, "2"}}) {
        SCOPED_TRACE(c.downs);
        Build(EntryTable, "createAndGo", "destroy");
        Run([&] {
            MessageBoxResponder boxes;
            boxes.expect("Are you sure to delete it?", mrOk);
            ASSERT_EQ(focusedControl(), View());
            ASSERT_TRUE(pressKeyAtFocus(VK_END));
            ASSERT_TRUE(pressKeyAtFocus(VK_HOME));
            for (int down = 0; down < c.downs; ++down)
                ASSERT_TRUE(pressKeyAtFocus(VK_DOWN));
            for (int tabs = 0; tabs < 8 && focusedControl() != Column()->DeleteBtn; ++tabs)
                pressKeyAtFocus(VK_TAB);
            ASSERT_EQ(focusedControl(), Column()->DeleteBtn);
            pressKeyAtFocus(VK_SPACE);
            EXPECT_TRUE(WaitForRead(binder, panel));
        });
        EXPECT_EQ(agent->SetTexts(""), (Texts{"1.3.6.1.4.1.99.4.1.3." + c.instance + "=6"}));
        delete page;
        page = nullptr;
    }
}

TEST_F(TablePage, DeleteTableRowWithoutSelectionDoesNothing) {
    Build(EntryTable, "createAndGo", "destroy");
    Run([&] {
        const int reads = agent->Count("get-next");
        DeleteTableRow(binder, 2, "destroy");
        MessageBoxResponder boxes;
        boxes.expect("Are you sure to delete it?", mrCancel);
        selectItem(View(), 0);
        DeleteTableRow(binder, 2, "destroy");
        EXPECT_EQ(agent->Count("get-next"), reads);
    });
    EXPECT_EQ(agent->Count("set"), 0);
}

TEST_F(TablePage, DeleteTableRowWritesTheSelectedRow) {
    Build(EntryTable, "createAndGo", "destroy");
    Run([&] {
        MessageBoxResponder boxes;
        boxes.expect("Are you sure to delete it?", mrOk);
        selectItem(View(), 0);
        DeleteTableRow(binder, 2, "destroy");
        EXPECT_TRUE(WaitForRead(binder, panel));
        EXPECT_EQ(Captions(), (Texts{"2"}));
    });
    const auto sets = agent->Requests("set");
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].size(), 1u);
    EXPECT_EQ(sets[0][0].Oid, "1.3.6.1.4.1.99.4.1.3.1");
}

TEST_F(TablePage, StopEndsASlowWalk) {
    Build(CounterRows, nullptr, nullptr, "fault delay:150@1.3.6.1.4.1.99.2.1\n");
    panel->ShowStopBtn();
    EXPECT_TRUE(Column()->StopBtn->Visible());
    whenModal([&](TForm& form) {
        EXPECT_TRUE(waitUntil([&] { return View()->Items()->Count() >= 2; }, vcl::testing::ReplyLimitMs));
        click(Column()->StopBtn);
        EXPECT_TRUE(waitUntil([&] { return !binder->Busy; }, vcl::testing::ReplyLimitMs));
        form.Close();
    });
    page->ShowModal();
    EXPECT_LT(View()->Items()->Count(), 40);
    EXPECT_LT(agent->Count("get-next"), 40);
}

// A row chosen while the walk runs ends the walk after the reply in flight,
// whether the user clicks it or moves to it with the keys in the list.
TEST_F(TablePage, ARowChosenWithTheKeysDuringTheWalkStopsItAsAClickDoes) {
    struct Case {
        const char* what;
        std::function<void(TListView*)> choose;
    };
    const Case cases[] = {
        {"a click on the row", [](TListView* view) { clickRow(view, 1); }},
        {"Down in the list", [](TListView* view) { pressKey(view, VK_DOWN); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(CounterRows, nullptr, nullptr, "fault delay:150@1.3.6.1.4.1.99.2.1\n");
        whenModal([&](TForm& form) {
            EXPECT_TRUE(waitUntil([&] { return View()->Items()->Count() >= 2; }, vcl::testing::ReplyLimitMs));
            c.choose(View());
            EXPECT_NE(View()->Selected(), nullptr);
            EXPECT_TRUE(waitUntil([&] { return !binder->Busy; }, vcl::testing::ReplyLimitMs));
            form.Close();
        });
        page->ShowModal();
        EXPECT_LT(View()->Items()->Count(), 40);
        EXPECT_LT(agent->Count("get-next"), 40);
        delete page;
        page = nullptr;
    }
}

// Records whether it was still busy when the page deleted it.
struct WatchedBinder : MxSNMPRequest2Edits {
    using MxSNMPRequest2Edits::MxSNMPRequest2Edits;
    ~WatchedBinder() override { BusyWhenDeleted.push_back(Busy != 0); }
    static inline std::vector<bool> BusyWhenDeleted;
};

TEST_F(TablePage, CloseDuringAWalkWaitsForIt) {
    WatchedBinder::BusyWhenDeleted.clear();
    Build<WatchedBinder>(CounterRows, nullptr, nullptr, "fault delay:100@1.3.6.1.4.1.99.2.1\n");
    whenModal([&](TForm& form) {
        EXPECT_TRUE(
            waitUntil([&] { return binder->Busy && View()->Items()->Count() >= 1; }, vcl::testing::ReplyLimitMs));
        click(Column()->CloseBtn);
        EXPECT_TRUE(form.ModalResult() != mrNone);
    });
    page->ShowModal();
    EXPECT_TRUE(page->Requests.empty());
    EXPECT_EQ(WatchedBinder::BusyWhenDeleted, std::vector<bool>{false});
    EXPECT_TRUE(page->Closing);
    // Commands of the closed page do nothing; none reaches the deleted binder.
    click(Column()->RefreshBtn);
    page->RefreshPage();
    panel->StopBtnClick(nullptr);
    panel->ListViewClick(View());
    click(Column()->CloseBtn);
}

// A row click stops the walk after the reply in flight, which comes later
// than a second: Edit waits for it and opens its dialog, and the list is
// read whole after the dialog.
TEST_F(TablePage, EditWaitsForALateReplyOfTheWalkAndTheListIsReadWholeAfter) {
    Build(EntryTable, "createAndGo", "destroy", "fault hold:1@1.3.6.1.4.1.99.4.1.2\n");
    agent->Hold();
    bool opened = false;
    whenModal([&](TForm& form) {
        if (waitUntil([&] { return View()->Items()->Count() >= 1; }, ReplyLimitMs) && agent->Settle() && binder->Busy) {
            selectItem(View(), 0);
            agent->ReleaseAfter(std::chrono::milliseconds(1500));
            whenModal([&](TForm& dialog) {
                opened = true;
                dialog.Close();
            });
            click(Column()->EditBtn);
            agent->JoinRelease();
            EXPECT_TRUE(waitUntil([&] { return !binder->Busy && View()->Items()->Count() == 2; }, ReplyLimitMs));
        } else {
            ADD_FAILURE() << "the walk did not deliver a row while running";
            agent->Release();
        }
        form.Close();
    });
    page->ShowModal();
    EXPECT_TRUE(opened);
    EXPECT_EQ(Captions(), (Texts{"1", "2"}));
    EXPECT_EQ(agent->Count("set"), 0);
}

} // namespace

} // namespace table_page_test
