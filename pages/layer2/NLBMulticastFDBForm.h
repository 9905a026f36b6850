#pragma once
#include "gui/PortListTableForm.h"

// The forwarding entries kept for network load balancing clusters: a VLAN
// and a unicast MAC address whose frames leave by a set of egress ports. An
// entry is created without ports; Set then writes the ticked ones.
class TNLBMulticastFDBForm : public TPortListTableForm {
public:
    TNLBMulticastFDBForm(TComponent* owner, MainServices& main);
};

extern TNLBMulticastFDBForm* NLBMulticastFDBForm;
