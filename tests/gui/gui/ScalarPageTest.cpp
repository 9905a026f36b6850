// A scalar generic page over kswsim: row kinds, geometry, Set Checked.

#include "PageFixture.h"
#include "catalogue/Catalogue.h"

namespace scalar_page_test {

using namespace guitest;
using namespace vcl::testing;

namespace {

class ScalarPage : public ::testing::Test {
protected:
    explicit ScalarPage(const std::string& extra = "") : agent(extra) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        page = new TConfigForm(Application);
        binder = NewBinder(page, SettingsGroup, SVT_SV, 0, "Settings");
        panel = page->SetEditorPanel(binder);
        page->SetCaption("Settings: 127.0.0.1");
    }
    void TearDown() override { delete page; }

    // Shows the page, runs the action once the first read has ended, closes.
    void Run(const std::function<void()>& action) {
        whenModal([&](TForm& form) {
            EXPECT_TRUE(WaitForRead(binder, panel));
            action();
            form.Close();
        });
        page->ShowModal();
    }

    UISnmpVar& Row(int i) { return panel->EditsPanel->UIVars[static_cast<size_t>(i)]; }

    PageAgent agent;
    TConfigForm* page = nullptr;
    MxSNMPRequest2Edits* binder = nullptr;
    TSNMPEditorPanel* panel = nullptr;
};

TEST_F(ScalarPage, RowKindsAndLayout) {
    const unsigned kinds[] = {UIK_READONLY_EDIT, UIK_EDIT, UIK_EDIT, UIK_COMBO, UIK_EDIT, UIK_READONLY_EDIT};
    ASSERT_EQ(panel->EditsPanel->RowCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Row(i).Kind, kinds[i]) << i;
    EXPECT_EQ(Row(4).Format, "%s{I}");
    EXPECT_FALSE(Row(5).CheckBox->Visible());
    EXPECT_TRUE(static_cast<TEdit*>(Row(5).Control)->ReadOnly());
    EXPECT_EQ(Row(5).Control->Color(), clBtnFace);
    EXPECT_TRUE(Row(1).CheckBox->Visible());
    int widestLabel = 0;
    for (int i = 0; i < 6; ++i)
        widestLabel = std::max(widestLabel, Row(i).Label->Width());
    EXPECT_EQ(Row(0).Control->Top(), 20);
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(Row(i).Control->Top(), Row(i - 1).Control->Top() + Row(i).Control->Height() + 5) << i;
        EXPECT_EQ(Row(i).Control->Left(), 20 + 20 + 5 + widestLabel + 5) << i;
        EXPECT_EQ(Row(i).Control->Width(), 121);
    }
    TCtrlBtnPanel* column = panel->CtrlBtnPanel;
    EXPECT_TRUE(column->RefreshBtn->Visible());
    EXPECT_TRUE(column->SetCheckedBtn->Visible());
    EXPECT_EQ(column->SetCheckedBtn->Caption(), "Set Checked");
    EXPECT_TRUE(column->CheckAllBtn->Visible());
    EXPECT_FALSE(column->EditBtn->Visible());
    EXPECT_FALSE(column->Counter->Visible());
    EXPECT_GE(page->ClientWidth(), 350);
    // A refused binder stays with its creator.
    const std::unique_ptr<MxSNMPRequest2Edits> refused(NewBinder(page, SettingsGroup, SVT_SV, 0));
    EXPECT_THROW(page->SetEditorPanel(refused.get()), std::exception);
}

TEST_F(ScalarPage, FirstReadFillsTheRows) {
    Run([&] {
        EXPECT_EQ(Row(0).Control->Text(), "KSW-7430-28DU test agent");
        EXPECT_EQ(Row(2).Control->Text(), "5");
        EXPECT_EQ(Row(3).Control->Text(), "enabled");
        EXPECT_EQ(Row(4).Control->Text(), "10.0.0.1");
        EXPECT_TRUE(screenshot(page, ShotPath("gui_scalar_page")));
    });
    EXPECT_EQ(agent.Count("get"), 1);
}

TEST_F(ScalarPage, SetCheckedWritesOnlyTheTickedRows) {
    Run([&] {
        typeOver(static_cast<TEdit*>(Row(2).Control), "9");
        Row(2).CheckBox->SetChecked(true);
        EXPECT_TRUE(panel->CtrlBtnPanel->SetCheckedBtn->Enabled());
        typeOver(static_cast<TEdit*>(Row(1).Control), "changed but not ticked");
        click(panel->CtrlBtnPanel->SetCheckedBtn);
        for (int i = 0; i < binder->Request.VarList.GetCount(); ++i)
            EXPECT_EQ(binder->Request.VarList.GetVar(i)->Access & ACC_INVALID, 0) << i;
        EXPECT_EQ(binder->Asynchronous, 1);
    });
    const auto sets = agent.Requests("set");
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].size(), 1u);
    EXPECT_EQ(sets[0][0].Oid, "1.3.6.1.4.1.99.10.1.0");
    EXPECT_EQ(sets[0][0].Value, "9");
}

// Every row ticked, one changed: the rows left as read stay out, so that a
// change another manager made since the read is not undone.
TEST_F(ScalarPage, SetCheckedLeavesOutTheTickedRowsLeftAsRead) {
    Run([&] {
        click(panel->CtrlBtnPanel->CheckAllBtn);
        typeOver(static_cast<TEdit*>(Row(2).Control), "9");
        click(panel->CtrlBtnPanel->SetCheckedBtn);
    });
    const auto sets = agent.Requests("set");
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].size(), 1u);
    EXPECT_EQ(sets[0][0].Oid, "1.3.6.1.4.1.99.10.1.0");
    EXPECT_EQ(sets[0][0].Value, "9");
}

TEST_F(ScalarPage, CheckAllAndClearChecks) {
    Run([&] {
        click(panel->CtrlBtnPanel->CheckAllBtn);
        EXPECT_EQ(panel->EditsPanel->CountCheckedVars(), 4);
        EXPECT_TRUE(panel->CtrlBtnPanel->SetCheckedBtn->Enabled());
        click(panel->CtrlBtnPanel->ClearChecksBtn);
        EXPECT_EQ(panel->EditsPanel->CountCheckedVars(), 0);
        EXPECT_FALSE(panel->CtrlBtnPanel->SetCheckedBtn->Enabled());
    });
}

TEST_F(ScalarPage, EmptyTickedItemWritesNothing) {
    Run([&] {
        MessageBoxResponder boxes;
        boxes.expect("Some items are empty!");
        typeOver(static_cast<TEdit*>(Row(1).Control), "");
        Row(1).CheckBox->SetChecked(true);
        Row(2).CheckBox->SetChecked(true);
        click(panel->CtrlBtnPanel->SetCheckedBtn);
        EXPECT_EQ(binder->Asynchronous, 1);
    });
    EXPECT_EQ(agent.Count("set"), 0);
}

TEST_F(ScalarPage, NeverEmptyTagExemptsTheRow) {
    Run([&] {
        typeOver(static_cast<TEdit*>(Row(1).Control), "");
        Row(1).Control->Tag = TagNeverEmpty;
        Row(1).CheckBox->SetChecked(true);
        click(panel->CtrlBtnPanel->SetCheckedBtn);
    });
    EXPECT_EQ(agent.Count("set"), 1);
}

// The level is read slowly once the page has opened.
class SlowScalarPage : public ScalarPage {
protected:
    SlowScalarPage() : ScalarPage("fault hold@1.3.6.1.4.1.99.10.1\n") {}
};

// A Set pressed while the values are read writes nothing and says so: the
// values would come after the write and show what the switch held before.
TEST_F(SlowScalarPage, SetCheckedWhileReadingWritesNothingAndSaysSo) {
    Run([&] {
        agent.Hold();
        click(panel->CtrlBtnPanel->RefreshBtn);
        ASSERT_TRUE(binder->Busy);
        auto* level = static_cast<TEdit*>(Row(2).Control);
        click(Row(2).CheckBox);
        level->Clear();
        typeText(level, "9");
        {
            MessageBoxResponder boxes;
            boxes.expect("Get data not complete");
            click(panel->CtrlBtnPanel->SetCheckedBtn);
        }
        agent.Release();
        EXPECT_TRUE(WaitForRead(binder, panel));
        EXPECT_EQ(level->Text(), "5");
    });
    EXPECT_EQ(agent.Count("set"), 0);
}

TEST_F(ScalarPage, ControlWidthWidensEveryRowAndRefitsTheWindow) {
    const int before = page->ClientWidth();
    panel->SetCtrlWidth(300);
    for (const UISnmpVar& row : panel->EditsPanel->UIVars)
        EXPECT_EQ(row.Control->Width(), 300);
    // The grid's rows plus 40, the splitter and 3 pixels, the button column.
    EXPECT_EQ(page->ClientWidth(), Row(0).Control->Left() + 300 + 40 + 3 + 3 + 116);
    EXPECT_GT(page->ClientWidth(), before);
    Run([&] { EXPECT_TRUE(screenshot(page, ShotPath("gui_scalar_page_wide"))); });
}

TEST_F(ScalarPage, FormatOnAComboRowRaises) {
    EXPECT_THROW(panel->SetVarFormat(3, "%i"), std::exception);
    panel->SetVarFormat(2, "%i{n1x9}");
}

TEST(SingleWritable, ShowsSetWithoutCheckBoxes) {
    PageAgent agent;
    static const MxSNMPVarDef group[] = {
        {"1.3.6.1.2.1.1.1", "Description", SYN_DISPLAYSTR, ACC_READONLY},
        {"1.3.6.1.4.1.99.10.1", "Level", SYN_INTEGER, ACC_READWRITE},
        {nullptr},
    };
    auto* page = new TConfigForm(Application);
    MxSNMPRequest2Edits* binder = NewBinder(page, group, SVT_SV, 0);
    TSNMPEditorPanel* panel = page->SetEditorPanel(binder);
    TCtrlBtnPanel* column = panel->CtrlBtnPanel;
    EXPECT_EQ(column->SetCheckedBtn->Caption(), "Set");
    EXPECT_FALSE(column->CheckAllBtn->Visible());
    EXPECT_FALSE(column->ClearChecksBtn->Visible());
    for (const UISnmpVar& row : panel->EditsPanel->UIVars)
        EXPECT_FALSE(row.CheckBox->Visible());
    whenModal([&](TForm& form) {
        EXPECT_TRUE(WaitForRead(binder, panel));
        typeOver(static_cast<TEdit*>(panel->EditsPanel->UIVars[1].Control), "3");
        click(column->SetCheckedBtn);
        form.Close();
    });
    page->ShowModal();
    delete page;
    const auto sets = agent.Requests("set");
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].size(), 1u);
    EXPECT_EQ(sets[0][0].Value, "3");
}

TEST(ReadOnlyOptions, ShowTheOptionTextInAReadOnlyEdit) {
    PageAgent agent;
    static const MxSNMPVarDef group[] = {
        {"1.3.6.1.4.1.99.10.2", "State", SYN_INTEGER, ACC_READONLY, &catalogue::Enums().Conventions.EnabledDisabled},
        {nullptr},
    };
    auto* page = new TConfigForm(Application);
    MxSNMPRequest2Edits* binder = NewBinder(page, group, SVT_SV, 0);
    TSNMPEditorPanel* panel = page->SetEditorPanel(binder);
    const UISnmpVar& row = panel->EditsPanel->UIVars[0];
    EXPECT_EQ(row.Kind, UIK_OPTION_TEXT);
    ASSERT_NE(dynamic_cast<TEdit*>(row.Control), nullptr);
    EXPECT_TRUE(static_cast<TEdit*>(row.Control)->ReadOnly());
    EXPECT_FALSE(panel->CtrlBtnPanel->SetCheckedBtn->Visible());
    whenModal([&](TForm& form) {
        EXPECT_TRUE(WaitForRead(binder, panel));
        EXPECT_EQ(row.Control->Text(), "enabled");
        form.Close();
    });
    page->ShowModal();
    delete page;
}

// A binder whose controls cannot be read.
struct UnreadableBinder : MxSNMPRequest2Edits {
    using MxSNMPRequest2Edits::MxSNMPRequest2Edits;
    void PrepareSet() override { throw Exception("controls unreadable"); }
};

TEST(SetChecked, FlagAndMarksComeBackWhenReadingTheRowsRaises) {
    auto* page = new TConfigForm(Application);
    auto* binder = new UnreadableBinder(page);
    binder->Request.VarList = MxSNMPVarList(SettingsGroup, SVT_SV, 0);
    TSNMPEditorPanel* panel = page->SetEditorPanel(binder);
    panel->EditsPanel->UIVars[2].CheckBox->SetChecked(true);
    typeOver(static_cast<TEdit*>(panel->EditsPanel->UIVars[2].Control), "3");
    {
        // Nothing is sent, and the user is told why.
        MessageBoxResponder boxes;
        boxes.expect("controls unreadable");
        panel->SetCheckedBtnClick(panel->CtrlBtnPanel->SetCheckedBtn);
    }
    EXPECT_EQ(binder->Asynchronous, 1);
    for (int i = 0; i < binder->Request.VarList.GetCount(); ++i)
        EXPECT_EQ(binder->Request.VarList.GetVar(i)->Access & ACC_INVALID, 0) << i;
    delete page;
}

} // namespace

} // namespace scalar_page_test
