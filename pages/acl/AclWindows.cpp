#include "pages/acl/AclWindows.h"

#include "pages/acl/AclCounterForm.h"
#include "pages/acl/AclProfileForm.h"
#include "pages/acl/AclProfiles.h"
#include "pages/acl/AclRuleForm.h"
#include "pages/acl/AclRules.h"

namespace acl_windows {
namespace {

const DedicatedPageEntry DedicatedPages[] = {
    {.handler = "EthernetMask1Click",
     .title = "ACL Ethernet Profile Table",
     .window = LocalWindow<TAclProfileForm, &EthernetProfile>()},
    {.handler = "IPMaskInformation1Click",
     .title = "ACL IPv4 Profile Table",
     .window = LocalWindow<TAclProfileForm, &IPv4Profile>()},
    {.handler = "PayloadMaskInformation1Click",
     .title = "ACL Packet Content Profile Table",
     .window = LocalWindow<TAclProfileForm, &PacketContentProfile>()},
    {.handler = "IPv6MaskInformation1Click",
     .title = "ACL IPv6 Profile Table",
     .window = LocalWindow<TAclProfileForm, &IPv6Profile>(),
     .owner = WindowOwner::MainWindow},
    {.handler = "EthernetProfile1Click",
     .title = "Egress ACL Ethernet Profile Table",
     .window = LocalWindow<TAclProfileForm, &EgressEthernetProfile>()},
    {.handler = "IPv4Profile1Click",
     .title = "Egress ACL IPv4 Profile Table",
     .window = LocalWindow<TAclProfileForm, &EgressIPv4Profile>()},
    {.handler = "IPv6Profile1Click",
     .title = "Egress ACL IPv6 Profile Table",
     .separator = " ",
     .window = LocalWindow<TAclProfileForm, &EgressIPv6Profile>()},
    {.handler = "RuleOfEthernetInformation1Click",
     .title = "ACL Ethernet Rule Table",
     .window = LocalWindow<TAclRuleForm, &EthernetRule>()},
    {.handler = "IPRule1Click", .title = "ACL IPv4 Rule Table", .window = LocalWindow<TAclRuleForm, &IPv4Rule>()},
    {.handler = "PayloadRule1Click",
     .title = "ACL Packet Content Rule Table",
     .window = LocalWindow<TAclRuleForm, &PacketContentRule>()},
    {.handler = "IPv6Rule1Click", .title = "ACL IPv6 Rule Table", .window = LocalWindow<TAclRuleForm, &IPv6Rule>()},
    {.handler = "EthernetRule1Click",
     .title = "Egress ACL Ethernet Rule Table",
     .window = LocalWindow<TAclRuleForm, &EgressEthernetRule>()},
    {.handler = "IPv4Rule1Click",
     .title = "Egress ACL IPv4 Rule Table",
     .window = LocalWindow<TAclRuleForm, &EgressIPv4Rule>()},
    {.handler = "IPv6Rule2Click",
     .title = "Egress ACL IPv6 Rule Table",
     .window = LocalWindow<TAclRuleForm, &EgressIPv6Rule>()},
    {.handler = "EthernetRuleCPUFilter1Click",
     .title = "CPU ACL Ethernet Rule Table",
     .window = LocalWindow<TAclRuleForm, &CpuEthernetRule>(),
     .owner = WindowOwner::MainWindow},
    {.handler = "IPRuleCPUFilter1Click",
     .title = "CPU ACL IPv4 Rule Table",
     .window = LocalWindow<TAclRuleForm, &CpuIPv4Rule>(),
     .owner = WindowOwner::MainWindow},
    {.handler = "PacketContentRuleCPUFilter1Click",
     .title = "CPU ACL Packet Content Rule",
     .window = LocalWindow<TAclRuleForm, &CpuPacketContentRule>(),
     .owner = WindowOwner::MainWindow},
    {.handler = "IPv6RuleCPUFilter1Click",
     .title = "CPU ACL IPv6 Rule Table",
     .window = LocalWindow<TAclRuleForm, &CpuIPv6Rule>(),
     .owner = WindowOwner::MainWindow},
    {.handler = "ACLCounterTable1Click",
     .title = "ACL Counter Table",
     .window = LocalWindow<TACLCounterForm, AclCounterColumns>(),
     .counter64 = true},
    {.handler = "CounterTable1Click",
     .title = "Egress ACL Counter Table",
     .window = LocalWindow<TACLCounterForm, EgressAclCounterColumns, 626, 437>(),
     .counter64 = true},
};

} // namespace
} // namespace acl_windows

PageGroup AclWindows() { return {.dedicatedPages = acl_windows::DedicatedPages}; }
