#include "catalogue/Catalogue.h"
#include "gui/AddressChecks.h"
#include "pages/acl/AclRules.h"

namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

constexpr const char* Empty = "Some check field is empty.";

const MxSNMPVarDef IngressColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.3.1.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.21", "Rule VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.3", "VLAN", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.4", "Source MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.5", "Destination MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.6", "802.1p", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.7", "Ethernet Type", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.8", "Enable Priority", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.9", "Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.10", "Replace Priority", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.11", "Enable Replace DSCP", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.12", "Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.13", "Permit Rule", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.3.1.1.13")},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.14", "Rule Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.15", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.16", "Rule Owner", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.9.3.1.1.16")},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.18", "Enable Replace Tos", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.19", "Replace Tos Value", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.20", "VLAN-based ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.22", "Mask VLAN", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.23", "Mask Source MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.24", "Mask Destination MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.1.1.25", "Port Mirror", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

// In the order of the window's boxes.
const RuleField IngressFields[] = {
    {.column = 0, .box = RuleBox::Rule, .caption = "Profile ID (1-6)", .input = RuleInput::Key, .format = "%i{n1x6l1}"},
    {.column = 1, .box = RuleBox::Rule, .caption = "Access ID (0-256)", .input = RuleInput::Key,
     .format = "%i{n0x256l3}"},
    {.column = 2, .caption = "VLAN ID", .format = "%i{n1x4094l4}", .vlanGroup = true},
    {.column = 3, .caption = "VLAN Name", .format = "%s{l32}", .vlanGroup = true},
    {.column = 20, .caption = "VLAN Mask (0-FFF)", .format = "%h{l4}", .vlanGroup = true},
    {.column = 4, .caption = "Source MAC Address", .format = "%h{l12}"},
    {.column = 21, .caption = "Source MAC Address Mask", .format = "%h{l12}"},
    {.column = 5, .caption = "Destination MAC Address", .format = "%h{l12}"},
    {.column = 22, .caption = "Destination MAC Address Mask", .format = "%h{l12}"},
    {.column = 6, .caption = "802.1p", .format = "%i{n0x7l1}"},
    {.column = 7, .caption = "Ethernet Type", .format = "%h{l4}"},
    {.column = 13, .box = RuleBox::Permit, .caption = "Permit", .input = RuleInput::Choice},
    {.column = 23, .box = RuleBox::Permit, .caption = "Mirror Group ID (1-4)", .format = "%i{l1}"},
    {.column = 8, .box = RuleBox::Permit, .caption = "Enable Priority", .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 9, .box = RuleBox::Permit, .caption = "Priority (0-7)", .format = "%i{n0x7l1}", .priorityGroup = RuleGroup::Both},
    {.column = 10, .box = RuleBox::Permit, .caption = "Replace Priority", .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 11, .box = RuleBox::Permit, .caption = "Replace DSCP", .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 12, .box = RuleBox::Permit, .caption = "DSCP Value (0-63)", .format = "%i{n0x63l2}",
     .priorityGroup = RuleGroup::Both},
    {.column = 17, .box = RuleBox::Permit, .caption = "Replace ToS State", .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 18, .box = RuleBox::Permit, .caption = "ToS Value (0-7)", .format = "%i{n0x7}", .priorityGroup = RuleGroup::Both},
    {.column = 19, .box = RuleBox::Other, .caption = "VLAN-based VID", .format = "%i{n1x4094l4}", .selectLow = 1,
     .selectHigh = 4094},
    {.column = 16, .box = RuleBox::Other, .caption = "Owner", .input = RuleInput::ShownChoice},
    {.column = 14, .input = RuleInput::Ports},
    {.column = 15, .box = RuleBox::Other, .input = RuleInput::Status},
};

const RuleCheck IngressChecks[] = {
    {.kind = RuleCheckKind::Filled, .column = 0, .message = "Mask ID must be set."},
    {.kind = RuleCheckKind::Filled, .column = 1, .message = "Access ID must be set."},
    {.kind = RuleCheckKind::VlanTickedFilled, .column = 2},
    {.kind = RuleCheckKind::VlanTickedFilled, .column = 3},
    {.kind = RuleCheckKind::VlanTickedFilled, .column = 20},
    {.column = 4},
    {.column = 5},
    {.column = 6},
    {.column = 7},
    {.column = 9},
    {.column = 18},
    {.column = 23},
    {.kind = RuleCheckKind::TickedValid, .column = 4, .valid = CheckMacText},
    {.kind = RuleCheckKind::TickedValid, .column = 5, .valid = CheckMacText},
    {.kind = RuleCheckKind::TickedValid, .column = 21, .valid = CheckMacText},
    {.kind = RuleCheckKind::TickedValid, .column = 22, .valid = CheckMacText},
    {.kind = RuleCheckKind::TickedRange, .column = 9, .message = "Priority value should between 0-7", .low = 0,
     .high = 7},
    {.kind = RuleCheckKind::TickedRange, .column = 12, .message = "Replace DSCP Value should between 0-63.",
     .low = 0, .high = 63},
    {.kind = RuleCheckKind::NotBothTicked, .column = 11,
     .message = "Can not set 'Replace DSCP' or 'Replace Tos' at same time.", .other = 17},
    {.kind = RuleCheckKind::VlanIdOrPorts, .column = 19, .message = Empty},
};

} // namespace

const AclRuleLayout EthernetRule = {
    .columns = IngressColumns,
    .fields = IngressFields,
    .roles = {.permit = 13,
              .enablePriority = 8,
              .priority = 9,
              .replacePriority = 10,
              .replaceDscp = 11,
              .dscpValue = 12,
              .replaceTos = 17,
              .tosValue = 18,
              .mirror = 23,
              .ports = 14,
              .vlanBased = 19,
              .status = 15},
    .checks = IngressChecks,
    .sameKeyMessage = "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
    .permitMessage = "'Permit' option must be checked.",
    .ownerPreset = "acl",
    .portsPerRow = 12,
    .formCaption = "Ethernet Information Rule",
};
