#pragma once
#include "gui/PortListTableForm.h"

// The private (primary) VLANs: a name, promiscuous ports and trunk ports.
// A private VLAN is created by its ID and name; its ports are written with
// Edit once it exists.
class TPrivateVLANForm : public TPortListTableForm {
public:
    TPrivateVLANForm(TComponent* owner, MainServices& main);
};

extern TPrivateVLANForm* PrivateVLANForm;
