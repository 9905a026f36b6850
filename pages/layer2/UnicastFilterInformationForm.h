#pragma once
#include "gui/PortListTableForm.h"

// The static unicast filtering entries: a VLAN, a MAC address and the ports
// its frames may arrive on. An entry is added with at least one allowed port
// and deleted; the agent's status column keeps it (permanent) or drops it
// (invalid).
class TUnicastFilterInformationForm : public TPortListTableForm {
public:
    TUnicastFilterInformationForm(TComponent* owner, MainServices& main);
};

extern TUnicastFilterInformationForm* UnicastFilterInformationForm;
