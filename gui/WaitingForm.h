#pragma once
#include <cstdint>

#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

class MainServices;

// The busy dialog of the main window while the front panels are built:
// on its first activation it has the main window read the unit
// information, rebuild the panels and update the stacking menu items, then
// closes itself. Its bar cycles meanwhile.
class TWaitingForm : public TForm {
public:
    TWaitingForm(TComponent* owner, MainServices& main);

    void FormCreate(TObject* sender);
    void FormActivate(TObject* sender);
    void Timer1Timer(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);

    TProgressBar* ProgressBar1;
    TTimer* Timer1;
    uint8_t Working = 0;

private:
    void RebuildPanels();

    MainServices& main_;
};

// The open waiting dialog, kept by the main window.
extern TWaitingForm* WaitingForm;
