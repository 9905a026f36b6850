#include "catalogue/Catalogue.h"
#include "pages/acl/AclRules.h"
#include "pages/acl/RuleTextChecks.h"
#include "vcl/Controls.h"

namespace egress_ipv6_rules {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

constexpr const char* CheckedEmpty = "Some checked field is empty";
constexpr const char* CheckEmpty = "Some check field is empty";

const MxSNMPVarDef EgressColumns[] = {
    {"1.3.6.1.4.1.64223.12.89.3.3.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.4", "Class", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.5", "Source IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.6", "Mask Source IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.7", "Destination IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.8", "Mask Destination IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.9", "Protocol", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.3.3.1.9")},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.10", "Type", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.11", "Code", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.12", "Source Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.13", "Mask Source Port", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.14", "Destination Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.15", "Mask Destination Port", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.16", "VLAN-based ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.17", "Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.18", "Port Group", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.19", "Permit", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.3.3.1.19")},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.20", "Enable Replace Priority", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.21", "Replace Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.22", "Enable Replace DSCP", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.23", "Replace DSCP", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.3.3.1.24", "Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

// Items of the protocol: none, tcp, udp, icmp. Any protocol but none lets
// the ports be typed; a change of protocol by the user starts them afresh.
// The window opens with them greyed, as "none" has them: prevents a port
// to match being written for a rule that names no protocol.
constexpr int Protocol = 8;
constexpr uint32_t PortItems = Items({1, 2, 3});

// In the order of the window's boxes. A rule applies to a VLAN, one port
// or one port group. An edit whose box is unticked takes no typing (a
// number typed there would not be written), though an unticked port or
// port group keeps its number.
const RuleField EgressFields[] = {
    {.column = 0, .box = RuleBox::Rule, .caption = "Profile ID (1-4)", .input = RuleInput::Key, .format = "%i{n1x4l1}"},
    {.column = 1,
     .box = RuleBox::Rule,
     .caption = "Access ID (0-128)",
     .input = RuleInput::Key,
     .format = "%i{n0x128l3}"},
    {.column = 3, .caption = "Class (0-255)", .format = "%i{n0x255l3}"},
    {.column = 4, .caption = "Source IPv6 Address", .format = "%s{l32f}"},
    {.column = 5, .caption = "Source IPv6 Address Mask", .format = "%s{l32f}"},
    {.column = 6, .caption = "Destination IPv6 Address", .format = "%s{l32f}"},
    {.column = 7, .caption = "Destination IPv6 Address Mask", .format = "%s{l32f}"},
    {.column = Protocol, .caption = "Rule Protocol", .input = RuleInput::Choice},
    {.column = 9, .caption = "ICMP Type", .format = "%i{n0x255l3}"},
    {.column = 10, .caption = "ICMP Code", .format = "%i{n0x255l3}"},
    {.column = 11,
     .caption = "Source Port",
     .format = "%i{n0x65535l5}",
     .whenColumn = Protocol,
     .whenItems = PortItems,
     .clearedByChoice = true},
    {.column = 12, .caption = "Source Port Mask", .format = PortMaskFormat},
    {.column = 13,
     .caption = "Destination Port",
     .format = "%i{n0x65535l5}",
     .whenColumn = Protocol,
     .whenItems = PortItems,
     .clearedByChoice = true},
    {.column = 14, .caption = "Destination Port Mask", .format = PortMaskFormat},
    {.column = 18, .box = RuleBox::Permit, .caption = "Permit", .input = RuleInput::Choice},
    {.column = 19,
     .box = RuleBox::Permit,
     .caption = "Enable Replace Priority",
     .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 20,
     .box = RuleBox::Permit,
     .caption = "Priority (0-7)",
     .format = "%i{n0x7l1}",
     .priorityGroup = RuleGroup::Both},
    {.column = 21,
     .box = RuleBox::Permit,
     .caption = "Enable Replace DSCP",
     .input = RuleInput::Choice,
     .priorityGroup = RuleGroup::Both},
    {.column = 22,
     .box = RuleBox::Permit,
     .caption = "DSCP Value (0-63)",
     .format = "%i{n0x63l2}",
     .priorityGroup = RuleGroup::Both},
    {.column = 15,
     .box = RuleBox::Other,
     .caption = "VLAN-based VID",
     .format = "%i{n1x4094l4}",
     .selectLow = 1,
     .selectHigh = 4094},
    {.column = 16,
     .box = RuleBox::Other,
     .caption = "Port",
     .format = "%i{n1x768l3}",
     .selectLow = 1,
     .selectHigh = 768,
     .keepsNumberUnticked = true},
    {.column = 17,
     .box = RuleBox::Other,
     .caption = "Port Group (1-64)",
     .format = "%i{n1x64l2}",
     .selectLow = 1,
     .selectHigh = 64,
     .keepsNumberUnticked = true},
    {.column = 23,
     .box = RuleBox::Other,
     .caption = "Time Range",
     .format = "%s{l32}",
     .priorityGroup = RuleGroup::Control,
     .withTick = 23},
    {.column = 2, .box = RuleBox::Other, .input = RuleInput::Status},
};

// 32 hexadecimal digits, the 16 octets in order.
bool Ipv6Text(TControl* control) {
    return CheckHexDigits(control->Text(), 32, "Invalid Ipv6 Address value", "Invalid Ipv6 Address value");
}

const RuleCheck EgressChecks[] = {
    {.kind = RuleCheckKind::Filled, .column = 0, .message = "Profles ID must be set."},
    {.kind = RuleCheckKind::Filled, .column = 1, .message = "Access ID must be set."},
    {.column = 5, .message = CheckedEmpty},
    {.kind = RuleCheckKind::TickedValid, .column = 5, .valid = Ipv6Text},
    {.column = 7, .message = CheckedEmpty},
    {.kind = RuleCheckKind::TickedValid, .column = 7, .valid = Ipv6Text},
    {.column = 12, .message = CheckedEmpty},
    {.column = 14, .message = CheckedEmpty},
    {.column = 3, .message = CheckedEmpty},
    {.column = 9, .message = CheckedEmpty},
    {.column = 10, .message = CheckedEmpty},
    {.column = 4, .message = CheckedEmpty},
    {.kind = RuleCheckKind::TickedValid, .column = 4, .valid = Ipv6Text},
    {.column = 6, .message = CheckedEmpty},
    {.kind = RuleCheckKind::TickedValid, .column = 6, .valid = Ipv6Text},
    {.column = 19, .message = CheckedEmpty},
    {.column = 20, .message = CheckedEmpty},
    {.column = 18, .message = CheckedEmpty},
    {.column = 21, .message = CheckedEmpty},
    {.column = 22, .message = CheckedEmpty},
    {.column = 15, .message = CheckEmpty},
    {.column = 17, .message = CheckEmpty},
    {.column = 16, .message = CheckEmpty},
    {.column = 23, .message = CheckEmpty},
    {.column = Protocol, .message = CheckedEmpty},
    {.column = 11, .message = CheckedEmpty},
    {.column = 13, .message = CheckedEmpty},
};

} // namespace
} // namespace egress_ipv6_rules

const AclRuleLayout EgressIPv6Rule = {
    .columns = egress_ipv6_rules::EgressColumns,
    .fields = egress_ipv6_rules::EgressFields,
    .roles = {.permit = 18,
              .enablePriority = 19,
              .priority = 20,
              .replaceDscp = 21,
              .dscpValue = 22,
              .vlanBased = 15,
              .status = 2},
    .checks = egress_ipv6_rules::EgressChecks,
    .sameKeyMessage = "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
    .permitMessage = "Permit option must be checked.",
    .emptyChoiceMessage = egress_ipv6_rules::CheckedEmpty,
    .vlanBox = false,
    // An Add after Stop is written and read again like any other: a press
    // that sent nothing, leaving Refresh and Edit refused, would look done.
    .addLeavesInputs = true,
    // Add is refused during a read, as Refresh and Edit are: a rule compared
    // with a half-read list could duplicate one the switch holds.
    .readyFlag = true,
    .editChecksFirst = true,
    .writeBoxNamesProgram = true,
    .portsPerRow = 0,
    .controlWidth = 270,
    .formCaption = "Egress IPv6 Rule",
};
