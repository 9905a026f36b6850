#pragma once
#include "gui/PortListTableForm.h"

// The LLDP neighbours of every port, read only, with the capabilities each
// neighbour supports and has enabled shown as names.
class TLLDPRemoteForm : public TPortListTableForm {
public:
    TLLDPRemoteForm(TComponent* owner, MainServices& main);
};

extern TLLDPRemoteForm* LLDPRemoteForm;
