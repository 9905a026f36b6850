#pragma once
#include "gui/PortListTableForm.h"

// The upstream interfaces of the IGMP or MLD proxy: per interface its VLAN,
// the router ports learnt and set on it, the unsolicited report interval and
// the source address of its reports; Set changes the selected interface.
class TProxyUpstreamInterfaceForm : public TPortListTableForm {
public:
    TProxyUpstreamInterfaceForm(TComponent* owner, MainServices& main, const PortListTableDescriptor* family);
};

extern const PortListTableDescriptor IGMPProxyUpstreamInterfaces;
extern const PortListTableDescriptor MLDProxyUpstreamInterfaces;

extern TProxyUpstreamInterfaceForm* IGMPSnoopingProxyUpstreamInterfaceForm;
extern TProxyUpstreamInterfaceForm* MLDSnoopingProxyUpstreamInterfaceForm;
