#pragma once
#include <string>

#include "gui/ScalarSettingsForm.h"

// The thresholds (percent of CPU, 20 to 100), mode and alarm state of the
// Wardex CPU-protection engine, and its current state. Set writes the
// ticked items the user changed, one SET each; the thresholds go in the order that keeps the
// rising threshold at or above the falling one after every single write.
class TWardexCtrlForm : public TScalarSettingsForm {
public:
    explicit TWardexCtrlForm(TComponent* owner);

    void ChangeSetState(TObject* sender);

    TEdit* edtRising;
    TEdit* edtFalling;
    TComboBox* cbxMode;
    TComboBox* cbxAlarm;
    TComboBox* cbxCurrentState;

    static constexpr const char* RisingOutOfRange = "Rising Threshold should between 20-100";
    static constexpr const char* FallingOutOfRange = "Falling Threshold should between 20-100";
    static constexpr const char* RisingBelowFalling =
        "Rising Threshold should be greater than or equal to Falling Threshold";

protected:
    void WriteSettings() override;

private:
    // The thresholds the ticked rows give are in range and in order with
    // what the switch holds.
    bool ThresholdsValid() const;
    // Why the threshold written in the list would cross the other one as
    // the switch holds it; empty where it would not.
    std::string CrossesHeld(const MxSNMPVarList& list, int threshold) const;
};
