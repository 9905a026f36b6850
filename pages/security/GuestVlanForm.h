#pragma once
#include "pages/security/GuestVlanNameForm.h"

// The 802.1X guest VLAN: its name and member ports.
class TGuestVlanForm : public TGuestVlanNameForm {
public:
    TGuestVlanForm(TComponent* owner, MainServices& main);
};
