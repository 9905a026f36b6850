#pragma once
#include "gui/PortListTableForm.h"

// The guest VLANs of compound authentication and their member ports:
// added, edited and deleted as rows.
class TMultpAuthGuestVlanForm : public TPortListTableForm {
public:
    TMultpAuthGuestVlanForm(TComponent* owner, MainServices& main);
};
