#include "gui/WaitingForm.h"

#include "gui/MainServices.h"

TWaitingForm* WaitingForm = nullptr;

TWaitingForm::TWaitingForm(TComponent* owner, MainServices& main) : TForm(owner), main_(main) {
    SetName("WaitingForm");
    SetBorderIcons(0);
    SetBorderStyle(bsSingle);
    SetCaption("Refreshing panel");
    SetClientWidth(396);
    SetClientHeight(24);
    SetPosition(poMainFormCenter);
    ProgressBar1 = new TProgressBar(this);
    ProgressBar1->SetParent(this);
    ProgressBar1->SetAlign(alClient);
    ProgressBar1->SetMin(0);
    ProgressBar1->SetMax(600);
    ProgressBar1->SetStep(20);
    ProgressBar1->SetSmooth(true);
    Timer1 = new TTimer(this);
    Timer1->SetEnabled(false);
    Timer1->OnTimer = BindMethod(this, &TWaitingForm::Timer1Timer);
    OnCreate = BindMethod(this, &TWaitingForm::FormCreate);
    OnActivate = BindMethod(this, &TWaitingForm::FormActivate);
    OnClose = BindMethod(this, &TWaitingForm::FormClose);
    DoCreate();
}

void TWaitingForm::FormCreate(TObject*) {
    Working = 0;
    Timer1->SetEnabled(false);
}

void TWaitingForm::FormActivate(TObject*) {
    Timer1->SetEnabled(true);
    if (Working)
        return;
    Working = 1;
    try {
        RebuildPanels();
    } catch (...) {
        // Shown as any other failure of a handler; the dialog closes anyway.
        Application->HandleException(this);
    }
    PostMessage(this, WM_CLOSE);
}

void TWaitingForm::RebuildPanels() {
    const bool firstStart = main_.IsFirstInit();
    if (!main_.InitUnitInformation())
        return;
    if (!firstStart)
        main_.ClosePanelForms();
    main_.HostPanelForms();
    main_.UpdateStackMenuItems();
}

void TWaitingForm::Timer1Timer(TObject*) {
    if (ProgressBar1->Position() >= ProgressBar1->Max()) {
        Close();
        return;
    }
    ProgressBar1->StepIt();
    if (ProgressBar1->Position() >= ProgressBar1->Max())
        ProgressBar1->SetPosition(ProgressBar1->Min());
}

void TWaitingForm::FormClose(TObject*, TCloseAction&) { Timer1->SetEnabled(false); }
