// The button column's layout and pictures, and the message panel.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gui/CtrlBtnPanel.h"
#include "gui/MsgPanel.h"
#include "support/TestProcess.h"
#include "vcl/Testing.h"

namespace button_column_test {

namespace {

TEST(ButtonColumn, StandardLayout) {
    TForm form(nullptr);
    TCtrlBtnPanel column(&form);
    EXPECT_EQ(column.Width(), 116);
    EXPECT_EQ(column.Align(), alRight);
    EXPECT_FALSE(column.AddBtn->Visible());
    EXPECT_FALSE(column.DeleteBtn->Visible());
    EXPECT_FALSE(column.StopBtn->Visible());
    EXPECT_EQ(column.Counter->Caption(), "0");
    EXPECT_EQ(column.ColumnHeight(), column.CloseBtn->Top() + column.CloseBtn->Height() + 10);
    for (TControl* control : column.LayoutList) {
        EXPECT_EQ(control->Left(), 10);
        EXPECT_EQ(control->Width(), 96);
    }
    EXPECT_EQ(column.Counter->Top(), 10);
    // The sunken frame fits around the counter's text.
    EXPECT_GE(column.Counter->Height(), column.SamplesLabel->Height() + 4);
}

TEST(ButtonColumn, HiddenButtonTakesNoRoom) {
    TForm form(nullptr);
    TCtrlBtnPanel column(&form);
    const int editTop = column.EditBtn->Top();
    const int setTop = column.SetCheckedBtn->Top();
    const int closeTop = column.CloseBtn->Top();
    column.EditBtn->Hide();
    column.ArrangeBtns();
    EXPECT_EQ(column.SetCheckedBtn->Top(), editTop);
    EXPECT_EQ(column.CloseBtn->Top(), closeTop - (setTop - editTop));
    EXPECT_EQ(column.EditBtn->Top(), editTop);
    EXPECT_EQ(column.ColumnHeight(), column.CloseBtn->Top() + column.CloseBtn->Height() + 10);
}

// A 2 x 2 24-bit BMP picture.
void WriteBmp(const std::filesystem::path& path) {
    const unsigned char header[54] = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0,  0,
                                      2,   0,   0,  0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 16, 0,
                                      0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0,  0};
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    const unsigned char pixels[16] = {0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0};
    out.write(reinterpret_cast<const char*>(pixels), sizeof pixels);
}

TEST(ButtonColumn, PictureReplacesCaptionWhenPresent) {
    const auto previous = std::filesystem::current_path();
    const testsupport::TempDir folder;
    const std::filesystem::path directory = folder.path();
    std::filesystem::current_path(directory);
    {
        TForm form(nullptr);
        TCtrlBtnPanel plain(&form);
        EXPECT_EQ(plain.CloseBtn->Caption(), "Close");
        WriteBmp(directory / "Close.bmp");
        TCtrlBtnPanel pictured(&form);
        EXPECT_EQ(pictured.CloseBtn->Caption(), "");
        EXPECT_FALSE(pictured.CloseBtn->Glyph()->Empty());
        EXPECT_EQ(pictured.RefreshBtn->Caption(), "Refresh");
        EXPECT_EQ(pictured.StopBtn->Caption(), "Stop");
        // A picture that cannot be loaded ends the pictures: Close, looked
        // for after Edit, keeps its caption although its file is there.
        std::ofstream(directory / "Set.bmp") << "not a picture";
        TCtrlBtnPanel broken(&form);
        EXPECT_EQ(broken.EditBtn->Caption(), "Edit");
        EXPECT_EQ(broken.CloseBtn->Caption(), "Close");
        EXPECT_TRUE(broken.CloseBtn->Glyph()->Empty());
    }
    std::filesystem::current_path(previous);
}

TEST(ButtonColumn, OwnPicturesLoad) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(testsupport::sourceDir() + "/resources/buttons");
    {
        TForm form(nullptr);
        form.SetClientWidth(120);
        form.SetClientHeight(400);
        auto* column = new TCtrlBtnPanel(&form);
        for (TControl* control : column->LayoutList)
            control->Show();
        column->Spacer->Hide();
        column->ArrangeBtns();
        for (TBitBtn* button :
             {column->RefreshBtn, column->EditBtn, column->SetCheckedBtn, column->AddBtn, column->DeleteBtn,
              column->CheckAllBtn, column->ClearChecksBtn, column->CloseBtn, column->StopBtn}) {
            EXPECT_EQ(button->Caption(), "");
            EXPECT_FALSE(button->Glyph()->Empty());
        }
        form.Show();
        Application->ProcessMessages();
        EXPECT_TRUE(vcl::testing::screenshot(&form, ::testing::TempDir() + "gui_button_pictures.png"));
    }
    std::filesystem::current_path(previous);
}

TEST(MessagePanel, TwentyPixelsHigh) {
    TForm form(nullptr);
    TMsgPanel panel(&form);
    EXPECT_EQ(panel.Height(), 20);
    EXPECT_EQ(panel.StatusBar->Height(), 20);
    EXPECT_EQ(panel.StatusBar->Align(), alBottom);
}

} // namespace

} // namespace button_column_test
