// Resetting, disabling and enabling every edit, drop-down list and check
// box that a window owns.

#include <gtest/gtest.h>

#include "gui/FormCtrls.h"
#include "vcl/Testing.h"

namespace form_ctrls_test {

namespace {

struct Window {
    Window() : form(nullptr), edit(new TEdit(&form)), combo(new TComboBox(&form)), box(new TCheckBox(&form)) {
        for (TWinControl* control : std::initializer_list<TWinControl*>{edit, combo, box})
            control->SetParent(&form);
        vcl::testing::typeOver(edit, "typed");
        combo->Items()->Add("first");
        combo->Items()->Add("second");
        combo->SetItemIndex(1);
        box->SetChecked(true);
    }
    TForm form;
    TEdit* edit;
    TComboBox* combo;
    TCheckBox* box;
};

TEST(FormCtrls, ResetFollowsEachFlag) {
    struct Case {
        bool edits, lists, checks;
        const char* editText;
        int comboIndex;
        bool ticked;
    };
    const Case cases[] = {
        {true, true, true, "", 0, false},
        {false, false, false, "typed", 1, true},
        {true, false, false, "", 1, true},
        {false, true, true, "typed", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edits << c.lists << c.checks);
        Window w;
        // The box starts the other way, so each case shows a change.
        w.box->SetChecked(!c.ticked);
        ResetFormCtrls(&w.form, c.edits, c.lists, c.checks);
        EXPECT_EQ(w.edit->Text(), c.editText);
        EXPECT_EQ(w.combo->ItemIndex(), c.comboIndex);
        EXPECT_EQ(w.box->Checked(), c.ticked);
    }
}

TEST(FormCtrls, DisableAndEnableColourTheControls) {
    Window w;
    DisableFormCtrls(&w.form, true, true, true);
    EXPECT_FALSE(w.edit->Enabled());
    EXPECT_FALSE(w.combo->Enabled());
    EXPECT_FALSE(w.box->Enabled());
    EXPECT_EQ(w.edit->Color(), clBtnFace);
    EXPECT_EQ(w.combo->Color(), clBtnFace);
    EXPECT_EQ(w.edit->Text(), "typed");
    EnableFormCtrls(&w.form, true, false, false);
    EXPECT_TRUE(w.edit->Enabled());
    EXPECT_EQ(w.edit->Color(), clWindow);
    EXPECT_FALSE(w.combo->Enabled());
    EXPECT_FALSE(w.box->Enabled());
    EnableFormCtrls(&w.form, false, true, true);
    EXPECT_TRUE(w.combo->Enabled());
    EXPECT_TRUE(w.box->Enabled());
}

} // namespace

} // namespace form_ctrls_test
