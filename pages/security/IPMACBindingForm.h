#pragma once
#include "gui/PortListTableForm.h"

// A table that ties an address to a MAC address and a set of ports: the
// IPv4 and IPv6 IP-MAC-port bindings, the DHCP offer permits and the ARP
// spoofing prevention entries. Each is one descriptor below.
class TIPMACBindingForm : public TPortListTableForm {
public:
    TIPMACBindingForm(TComponent* owner, MainServices& main, const PortListTableDescriptor* descriptor);

    // The address and the MAC address.
    TEdit* edtIpAddr;
    TEdit* edtMacAddr;
};

// IPv4 bindings keyed by the address, the MAC address and the ports
// written with them (the ports left out when none is ticked).
extern const PortListTableDescriptor IPMACBindingWindow;
// The same for IPv6 addresses, typed as 32 hexadecimal digits.
extern const PortListTableDescriptor IPv6MACBindingWindow;
// DHCP offer permits keyed by server address and client MAC address; a
// permit needs ports.
extern const PortListTableDescriptor FilterDHCPPermitWindow;
// ARP spoofing prevention entries keyed by gateway address and MAC
// address; an entry needs ports.
extern const PortListTableDescriptor ARPSpoofingPreventMgmtWindow;
