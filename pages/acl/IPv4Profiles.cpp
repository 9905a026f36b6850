#include "catalogue/Catalogue.h"
#include "framework/MxEditValidators.h"
#include "pages/acl/AclProfiles.h"

namespace ipv4_profiles {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef IngressColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.2.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.2", "VLAN", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.3", "Address Mask State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.2.1.3")},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.4", "Source IP Address Mask", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.5", "Destination IP Address Mask", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.6", "DSCP", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.7", "Protocol Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.2.1.7")},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.8", "ICMP Option", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.2.1.8")},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.9", "IGMP Option", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.10", "TCP Option", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.2.1.10")},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.11", "UDP Option", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.2.1.11")},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.12", "TCP/UDP Source Port Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.13", "TCP/UDP Destination Port Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.14", "TCP Flag Bit", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.15", "TCP Flag Bit Mask", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.16", "Protocol ID Option", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.17", "Protocol ID", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.2.1.17")},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.18", "User Define Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.19", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.20", "Owner", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.2.1.20")},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.21", "Source MAC Address Mask", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.22", "Unused Rule Entries", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.23", "Profile Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.2.1.24", "VLAN Mask", SYN_OCTETSTR, ACC_READWRITE},
    {nullptr},
};

// Items of the choices: enabled/disabled; other, dst-ip-addr, src-ip-addr,
// dst-src-ip-addr; none, icmp, igmp, tcp, udp, protocol ID; other, dst-addr,
// src-addr, dst-src-addr.
constexpr uint32_t Enabled = Items({0});
constexpr uint32_t Destination = Items({1, 3});
constexpr uint32_t Source = Items({2, 3});
constexpr uint32_t Icmp = Items({1});
constexpr uint32_t Igmp = Items({2});
constexpr uint32_t Tcp = Items({3});
constexpr uint32_t Udp = Items({4});
constexpr uint32_t ProtocolId = Items({5});

const ProfileField IngressFields[] = {
    {.column = 0, .box = ProfileBox::Profile, .label = "Profile ID (1-6)", .format = "%i{n1x6l1}"},
    {.column = 22, .box = ProfileBox::Profile, .label = "Profile Name"},
    {.column = 1, .label = "VLAN", .kind = FieldKind::Choice, .preset = 0, .reset = 0},
    {.column = 23, .label = "VLAN Mask (0-FFF)", .format = "%h{l4}", .when = {1, Enabled}},
    {.column = 2, .label = "IPv4 Address Mask State", .kind = FieldKind::Choice, .preset = 0, .reset = 0},
    {.column = 5, .label = "DSCP", .kind = FieldKind::Choice, .preset = 1, .reset = 1},
    {.column = 3, .label = "Source IPv4 Address Mask", .when = {2, Source}},
    {.column = 4, .label = "Destination IPv4 Address Mask", .when = {2, Destination}},
    {.column = 6, .label = "Protocol Type", .kind = FieldKind::Choice, .preset = 0, .reset = 0},
    {.column = 7, .label = "ICMP Option", .kind = FieldKind::Choice, .preset = 0, .when = {6, Icmp}},
    {.column = 8, .label = "IGMP Option", .kind = FieldKind::Choice, .preset = 1, .when = {6, Igmp}},
    {.column = 9, .label = "TCP Option", .kind = FieldKind::Choice, .preset = 0, .when = {6, Tcp}},
    {.column = 10, .label = "UDP Option", .kind = FieldKind::Choice, .preset = 0, .when = {6, Udp}},
    {.column = 13, .label = "TCP Flag Bit Option", .kind = FieldKind::Choice, .preset = 1, .when = {6, Tcp}},
    {.column = 11,
     .label = "TCP/UDP Srouce Port Mask (0-FFFF)",
     .format = "%h{l4}",
     .when = {9, Source},
     .orWhen = {10, Source}},
    {.column = 12,
     .label = "TCP/UDP Destination Port Mask (0-FFFF)",
     .format = "%h{l4}",
     .when = {9, Destination},
     .orWhen = {10, Destination}},
    {.column = 14, .label = "TCP Flag Bit Mask (0-63)", .format = "%i{n0x63l2}", .when = {13, Enabled}},
    {.column = 15, .label = "Protocol ID Option", .kind = FieldKind::Choice, .preset = 1, .when = {6, ProtocolId}},
    {.column = 16, .label = "Protocol ID (0-255)", .format = "%i{n0x255l3}", .when = {15, Enabled}},
    {.column = 17, .label = "User Define Mask (0-FFFFFFFF)", .format = "%h{l8}", .when = {15, Enabled}},
    {.column = 18, .box = ProfileBox::Other, .label = "Row Status", .kind = FieldKind::Status},
    {.column = 19, .box = ProfileBox::Other, .label = "Owner", .kind = FieldKind::ShownChoice, .preset = 1, .reset = 1},
    {.column = 20, .box = ProfileBox::Other, .label = "Source MAC Address Mask", .kind = FieldKind::ShownEdit},
    {.column = 21,
     .box = ProfileBox::Other,
     .label = "Unused Rule Entries",
     .kind = FieldKind::ShownEdit,
     .format = "%i"},
};

const ProfileCheck IngressChecks[] = {
    {.kind = CheckKind::Filled, .column = 0, .message = "Profile ID must be set."},
    {.kind = CheckKind::Filled, .column = 22, .message = "Profile Name must be set."},
    ReadEnded,
    {.kind = CheckKind::FilledWhenEnabled, .column = 23, .message = "Please enter VLAN Mask."},
    {.kind = CheckKind::ValidWhenEnabled,
     .column = 3,
     .message = "Please enter a valid Mask address",
     .valid = IsValidNetMaskEdit},
    {.kind = CheckKind::ValidWhenEnabled,
     .column = 4,
     .message = "Please enter a valid Mask address",
     .valid = IsValidNetMaskEdit},
};

const MxSNMPVarDef EgressColumns[] = {
    {"1.3.6.1.4.1.64223.12.89.2.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.3", "Profile Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.4", "VLAN", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.5", "VLAN Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.6", "Address Mask State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.2.2.1.6")},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.7", "Source IP Address Mask", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.8", "Destination IP Address Mask", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.9", "DSCP", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.10", "Protocol Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.2.2.1.10")},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.11", "ICMP Option", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.2.2.1.11")},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.12", "IGMP Option", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.13", "TCP Optio", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.2.2.1.13")},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.14", "UDP Optio", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.2.2.1.14")},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.15", "TCP/UDP Source Port Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.16", "TCP/UDP Destination Port Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.17", "TCP Flag Bit", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.18", "TCP Flag Bit Mask", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.19", "Protocol ID Option", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.20", "Protocol ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.21", "User Define Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.2.1.22", "Unused Rule Entries", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const ProfileField EgressFields[] = {
    {.column = 0, .box = ProfileBox::Profile, .label = "Profile ID (1-4)", .format = "%i{n1x4l1}"},
    {.column = 2, .box = ProfileBox::Profile, .label = "Profile Name"},
    {.column = 3, .label = "VLAN", .kind = FieldKind::Choice, .preset = 0, .reset = 0},
    {.column = 4, .label = "VLAN Mask (0-FFF)", .format = "%h{l4}", .when = {3, Enabled}},
    {.column = 5, .label = "IPv4 Address Mask State", .kind = FieldKind::Choice, .preset = 0, .reset = 0},
    {.column = 8, .label = "DSCP", .kind = FieldKind::Choice, .preset = 1, .reset = 1},
    {.column = 6, .label = "Source IPv4 Mask", .when = {5, Source}},
    {.column = 7, .label = "Destination IPv4 Mask", .when = {5, Destination}},
    {.column = 9, .label = "Protocol Type", .kind = FieldKind::Choice, .preset = 0, .reset = 0},
    {.column = 10, .label = "ICMP Option", .kind = FieldKind::Choice, .preset = 0, .when = {9, Icmp}},
    {.column = 11, .label = "IGMP Option", .kind = FieldKind::Choice, .preset = 1, .when = {9, Igmp}},
    {.column = 12, .label = "TCP Option", .kind = FieldKind::Choice, .preset = 0, .when = {9, Tcp}},
    {.column = 13, .label = "UDP Option", .kind = FieldKind::Choice, .preset = 0, .when = {9, Udp}},
    {.column = 16, .label = "TCP Flag Bit Option", .kind = FieldKind::Choice, .preset = 1, .when = {9, Tcp}},
    {.column = 14,
     .label = "TCP/UDP Srouce Port Mask (0-FFFF)",
     .format = "%h{l4}",
     .when = {12, Source},
     .orWhen = {13, Source}},
    {.column = 15,
     .label = "TCP/UDP Destination Port Mask (0-FFFF)",
     .format = "%h{l4}",
     .when = {12, Destination},
     .orWhen = {13, Destination}},
    {.column = 17, .label = "TCP Flag Bit Mask (0-63)", .format = "%i{n0x63l2}", .when = {16, Enabled}},
    {.column = 18, .label = "Protocol ID Option", .kind = FieldKind::Choice, .preset = 1, .when = {9, ProtocolId}},
    {.column = 19, .label = "Protocol ID (0-255)", .format = "%i{n0x255l3}", .when = {18, Enabled}},
    {.column = 20, .label = "User Define Mask (0-FFFFFFFF)", .format = "%h{l8}", .when = {18, Enabled}},
    {.column = 1, .box = ProfileBox::Other, .label = "Row Status", .kind = FieldKind::Status},
    {.column = 21,
     .box = ProfileBox::Other,
     .label = "Unused Rule Entries",
     .kind = FieldKind::ShownEdit,
     .format = "%i"},
};

const ProfileCheck EgressChecks[] = {
    {.kind = CheckKind::Filled, .column = 0, .message = "Profile ID must be set."},
    {.kind = CheckKind::Filled, .column = 2, .message = "Profile Name must be set."},
    ReadEnded,
    {.kind = CheckKind::FilledWhenEnabled, .column = 4, .message = "Please enter VLAN Mask."},
    {.kind = CheckKind::ValidWhenEnabled,
     .column = 6,
     .message = "Please enter a valid Mask address",
     .valid = IsValidNetMaskEdit},
    {.kind = CheckKind::ValidWhenEnabled,
     .column = 7,
     .message = "Please enter a valid Mask address",
     .valid = IsValidNetMaskEdit},
};

} // namespace
} // namespace ipv4_profiles

const AclProfileLayout IPv4Profile = {
    .columns = ipv4_profiles::IngressColumns,
    .statusColumn = 18,
    .nameColumn = 22,
    .fields = ipv4_profiles::IngressFields,
    .checks = ipv4_profiles::IngressChecks,
    .sameIdMessage = "There is already a record with the same IP Mask ID. Please modified it.",
    .sameNameMessage = "There is already a record with the same Name Please modified it.",
    .checksFirst = true,
    .skipNoneOther = true,
    .optionsCaption = "Option",
    .formCaption = "IP Profile Form",
};

const AclProfileLayout EgressIPv4Profile = {
    .columns = ipv4_profiles::EgressColumns,
    .statusColumn = 1,
    .nameColumn = 2,
    .fields = ipv4_profiles::EgressFields,
    .checks = ipv4_profiles::EgressChecks,
    .sameIdMessage = "There is already a record with the same Profile ID. Please modified it.",
    .sameNameMessage = "There is already a record with the same Profile Name. Please modified it.",
    .checksFirst = true,
    .skipNoneOther = true,
    .optionsCaption = "Option",
    .formCaption = "Egress IPv4 Profile",
};
