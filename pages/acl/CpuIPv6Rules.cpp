#include "catalogue/Catalogue.h"
#include "pages/acl/AclRules.h"

namespace cpu_ipv6_rules {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

constexpr const char* CheckEmpty = "Some check field is empty";

const MxSNMPVarDef RuleColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.5.4.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.5.4.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.5.4.1.3", "Class", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.4.1.4", "Flow Label", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.4.1.5", "Source IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.4.1.6", "Destination IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.4.1.7", "Permit", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.5.4.1.7")},
    {"1.3.6.1.4.1.64223.12.9.5.4.1.8", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.9.5.4.1.9", "Port", SYN_BITLIST, ACC_READWRITE},
    {nullptr},
};

const RuleField RuleFields[] = {
    {.column = 0, .box = RuleBox::Rule, .caption = "Profile ID (1-5)", .input = RuleInput::Key, .format = "%i{n1x5l1}"},
    {.column = 1,
     .box = RuleBox::Rule,
     .caption = "Access ID (0-100)",
     .input = RuleInput::Key,
     .format = "%i{n0x100l3}"},
    {.column = 2, .caption = "Class", .format = "%i{n0x255l3}"},
    {.column = 3, .caption = "Flow Label", .format = "%h{l8}"},
    {.column = 4, .caption = "Source IPv6 Address", .format = "%h{l32f}"},
    {.column = 5, .caption = "Destination IPv6 Address", .format = "%h{l32f}"},
    {.column = 6, .box = RuleBox::Permit, .caption = "Permit", .input = RuleInput::Choice},
    {.column = 8, .input = RuleInput::Ports},
    {.column = 7, .box = RuleBox::Other, .input = RuleInput::Status},
};

const RuleCheck RuleChecks[] = {
    {.kind = RuleCheckKind::Filled, .column = 0, .message = "Profile ID must be set."},
    {.kind = RuleCheckKind::Filled, .column = 1, .message = "Access ID must be set."},
    {.column = 2, .message = CheckEmpty},
    {.column = 4, .message = CheckEmpty},
    {.column = 5, .message = CheckEmpty},
    {.column = 3, .message = CheckEmpty},
    {.column = 6, .message = CheckEmpty},
    {.kind = RuleCheckKind::VlanIdOrPorts, .column = -1},
};

} // namespace
} // namespace cpu_ipv6_rules

const AclRuleLayout CpuIPv6Rule = {
    .columns = cpu_ipv6_rules::RuleColumns,
    .fields = cpu_ipv6_rules::RuleFields,
    .roles = {.permit = 6, .ports = 8, .status = 7},
    .checks = cpu_ipv6_rules::RuleChecks,
    .sameKeyMessage = "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
    .permitMessage = "Permit option must be checked.",
    .emptyChoiceMessage = cpu_ipv6_rules::CheckEmpty,
    .vlanBox = false,
    .resetAfterEdit = true,
    .readyFlag = false,
    .stopButton = false,
    .openingAction = "permit",
    .portsPerRow = 12,
    .controlWidth = 270,
    .samples = SamplesLabel::None,
    .formCaption = "CPU IPv6 Rule",
};
