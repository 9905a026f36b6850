#include "pages/security/SecurityWindows.h"

#include "pages/security/IPMACBindingForm.h"

namespace {

const DedicatedPageEntry DedicatedPages[] = {
    {.handler = "BindingTable1Click",
     .title = "IMPB Binding Table",
     .window = LocalWindow<TIPMACBindingForm, &IPMACBindingWindow>()},
    {.handler = "IPV6Table2Click",
     .title = "IMPB IPv6 Binding Table",
     .window = LocalWindow<TIPMACBindingForm, &IPv6MACBindingWindow>()},
    {.handler = "PermitTable1Click",
     .title = "DHCP Offer Permit Table",
     .window = LocalWindow<TIPMACBindingForm, &FilterDHCPPermitWindow>()},
    {.handler = "ARPSpoofingPrevent1Click",
     .title = "ARP Spoofing Prevent  Table",
     .window = LocalWindow<TIPMACBindingForm, &ARPSpoofingPreventMgmtWindow>()},
};

} // namespace

PageGroup SecurityWindows() { return {.dedicatedPages = DedicatedPages}; }
