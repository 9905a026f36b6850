#include "catalogue/Catalogue.h"
#include "framework/MxEditValidators.h"
#include "gui/AddressChecks.h"
#include "pages/acl/AclRules.h"
#include "vcl/StdCtrls.h"

namespace egress_ipv4_rules {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef EgressColumns[] = {
    {"1.3.6.1.4.1.64223.12.89.3.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.4", "VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.5", "VLAN Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.6", "Source IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.7", "Mask Source IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.8", "Destination IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.9", "Mask Destination IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.10", "DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.11", "Protocol", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.3.2.1.11")},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.12", "Type", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.13", "Code", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.14", "Source Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.15", "Mask Source Port", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.16", "Destination Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.17", "Mask Destination Port", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.18", "Flag Bits", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.19", "Protocol ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.20", "User Define", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.21", "User Define Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.22", "VLAN-based ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.23", "Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.24", "Port Group", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.25", "Permit", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.3.2.1.25")},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.26", "Enable Replace Priority", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.27", "Replace Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.28", "Enable Replace DSCP", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.29", "Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.2.1.30", "Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

// Items of the protocol: none, icmp, igmp, tcp, udp, protocolId.
constexpr int Protocol = 10;
constexpr uint32_t TypeItems = Items({1, 2});
constexpr uint32_t CodeItems = Items({1});
constexpr uint32_t PortItems = Items({3, 4});
constexpr uint32_t FlagItems = Items({3});
constexpr uint32_t ProtocolIdItems = Items({5});

// In the order of the window's boxes. A rule applies to a VLAN, one port
// or one port group.
const RuleField EgressFields[] = {
    {.column = 0, .box = RuleBox::Rule, .caption = "Profile ID (1-4)", .input = RuleInput::Key, .format = "%i{n1x4l1}"},
    {.column = 1,
     .box = RuleBox::Rule,
     .caption = "Access ID (0-128)",
     .input = RuleInput::Key,
     .format = "%i{n0x128l3}"},
    {.column = 3, .caption = "VLAN ID", .format = "%i{n1x4094l4}", .vlanGroup = true},
    {.column = 4, .caption = "VLAN Mask (0-FFF)", .format = "%h{l4}", .vlanGroup = true},
    {.column = 5, .caption = "Source IP Address", .format = "%s{I}", .withTick = 5},
    {.column = 6, .caption = "Source IP Mask", .format = "%s", .withTick = 5},
    {.column = 7, .caption = "Destination IP Address", .format = "%s{I}", .withTick = 7},
    {.column = 8, .caption = "Destination IP Mask", .format = "%s", .withTick = 7},
    {.column = 9, .caption = "DSCP (0-63)", .format = "%i{n0x63l2}"},
    {.column = Protocol, .caption = "Protocol", .input = RuleInput::Choice},
    {.column = 11, .caption = "Type", .format = "%i{n0x255}", .whenColumn = Protocol, .whenItems = TypeItems},
    {.column = 12, .caption = "Code", .format = "%i{n0x255}", .whenColumn = Protocol, .whenItems = CodeItems},
    {.column = 13,
     .caption = "Source Port",
     .format = "%i{n0x65535l5}",
     .whenColumn = Protocol,
     .whenItems = PortItems},
    {.column = 14, .caption = "Source Port Mask", .format = "%h", .whenColumn = Protocol, .whenItems = PortItems},
    {.column = 15,
     .caption = "Destination Port",
     .format = "%i{n0x65535l5}",
     .whenColumn = Protocol,
     .whenItems = PortItems},
    {.column = 16, .caption = "Destination Port Mask", .format = "%h", .whenColumn = Protocol, .whenItems = PortItems},
    {.column = 17, .caption = "Flag Bits", .format = "%i{n0x63l2}", .whenColumn = Protocol, .whenItems = FlagItems},
    {.column = 18,
     .caption = "Protocol ID",
     .format = "%i{n0x255l3}",
     .whenColumn = Protocol,
     .whenItems = ProtocolIdItems},
    {.column = 19,
     .caption = "User (0-FFFFFFFF)",
     .format = "%h{l8f}",
     .whenColumn = Protocol,
     .whenItems = ProtocolIdItems,
     .withTick = 18},
    {.column = 20,
     .caption = "User Mask (0-FFFFFFFF)",
     .format = "%h{l8f}",
     .whenColumn = Protocol,
     .whenItems = ProtocolIdItems},
    {.column = 24, .box = RuleBox::Permit, .caption = "Permit", .input = RuleInput::Choice},
    {.column = 25,
     .box = RuleBox::Permit,
     .caption = "Enable Priority",
     .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 26,
     .box = RuleBox::Permit,
     .caption = "Priority (0-7)",
     .format = "%i{n0x7}",
     .priorityGroup = RuleGroup::Both},
    {.column = 27,
     .box = RuleBox::Permit,
     .caption = "Enable Replace DSCP",
     .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 28,
     .box = RuleBox::Permit,
     .caption = "DSCP Value (0-63)",
     .format = "%i{n0x63l2}",
     .priorityGroup = RuleGroup::Both},
    {.column = 21,
     .box = RuleBox::Other,
     .caption = "VLAN-based VID",
     .format = "%i{n1x4094l4}",
     .selectLow = 1,
     .selectHigh = 4094},
    {.column = 22,
     .box = RuleBox::Other,
     .caption = "Port",
     .format = "%i{n1x768l3}",
     .selectLow = 1,
     .selectHigh = 768},
    {.column = 23,
     .box = RuleBox::Other,
     .caption = "Port Group (1-64)",
     .format = "%i{n1x64l2}",
     .selectLow = 1,
     .selectHigh = 64},
    {.column = 29,
     .box = RuleBox::Other,
     .caption = "Time Range",
     .format = "%s{l32}",
     .priorityGroup = RuleGroup::Control,
     .withTick = 29},
    {.column = 2, .box = RuleBox::Other, .input = RuleInput::Status},
};

// The destination address is checked as the source is: a ticked empty or
// malformed one would be written as 0.0.0.0 or refused by the agent. A
// ticked empty port mask is refused as the ports are: it would be written
// as an empty mask.
const RuleCheck EgressChecks[] = {
    {.kind = RuleCheckKind::Filled, .column = 0, .message = "Profile ID must be set."},
    {.kind = RuleCheckKind::Filled, .column = 1, .message = "Access ID must be set."},
    {.kind = RuleCheckKind::VlanTickedFilled, .column = 3},
    {.kind = RuleCheckKind::VlanTickedFilled, .column = 4},
    {.column = 5},
    {.kind = RuleCheckKind::TickedValid, .column = 5, .valid = CheckIpText},
    {.column = 7},
    {.kind = RuleCheckKind::TickedValid, .column = 7, .valid = CheckIpText},
    {.column = 6},
    {.kind = RuleCheckKind::TickedValid, .column = 6, .valid = CheckMaskText},
    {.column = 8},
    {.kind = RuleCheckKind::TickedValid, .column = 8, .valid = CheckMaskText},
    {.column = 9},
    {.column = 13},
    {.column = 15},
    {.column = 14},
    {.column = 16},
    {.column = 17},
    {.column = 18},
    {.column = 20},
    {.column = 19},
    {.column = 26},
    {.column = 28},
    {.column = 11},
    {.column = 12},
    {.column = 23},
    {.column = 22},
    {.column = 21},
    {.column = 29},
};

} // namespace
} // namespace egress_ipv4_rules

const AclRuleLayout EgressIPv4Rule = {
    .columns = egress_ipv4_rules::EgressColumns,
    .fields = egress_ipv4_rules::EgressFields,
    .roles = {.permit = 24,
              .enablePriority = 25,
              .priority = 26,
              .replaceDscp = 27,
              .dscpValue = 28,
              .vlanBased = 21,
              .status = 2},
    .checks = egress_ipv4_rules::EgressChecks,
    .sameKeyMessage = "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
    .permitMessage = "'Permit' option must be checked.",
    .writeBoxNamesProgram = true,
    .portsPerRow = 0,
    .formCaption = "Egress IPv4 Rule",
};
