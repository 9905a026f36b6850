#pragma once
#include "gui/PortListTableForm.h"

// The ports on which IGMP or MLD snooping sees multicast routers, one row per
// VLAN kept by the device: the dynamic ones are shown, the static and the
// forbidden ones are set.
class TSnoopingRouterPortsForm : public TPortListTableForm {
public:
    TSnoopingRouterPortsForm(TComponent* owner, MainServices& main, const PortListTableDescriptor* family);
};

extern const PortListTableDescriptor IGMPRouterPorts;
extern const PortListTableDescriptor MLDRouterPorts;

extern TSnoopingRouterPortsForm* IGMPRouterPortsForm;
extern TSnoopingRouterPortsForm* MLDRouterProtsForm;
