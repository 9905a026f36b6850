#include <cctype>
#include <string>

#include "catalogue/Catalogue.h"
#include "pages/acl/AclProfiles.h"
#include "vcl/StdCtrls.h"

namespace packet_content_profile {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

// Up to eight hexadecimal digits, either case.
bool IsHexMaskText(TEdit* edit) {
    const std::string text = edit->Text();
    if (text.size() > 8)
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.9.2.8.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.2", "Chunk 1 State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.3", "Chunk 1 Value", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.4", "Chunk 1 Offset", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.5", "Chunk 2 State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.6", "Chunk 2 Value", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.7", "Chunk 2 Offset", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.8", "Chunk 3 State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.9", "Chunk 3 Value", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.10", "Chunk 3 Offset", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.11", "Chunk 4 State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.12", "Chunk 4 Value", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.13", "Chunk 4 Offset", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.14", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.15", "Owner", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.9.2.8.1.15")},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.16", "Unused Rule Entries", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.2.8.1.17", "Profile Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

constexpr uint32_t Enabled = Items({0});
constexpr const char* ValueFormat = "%i{n0x31l2}";
constexpr const char* MaskFormat = "%h{l8}";

// Each chunk is its state, its value and its mask, one line in the window.
const ProfileField Fields[] = {
    {.column = 0, .box = ProfileBox::Profile, .label = "Profile ID (1-6)", .format = "%i{n1x6l1}"},
    {.column = 16, .box = ProfileBox::Profile, .label = "Profile Name"},
    {.column = 1, .label = "Chunk 1 State", .kind = FieldKind::Choice, .preset = 1},
    {.column = 2, .label = "Chunk 1 Value (0-31)", .format = ValueFormat, .when = {1, Enabled}},
    {.column = 3, .label = "Chunk 1 Mask (0x0-0xFFFFFFFF)", .format = MaskFormat, .when = {1, Enabled}},
    {.column = 4, .label = "Chunk 2 State", .kind = FieldKind::Choice, .preset = 1},
    {.column = 5, .label = "Chunk 2 Value", .format = ValueFormat, .when = {4, Enabled}},
    {.column = 6, .label = "Chunk 2  Mask (0x0-0xFFFFFFFF)", .format = MaskFormat, .when = {4, Enabled}},
    {.column = 7, .label = "Chunk 3 State", .kind = FieldKind::Choice, .preset = 1},
    {.column = 8, .label = "Chunk 3 Value (0-31)", .format = ValueFormat, .when = {7, Enabled}},
    {.column = 9, .label = "Chunk 3  Mask (0x0-0xFFFFFFFF)", .format = MaskFormat, .when = {7, Enabled}},
    {.column = 10, .label = "Chunk 4 State", .kind = FieldKind::Choice, .preset = 1},
    {.column = 11, .label = "Chunk 4 Value (0-31)", .format = ValueFormat, .when = {10, Enabled}},
    {.column = 12, .label = "Chunk 4  Mask (0x0-0xFFFFFFFF)", .format = MaskFormat, .when = {10, Enabled}},
    {.column = 13, .box = ProfileBox::Other, .label = "Row Status", .kind = FieldKind::Status},
    {.column = 14, .box = ProfileBox::Other, .label = "Owner", .kind = FieldKind::ShownChoice, .preset = 1},
    {.column = 15,
     .box = ProfileBox::Other,
     .label = "Unused Rule Entries",
     .kind = FieldKind::ShownEdit,
     .format = "%i"},
};

constexpr int ValueColumns[] = {2, 5, 8, 11};

const ProfileCheck Checks[] = {
    {.kind = CheckKind::Filled, .column = 0, .message = "Profile ID must be set."},
    {.kind = CheckKind::Filled, .column = 16, .message = "Profile Name must be set."},
    ReadEnded,
    {.kind = CheckKind::FilledWhenEnabled, .column = 2, .message = "Please specify Chunk 1 Value."},
    {.kind = CheckKind::FilledWhenEnabled, .column = 3, .message = "Please specify Chunk 1 Offset."},
    {.kind = CheckKind::ValidWhenEnabled, .column = 3, .message = "Chunk 1 Offset error.", .valid = IsHexMaskText},
    {.kind = CheckKind::FilledWhenEnabled, .column = 5, .message = "Please specify Chunk 2 Value."},
    {.kind = CheckKind::FilledWhenEnabled, .column = 6, .message = "Please specify Chunk 2 Offset."},
    {.kind = CheckKind::ValidWhenEnabled, .column = 6, .message = "Chunk 2 Offset error.", .valid = IsHexMaskText},
    {.kind = CheckKind::FilledWhenEnabled, .column = 8, .message = "Please specify Chunk 3 Value."},
    {.kind = CheckKind::FilledWhenEnabled, .column = 9, .message = "Please specify Chunk 3 Offset."},
    {.kind = CheckKind::ValidWhenEnabled, .column = 9, .message = "Chunk 3 Offset error.", .valid = IsHexMaskText},
    {.kind = CheckKind::FilledWhenEnabled, .column = 11, .message = "Please specify Chunk 4 Value."},
    {.kind = CheckKind::FilledWhenEnabled, .column = 12, .message = "Please specify Chunk 4 Offset."},
    {.kind = CheckKind::ValidWhenEnabled, .column = 12, .message = "Chunk 4 Offset error.", .valid = IsHexMaskText},
    {.kind = CheckKind::AnyEnabled, .message = "Please specify at least one Chunk.", .columns = ValueColumns},
};

} // namespace
} // namespace packet_content_profile

const AclProfileLayout PacketContentProfile = {
    .columns = packet_content_profile::Columns,
    .statusColumn = 13,
    .nameColumn = 16,
    .fields = packet_content_profile::Fields,
    .checks = packet_content_profile::Checks,
    // The read after a Delete resets the editor: Delete is never left enabled with no profile selected to name.
    .deleteNamesProfile = true,
    .optionsCaption = "Option",
    .optionsPerLine = 3,
    .formCaption = "Packet Content Mask",
};
