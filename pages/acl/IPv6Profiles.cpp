#include "catalogue/Catalogue.h"
#include "pages/acl/AclProfiles.h"

namespace ipv6_profiles {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

// The masks and port masks are hexadecimal digits of a fixed count, so a
// text the agent cannot take is refused when the edit is left.
constexpr const char* AddressMaskFormat = "%h{l32f}";
constexpr const char* PortMaskFormat = "%h{l4f}";
// Room for the 32 digits of a mask.
constexpr int IPv6MaskWidth = 260;

const MxSNMPVarDef IngressColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.2.4.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.2", "Mask Class", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.4.1.2")},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.3", "Flow Label", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.4.1.3")},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.4", "IPv6 Address Mask State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.4.1.4")},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.5", "Source IPv6 Mask", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.6", "Destination IPv6 Mask", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.8", "Owner", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.4.1.8")},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.9", "Unused Rule Entries", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.10", "Profile Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.11", "Use Protocol Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.4.1.11")},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.12", "TCP Option", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.4.1.12")},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.13", "UDP Option", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.4.1.13")},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.14", "Source Port Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.15", "Destination Port Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.4.1.16", "ICMP Option", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.4.1.16")},
    {nullptr},
};

// Items of the choices: enable/disable; other, dst-ipv6-addr,
// src-ipv6-addr, dst-src-ipv6-addr; none, tcp, udp, icmp; other, dst-addr,
// src-addr, dst-src-addr.
constexpr uint32_t Destination = Items({1, 3});
constexpr uint32_t Source = Items({2, 3});
constexpr uint32_t Tcp = Items({1});
constexpr uint32_t Udp = Items({2});
constexpr uint32_t Icmp = Items({3});

const ProfileField IngressFields[] = {
    {.column = 0, .box = ProfileBox::Profile, .label = "Profile ID (1-6)", .format = "%i{n1x6l1}"},
    {.column = 9, .box = ProfileBox::Profile, .label = "Profile Name", .format = "%s{l32}"},
    {.column = 1, .label = "Class", .kind = FieldKind::Choice, .preset = 1, .reset = 1},
    {.column = 2, .label = "Flow Label", .kind = FieldKind::Choice, .preset = 1, .reset = 1},
    {.column = 3, .label = "Address Mask State", .kind = FieldKind::Choice, .preset = 0, .reset = 0},
    {.column = 10, .label = "Protocol Type", .kind = FieldKind::Choice, .preset = 0, .reset = 0},
    {.column = 4, .label = "Source IPv6 Mask", .format = AddressMaskFormat, .when = {3, Source}},
    {.column = 5, .label = "Destination IPv6 Mask", .format = AddressMaskFormat, .when = {3, Destination}},
    {.column = 11, .label = "TCP Option", .kind = FieldKind::Choice, .preset = 0, .reset = 0, .when = {10, Tcp}},
    {.column = 12, .label = "UDP Option", .kind = FieldKind::Choice, .preset = 0, .reset = 0, .when = {10, Udp}},
    {.column = 13, .label = "Source Port Mask", .format = PortMaskFormat, .when = {11, Source}, .orWhen = {12, Source}},
    {.column = 14,
     .label = "Desination Port Mask",
     .format = PortMaskFormat,
     .when = {11, Destination},
     .orWhen = {12, Destination}},
    {.column = 15, .label = "ICMP Option", .kind = FieldKind::Choice, .preset = 0, .reset = 0, .when = {10, Icmp}},
    {.column = 6, .box = ProfileBox::Other, .label = "Row Status", .kind = FieldKind::Status},
    // A new profile shows the owner it is added with after every reset as
    // when the window opens, rather than the first owner of the list.
    {.column = 7, .box = ProfileBox::Other, .label = "Owner", .kind = FieldKind::ShownChoice, .preset = 1, .reset = 1},
    {.column = 8,
     .box = ProfileBox::Other,
     .label = "Unused Rule Entries",
     .kind = FieldKind::ShownEdit,
     .format = "%i"},
};

const ProfileCheck IngressChecks[] = {
    {.kind = CheckKind::Filled, .column = 0, .message = "IPv6 Mask ID must be set."},
    {.kind = CheckKind::Filled, .column = 9, .message = "IPv6 Mask Name must be set."},
    ReadEnded,
};

const MxSNMPVarDef EgressColumns[] = {
    {"1.3.6.1.4.1.64223.12.89.2.3.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.3", "Profile Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.4", "Class", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.5", "IPv6 Address Mask State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.2.3.1.5")},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.6", "Source IPv6 Mask", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.7", "Destination IPv6 Mask", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.8", "Protocol Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.2.3.1.8")},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.9", "ICMP Option", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.2.3.1.9")},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.10", "TCP Option", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.2.3.1.10")},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.11", "UDP Option", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.2.3.1.11")},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.12", "TCP/UDP Source Port Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.13", "TCP/UDP Destination Port Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.3.1.14", "Unused Rule Entries", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const ProfileField EgressFields[] = {
    {.column = 0, .box = ProfileBox::Profile, .label = "Profile ID (1-4)", .format = "%i{n1x4l1}"},
    {.column = 2, .box = ProfileBox::Profile, .label = "Profile Name", .format = "%s{l32}"},
    {.column = 3, .label = "Class", .kind = FieldKind::Choice, .preset = 1, .reset = 1},
    {.column = 4, .label = "Address Mask State", .kind = FieldKind::Choice, .preset = 0, .reset = 0},
    {.column = 5, .label = "Source IPv6 Mask", .format = AddressMaskFormat, .when = {4, Source}},
    {.column = 6, .label = "Destination IPv6 Mask", .format = AddressMaskFormat, .when = {4, Destination}},
    {.column = 7, .label = "Protocol Type", .kind = FieldKind::Choice, .preset = 0, .reset = 0},
    {.column = 8, .label = "ICMP Option", .kind = FieldKind::Choice, .preset = 0, .reset = 0, .when = {7, Icmp}},
    {.column = 9, .label = "TCP Option", .kind = FieldKind::Choice, .preset = 0, .reset = 0, .when = {7, Tcp}},
    {.column = 10, .label = "UDP Option", .kind = FieldKind::Choice, .preset = 0, .reset = 0, .when = {7, Udp}},
    {.column = 11, .label = "Source Port Mask", .format = PortMaskFormat, .when = {9, Source}, .orWhen = {10, Source}},
    {.column = 12,
     .label = "Desination Port Mask",
     .format = PortMaskFormat,
     .when = {9, Destination},
     .orWhen = {10, Destination}},
    {.column = 1, .box = ProfileBox::Other, .label = "Row Status", .kind = FieldKind::Status},
    {.column = 13,
     .box = ProfileBox::Other,
     .label = "Unused Rule Entries",
     .kind = FieldKind::ShownEdit,
     .format = "%i"},
};

const ProfileCheck EgressChecks[] = {
    {.kind = CheckKind::Filled, .column = 0, .message = "IPv6 Profile ID must be set."},
    {.kind = CheckKind::Filled, .column = 2, .message = "Profile Name must be set."},
    ReadEnded,
};

} // namespace
} // namespace ipv6_profiles

const AclProfileLayout IPv6Profile = {
    .columns = ipv6_profiles::IngressColumns,
    .statusColumn = 6,
    .nameColumn = 9,
    .fields = ipv6_profiles::IngressFields,
    .checks = ipv6_profiles::IngressChecks,
    .sameIdMessage = "There is already a record with the same Profile ID. Please modify it.",
    .sameNameMessage = "There is already a record with the same Profile Name. Please modify it.",
    .checksFirst = true,
    .skipNoneOther = true,
    .optionsCaption = "Option",
    .controlWidth = ipv6_profiles::IPv6MaskWidth,
    .formCaption = "IPv6 Mask Information",
};

const AclProfileLayout EgressIPv6Profile = {
    .columns = ipv6_profiles::EgressColumns,
    .statusColumn = 1,
    .nameColumn = 2,
    .fields = ipv6_profiles::EgressFields,
    .checks = ipv6_profiles::EgressChecks,
    .sameIdMessage = "There is already a record with the same Profile ID. Please modify it.",
    .sameNameMessage = "There is already a record with the same Profile Name. Please modify it.",
    .checksFirst = true,
    .skipNoneOther = true,
    .optionsCaption = "Option",
    .controlWidth = ipv6_profiles::IPv6MaskWidth,
    .formCaption = "EgressIPv6ProfileForm",
};
