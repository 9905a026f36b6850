#pragma once
#include "gui/PortListTableForm.h"

// The protocol groups of protocol-based VLANs: each maps a frame template
// (frame type and a protocol value of four hex digits) to a group ID. A
// group is added and deleted; it is not changed in place.
class TProtocolVLANGroupForm : public TPortListTableForm {
public:
    TProtocolVLANGroupForm(TComponent* owner, MainServices& main);
};

extern TProtocolVLANGroupForm* ProtocolVLANGroupForm;
