#include "catalogue/Catalogue.h"
#include "pages/acl/AclRules.h"
#include "pages/acl/RuleTextChecks.h"
#include "vcl/Controls.h"

namespace packet_content_rules {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

constexpr const char* CheckedEmpty = "Some checked field is empty.";

const MxSNMPVarDef RuleColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.3.7.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.3", "Chunk 1 Value", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.4", "Chunk 1", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.5", "Chunk 2 Value", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.6", "Chunk 2", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.7", "Chunk 3 Value", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.8", "Chunk 3", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.9", "Chunk 4 Value", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.10", "Chunk 4", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.11", "Enable Priority", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.12", "Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.13", "Replace Priority", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.14", "Enable Replace DSCP", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.15", "Replace DSCP Value", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.16", "Permit", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.3.7.1.16")},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.17", "Rule Port", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.18", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.19", "Owner", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.9.3.7.1.19")},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.21", "Enable Replace Tos", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.22", "Replace Tos Value", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.23", "VLAN-based ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.24", "Port Mirror", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

// In the order of the window's boxes: each chunk's value, which the agent
// reports, beside the content the rule matches there.
const RuleField RuleFields[] = {
    {.column = 0, .box = RuleBox::Rule, .caption = "Profile ID (1-6)", .input = RuleInput::Key, .format = "%i{n1x6l1}"},
    {.column = 1,
     .box = RuleBox::Rule,
     .caption = "Access ID (0-256)",
     .input = RuleInput::Key,
     .format = "%i{n0x256l3}"},
    {.column = 2, .caption = "Chunk 1 Value", .input = RuleInput::ShownEdit, .format = "%i"},
    {.column = 3, .caption = "Chunk 1 Content", .format = "%h{l8f}"},
    {.column = 4, .caption = "Chunk 2 Value", .input = RuleInput::ShownEdit, .format = "%i"},
    {.column = 5, .caption = "Chunk 2 Content", .format = "%h{l8f}"},
    {.column = 6, .caption = "Chunk 3 Value", .input = RuleInput::ShownEdit, .format = "%i"},
    {.column = 7, .caption = "Chunk 3 Content", .format = "%s{l8f}"},
    {.column = 8, .caption = "Chunk 4 Value", .input = RuleInput::ShownEdit, .format = "%i"},
    {.column = 9, .caption = "Chunk 4 Content", .format = "%h{l8f}"},
    {.column = 15, .box = RuleBox::Permit, .caption = "Permit", .input = RuleInput::Choice},
    {.column = 22, .box = RuleBox::Permit, .caption = "Mirror Group ID (1-4)", .format = "%i{l1}"},
    {.column = 10,
     .box = RuleBox::Permit,
     .caption = "Enable Priority",
     .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 11,
     .box = RuleBox::Permit,
     .caption = "Priority (0-7)",
     .format = "%i{n0x7l1}",
     .priorityGroup = RuleGroup::Both},
    {.column = 12,
     .box = RuleBox::Permit,
     .caption = "Replace Priority",
     .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 13,
     .box = RuleBox::Permit,
     .caption = "Replace DSCP",
     .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 14,
     .box = RuleBox::Permit,
     .caption = "DSCP Value (0-63)",
     .format = "%i{n0x63l2}",
     .priorityGroup = RuleGroup::Both},
    {.column = 19,
     .box = RuleBox::Permit,
     .caption = "Replace ToS State",
     .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 20,
     .box = RuleBox::Permit,
     .caption = "ToS Value (0-7)",
     .format = "%i{n0x7l1}",
     .priorityGroup = RuleGroup::Both},
    {.column = 21,
     .box = RuleBox::Other,
     .caption = "VLAN-based VID",
     .format = "%i{n1x4094l4}",
     .selectLow = 1,
     .selectHigh = 4094},
    {.column = 18, .box = RuleBox::Other, .caption = "Owner", .input = RuleInput::ShownChoice},
    {.column = 16, .input = RuleInput::Ports},
    {.column = 17, .box = RuleBox::Other, .input = RuleInput::Status},
};

// Four octets as eight hexadecimal digits, whatever the edit let be typed.
bool ChunkText(TControl* control) { return CheckHexDigits(control->Text(), 8, "Invalid Offset", "Invalid Offset"); }

// A ticked ToS value is checked as the DSCP value is: empty, it would be
// written as 0.
const RuleCheck RuleChecks[] = {
    {.kind = RuleCheckKind::Filled, .column = 0, .message = "IP Rule ID must be set."},
    {.kind = RuleCheckKind::Filled, .column = 1, .message = "IP Rule Access ID must be set."},
    {.column = 3, .message = "Some checked field is empty"},
    {.kind = RuleCheckKind::TickedValid, .column = 3, .valid = ChunkText},
    {.column = 5, .message = "Some checked field is empty"},
    {.kind = RuleCheckKind::TickedValid, .column = 5, .valid = ChunkText},
    {.column = 7, .message = "Some checked field is empty"},
    {.kind = RuleCheckKind::TickedValid, .column = 7, .valid = ChunkText},
    {.column = 9, .message = "Some checked field is empty"},
    {.kind = RuleCheckKind::TickedValid, .column = 9, .valid = ChunkText},
    {.column = 10, .message = CheckedEmpty},
    {.column = 11, .message = CheckedEmpty},
    {.column = 12, .message = CheckedEmpty},
    {.column = 15, .message = CheckedEmpty},
    {.column = 13, .message = CheckedEmpty},
    {.column = 14, .message = CheckedEmpty},
    {.column = 19, .message = CheckedEmpty},
    {.column = 20, .message = CheckedEmpty},
    {.kind = RuleCheckKind::NotBothTicked,
     .column = 13,
     .message = "Only Can Set Replace DSCP or Replace Tos Each Time.",
     .other = 19},
    {.column = 22, .message = "Some check field is empty!"},
    {.kind = RuleCheckKind::VlanIdOrPorts, .column = 21},
};

// Check All and Clear Checks leave the VLAN-based VID and the mirror group,
// and so does a new rule.
constexpr int LeftByCheckAll[] = {21, 22};

// Check All ticks a replacement only where the rule replaces: both ticked at
// "disabled" would refuse every Add and Edit after it.
constexpr RuleChoiceValue TickedByChoice[] = {{.choice = 13, .value = 14}, {.choice = 19, .value = 20}};

} // namespace
} // namespace packet_content_rules

const AclRuleLayout PacketContentRule = {
    .columns = packet_content_rules::RuleColumns,
    .fields = packet_content_rules::RuleFields,
    .roles = {.permit = 15,
              .enablePriority = 10,
              .priority = 11,
              .replacePriority = 12,
              .replaceDscp = 13,
              .dscpValue = 14,
              .replaceTos = 19,
              .tosValue = 20,
              .mirror = 22,
              .ports = 16,
              .vlanBased = 21,
              .status = 17},
    .checks = packet_content_rules::RuleChecks,
    .sameKeyMessage = "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
    .permitMessage = "Permit option must be checked.",
    .emptyChoiceMessage = packet_content_rules::CheckedEmpty,
    .vlanBox = false,
    .checkAllLeaves = packet_content_rules::LeftByCheckAll,
    .checkAllByChoice = packet_content_rules::TickedByChoice,
    .dscpExcludesTos = false,
    .resetAfterEdit = true,
    .resetKeeps = packet_content_rules::LeftByCheckAll,
    .resetKeepsGreying = true,
    // Add is refused during a read, as Refresh and Edit are: a rule compared
    // with a half-read list could duplicate one the switch holds.
    .readyFlag = true,
    .writeBoxNamesProgram = true,
    .portsPerRow = 12,
    .samples = SamplesLabel::BelowCount,
    .formCaption = "Packet Content Rule",
};
