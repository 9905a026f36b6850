#pragma once
#include <string>

#include "gui/ScalarSettingsForm.h"

// The stack's topology, its force-master-role setting and its stacking
// mode. Changing the stacking mode reboots the switch: Set asks first and
// writes the mode only when it differs from the one last read. Set writes
// only the settings the user changed.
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
    // The stacking mode as last read from the switch.
    std::string SavedStackMode;
    bool Opened = false;
};
