#pragma once
#include "gui/ScalarSettingsForm.h"

// The stack's topology, its force-master-role setting and its stacking
// mode. Changing the stacking mode reboots the switch: Set asks first and
// writes the mode only when it differs from the one the switch holds (as
// read, or as a write since left it). Set writes only the settings the user
// changed.
class TEquipmentBasicInfoForm : public TScalarSettingsForm {
public:
    explicit TEquipmentBasicInfoForm(TComponent* owner);

    TStaticText* Edit1;
    TComboBox* cbxStackMode;
    TComboBox* cbxTopology;
    TComboBox* ForceMasterRoleComboBox;

    static constexpr const char* RebootNotice = "The Device will reboot.";

protected:
    void WriteSettings() override;
    void ReadDone(bool succeeded) override;

private:
    bool Opened = false;
};
