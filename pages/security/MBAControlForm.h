#pragma once
#include "pages/security/GuestVlanNameForm.h"

// MAC-based access control of the whole switch: its state, method,
// password and clear-all action, and its guest VLAN, whose name is fixed
// once given.
class TMBAControlForm : public TGuestVlanNameForm {
public:
    TMBAControlForm(TComponent* owner, MainServices& main);

    static constexpr const char* RenameRefused = "Can't change the VLAN name,delete previous name first.";
    static constexpr const char* PortsNeedName = "Guest VLAN Name must be set for its member ports.";
};
