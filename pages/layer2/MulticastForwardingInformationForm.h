#pragma once
#include "gui/PortListTableForm.h"

// The forwarding of unregistered multicast per VLAN: the ports it goes out
// of (shown only) and the static and forbidden ports, set for the selected
// VLAN.
class TMulticastForwardingInformationForm : public TPortListTableForm {
public:
    TMulticastForwardingInformationForm(TComponent* owner, MainServices& main);
};

extern TMulticastForwardingInformationForm* MulticastForwardingInformationForm;
