#include "catalogue/Catalogue.h"
#include "pages/acl/AclRules.h"

namespace cpu_packet_content_rules {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

constexpr const char* CheckEmpty = "Some check field is empty";

const MxSNMPVarDef RuleColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.5.3.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.5.3.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.5.3.1.3", "Payload Offset (1-15)", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.3.1.4", "Payload Offset (16-31)", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.3.1.5", "Payload Offset (32-47)", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.3.1.6", "Payload Offset (48-63)", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.3.1.7", "Payload Offset (64-79)", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.5.3.1.8", "Permit", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.5.3.1.8")},
    {"1.3.6.1.4.1.64223.12.9.5.3.1.9", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.9.5.3.1.10", "Port", SYN_BITLIST, ACC_READWRITE},
    {nullptr},
};

// Each payload chunk is 16 octets, typed as all its 32 hexadecimal digits.
const RuleField RuleFields[] = {
    {.column = 0, .box = RuleBox::Rule, .caption = "Profile ID (1-5)", .input = RuleInput::Key, .format = "%i{n1x5l1}"},
    {.column = 1,
     .box = RuleBox::Rule,
     .caption = "Access ID (0-100)",
     .input = RuleInput::Key,
     .format = "%i{n0x100l3}"},
    {.column = 2, .caption = "Payload Offset (0-15)", .format = "%h{l32f}"},
    {.column = 3, .caption = "Payload Offset (16-31)", .format = "%h{l32f}"},
    {.column = 4, .caption = "Payload Offset (32-47)", .format = "%h{l32f}"},
    {.column = 5, .caption = "Payload Offset (48-63)", .format = "%h{l32f}"},
    {.column = 6, .caption = "Payload Offset (64-79)", .format = "%h{l32f}"},
    {.column = 7, .box = RuleBox::Permit, .caption = "Permit", .input = RuleInput::Choice},
    {.column = 9, .input = RuleInput::Ports},
    {.column = 8, .box = RuleBox::Other, .input = RuleInput::Status},
};

const RuleCheck RuleChecks[] = {
    {.kind = RuleCheckKind::Filled, .column = 0, .message = "Profile ID must be set."},
    {.kind = RuleCheckKind::Filled, .column = 1, .message = "Access ID must be set."},
    {.column = 2, .message = CheckEmpty},
    {.column = 3, .message = CheckEmpty},
    {.column = 4, .message = CheckEmpty},
    {.column = 5, .message = CheckEmpty},
    {.column = 6, .message = CheckEmpty},
    {.column = 7, .message = CheckEmpty},
    {.kind = RuleCheckKind::VlanIdOrPorts, .column = -1},
};

} // namespace
} // namespace cpu_packet_content_rules

const AclRuleLayout CpuPacketContentRule = {
    .columns = cpu_packet_content_rules::RuleColumns,
    .fields = cpu_packet_content_rules::RuleFields,
    .roles = {.permit = 7, .ports = 9, .status = 8},
    .checks = cpu_packet_content_rules::RuleChecks,
    .sameKeyMessage = "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
    .permitMessage = "Permit option must be checked.",
    .emptyChoiceMessage = cpu_packet_content_rules::CheckEmpty,
    .vlanBox = false,
    .resetAfterEdit = true,
    .readyFlag = false,
    .stopButton = false,
    .openingAction = "permit",
    .portsPerRow = 12,
    .controlWidth = 270,
    .samples = SamplesLabel::None,
    .formCaption = "CPU Packet Content Rule",
};
