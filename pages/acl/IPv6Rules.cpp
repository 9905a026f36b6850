#include "catalogue/Catalogue.h"
#include "pages/acl/AclRules.h"
#include "pages/acl/RuleTextChecks.h"
#include "vcl/Controls.h"

namespace ipv6_rules {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

constexpr const char* CheckedEmpty = "Some checked field is empty.";

const MxSNMPVarDef IngressColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.3.4.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.3", "Class", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.4", "Flow label", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.5", "Source IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.6", "Destination IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.7", "Enable Priority", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.8", "Rule Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.9", "Rule Replace Priority", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.10", "Permit", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.3.4.1.10")},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.11", "Port", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.12", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.13", "Owner", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.9.3.4.1.13")},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.15", "Enable Replace DSCP", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.16", "Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.17", "Enable Replace Tos", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.18", "Replace Tos Value", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.19", "VLAN-based ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.20", "Rule Protocol", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.3.4.1.20")},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.21", "Source Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.22", "Destination Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.23", "Mask Source IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.24", "Mask Destination IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.25", "Mask Source Port", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.26", "Mask Destination Port", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.27", "ICMP Type", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.28", "ICMP Code", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.4.1.29", "Port Mirror", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

// In the order of the window's boxes; the protocol switches no field here.
const RuleField IngressFields[] = {
    {.column = 0, .box = RuleBox::Rule, .caption = "Profile ID (1-6)", .input = RuleInput::Key, .format = "%i{n1x6l1}"},
    {.column = 1,
     .box = RuleBox::Rule,
     .caption = "Access ID (0-256)",
     .input = RuleInput::Key,
     .format = "%i{n0x256l3}"},
    {.column = 2, .caption = "Class (0-255)", .format = "%i{n0x255l3}"},
    {.column = 3, .caption = "Flow Label", .format = "%h{l8f}"},
    {.column = 4, .caption = "Source IPv6 Address", .format = "%s{l32f}"},
    {.column = 21, .caption = "Source IPv6 Address Mask", .format = "%s{l32f}"},
    {.column = 5, .caption = "Destination IPv6 Address", .format = "%s{l32f}"},
    {.column = 22, .caption = "Destination IPv6 Address Mask", .format = "%s{l32f}"},
    {.column = 18, .caption = "Rule Protocol", .input = RuleInput::Choice},
    {.column = 25, .caption = "ICMP Type", .format = "%i{n0x255l3}"},
    {.column = 19, .caption = "Source Port", .format = "%i{n0x65535l5}"},
    {.column = 23, .caption = "Source Port Mask", .format = PortMaskFormat},
    {.column = 20, .caption = "Destination Port", .format = "%i{n0x65535l5}"},
    {.column = 24, .caption = "Destination Port Mask", .format = PortMaskFormat},
    {.column = 26, .caption = "ICMP Code", .format = "%i{n0x255l3}"},
    {.column = 9, .box = RuleBox::Permit, .caption = "Permit", .input = RuleInput::Choice},
    {.column = 27, .box = RuleBox::Permit, .caption = "Mirror Group ID (1-4)", .format = "%i{l1}"},
    {.column = 6,
     .box = RuleBox::Permit,
     .caption = "Enable Priority",
     .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 7,
     .box = RuleBox::Permit,
     .caption = "Priority (0-7)",
     .format = "%i{n0x7l1}",
     .priorityGroup = RuleGroup::Both},
    {.column = 8,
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
    {.column = 15,
     .box = RuleBox::Permit,
     .caption = "Replace ToS State",
     .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 16,
     .box = RuleBox::Permit,
     .caption = "ToS Value (0-7)",
     .format = "%i{n0x7l1}",
     .priorityGroup = RuleGroup::Both},
    {.column = 17,
     .box = RuleBox::Other,
     .caption = "VLAN-based VID",
     .format = "%i{n1x4094l4}",
     .selectLow = 1,
     .selectHigh = 4094},
    {.column = 12, .box = RuleBox::Other, .caption = "Owner", .input = RuleInput::ShownChoice},
    {.column = 10, .input = RuleInput::Ports},
    {.column = 11, .box = RuleBox::Other, .input = RuleInput::Status},
};

// 32 hexadecimal digits, the 16 octets in order.
bool Ipv6Text(TControl* control) {
    return CheckHexDigits(control->Text(), 32, "Invalid Ipv6 Address value.", "Invalid Ipv6 Address value");
}

bool FlowLabelText(TControl* control) { return CheckHexDigits(control->Text(), 8, "Invalid data.", "Invalid data."); }

const RuleCheck IngressChecks[] = {
    {.kind = RuleCheckKind::Filled, .column = 0, .message = "Profile ID must be set."},
    {.kind = RuleCheckKind::Filled, .column = 1, .message = "Access ID must be set."},
    {.column = 21, .message = CheckedEmpty},
    {.kind = RuleCheckKind::TickedValid, .column = 21, .valid = Ipv6Text},
    {.column = 22, .message = CheckedEmpty},
    {.kind = RuleCheckKind::TickedValid, .column = 22, .valid = Ipv6Text},
    {.column = 23, .message = CheckedEmpty},
    {.column = 24, .message = CheckedEmpty},
    {.column = 2, .message = CheckedEmpty},
    {.column = 25, .message = CheckedEmpty},
    {.column = 26, .message = CheckedEmpty},
    {.column = 3, .message = CheckedEmpty},
    {.kind = RuleCheckKind::TickedValid, .column = 3, .valid = FlowLabelText},
    {.column = 4, .message = CheckedEmpty},
    {.kind = RuleCheckKind::TickedValid, .column = 4, .valid = Ipv6Text},
    {.column = 5, .message = CheckedEmpty},
    {.kind = RuleCheckKind::TickedValid, .column = 5, .valid = Ipv6Text},
    {.column = 7, .message = CheckedEmpty},
    {.column = 14, .message = CheckedEmpty},
    {.column = 16, .message = CheckedEmpty},
    {.kind = RuleCheckKind::NotBothTicked,
     .column = 13,
     .message = "Only Can Set Replace DSCP or Replace Tos Each Time.",
     .other = 15},
    {.kind = RuleCheckKind::VlanIdOrPorts, .column = 17},
    {.column = 19, .message = "Some checked field is empty"},
    {.column = 20, .message = "Some checked field is empty"},
    {.column = 27, .message = "Some check field is empty!"},
};

} // namespace
} // namespace ipv6_rules

const AclRuleLayout IPv6Rule = {
    .columns = ipv6_rules::IngressColumns,
    .fields = ipv6_rules::IngressFields,
    .roles = {.permit = 9,
              .enablePriority = 6,
              .priority = 7,
              .replacePriority = 8,
              .replaceDscp = 13,
              .dscpValue = 14,
              .replaceTos = 15,
              .tosValue = 16,
              .mirror = 27,
              .ports = 10,
              .vlanBased = 17,
              .status = 11},
    .checks = ipv6_rules::IngressChecks,
    .sameKeyMessage = "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
    .permitMessage = "Permit option must be checked.",
    .emptyChoiceMessage = ipv6_rules::CheckedEmpty,
    .vlanBox = false,
    // An Add after Stop is written and read again like any other: a press
    // that sent nothing, leaving Refresh and Edit refused, would look done.
    .addLeavesInputs = true,
    // Add is refused during a read, as Refresh and Edit are: a rule compared
    // with a half-read list could duplicate one the switch holds.
    .readyFlag = true,
    .editChecksFirst = true,
    .writeBoxNamesProgram = true,
    // A new rule shows the owner "any", never the owner of the rule shown last.
    .ownerPreset = "any",
    .portsPerRow = 12,
    .controlWidth = 270,
    .formCaption = "IPv6 Rule",
};
