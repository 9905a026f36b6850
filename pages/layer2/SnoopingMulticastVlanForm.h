#pragma once
#include "gui/PortListTableForm.h"

// The multicast VLANs of IGMP or MLD snooping: a VLAN with its name, its
// source, member, tagged member and untagged source ports, its state, the
// address put in place of the source of forwarded reports, priority
// remapping and its profile list. Add creates the VLAN with its name and
// settings; its port lists, state and address type are written by Set on
// the selected VLAN.
class TSnoopingMulticastVlanForm : public TPortListTableForm {
public:
    TSnoopingMulticastVlanForm(TComponent* owner, MainServices& main, const PortListTableDescriptor* family);

protected:
    void SelectionChanged() override;
    void WriteSelectedRow() override;

private:
    // The source address is given only with an address type.
    void AddressTypeChange(TObject* sender);
};

extern const PortListTableDescriptor IGMPMulticastVlans;
extern const PortListTableDescriptor MLDMulticastVlans;

extern TSnoopingMulticastVlanForm* IGMPMulticastVlanForm;
extern TSnoopingMulticastVlanForm* mldMulticastVlanForm;
