#pragma once
#include "pages/security/PortSecurityLimitTableForm.h"

// How many addresses a port may learn in a VLAN: limits added by port and
// VLAN ID and changed on the selected row.
class TPortSecurityVLANOnPortForm : public TPortSecurityLimitTableForm {
public:
    TPortSecurityVLANOnPortForm(TComponent* owner, MainServices& main);

    TEdit* PortEdit;
    TEdit* VIDEdit;
};
