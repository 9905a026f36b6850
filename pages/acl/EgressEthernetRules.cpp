#include "catalogue/Catalogue.h"
#include "gui/AddressChecks.h"
#include "pages/acl/AclRules.h"

namespace egress_ethernet_rules {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef EgressColumns[] = {
    {"1.3.6.1.4.1.64223.12.89.3.1.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.4", "VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.5", "VLAN Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.6", "Source MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.7", "Mask Source MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.8", "Destination MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.9", "Mask Destination MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.10", "802.1p", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.11", "Ether Type", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.12", "VLAN-based ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.13", "Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.14", "Port Group", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.15", "Permit", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.3.1.1.15")},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.16", "Enable Replace Priority", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.17", "Replace Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.18", "Enable Replace DSCP", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.19", "Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.1.1.20", "Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

// In the order of the window's boxes. A rule applies to a VLAN, one port
// or one port group (1 to 64, as the egress port groups are numbered); an
// unticked port or port group keeps its number.
const RuleField EgressFields[] = {
    {.column = 0, .box = RuleBox::Rule, .caption = "Profile ID (1-4)", .input = RuleInput::Key, .format = "%i{n1x4l1}"},
    {.column = 1,
     .box = RuleBox::Rule,
     .caption = "Access ID (0-128)",
     .input = RuleInput::Key,
     .format = "%i{n0x128l3}"},
    {.column = 3, .caption = "VLAN ID", .format = "%i{n1x4094l4}", .vlanGroup = true},
    {.column = 4, .caption = "VLAN Mask (0-FFF)", .format = "%h{l4}", .vlanGroup = true},
    {.column = 5, .caption = "Source MAC Address", .format = "%h{l12}"},
    {.column = 6, .caption = "Source MAC Address Mask", .format = "%h{l12}"},
    {.column = 7, .caption = "Destination MAC Address", .format = "%h{l12}"},
    {.column = 8, .caption = "Destination MAC Address Mask", .format = "%h{l12}"},
    {.column = 9, .caption = "802.1p", .format = "%i{n0x7l1}"},
    {.column = 10, .caption = "Ethernet Type", .format = "%h{l4}"},
    {.column = 14, .box = RuleBox::Permit, .caption = "Permit", .input = RuleInput::Choice},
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
     .caption = "Enable Replace DSCP",
     .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 18,
     .box = RuleBox::Permit,
     .caption = "DSCP Value (0-63)",
     .format = "%i{n0x63l2}",
     .priorityGroup = RuleGroup::Both},
    {.column = 11,
     .box = RuleBox::Other,
     .caption = "VLAN-based VID",
     .format = "%i{n1x4094l4}",
     .selectLow = 1,
     .selectHigh = 4094},
    {.column = 12,
     .box = RuleBox::Other,
     .caption = "Port",
     .format = "%i{n1x768l3}",
     .selectLow = 1,
     .selectHigh = 768,
     .keepsNumberUnticked = true},
    {.column = 13,
     .box = RuleBox::Other,
     .caption = "Port Group (1-64)",
     .format = "%i{n1x64l2}",
     .selectLow = 1,
     .selectHigh = 64,
     .keepsNumberUnticked = true},
    {.column = 19,
     .box = RuleBox::Other,
     .caption = "Time Range",
     .format = "%s{l32}",
     .priorityGroup = RuleGroup::Control,
     .withTick = 19},
    {.column = 2, .box = RuleBox::Other, .input = RuleInput::Status},
};

// Ports and port groups are held to 1-768 and 1-64 by their edits, as the
// port group table numbers them; no check of the window's own repeats that.
const RuleCheck EgressChecks[] = {
    {.kind = RuleCheckKind::Filled, .column = 0, .message = "Profile ID must be set."},
    {.kind = RuleCheckKind::Filled, .column = 1, .message = "Access ID must be set."},
    {.kind = RuleCheckKind::VlanTickedFilled, .column = 3},
    {.kind = RuleCheckKind::VlanTickedFilled, .column = 4},
    {.column = 5},
    {.column = 7},
    {.column = 9},
    {.column = 10},
    {.column = 16},
    {.column = 19},
    {.column = 18},
    {.column = 12},
    {.column = 13},
    {.column = 11},
    {.kind = RuleCheckKind::TickedValid, .column = 5, .valid = CheckMacText},
    {.kind = RuleCheckKind::TickedValid, .column = 7, .valid = CheckMacText},
    {.kind = RuleCheckKind::TickedValid, .column = 6, .valid = CheckMacText},
    {.kind = RuleCheckKind::TickedValid, .column = 8, .valid = CheckMacText},
    {.kind = RuleCheckKind::TickedRange,
     .column = 16,
     .message = "Priority value should between 0-7",
     .low = 0,
     .high = 7},
    {.kind = RuleCheckKind::TickedRange,
     .column = 18,
     .message = "Replace DSCP Value should between 0-63",
     .low = 0,
     .high = 63},
    {.kind = RuleCheckKind::TickedRange,
     .column = 11,
     .message = "VLAN-based VID should between 1-4094",
     .low = 1,
     .high = 4094},
};

} // namespace
} // namespace egress_ethernet_rules

const AclRuleLayout EgressEthernetRule = {
    .columns = egress_ethernet_rules::EgressColumns,
    .fields = egress_ethernet_rules::EgressFields,
    .roles = {.permit = 14,
              .enablePriority = 15,
              .priority = 16,
              .replaceDscp = 17,
              .dscpValue = 18,
              .vlanBased = 11,
              .status = 2},
    .checks = egress_ethernet_rules::EgressChecks,
    .sameKeyMessage = "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
    .permitMessage = "'Permit' option must be checked.",
    .rowClickAppliesAction = false,
    // A new rule to type (after Refresh, Add or letting go of a row) shows
    // "deny" with the priority group greyed as "deny" greys it: prevents a
    // deny rule being typed with replacements its action excludes.
    .writeBoxNamesProgram = true,
    .portsPerRow = 0,
    .samples = SamplesLabel::None,
    .formCaption = "Egress Ethernet Rule",
};
