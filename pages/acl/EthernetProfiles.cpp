#include "catalogue/Catalogue.h"
#include "gui/AddressChecks.h"
#include "pages/acl/AclProfiles.h"
#include "vcl/StdCtrls.h"

namespace ethernet_profiles {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

bool MacMaskCheck(TEdit* edit) { return CheckMacEditText(edit) != 0; }

const MxSNMPVarDef IngressColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.2.1.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.2.1.1.2", "VLAN", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.2.1.1.3", "MAC Address Mask State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.1.1.3")},
    {"1.3.6.1.4.1.64223.12.9.2.1.1.4", "Source MAC Address Mask", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.1.1.5", "Destination MAC Address Mask", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.1.1.6", "802.1p", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.2.1.1.7", "Ethernet Type", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.2.1.1.8", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.9.2.1.1.9", "Owner", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.1.1.9")},
    {"1.3.6.1.4.1.64223.12.9.2.1.1.10", "Unused Rule Entries", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.2.1.1.11", "Profile Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.1.1.12", "VLAN Mask", SYN_OCTETSTR, ACC_READWRITE},
    {nullptr},
};

// Items of the MAC mask state: other, dst-mac-addr, src-mac-addr, dst-src-mac-addr.
constexpr uint32_t DestinationStates = Items({1, 3});
constexpr uint32_t SourceStates = Items({2, 3});
constexpr uint32_t Enabled = Items({0});

const ProfileField IngressFields[] = {
    {.column = 0, .box = ProfileBox::Profile, .label = "Profile ID (1-6)", .format = "%i{n1x6l1}"},
    {.column = 10, .box = ProfileBox::Profile, .label = "Profile Name"},
    {.column = 1, .label = "VLAN", .kind = FieldKind::Choice, .preset = 0},
    {.column = 11, .label = "VLAN Mask (0-FFF)", .format = "%h{l4}", .when = {1, Enabled}},
    {.column = 2, .label = "MAC Address Mask State", .kind = FieldKind::Choice, .preset = 0},
    {.column = 3,
     .label = "Source MAC Address Mask",
     .format = "%s{Z}",
     .check = MacMaskCheck,
     .when = {2, SourceStates}},
    {.column = 4,
     .label = "Destination MAC Address Mask",
     .format = "%s{Z}",
     .check = MacMaskCheck,
     .when = {2, DestinationStates}},
    {.column = 5, .label = "802.1p", .kind = FieldKind::Choice, .preset = 1},
    {.column = 6, .label = "Ethernet Type", .kind = FieldKind::Choice, .preset = 1},
    {.column = 7, .box = ProfileBox::Other, .label = "Row Status", .kind = FieldKind::Status},
    {.column = 8, .box = ProfileBox::Other, .label = "Owner", .kind = FieldKind::ShownChoice},
    {.column = 9,
     .box = ProfileBox::Other,
     .label = "Unused Rule Entries",
     .kind = FieldKind::ShownEdit,
     .format = "%i"},
};

const ProfileCheck IngressChecks[] = {
    {.kind = CheckKind::Filled, .column = 0, .message = "Profile ID must be set"},
    {.kind = CheckKind::Filled, .column = 10, .message = "Profile Name must be set"},
    ReadEnded,
    {.kind = CheckKind::FilledWhenEnabled, .column = 4, .message = "Please enter a valid MAC address"},
    {.kind = CheckKind::FilledWhenEnabled, .column = 3, .message = "Please enter a valid MAC address"},
};

const MxSNMPVarDef EgressColumns[] = {
    {"1.3.6.1.4.1.64223.12.89.2.1.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.89.2.1.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.89.2.1.1.3", "Profile Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.1.1.4", "VLAN", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.2.1.1.5", "VLAN Mask", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.1.1.6", "802.1p", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.2.1.1.7", "Ethernet Type", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.2.1.1.8", "MAC Address Mask State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.89.2.1.1.8")},
    {"1.3.6.1.4.1.64223.12.89.2.1.1.9", "Source MAC Address Mask", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.1.1.10", "Destination MAC Address Mask", SYN_MACADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.89.2.1.1.11", "Unused Rule Entries", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const ProfileField EgressFields[] = {
    {.column = 0, .box = ProfileBox::Profile, .label = "Profile ID (1-4)", .format = "%i{n1x4l1}"},
    {.column = 2, .box = ProfileBox::Profile, .label = "Profile Name"},
    {.column = 3, .label = "VLAN", .kind = FieldKind::Choice, .preset = 0},
    {.column = 4, .label = "VLAN Mask (0-FFF)", .format = "%h{l4}", .when = {3, Enabled}},
    {.column = 7, .label = "MAC Address Mask State", .kind = FieldKind::Choice, .preset = 0},
    {.column = 8,
     .label = "Source MAC Address Mask",
     .format = "%s{Z}",
     .check = MacMaskCheck,
     .when = {7, SourceStates}},
    {.column = 9,
     .label = "Destination MAC Address Mask",
     .format = "%s{Z}",
     .check = MacMaskCheck,
     .when = {7, DestinationStates}},
    {.column = 5, .label = "802.1p", .kind = FieldKind::Choice, .preset = 1},
    {.column = 6, .label = "Ethernet Type", .kind = FieldKind::Choice, .preset = 1},
    {.column = 1, .box = ProfileBox::Other, .label = "Row Status", .kind = FieldKind::Status},
    {.column = 10,
     .box = ProfileBox::Other,
     .label = "Unused Rule Entries",
     .kind = FieldKind::ShownEdit,
     .format = "%i"},
};

const ProfileCheck EgressChecks[] = {
    {.kind = CheckKind::Filled, .column = 0, .message = "Profile ID must be set"},
    {.kind = CheckKind::Filled, .column = 2, .message = "Profile Name must be set"},
    ReadEnded,
    {.kind = CheckKind::FilledWhenEnabled, .column = 4, .message = "Please enter VLAN Mask."},
    {.kind = CheckKind::FilledWhenEnabled, .column = 9, .message = "Please enter a valid MAC address"},
    {.kind = CheckKind::FilledWhenEnabled, .column = 8, .message = "Please enter a valid MAC address"},
};

} // namespace
} // namespace ethernet_profiles

const AclProfileLayout EthernetProfile = {
    .columns = ethernet_profiles::IngressColumns,
    .statusColumn = 7,
    .nameColumn = 10,
    .fields = ethernet_profiles::IngressFields,
    .checks = ethernet_profiles::IngressChecks,
    .sameIdMessage = "There is already a record with the same Profile ID. Please modified it.",
    .sameNameMessage = "There is already a record with the same Name. Please modified it.",
    .formCaption = "Ethernet Profile",
};

const AclProfileLayout EgressEthernetProfile = {
    .columns = ethernet_profiles::EgressColumns,
    .statusColumn = 1,
    .nameColumn = 2,
    .fields = ethernet_profiles::EgressFields,
    .checks = ethernet_profiles::EgressChecks,
    .sameIdMessage = "There is already a record with the same Profile ID. Please modified it.",
    .sameNameMessage = "There is already a record with the same Name. Please modified it.",
    .formCaption = "Egress Ethetnet Profile Form",
};
