// The generated panel's size and the fitting of its window.

#include "PageFixture.h"

namespace panel_geometry_test {

using namespace guitest;

namespace {

struct PanelFixture {
    PanelFixture() : window(nullptr), binder(NewBinder(&window, SettingsGroup, SVT_SV, 0)) {}
    ~PanelFixture() { delete binder; }
    TForm window;
    MxSNMPRequest2Edits* binder;
};

TEST(PanelGeometry, ContentSizesThePanel) {
    PanelFixture f;
    TSNMPPanel panel(&f.window, nullptr, f.binder);
    EXPECT_EQ(panel.Width(), 0);
    TPanel content(&f.window);
    content.SetBounds(0, 0, 300, 400);
    panel.SetClientCtrl(&content);
    EXPECT_EQ(panel.Width(), 422);
    EXPECT_EQ(panel.Height(), 420);
    EXPECT_EQ(content.Parent(), panel.ClientPanel);
    EXPECT_EQ(content.Align(), alClient);
    TPanel low(&f.window);
    low.SetBounds(0, 0, 300, 200);
    panel.SetClientCtrl(&low);
    EXPECT_FALSE(content.Visible());
    EXPECT_EQ(panel.Width(), 422);
    EXPECT_EQ(panel.Height(), std::max(220, panel.CtrlBtnPanel->ColumnHeight() + 20));
}

TEST(PanelGeometry, FittingKeepsTheWindowWithinLimits) {
    struct Case {
        int width, height, clientWidth, clientHeight;
    };
    const Case cases[] = {{200, 100, 350, 100}, {900, 700, 800, 550}, {500, 300, 500, 300}};
    for (const Case& c : cases) {
        PanelFixture f;
        f.window.SetClientWidth(10);
        f.window.SetClientHeight(10);
        TSNMPPanel panel(&f.window, nullptr, f.binder);
        panel.SetBounds(0, 0, c.width, c.height);
        panel.FitForm(&f.window);
        EXPECT_EQ(f.window.ClientWidth(), c.clientWidth) << c.width;
        EXPECT_EQ(f.window.ClientHeight(), c.clientHeight) << c.height;
        EXPECT_EQ(panel.OwnerForm, &f.window);
        EXPECT_EQ(panel.Align(), alClient);
    }
}

TEST(PanelGeometry, ListWidthFollowsTheCaptionsUpTo450) {
    // "Entry" and a second caption: 56 characters in all, then 57.
    static const std::string names[] = {std::string(51, 'n'), std::string(52, 'n')};
    const int widths[] = {448, 450};
    for (int c = 0; c < 2; ++c) {
        const MxSNMPVarDef table[] = {
            {" ", "Entry", SYN_INTEGER, ACC_NOTACCESS},
            {"1.3.6.1.4.1.99.4.1.2", names[c].c_str(), SYN_DISPLAYSTR, ACC_READONLY},
            {nullptr},
        };
        TForm window(nullptr);
        MxSNMPRequest2Edits binder(&window);
        binder.Request.VarList = MxSNMPVarList(table, MVT_FMV, 1);
        TListViewPanel list(&window, &binder);
        EXPECT_EQ(list.Width(), widths[c]);
        EXPECT_EQ(list.Height(), 350);
    }
}

TEST(PanelGeometry, CloseWithoutWindowSaysSo) {
    PanelFixture f;
    TSNMPPanel panel(&f.window, nullptr, f.binder);
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Please initial close form");
    vcl::testing::click(panel.CtrlBtnPanel->CloseBtn);
}

TEST(PanelGeometry, DisablingARowPastTheEndSaysSo) {
    PanelFixture f;
    TEditsPanel grid(&f.window, f.binder);
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("aIdx is overtop!\n you may define < 6");
    grid.DisableVar(6);
}

TEST(PanelGeometry, HiddenRowsTakeNoRoom) {
    PanelFixture f;
    TEditsPanel grid(&f.window, f.binder);
    const int third = grid.UIVars[2].Control->Top();
    grid.HideVar(1);
    grid.ArrangeCtrls(2, true);
    EXPECT_EQ(grid.UIVars[1].CheckBox->Tag, TagHiddenRow);
    EXPECT_LT(grid.UIVars[2].Control->Top(), third);
    grid.ShowVar(1);
    grid.ArrangeCtrls(2, true);
    EXPECT_EQ(grid.UIVars[2].Control->Top(), third);
    EXPECT_EQ(f.binder->Request.VarList.GetVar(1)->Access & ACC_HIDDEN, 0);
}

TEST(PanelGeometry, OctetItemDialogShowsNumberedBoxes) {
    struct Case {
        int32_t access;
        int buttons;
        const char* shot;
    };
    const Case cases[] = {{ACC_READONLY, 1, "gui_octet_dialog"}, {ACC_READWRITE, 4, "gui_octet_dialog_writable"}};
    for (const Case& c : cases) {
        PanelFixture f;
        const MxSNMPVarDef group[] = {
            {"1.3.6.1.4.1.99.10.6", "Mask", SYN_OCTETSTR, c.access},
            {nullptr},
        };
        MxSNMPRequest2Edits* binder = NewBinder(&f.window, group, SVT_SV, 0);
        TEditsPanel grid(&f.window, binder);
        grid.SetOctetItem(0, 7, 56);
        grid.SetVarText(0, "80000000000001");
        vcl::testing::whileModal([&] { grid.ShowOctetDialog(0); },
                                 [&](TForm& dialog) {
                                     int boxes = 0;
                                     int ticked = 0;
                                     int buttons = 0;
                                     for (int i = 0; i < dialog.ControlCount(); ++i) {
                                         TControl* control = dialog.Controls(i);
                                         if (auto* box = dynamic_cast<TCheckBox*>(control)) {
                                             ++boxes;
                                             ticked += box->Checked();
                                             EXPECT_EQ(box->Enabled(), c.access == ACC_READWRITE);
                                         } else if (dynamic_cast<TButton*>(control)) {
                                             ++buttons;
                                             EXPECT_LE(control->Left() + control->Width(), dialog.ClientWidth())
                                                 << control->Caption();
                                         }
                                     }
                                     EXPECT_EQ(boxes, 56);
                                     EXPECT_EQ(ticked, 2);
                                     EXPECT_EQ(buttons, c.buttons);
                                     EXPECT_TRUE(vcl::testing::screenshot(&dialog, ShotPath(c.shot)));
                                     dialog.SetModalResult(mrOk);
                                 });
        delete binder;
    }
}

} // namespace

} // namespace panel_geometry_test
