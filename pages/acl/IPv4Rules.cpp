#include "catalogue/Catalogue.h"
#include "framework/MxEditValidators.h"
#include "gui/AddressChecks.h"
#include "pages/acl/AclRules.h"
#include "vcl/StdCtrls.h"

namespace ipv4_rules {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef IngressColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.3.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.3", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.29", "Rule VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.4", "Source IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.5", "Destination IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.6", "DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.7", "Protocol", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.3.2.1.7")},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.8", "Type", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.9", "Code", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.10", "Source Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.11", "Destination Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.12", "Flag Bits", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.13", "Protocol ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.14", "User Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.15", "Enable Priority", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.16", "Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.17", "Replace Priority", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.18", "Enable Replace DSCP", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.19", "Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.20", "Permit", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.3.2.1.20")},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.21", "Port", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.22", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.23", "Owner", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.9.3.2.1.23")},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.26", "Enable Replace Tos", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.27", "Replace Tos Value", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.28", "VLAN-based ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.30", "Mask VLAN", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.31", "Mask Source IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.32", "Mask Destination IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.33", "Mask Source Port", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.34", "Mask Destination Port", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.2.1.36", "Port Mirror", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

// Items of the protocol: none, icmp, igmp, tcp, udp, protocolId.
constexpr int Protocol = 7;
constexpr uint32_t TypeItems = Items({1, 2});
constexpr uint32_t CodeItems = Items({1});
constexpr uint32_t PortItems = Items({3, 4});
constexpr uint32_t FlagItems = Items({3});
constexpr uint32_t ProtocolIdItems = Items({5});

// In the order of the window's boxes.
const RuleField IngressFields[] = {
    {.column = 0, .box = RuleBox::Rule, .caption = "Profile ID (1-6)", .input = RuleInput::Key, .format = "%i{n1x6l1}"},
    {.column = 1,
     .box = RuleBox::Rule,
     .caption = "Access ID (0-256)",
     .input = RuleInput::Key,
     .format = "%i{n0x256l3}"},
    {.column = 2, .caption = "VLAN Name", .format = "%s{l32}", .vlanGroup = true},
    {.column = 3, .caption = "VLAN ID", .format = "%i{n1x4094l4}", .vlanGroup = true},
    {.column = 27, .caption = "VLAN Mask (0-FFF)", .format = "%h{l4}", .vlanGroup = true},
    {.column = 4, .caption = "Source IP Address", .format = "%s{I}", .withTick = 4},
    {.column = 28, .caption = "Source IP Mask", .format = "%s", .withTick = 4},
    {.column = 5, .caption = "Destination IP Address", .format = "%s{I}", .withTick = 5},
    {.column = 29, .caption = "Destination IP Mask", .format = "%s", .withTick = 5},
    {.column = 6, .caption = "DSCP (0-63)", .format = "%i{n0x63l2}"},
    {.column = Protocol, .caption = "Rule Protocol", .input = RuleInput::Choice},
    {.column = 8, .caption = "Type", .format = "%i{n0x255}", .whenColumn = Protocol, .whenItems = TypeItems},
    {.column = 9, .caption = "Code", .format = "%i{n0x255}", .whenColumn = Protocol, .whenItems = CodeItems},
    {.column = 10,
     .caption = "Source Port",
     .format = "%i{n0x65535l5}",
     .whenColumn = Protocol,
     .whenItems = PortItems},
    {.column = 30, .caption = "Source Port Mask", .format = "%h", .whenColumn = Protocol, .whenItems = PortItems},
    {.column = 11,
     .caption = "Destination Port",
     .format = "%i{n0x65535l5}",
     .whenColumn = Protocol,
     .whenItems = PortItems},
    {.column = 31, .caption = "Destination Port Mask", .format = "%h", .whenColumn = Protocol, .whenItems = PortItems},
    {.column = 12, .caption = "Flag Bits", .format = "%i{n0x63l2}", .whenColumn = Protocol, .whenItems = FlagItems},
    {.column = 13,
     .caption = "Protocol ID",
     .format = "%i{n0x255l3}",
     .whenColumn = Protocol,
     .whenItems = ProtocolIdItems},
    {.column = 14, .caption = "User Mask", .format = "%h{l8f}", .whenColumn = Protocol, .whenItems = ProtocolIdItems},
    {.column = 20, .box = RuleBox::Permit, .caption = "Permit", .input = RuleInput::Choice},
    {.column = 32, .box = RuleBox::Permit, .caption = "Mirror Group ID (1-4)", .format = "%i{l1}"},
    {.column = 15,
     .box = RuleBox::Permit,
     .caption = "Enable Priority",
     .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 16,
     .box = RuleBox::Permit,
     .caption = "Priority (0-7)",
     .format = "%i{n0x7l1}",
     .priorityGroup = RuleGroup::Both},
    {.column = 17,
     .box = RuleBox::Permit,
     .caption = "Replace Priority",
     .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 18,
     .box = RuleBox::Permit,
     .caption = "Replace DSCP",
     .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 19,
     .box = RuleBox::Permit,
     .caption = "DSCP Value (0-63)",
     .format = "%i{n0x63l2}",
     .priorityGroup = RuleGroup::Both},
    {.column = 24,
     .box = RuleBox::Permit,
     .caption = "Replace ToS State",
     .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 25,
     .box = RuleBox::Permit,
     .caption = "ToS Value (0-7)",
     .format = "%i{n0x7l1}",
     .priorityGroup = RuleGroup::Both},
    {.column = 26,
     .box = RuleBox::Other,
     .caption = "VLAN-based VID",
     .format = "%i{n1x4094l4}",
     .selectLow = 1,
     .selectHigh = 4094},
    {.column = 23, .box = RuleBox::Other, .caption = "Owner", .input = RuleInput::ShownChoice},
    {.column = 21, .input = RuleInput::Ports},
    {.column = 22, .box = RuleBox::Other, .input = RuleInput::Status},
};

// The destination address is checked as the source is: a ticked empty or
// malformed one would be written as 0.0.0.0 or refused by the agent. A
// ticked empty port mask is refused as the ports are: it would be written
// as an empty mask.
const RuleCheck IngressChecks[] = {
    {.kind = RuleCheckKind::Filled, .column = 0, .message = "Mask ID must be set."},
    {.kind = RuleCheckKind::Filled, .column = 1, .message = "Access ID must be set."},
    {.kind = RuleCheckKind::VlanTickedFilled, .column = 2},
    {.kind = RuleCheckKind::VlanTickedFilled, .column = 3},
    {.kind = RuleCheckKind::VlanTickedFilled, .column = 27},
    {.column = 4},
    {.kind = RuleCheckKind::TickedValid, .column = 4, .valid = CheckIpText},
    {.column = 5},
    {.kind = RuleCheckKind::TickedValid, .column = 5, .valid = CheckIpText},
    {.column = 28},
    {.kind = RuleCheckKind::TickedValid, .column = 28, .valid = CheckMaskText},
    {.column = 29},
    {.kind = RuleCheckKind::TickedValid, .column = 29, .valid = CheckMaskText},
    {.column = 6},
    {.column = 10},
    {.column = 11},
    {.column = 30},
    {.column = 31},
    {.column = 12},
    {.column = 13},
    {.column = 14},
    {.column = 16},
    {.column = 19},
    {.column = 8},
    {.column = 9},
    {.column = 25},
    {.column = 32},
    {.kind = RuleCheckKind::NotBothTicked,
     .column = 18,
     .message = "Only Can Set Replace DSCP or Replace Tos Each Time.",
     .other = 24},
    {.kind = RuleCheckKind::VlanIdOrPorts, .column = 26},
};

constexpr int CheckAllTicks[] = {2, 3};

} // namespace
} // namespace ipv4_rules

const AclRuleLayout IPv4Rule = {
    .columns = ipv4_rules::IngressColumns,
    .fields = ipv4_rules::IngressFields,
    .roles = {.permit = 20,
              .enablePriority = 15,
              .priority = 16,
              .replacePriority = 17,
              .replaceDscp = 18,
              .dscpValue = 19,
              .replaceTos = 24,
              .tosValue = 25,
              .mirror = 32,
              .ports = 21,
              .vlanBased = 26,
              .status = 22},
    .checks = ipv4_rules::IngressChecks,
    .sameKeyMessage = "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
    .permitMessage = "Permit option must be checked.",
    .checkAllTicks = ipv4_rules::CheckAllTicks,
    .resetAfterEdit = true,
    .resetKeepsVlanTick = true,
    // Add is refused during a read, as Refresh and Edit are: a rule compared
    // with a half-read list could duplicate one the switch holds.
    .readyFlag = true,
    .writeBoxNamesProgram = true,
    .ownerPreset = "any",
    .portsPerRow = 14,
    .formCaption = "IP Rule",
};
