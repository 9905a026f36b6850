#pragma once
#include "gui/PortListTableForm.h"

// The learnt multicast groups, read only: each group's egress ports and the
// ports it was learnt on by GMRP, shown on pickers that cannot be ticked.
class TTpGroupDestinationForwardedForm : public TPortListTableForm {
public:
    TTpGroupDestinationForwardedForm(TComponent* owner, MainServices& main);
};

extern TTpGroupDestinationForwardedForm* TpGroupDestinationForwardedForm;
