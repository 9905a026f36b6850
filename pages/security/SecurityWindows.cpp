#include "pages/security/SecurityWindows.h"

#include "pages/security/AAASrvCtrlForm.h"
#include "pages/security/IPMACBindingForm.h"
#include "pages/security/IpMacBindBlockedForm.h"
#include "pages/security/LoginMethodListForm.h"
#include "pages/security/ServerGroupForm.h"
#include "pages/security/ServerInformationForm.h"

namespace security_windows {
namespace {

const DedicatedPageEntry DedicatedPages[] = {
    {.handler = "BindingTable1Click",
     .title = "IMPB Binding Table",
     .window = LocalWindow<TIPMACBindingForm, &IPMACBindingWindow>()},
    {.handler = "BindingBlockedTable1Click",
     .title = "IMPB Blocked Table",
     .window = LocalWindow<TIpMacBindBlockedForm>()},
    {.handler = "IPV6Table2Click",
     .title = "IMPB IPv6 Binding Table",
     .window = LocalWindow<TIPMACBindingForm, &IPv6MACBindingWindow>()},
    {.handler = "PermitTable1Click",
     .title = "DHCP Offer Permit Table",
     .window = LocalWindow<TIPMACBindingForm, &FilterDHCPPermitWindow>()},
    {.handler = "ARPSpoofingPrevent1Click",
     .title = "ARP Spoofing Prevent  Table",
     .window = LocalWindow<TIPMACBindingForm, &ARPSpoofingPreventMgmtWindow>()},
    {.handler = "LoginMethodControl1Click",
     .title = "AAC Login Method List Table",
     .window = LocalWindow<TLoginMethodListForm, 1>()},
    {.handler = "EnableMethodControl1Click",
     .title = "AAC Enable Method List Table",
     .window = LocalWindow<TLoginMethodListForm, 0>()},
    {.handler = "ServerGroup1Click", .title = "AAC Server Group Table", .window = LocalWindow<TServerGroupForm>()},
    {.handler = "ServerInformation1Click",
     .title = "AAC Server Information Table",
     .window = LocalWindow<TServerInformationForm>()},
    {.handler = "ServerControl1Click", .title = "AAC Server Settings Table", .window = LocalWindow<TAAASrvCtrlForm>()},
};

} // namespace
} // namespace security_windows

PageGroup SecurityWindows() { return {.dedicatedPages = security_windows::DedicatedPages}; }
