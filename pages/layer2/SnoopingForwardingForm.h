#pragma once
#include "gui/PortListTableForm.h"

// What IGMP or MLD snooping forwards: per VLAN, source and group the member
// ports. The window only reads.
class TSnoopingForwardingForm : public TPortListTableForm {
public:
    TSnoopingForwardingForm(TComponent* owner, MainServices& main, const PortListTableDescriptor* family);
};

extern const PortListTableDescriptor IGMPSnoopingForwarding;
extern const PortListTableDescriptor MLDSnoopingForwarding;

extern TSnoopingForwardingForm* IGMPSnoopingForwardingForm;
extern TSnoopingForwardingForm* MLDSnoopingForwardingTableForm;
