#pragma once
#include "gui/PortListTableForm.h"

// The secondary VLANs of each private VLAN: their type (isolated or
// community) and ports, created, edited and deleted as rows.
class TSecondaryVlanForm : public TPortListTableForm {
public:
    TSecondaryVlanForm(TComponent* owner, MainServices& main);
};

extern TSecondaryVlanForm* SecondaryVlanForm;
