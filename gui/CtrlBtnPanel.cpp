#include "gui/CtrlBtnPanel.h"

#include <exception>
#include <filesystem>
#include <utility>

namespace {

struct ButtonPicture {
    TBitBtn* TCtrlBtnPanel::*Button;
    const char* File;
};

// In the order the pictures are looked for.
constexpr ButtonPicture Pictures[] = {
    {&TCtrlBtnPanel::RefreshBtn, "Get.bmp"},
    {&TCtrlBtnPanel::EditBtn, "Set.bmp"},
    {&TCtrlBtnPanel::SetCheckedBtn, "SetCheck.bmp"},
    {&TCtrlBtnPanel::AddBtn, "Add.bmp"},
    {&TCtrlBtnPanel::DeleteBtn, "Delete.bmp"},
    {&TCtrlBtnPanel::CheckAllBtn, "SelectAll.bmp"},
    {&TCtrlBtnPanel::ClearChecksBtn, "SelectNone.bmp"},
    {&TCtrlBtnPanel::CloseBtn, "Close.bmp"},
    {&TCtrlBtnPanel::StopBtn, "Stop.bmp"},
};

} // namespace

TCtrlBtnPanel::TCtrlBtnPanel(TComponent* owner) : TPanel(owner) {
    SetParent(dynamic_cast<TWinControl*>(owner));
    SamplesLabel = new TLabel(this);
    SamplesLabel->SetParent(this);
    SamplesLabel->SetCaption("Samples");
    SamplesLabel->SetAutoSize(false);
    SamplesLabel->SetAlignment(taCenter);
    Counter = new TStaticText(this);
    Counter->SetParent(this);
    // The sunken frame comes first, so that the counter's height takes in
    // the frame around its text before it stops sizing itself.
    Counter->SetBorderStyle(sbsSunken);
    Counter->SetCaption("0");
    Counter->SetAutoSize(false);
    Counter->SetAlignment(taCenter);
    RefreshBtn = NewButton("Refresh");
    EditBtn = NewButton("Edit");
    SetCheckedBtn = NewButton("Set Checked");
    AddBtn = NewButton("Add");
    DeleteBtn = NewButton("Delete");
    CheckAllBtn = NewButton("Check All");
    ClearChecksBtn = NewButton("Clear Checks");
    CloseBtn = NewButton("Close");
    StopBtn = NewButton("Stop");
    Spacer = new TLabel(this);
    Spacer->SetParent(this);
    Spacer->Hide();
    LayoutList = {Counter,   SamplesLabel, RefreshBtn,     EditBtn, SetCheckedBtn, AddBtn,
                  DeleteBtn, CheckAllBtn,  ClearChecksBtn, StopBtn, CloseBtn,      Spacer};
    LoadPictures();
    AddBtn->Hide();
    DeleteBtn->Hide();
    StopBtn->Hide();
    ArrangeBtns();
    SetWidth(2 * MarginLeft + RefreshBtn->Width());
    SetAlign(alRight);
}

TBitBtn* TCtrlBtnPanel::NewButton(const char* caption) {
    // Most pages show three or four of the nine; the others never make a
    // widget unless a page shows them.
    auto* button = new TBitBtn(this, wcWhenShown);
    button->SetParent(this);
    button->SetCaption(caption);
    return button;
}

void TCtrlBtnPanel::LoadPictures() {
    try {
        const std::filesystem::path directory = std::filesystem::current_path();
        for (const ButtonPicture& picture : Pictures) {
            const std::filesystem::path file = directory / picture.File;
            if (!std::filesystem::exists(file))
                continue;
            TBitBtn* button = this->*picture.Button;
            button->Glyph()->LoadFromFile(file.string());
            button->SetCaption("");
        }
    } catch (const std::exception&) {
        // A picture that cannot be loaded ends the pictures; the remaining
        // buttons keep their captions.
    }
}

void TCtrlBtnPanel::ArrangeBtns() {
    int top = MarginTop;
    for (TControl* control : LayoutList) {
        control->SetBounds(MarginLeft, top, ButtonWidth, control->Height());
        if (control->Visible())
            top = control->Top() + control->Height() + Gap;
    }
    SetHeight(ColumnHeight());
}
