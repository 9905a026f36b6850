#pragma once
#include "gui/PortListTableForm.h"

// The groups IGMP or MLD snooping has learnt from multicast data, with their
// router ports and timers; Set with "clear" asks the device to clear the
// selected group.
class TSnoopingDataDrivenGroupForm : public TPortListTableForm {
public:
    TSnoopingDataDrivenGroupForm(TComponent* owner, MainServices& main, const PortListTableDescriptor* family);
};

extern const PortListTableDescriptor IGMPDataDrivenGroups;
extern const PortListTableDescriptor MLDDataDrivenGroups;

extern TSnoopingDataDrivenGroupForm* IGMPSnoopingDataDrivenLearingGroupForm;
extern TSnoopingDataDrivenGroupForm* MLDSnoopingDataDrivenLearingGroupForm;
