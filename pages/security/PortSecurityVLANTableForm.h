#pragma once
#include "pages/security/PortSecurityLimitTableForm.h"

// How many addresses each VLAN may learn, and the clearing of what it has
// learned.
class TPortSecurityVLANTableForm : public TPortSecurityLimitTableForm {
public:
    TPortSecurityVLANTableForm(TComponent* owner, MainServices& main);
};
