#pragma once
// What one access-profile window shows and checks: its table, the control
// of each column, which choices enable which fields, the checks of an Add
// and their messages. TAclProfileForm builds any of the profile windows
// from one of these.
#include <cstdint>
#include <span>

#include "framework/MxSNMPVarDef.h"
#include "pages/acl/ItemBits.h"

class TEdit;

enum class ProfileBox : uint8_t { Profile, Options, Other };

enum class FieldKind : uint8_t {
    Edit,
    Choice,
    // Shown from the table, never typed into.
    ShownEdit,
    ShownChoice,
    // The row status: chosen by the window itself, never shown.
    Status,
};

// A field is enabled while the choice in column `column` stands on one of
// the item indexes in `items` (bit n for item n) and is itself enabled.
struct EnableWhen {
    int column = -1;
    uint32_t items = 0;
};

constexpr int KeepOnReset = -1;

struct ProfileField {
    int column = 0;
    ProfileBox box = ProfileBox::Options;
    const char* label = "";
    FieldKind kind = FieldKind::Edit;
    const char* format = "%s";
    // Run by the edit when it is left with a text; a failing text is put back.
    bool (*check)(TEdit* edit) = nullptr;
    // The item a choice stands on when the window opens.
    int preset = 0;
    // The item a reset of the editor (a read, letting go of a row) puts the
    // choice back on; KeepOnReset leaves what it shows, greyed or not, so
    // that a protocol's options come back with their protocol.
    int reset = KeepOnReset;
    // Enabled when any of these holds; a field without one is always enabled.
    EnableWhen when = {};
    EnableWhen orWhen = {};
};

enum class CheckKind : uint8_t {
    // The field's edit must not be empty.
    Filled,
    // An enabled edit must not be empty.
    FilledWhenEnabled,
    // An enabled edit must pass `valid` (an empty one fails).
    ValidWhenEnabled,
    // One field at least of `columns` must be enabled.
    AnyEnabled,
    // The window's read of the profiles has ended: the duplicate tests need
    // the whole list, and no profile is written in the middle of the walk.
    ReadEnded,
};

struct ProfileCheck {
    CheckKind kind = CheckKind::Filled;
    int column = 0;
    const char* message = "";
    bool (*valid)(TEdit* edit) = nullptr;
    std::span<const int> columns = {};
};

// The refusal while a read runs, after the checks of the profile's ID and
// name: a profile without either is told so, read or not.
inline constexpr ProfileCheck ReadEnded{.kind = CheckKind::ReadEnded, .message = "Get data not complet"};

struct AclProfileLayout {
    const MxSNMPVarDef* columns = nullptr;
    int statusColumn = 0;
    int nameColumn = 0;
    std::span<const ProfileField> fields;
    std::span<const ProfileCheck> checks;
    // The answers to an Add of a profile ID or a name already listed; none
    // where the agent alone decides.
    const char* sameIdMessage = nullptr;
    const char* sameNameMessage = nullptr;
    // The duplicate tests run after the checks instead of before them.
    bool checksFirst = false;
    // An enabled choice on "none" or "other" is left out of an Add.
    bool skipNoneOther = false;
    // Delete writes the profile's name with the row status.
    bool deleteNamesProfile = false;
    const char* optionsCaption = "Options";
    // Fields per line in the options box.
    int optionsPerLine = 2;
    // The width of every field's control; wide enough for its longest value.
    int controlWidth = 150;
    const char* formCaption = "";
};
