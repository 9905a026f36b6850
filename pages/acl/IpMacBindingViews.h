#pragma once
// The read-only views of the masks and rules the switch keeps for IP-MAC
// binding.

#include "gui/PortListTableForm.h"

extern const PortListTableDescriptor IpMacBindingEthernetMasks;
extern const PortListTableDescriptor IpMacBindingIPMasks;
extern const PortListTableDescriptor IpMacBindingEthernetRules;
extern const PortListTableDescriptor IpMacBindingIPRules;
