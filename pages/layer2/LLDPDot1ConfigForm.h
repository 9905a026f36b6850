#pragma once
#include "gui/PortListTableForm.h"

// Whether each port transmits one kind of LLDP 802.1 TLV per entry (protocol
// identities, protocol VLAN identities or VLAN names): the list of the
// table's entries and the selected entry's switch written by Set.
class TLLDPDot1ConfigForm : public TPortListTableForm {
public:
    TLLDPDot1ConfigForm(TComponent* owner, MainServices& main, const PortListTableDescriptor* descriptor);
};

extern TLLDPDot1ConfigForm* LLDPConfigProtocolForm;
extern TLLDPDot1ConfigForm* LLDPConfigProtocolVLANForm;
extern TLLDPDot1ConfigForm* LLDPConfigVLANNameForm;

extern const PortListTableDescriptor LldpDot1ProtocolTx;
extern const PortListTableDescriptor LldpDot1ProtocolVlanTx;
extern const PortListTableDescriptor LldpDot1VlanNameTx;
