#pragma once
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

// A fixed-time progress indicator that a page places inside its own window
// while a long write runs: the bar advances by 2 every second and the
// dialog closes on the tick after it reached its maximum.
class TProgressForm2 : public TForm {
public:
    TProgressForm2(TComponent* owner, TWinControl* parentWindow);

    void FormCreate(TObject* sender);
    void ProgressTimerTimer(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);

    TLabel* LB_Prompt;
    TProgressBar* ProgressBar;
    TTimer* ProgressTimer;
};

// The open progress dialog; pages reset it after deleting the dialog.
extern TProgressForm2* ProgressForm2;
