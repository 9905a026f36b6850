#pragma once
#include <memory>
#include <string>

#include "gui/ScalarSettingsForm.h"

class MxSNMPRequest2Edits;

// The stack's topology, its force-master-role setting and its stacking
// mode. Changing the stacking mode reboots the switch: Set asks first and
// writes the mode only when it differs from the one the switch holds at the
// press (read then; as last read or written where that read fails, none
// after a write of it that went unanswered). Set writes only the settings
// the user changed.
class TEquipmentBasicInfoForm : public TScalarSettingsForm {
public:
    explicit TEquipmentBasicInfoForm(TComponent* owner);
    ~TEquipmentBasicInfoForm() override;

    TStaticText* Edit1;
    TComboBox* cbxStackMode;
    TComboBox* cbxTopology;
    TComboBox* ForceMasterRoleComboBox;

    static constexpr const char* RebootNotice = "The Device will reboot.";

protected:
    void WriteSettings() override;
    void ReadDone(bool succeeded) override;

private:
    // The mode the switch holds as Set is pressed; the last known one where
    // it cannot be read (empty where none is known).
    std::string ModeHeldAtPress();

    bool Opened = false;
    // Reads the mode alone, synchronously, at the press.
    std::unique_ptr<MxSNMPRequest2Edits> ModeBinder;
};
