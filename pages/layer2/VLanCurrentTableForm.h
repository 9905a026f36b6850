#pragma once
#include "gui/PortListTableForm.h"

// The VLANs in effect as the agent derives them, read only: each VLAN's
// egress and untagged ports shown on pickers that cannot be ticked, and
// the agent's count of deleted VLANs.
class TVLanCurrentTableForm : public TPortListTableForm {
public:
    TVLanCurrentTableForm(TComponent* owner, MainServices& main);
};

extern TVLanCurrentTableForm* VLanCurrentTableForm;
