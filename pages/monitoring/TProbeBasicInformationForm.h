#pragma once
#include "gui/ScalarSettingsForm.h"

// The RMON probe's software and hardware revisions and its reset control.
class TProbeBasicInformationForm : public TScalarSettingsForm {
public:
    explicit TProbeBasicInformationForm(TComponent* owner);

    TStaticText* stCap;
    TStaticText* stSoftware;
    TStaticText* stHardware;
    TComboBox* cbxReset;
    // Holds the capabilities as read; the window shows its fixed list instead.
    TEdit* edtCap;
};
