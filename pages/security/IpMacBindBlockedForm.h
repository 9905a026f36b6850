#pragma once
#include "gui/PortListTableForm.h"

// The hosts that IP-MAC-port binding has blocked, by VLAN and MAC address
// with the VLAN's name and the port; deleting an entry releases the host.
class TIpMacBindBlockedForm : public TPortListTableForm {
public:
    TIpMacBindBlockedForm(TComponent* owner, MainServices& main);
};
