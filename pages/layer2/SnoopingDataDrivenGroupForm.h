#pragma once
#include "gui/PortListTableForm.h"

// The groups IGMP or MLD snooping has learnt from multicast data, with their
// router ports and timers; Set with "clear" asks the device to clear the
// selected group.
class TSnoopingDataDrivenGroupForm : public TPortListTableForm {
public:
    TSnoopingDataDrivenGroupForm(TComponent* owner, MainServices& main, const PortListTableDescriptor* family);

protected:
    // Clear Group goes only where the user chose another item than the
    // group showed; otherwise "Nothing to set." and the groups read again.
    void WriteSelectedRow() override;
};

extern const PortListTableDescriptor IGMPDataDrivenGroups;
extern const PortListTableDescriptor MLDDataDrivenGroups;

extern TSnoopingDataDrivenGroupForm* IGMPSnoopingDataDrivenLearingGroupForm;
extern TSnoopingDataDrivenGroupForm* MLDSnoopingDataDrivenLearingGroupForm;
