#pragma once
#include "gui/PortListTableForm.h"

// The 802.3 link aggregation status of every port, read only, its status
// bits shown as names.
class TLLDPDot3LinkAggForm : public TPortListTableForm {
public:
    TLLDPDot3LinkAggForm(TComponent* owner, MainServices& main);
};

extern TLLDPDot3LinkAggForm* LLDPDot3LinkAggForm;
