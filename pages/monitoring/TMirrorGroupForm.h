#pragma once
#include "gui/PortListTableForm.h"

// The switch's port-mirroring groups: each with a state, a target port and
// the ingress and egress ports it mirrors. Set writes the state and target
// port first and the source ports in a second SET, which is not sent when
// the first was refused.
class TMirrorGroupForm : public TPortListTableForm {
public:
    TMirrorGroupForm(TComponent* owner, MainServices& main);

    TEdit* ED_GroupID;
    TEdit* TargetEdit;
    TComboBox* groupStateComboBox;
};
