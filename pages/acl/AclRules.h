#pragma once
// The access-rule windows of the ACL menu, each a layout of the one rule
// window.
#include "pages/acl/AclRuleLayout.h"

extern const AclRuleLayout EthernetRule;
extern const AclRuleLayout IPv4Rule;
extern const AclRuleLayout EgressEthernetRule;
extern const AclRuleLayout EgressIPv4Rule;
extern const AclRuleLayout IPv6Rule;
extern const AclRuleLayout EgressIPv6Rule;
extern const AclRuleLayout PacketContentRule;
extern const AclRuleLayout CpuEthernetRule;
extern const AclRuleLayout CpuIPv4Rule;
extern const AclRuleLayout CpuIPv6Rule;
extern const AclRuleLayout CpuPacketContentRule;
