#pragma once
#include "gui/ScalarSettingsForm.h"

// The switch's clock: what the clock can do, shown as names, the current
// date and time, which the user may set, and whether the clock is reset on
// reboot. Set writes the clock alone; the clock's text must be given.
class TCurrentTimeForm : public TScalarSettingsForm {
public:
    explicit TCurrentTimeForm(TComponent* owner);

    // The capacity names of the value last read.
    void ShowTimeCapacity();

    TStaticText* timecapacityEdit;
    TEdit* currentclockEdit;
    TComboBox* cbxReset;
    // The capacity value as the agent gave it, in hex digits.
    TEdit* tempText;

    static constexpr const char* ClockNeeded = "The Current Edit should not be empty!";

protected:
    void WriteSettings() override;
    void ReadDone(bool succeeded) override;
};
