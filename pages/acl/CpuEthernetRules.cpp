#include "catalogue/Catalogue.h"
#include "pages/acl/AclRules.h"

namespace cpu_ethernet_rules {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

constexpr const char* CheckEmpty = "Some check field is empty";

const MxSNMPVarDef RuleColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.5.1.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.5.1.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.5.1.1.3", "VLAN", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.1.1.4", "Rule Source MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.1.1.5", "Rule Destination MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.1.1.6", "802.1p", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.1.1.7", "Ethernet Type", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.1.1.8", "Permit", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.5.1.1.8")},
    {"1.3.6.1.4.1.64223.12.9.5.1.1.9", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.9.5.1.1.10", "Port", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.1.1.11", "VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

// In the order of the window's boxes; the "VLAN" box switches the VLAN ID
// and name. The MAC addresses take all twelve digits and the priority is a
// number, so the agent is never sent a value it cannot take.
const RuleField RuleFields[] = {
    {.column = 0, .box = RuleBox::Rule, .caption = "Profile ID (1-5)", .input = RuleInput::Key, .format = "%i{n1x5}"},
    {.column = 1,
     .box = RuleBox::Rule,
     .caption = "Access ID (0-100)",
     .input = RuleInput::Key,
     .format = "%i{n0x100l3}"},
    {.column = 10, .caption = "VLAN ID", .format = "%i{n1x4094l4}", .vlanGroup = true},
    {.column = 2, .caption = "VLAN Name", .format = "%s{l32}", .vlanGroup = true},
    {.column = 3, .caption = "Source MAC Address", .format = "%h{l12f}"},
    {.column = 4, .caption = "Destination MAC Address", .format = "%h{l12f}"},
    {.column = 5, .caption = "802.1p", .format = "%i{n0x7l1}"},
    {.column = 6, .caption = "Ethernet Type", .format = "%h{l4}"},
    {.column = 7, .box = RuleBox::Permit, .caption = "Permit", .input = RuleInput::Choice},
    {.column = 9, .input = RuleInput::Ports},
    {.column = 8, .box = RuleBox::Other, .input = RuleInput::Status},
};

const RuleCheck RuleChecks[] = {
    {.kind = RuleCheckKind::Filled, .column = 0, .message = "Profile ID must be set."},
    {.kind = RuleCheckKind::Filled, .column = 1, .message = "Access ID must be set."},
    {.kind = RuleCheckKind::VlanTickedFilled, .column = 10, .message = CheckEmpty},
    {.kind = RuleCheckKind::VlanTickedFilled, .column = 2, .message = CheckEmpty},
    {.column = 3, .message = CheckEmpty},
    {.column = 4, .message = CheckEmpty},
    {.column = 5, .message = CheckEmpty},
    {.column = 6, .message = CheckEmpty},
    {.column = 7, .message = CheckEmpty},
    {.kind = RuleCheckKind::VlanIdOrPorts, .column = -1},
};

} // namespace
} // namespace cpu_ethernet_rules

// Its reads and writes say how they ended in the status line it shows, as
// on the other rule windows: prevents a refused read going unseen.
const AclRuleLayout CpuEthernetRule = {
    .columns = cpu_ethernet_rules::RuleColumns,
    .fields = cpu_ethernet_rules::RuleFields,
    .roles = {.permit = 7, .ports = 9, .status = 8},
    .checks = cpu_ethernet_rules::RuleChecks,
    .sameKeyMessage = "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
    .permitMessage = "Permit option must be checked.",
    .emptyChoiceMessage = cpu_ethernet_rules::CheckEmpty,
    .resetAfterEdit = true,
    .readyFlag = false,
    .stopButton = false,
    .openingAction = "permit",
    .portsPerRow = 12,
    .samples = SamplesLabel::None,
    .formCaption = "CPU Ethernet Rule",
};
