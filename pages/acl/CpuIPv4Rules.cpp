#include "catalogue/Catalogue.h"
#include "pages/acl/AclRules.h"

namespace cpu_ipv4_rules {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

constexpr const char* CheckEmpty = "Some check field is empty";

const MxSNMPVarDef RuleColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.5.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.3", "VLAN", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.4", "Source IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.5", "Destination IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.6", "DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.7", "Protocol", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.9.5.2.1.7")},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.8", "Type", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.9", "Code", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.10", "Source Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.11", "Destination Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.12", "Flag Bits", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.13", "Protocol ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.14", "User Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.15", "Permit", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.5.2.1.15")},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.16", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.17", "Port", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.2.1.18", "VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

// Items of the protocol, which the profile decides and the rule only
// shows: none, icmp, igmp, tcp, udp, protocolId.
constexpr int Protocol = 6;
constexpr uint32_t TypeItems = Items({1, 2});
constexpr uint32_t CodeItems = Items({1});
constexpr uint32_t PortItems = Items({3, 4});
constexpr uint32_t FlagItems = Items({3});
constexpr uint32_t ProtocolIdItems = Items({5});

// In the order of the window's boxes; the "VLAN" box switches the VLAN ID
// and name. A reset shows the protocol "none" again and its fields follow
// it, as they follow any protocol shown: the fields of the rule shown before
// never stand free beside a protocol that greys them.
const RuleField RuleFields[] = {
    {.column = 0, .box = RuleBox::Rule, .caption = "Profile ID (1-5)", .input = RuleInput::Key, .format = "%i{n1x5l1}"},
    {.column = 1,
     .box = RuleBox::Rule,
     .caption = "Access ID (0-100)",
     .input = RuleInput::Key,
     .format = "%i{n0x100l3}"},
    {.column = 17, .caption = "VLAN ID", .format = "%i{n1x4094l4}", .vlanGroup = true},
    {.column = 2, .caption = "VLAN Name", .format = "%s{l32}", .vlanGroup = true},
    {.column = 3, .caption = "Source IP Address", .format = "%s{I}"},
    {.column = 4, .caption = "Destination IP Address", .format = "%s{I}"},
    {.column = 5, .caption = "DSCP (0-63)", .format = "%i{n0x63l2}"},
    {.column = Protocol, .caption = "Rule Protocol", .input = RuleInput::Choice},
    {.column = 7, .caption = "Type", .format = "%i{n0x255}", .whenColumn = Protocol, .whenItems = TypeItems},
    {.column = 8, .caption = "Code", .format = "%i{n0x255}", .whenColumn = Protocol, .whenItems = CodeItems},
    {.column = 9, .caption = "Source Port", .format = "%i{n0x65535l5}", .whenColumn = Protocol, .whenItems = PortItems},
    {.column = 10,
     .caption = "Destination Port",
     .format = "%i{n0x65535l5}",
     .whenColumn = Protocol,
     .whenItems = PortItems},
    {.column = 11, .caption = "Flag Bits", .format = "%i{n0x63l2}", .whenColumn = Protocol, .whenItems = FlagItems},
    {.column = 12,
     .caption = "Protocol ID",
     .format = "%i{n0x255l3}",
     .whenColumn = Protocol,
     .whenItems = ProtocolIdItems},
    {.column = 13, .caption = "User Mask", .format = "%h{l8f}", .whenColumn = Protocol, .whenItems = ProtocolIdItems},
    {.column = 14, .box = RuleBox::Permit, .caption = "Permit", .input = RuleInput::Choice},
    {.column = 16, .input = RuleInput::Ports},
    {.column = 15, .box = RuleBox::Other, .input = RuleInput::Status},
};

// A ticked empty Code is refused as the Type is: it would be written as 0.
const RuleCheck RuleChecks[] = {
    {.kind = RuleCheckKind::Filled, .column = 0, .message = "Profile ID must be set."},
    {.kind = RuleCheckKind::Filled, .column = 1, .message = "Access ID must be set."},
    {.kind = RuleCheckKind::VlanTickedFilled, .column = 17, .message = CheckEmpty},
    {.kind = RuleCheckKind::VlanTickedFilled, .column = 2, .message = CheckEmpty},
    {.column = 3, .message = CheckEmpty},
    {.column = 4, .message = CheckEmpty},
    {.column = 5, .message = CheckEmpty},
    {.column = Protocol, .message = CheckEmpty},
    {.column = 12, .message = CheckEmpty},
    {.column = 11, .message = CheckEmpty},
    {.column = 10, .message = CheckEmpty},
    {.column = 9, .message = CheckEmpty},
    {.column = 7, .message = CheckEmpty},
    {.column = 8, .message = CheckEmpty},
    {.column = 13, .message = CheckEmpty},
    {.column = 14, .message = CheckEmpty},
    {.kind = RuleCheckKind::VlanIdOrPorts, .column = -1},
};

// Check All ticks the VLAN ID and name after the "VLAN" box.
constexpr int VlanTicks[] = {17, 2};

} // namespace
} // namespace cpu_ipv4_rules

const AclRuleLayout CpuIPv4Rule = {
    .columns = cpu_ipv4_rules::RuleColumns,
    .fields = cpu_ipv4_rules::RuleFields,
    .roles = {.permit = 14, .ports = 16, .status = 15},
    .checks = cpu_ipv4_rules::RuleChecks,
    .sameKeyMessage = "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
    .permitMessage = "Permit option must be checked.",
    .emptyChoiceMessage = cpu_ipv4_rules::CheckEmpty,
    .checkAllTicks = cpu_ipv4_rules::VlanTicks,
    .resetAfterEdit = true,
    .readyFlag = false,
    .stopButton = false,
    .openingAction = "permit",
    .portsPerRow = 14,
    .samples = SamplesLabel::None,
    .formCaption = "CPU IPv4 Rule",
};
