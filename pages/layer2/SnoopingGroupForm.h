#pragma once
#include "gui/PortListTableForm.h"

// The groups IGMP or MLD snooping has learnt, per VLAN, source and group:
// the included and excluded member ports, the router ports and the timers.
// The window only reads.
class TSnoopingGroupForm : public TPortListTableForm {
public:
    TSnoopingGroupForm(TComponent* owner, MainServices& main, const PortListTableDescriptor* family);
};

extern const PortListTableDescriptor IGMPSnoopingGroups;
extern const PortListTableDescriptor MLDSnoopingGroups;

extern TSnoopingGroupForm* IGMPSnoopingGroupForm;
extern TSnoopingGroupForm* MLDSnoopingGroupForm;
