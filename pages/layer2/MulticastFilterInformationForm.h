#pragma once
#include "gui/PortListTableForm.h"

// The static multicast filtering entries: a VLAN, a MAC address and its
// egress ports. An entry is added with the ports ticked (or none), its ports
// changed and deleted; the agent's status column keeps it (permanent) or
// drops it (invalid).
class TMulticastFilterInformationForm : public TPortListTableForm {
public:
    TMulticastFilterInformationForm(TComponent* owner, MainServices& main);
};

extern TMulticastFilterInformationForm* MulticastFilterInformationForm;
