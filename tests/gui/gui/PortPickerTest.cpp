// The unit and port picker, alone and embedded by the base window.

#include <gtest/gtest.h>

#include "FakeMainServices.h"
#include "gui/BasicForm.h"
#include "gui/StackingPortUitForm.h"
#include "vcl/Testing.h"

namespace port_picker_test {

using namespace vcl::testing;

namespace {

struct Picker {
    Picker() : form(nullptr) {
        for (int n = 1; n <= 12; ++n)
            form.AddUnit("Unit" + std::to_string(n), (n - 1) * 64 + 1, 64, 12, false);
    }
    TCheckBox* Box(int index) { return (*form.PortBoxes)[index]; }
    TStackingPortUitForm form;
};

TEST(PortPicker, BoxGeometry) {
    Picker p;
    ASSERT_EQ(p.form.PortBoxes->size(), 768u);
    ASSERT_EQ(p.form.UnitSheets->size(), 12u);
    const int h = p.Box(0)->Height();
    EXPECT_EQ(p.Box(12)->Left(), 20);
    EXPECT_EQ(p.Box(12)->Top(), 4 + h);
    EXPECT_EQ(p.Box(11)->Left(), 460);
    EXPECT_EQ(p.Box(11)->Width(), 40);
    EXPECT_EQ(p.Box(0)->Width(), 32);
    EXPECT_EQ(p.Box(64)->Caption(), "1");
    EXPECT_FALSE(p.Box(0)->Visible());
    EXPECT_FALSE((*p.form.UnitSheets)[0]->TabVisible());
}

TEST(PortPicker, StackedUnitShowsItsTabAndUsablePorts) {
    Picker p;
    p.form.EnableUnit("3", "KSW-7430-28DE", 129, 26, 12, true);
    TTabSheet* sheet = (*p.form.UnitSheets)[2];
    EXPECT_TRUE(sheet->TabVisible());
    EXPECT_EQ(sheet->Caption(), "Unit3 KSW-7430-28DE");
    EXPECT_FALSE(p.Box(127)->Visible());
    for (int k = 128; k <= 153; ++k)
        EXPECT_TRUE(p.Box(k)->Visible()) << k;
    EXPECT_FALSE(p.Box(154)->Visible());
}

TEST(PortPicker, UnitNumbersOutOfRangeAreIgnored) {
    Picker p;
    for (const char* unit : {"0", "13", "-1", "x", "", "99999999999"})
        p.form.EnableUnit(unit, "KSW-7430-28DE", 1, 26, 12, true);
    p.form.EnableUnit("12", "KSW-7430-52Z", 705, 500, 12, true);
    EXPECT_TRUE(p.Box(767)->Visible());
    for (int n = 0; n < 11; ++n)
        EXPECT_FALSE((*p.form.UnitSheets)[n]->TabVisible());
    // A port count past the unit's 64 boxes shows none of the next unit's.
    p.form.EnableUnit("1", "KSW-7430-52Z", 1, 500, 12, true);
    EXPECT_TRUE(p.Box(63)->Visible());
    EXPECT_FALSE(p.Box(64)->Visible());
}

TEST(PortPicker, CountsAndUnticksAllBoxes) {
    Picker p;
    for (int unit = 1; unit <= 12; ++unit)
        p.form.EnableUnit(std::to_string(unit), "KSW-7430-52Z", 64 * unit - 63, 64, 12, true);
    p.Box(0)->SetChecked(true);
    p.Box(69)->SetChecked(true);
    EXPECT_EQ(p.form.CountCheckedPorts(), 2);
    p.form.UncheckAllPorts();
    EXPECT_EQ(p.form.CountCheckedPorts(), 0);
    p.form.CheckAllPorts();
    EXPECT_EQ(p.form.CountCheckedPorts(), 768);
    p.form.DisableAllPorts();
    EXPECT_FALSE(p.Box(700)->Enabled());
    p.form.EnableAllPorts();
    EXPECT_TRUE(p.Box(700)->Enabled());
}

TEST(PortPicker, PageMayFreeTheListsFirst) {
    auto* form = new TStackingPortUitForm(nullptr);
    form->AddUnit("Unit1", 1, 64, 12, false);
    form->AddUnit("Unit2", 65, 64, 12, false);
    for (TCheckBox* box : *form->PortBoxes)
        delete box;
    form->PortBoxes.reset();
    // Without its list the picker has no ports; its units still work.
    form->CheckAllPorts();
    EXPECT_EQ(form->CountCheckedPorts(), 0);
    ASSERT_NE(form->UnitPageControl->ActivePage(), (*form->UnitSheets)[1]);
    form->EnableUnit("2", "KSW-7430-28DE", 65, 26, 12, false);
    EXPECT_EQ(form->UnitPageControl->ActivePage(), (*form->UnitSheets)[1]);
    delete form;
}

struct PortPage {
    explicit PortPage(MainServices& main, int perRow = 12) : page(nullptr, 560, 320), host(&page) {
        host.SetParent(&page);
        host.SetAlign(alClient);
        page.CreatePortForm(&host, perRow, main);
    }
    TTabSheet* Sheet(int n) { return (*page.PortForm->UnitSheets)[n]; }
    TBasicForm page;
    TPanel host;
};

TEST(PortPicker, BasicFormEmbedsAStackOfThree) {
    FakeMainServices main;
    main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    main.AddUnit("2", "65", "slave", "KSW-7430-52Z");
    main.AddUnit("3", "129", "slave", "KSW-7430-28DE");
    main.AddUnit("4", "193", "", "NOT_EXIST");
    PortPage p(main);
    ASSERT_NE(p.page.PortForm, nullptr);
    EXPECT_EQ(p.page.PortForm->Parent(), &p.host);
    EXPECT_EQ(p.Sheet(0)->Caption(), "Unit1 KSW-7430-28DU");
    EXPECT_EQ(p.Sheet(1)->Caption(), "Unit2 KSW-7430-52Z");
    EXPECT_EQ(p.Sheet(2)->Caption(), "Unit3 KSW-7430-28DE");
    EXPECT_FALSE(p.Sheet(3)->TabVisible());
    EXPECT_TRUE((*p.page.PortForm->PortBoxes)[64 + 49]->Visible());
    EXPECT_FALSE((*p.page.PortForm->PortBoxes)[64 + 50]->Visible());
    MessageBoxResponder boxes;
    boxes.expect("You must choose at least 1 port!");
    EXPECT_FALSE(p.page.CheckPortChosen());
    (*p.page.PortForm->PortBoxes)[130]->SetChecked(true);
    EXPECT_TRUE(p.page.CheckPortChosen());
    p.page.Show();
    p.page.PortForm->UnitPageControl->SetActivePageIndex(1);
    Application->ProcessMessages();
    EXPECT_TRUE(screenshot(&p.page, ::testing::TempDir() + "gui_port_picker_stack.png"));
}

// A unit's scrolling area and boxes get their widgets when its page is
// first shown; a box of a unit never shown still takes a click.
TEST(PortPicker, AUnitMakesItsWidgetsWhenItsPageIsFirstShown) {
    FakeMainServices main;
    main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    main.AddUnit("2", "65", "slave", "KSW-7430-52Z");
    main.AddUnit("3", "129", "slave", "KSW-7430-28DE");
    PortPage p(main);
    p.page.Show();
    Application->ProcessMessages();
    const auto area = [&](int n) { return p.Sheet(n)->Controls(0); };
    const auto box = [&](int k) { return (*p.page.PortForm->PortBoxes)[k]; };
    EXPECT_TRUE(area(0)->HandleAllocated());
    EXPECT_TRUE(box(0)->HandleAllocated());
    EXPECT_FALSE(area(1)->HandleAllocated());
    EXPECT_FALSE(box(64)->HandleAllocated());

    p.page.PortForm->UnitPageControl->SetActivePageIndex(1);
    Application->ProcessMessages();
    EXPECT_TRUE(area(1)->HandleAllocated());
    EXPECT_TRUE(onScreen(box(64)));
    EXPECT_FALSE(area(2)->HandleAllocated());

    click(box(130));
    EXPECT_TRUE(box(130)->Checked());
    EXPECT_TRUE(area(2)->HandleAllocated());
}

// Ticks that a port list left where nobody can see them (beyond a unit's
// usable ports, on an absent unit) choose no port.
TEST(PortPicker, OnlyTicksOnTheShownPortsCount) {
    FakeMainServices main;
    main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    main.AddUnit("2", "65", "slave", "KSW-7430-52Z");
    main.AddUnit("3", "129", "", "NOT_EXIST");
    PortPage p(main);
    std::vector<TCheckBox*>& boxes = *p.page.PortForm->PortBoxes;
    for (int hidden : {26, 64 + 50, 128, 767})
        boxes[static_cast<std::size_t>(hidden)]->SetChecked(true);
    EXPECT_EQ(p.page.PortForm->CountCheckedPorts(), 0);
    {
        MessageBoxResponder responder;
        responder.expect("You must choose at least 1 port!");
        EXPECT_FALSE(p.page.CheckPortChosen());
    }
    boxes[64 + 49]->SetChecked(true);
    EXPECT_EQ(p.page.PortForm->CountCheckedPorts(), 1);
    EXPECT_TRUE(p.page.CheckPortChosen());
}

TEST(PortPicker, SingleSwitchShowsOnlyTheMaster) {
    FakeMainServices main;
    main.Mode = "disabled";
    main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    main.AddUnit("2", "65", "slave", "KSW-7430-52Z");
    PortPage p(main);
    for (int n = 0; n < 12; ++n)
        EXPECT_FALSE(p.Sheet(n)->TabVisible());
    EXPECT_EQ(p.page.PortForm->UnitPageControl->ActivePage(), p.Sheet(0));
    EXPECT_TRUE((*p.page.PortForm->PortBoxes)[27]->Visible());
    EXPECT_FALSE((*p.page.PortForm->PortBoxes)[28]->Visible());
    EXPECT_FALSE((*p.page.PortForm->PortBoxes)[64]->Visible());
    p.page.Show();
    Application->ProcessMessages();
    EXPECT_TRUE(screenshot(&p.page, ::testing::TempDir() + "gui_port_picker_single.png"));
}

TEST(BasicForm, ScalesOnAScreenThatIsNot96Dpi) {
    Screen->SetPixelsPerInch(120);
    TBasicForm scaled(nullptr, 500, 401);
    Screen->SetPixelsPerInch(96);
    EXPECT_EQ(scaled.Width(), 625);
    EXPECT_EQ(scaled.Height(), 501);
    TBasicForm plain(nullptr, 500, 401);
    EXPECT_EQ(plain.Width(), 500);
    EXPECT_EQ(plain.Position(), poMainFormCenter);
}

TEST(BasicForm, ControlOperations) {
    TForm window(nullptr);
    auto* edit = new TEdit(&window);
    auto* combo = new TComboBox(&window);
    auto* box = new TCheckBox(&window);
    for (TWinControl* c : std::initializer_list<TWinControl*>{edit, combo, box})
        c->SetParent(&window);
    typeOver(edit, "abc");
    combo->Items()->Add("one");
    combo->Items()->Add("two");
    combo->SetItemIndex(1);
    box->SetChecked(true);
    TBasicForm::DisableCtrls({edit, combo, box});
    EXPECT_EQ(edit->Text(), "");
    EXPECT_FALSE(edit->Enabled());
    EXPECT_EQ(combo->Color(), clMenu);
    EXPECT_EQ(combo->Text(), "two");
    EXPECT_FALSE(box->Checked());
    TBasicForm::EnableCtrls({edit, combo, box});
    EXPECT_TRUE(edit->Enabled());
    EXPECT_EQ(edit->Color(), clWindow);
    EXPECT_TRUE(box->Enabled());
    typeOver(edit, "x");
    TBasicForm::ResetCtrls({edit, combo, nullptr});
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(combo->ItemIndex(), 0);
    box->SetEnabled(false);
    TBasicForm::CheckAllEnabled({box, nullptr});
    EXPECT_FALSE(box->Checked());
    TBasicForm::SetCtrlReadOnly(edit);
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_FALSE(edit->TabStop());
}

TEST(BasicForm, FilledChecksMoveTheFocus) {
    TBasicForm page(nullptr, 300, 200);
    auto* box = new TCheckBox(&page);
    auto* edit = new TEdit(&page);
    box->SetParent(&page);
    edit->SetParent(&page);
    EXPECT_TRUE(page.CheckTickedFilled(box, edit, "Name?"));
    box->SetChecked(true);
    MessageBoxResponder boxes;
    boxes.expect("Name?", mrOk, 2);
    EXPECT_FALSE(page.CheckTickedFilled(box, edit, "Name?"));
    EXPECT_EQ(page.ActiveControl(), edit);
    EXPECT_FALSE(page.CheckFilled(edit, "Name?"));
    EXPECT_TRUE(page.CheckFilled(nullptr, "Name?"));
    typeOver(edit, "a");
    EXPECT_TRUE(page.CheckTickedFilled(box, edit, "Name?"));
}

} // namespace

} // namespace port_picker_test
