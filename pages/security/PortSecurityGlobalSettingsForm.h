#pragma once
#include "gui/NoLimitBox.h"
#include "gui/ScalarSettingsForm.h"

// Port security of the whole switch: whether its events are logged and how
// many addresses the system may learn, 65535 meaning no limit.
class TPortSecurityGlobalSettingsForm : public TScalarSettingsForm {
public:
    explicit TPortSecurityGlobalSettingsForm(TComponent* owner);

    TComboBox* cbxTrapLogState;
    TEdit* EdSystemMaxLearnAddress;
    NoLimitBox Nolimit;
    TCheckBox* CBoxNolimit;

protected:
    // Both settings in one SET, once a trap log state is chosen.
    void WriteSettings() override;
    // A read shows the switch's limit as a number: "No Limit" no longer
    // stands for what the edit holds.
    void ReadDone(bool succeeded) override;
};
