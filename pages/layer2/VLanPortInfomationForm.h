#pragma once
#include "gui/PortListTableForm.h"

// The VLAN settings of each bridge port: its port VLAN ID, acceptable frame
// types, ingress filtering and GVRP state, written for the selected port.
class TVLanPortInfomationForm : public TPortListTableForm {
public:
    TVLanPortInfomationForm(TComponent* owner, MainServices& main);
};

extern TVLanPortInfomationForm* VLanPortInfomationForm;
