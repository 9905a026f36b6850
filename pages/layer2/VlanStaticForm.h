#pragma once
#include "gui/PortListTableForm.h"

// The configured VLANs: a VLAN's name and its egress, forbidden egress and
// untagged ports, with the agent's next free local VLAN index beside them.
// A change goes out one column to a SET: egress, forbidden egress and
// untagged ports, row status, name; a new VLAN is created with its name,
// egress and untagged ports before its forbidden ports are written.
class TVlanStaticForm : public TPortListTableForm {
public:
    TVlanStaticForm(TComponent* owner, MainServices& main);
};

extern TVlanStaticForm* VlanStaticForm;
