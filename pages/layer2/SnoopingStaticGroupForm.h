#pragma once
#include "gui/PortListTableForm.h"

// The multicast groups registered by hand on a VLAN with their member
// ports, of IGMP or of MLD snooping: a group is added with its ports in one
// write, Set rewrites the ports of the selected group, Delete removes it.
class TSnoopingStaticGroupForm : public TPortListTableForm {
public:
    TSnoopingStaticGroupForm(TComponent* owner, MainServices& main, const PortListTableDescriptor* family);
};

extern const PortListTableDescriptor IGMPStaticGroups;
extern const PortListTableDescriptor MLDStaticGroups;

extern TSnoopingStaticGroupForm* IGMPSnoopingStaticGroupForm;
extern TSnoopingStaticGroupForm* MLDSnoopingStaticGroupForm;
