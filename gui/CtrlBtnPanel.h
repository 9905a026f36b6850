#pragma once
#include <vector>

#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

// The column of command buttons on the right of a generated panel: a row
// counter with its "Samples" label and nine buttons, laid out top-down in a
// fixed order; hidden controls take no room. A button whose picture file
// exists in the current directory shows the picture instead of its caption.
class TCtrlBtnPanel : public TPanel {
public:
    explicit TCtrlBtnPanel(TComponent* owner);

    // Lays the column out again; call after showing or hiding buttons.
    void ArrangeBtns();
    // The height the laid-out column needs: 10 pixels below Close. The
    // column is aligned to its owner's right edge, which may stretch it.
    int ColumnHeight() const { return CloseBtn->Top() + CloseBtn->Height() + 10; }

    static constexpr int ButtonWidth = 96;
    static constexpr int Gap = 5;

    TLabel* Spacer;
    TLabel* SamplesLabel;
    TStaticText* Counter;
    TBitBtn* RefreshBtn;
    TBitBtn* EditBtn;
    TBitBtn* SetCheckedBtn;
    TBitBtn* AddBtn;
    TBitBtn* DeleteBtn;
    TBitBtn* CheckAllBtn;
    TBitBtn* ClearChecksBtn;
    TBitBtn* CloseBtn;
    TBitBtn* StopBtn;
    int MarginLeft = 10;
    int MarginTop = 10;
    std::vector<TControl*> LayoutList;

private:
    TBitBtn* NewButton(const char* caption);
    void LoadPictures();
};
