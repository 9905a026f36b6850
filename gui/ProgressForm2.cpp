#include "gui/ProgressForm2.h"

TProgressForm2* ProgressForm2 = nullptr;

TProgressForm2::TProgressForm2(TComponent* owner, TWinControl* parentWindow) : TForm(owner) {
    SetName("ProgressForm2");
    SetBorderIcons(0);
    SetBorderStyle(bsDialog);
    SetCaption("Progress");
    SetClientWidth(358);
    SetClientHeight(66);
    SetPosition(poMainFormCenter);
    LB_Prompt = new TLabel(this);
    LB_Prompt->SetParent(this);
    LB_Prompt->SetBounds(16, 7, LB_Prompt->Width(), LB_Prompt->Height());
    LB_Prompt->Font()->SetStyle(fsBold);
    ProgressBar = new TProgressBar(this);
    ProgressBar->SetParent(this);
    ProgressBar->SetBounds(16, 32, 329, 16);
    ProgressBar->SetMin(0);
    ProgressBar->SetMax(80);
    ProgressTimer = new TTimer(this);
    ProgressTimer->SetEnabled(false);
    ProgressTimer->SetInterval(1000);
    ProgressTimer->OnTimer = BindMethod(this, &TProgressForm2::ProgressTimerTimer);
    OnCreate = BindMethod(this, &TProgressForm2::FormCreate);
    OnClose = BindMethod(this, &TProgressForm2::FormClose);
    if (parentWindow)
        SetParent(parentWindow);
    DoCreate();
}

void TProgressForm2::FormCreate(TObject*) { ProgressTimer->SetEnabled(true); }

void TProgressForm2::ProgressTimerTimer(TObject*) {
    if (ProgressBar->Position() >= ProgressBar->Max()) {
        Close();
        return;
    }
    ProgressBar->SetPosition(ProgressBar->Position() + 2);
}

void TProgressForm2::FormClose(TObject*, TCloseAction&) {
    ProgressTimer->SetEnabled(false);
    SetParent(nullptr);
}
