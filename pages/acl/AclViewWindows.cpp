#include "pages/acl/AclViewWindows.h"

#include "gui/TableViewForm.h"
#include "pages/acl/EgressACLPortGroupForm.h"
#include "pages/acl/IpMacBindingViews.h"

namespace acl_view_windows {
namespace {

const DedicatedPageEntry Windows[] = {
    {.handler = "PortGroup1Click",
     .title = "Egress ACL Port Group Table",
     .window = LocalWindow<TEgressACLPortGroupForm>()},
    {.handler = "IPMACBindingEthernetMask1Click",
     .title = "ACL IP-MAC Binding Ethernet Mask",
     .window = LocalWindow<TTableViewForm, &IpMacBindingEthernetMasks>()},
    {.handler = "IPMACBindingEthernetRule1Click",
     .title = "ACL IP-MAC Binding Ethernet Rule",
     .window = LocalWindow<TTableViewForm, &IpMacBindingEthernetRules>()},
    {.handler = "IPMACBindingIPMask1Click",
     .title = "ACL IP-MAC Binding IP Mask",
     .window = LocalWindow<TTableViewForm, &IpMacBindingIPMasks>()},
    {.handler = "IPMACBindingIPRule1Click",
     .title = "ACL IP-MAC Binding IP Rule",
     .window = LocalWindow<TTableViewForm, &IpMacBindingIPRules>()},
};

} // namespace
} // namespace acl_view_windows

PageGroup AclViewWindows() { return {.dedicatedPages = acl_view_windows::Windows}; }
