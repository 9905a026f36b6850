#pragma once
// What one access-rule window shows and checks: its table, the input of
// each column with the tick box that decides whether it is written, the
// columns that play the parts every rule window shares (the action and its
// priority fields, the port list or VLAN-based ID that selects the ports,
// the row status) and the checks of an Add or Edit with their messages.
// TAclRuleForm builds any of the rule windows from one of these.
#include <cstdint>
#include <span>

#include "framework/MxSNMPVarDef.h"
#include "pages/acl/ItemBits.h"
#include "pages/acl/RowCounter.h"

class TControl;

// A TCP or UDP port mask is two octets at the switch: four hex digits, so
// that a longer or shorter mask is refused as it is typed rather than
// written and refused by the switch.
inline constexpr const char* PortMaskFormat = "%h{l4f}";

enum class RuleBox : uint8_t { Rule, Option, Permit, Other };

enum class RuleInput : uint8_t {
    // An edit beside a tick box; keys have no tick box.
    Edit,
    Choice,
    Key,
    // Shown from the table, never written.
    ShownChoice,
    ShownEdit,
    // Bound to the port picker's boxes.
    Ports,
    // Chosen by the window itself, never shown.
    Status,
};

enum class RuleGroup : uint8_t { None, Both, Control };

// What a new rule to type leaves free of a field that a choice enables
// (the protocol's), whatever that choice shows, until it is changed.
enum class RuleFreed : uint8_t { No, Box, BoxAndEdit };

struct RuleField {
    int column = 0;
    RuleBox box = RuleBox::Option;
    // The tick box's caption, or the label of a key or shown field.
    const char* caption = "";
    RuleInput input = RuleInput::Edit;
    const char* format = "%s";
    // Enabled by the action "permit" only: tick box and control, or the
    // control alone.
    RuleGroup priorityGroup = RuleGroup::None;
    // Enabled while the "VLAN" box is ticked.
    bool vlanGroup = false;
    // Enabled while the choice in `whenColumn` stands on one of `whenItems`
    // (bit n for item n).
    int whenColumn = -1;
    uint32_t whenItems = 0;
    // A change of that choice by the user unticks the field and empties it.
    bool clearedByChoice = false;
    RuleFreed freedByReset = RuleFreed::No;
    // Typed into only while the tick box of `withTick` is ticked: an
    // address and its mask follow the address's box.
    int withTick = -1;
    // One of the boxes that choose what the rule applies to (its ports by
    // VLAN, a port, a port group): they exclude one another, and a row
    // whose cell lies in selectLow..selectHigh ticks this one.
    int selectLow = 0;
    int selectHigh = 0;
    // Of those boxes: unticked while no other is ticked, its edit is
    // disabled and keeps its number.
    bool keepsNumberUnticked = false;
};

// The columns every rule window has; -1 where a window lacks one.
struct RuleRoles {
    int permit = -1;
    int enablePriority = -1;
    int priority = -1;
    int replacePriority = -1;
    int replaceDscp = -1;
    int dscpValue = -1;
    int replaceTos = -1;
    int tosValue = -1;
    int mirror = -1;
    int ports = -1;
    int vlanBased = -1;
    int status = -1;
};

enum class RuleCheckKind : uint8_t {
    // The key's edit must not be empty.
    Filled,
    // Ticked and empty fails while the "VLAN" box is ticked.
    VlanTickedFilled,
    TickedFilled,
    // Ticked, the text must pass `valid`, which shows its own message.
    TickedValid,
    // Ticked, the text read as a number (-1 when it is none) lies in low..high.
    TickedRange,
    // The field and `other` must not both be ticked.
    NotBothTicked,
    // A VLAN-based rule needs its VLAN ID, any other rule a port.
    VlanIdOrPorts,
};

struct RuleCheck {
    RuleCheckKind kind = RuleCheckKind::TickedFilled;
    int column = 0;
    const char* message = "Some check field is empty.";
    int low = 0;
    int high = 0;
    bool (*valid)(TControl* control) = nullptr;
    int other = -1;
};

// A choice and the field that gives its value.
struct RuleChoiceValue {
    int choice = -1;
    int value = -1;
};

struct AclRuleLayout {
    const MxSNMPVarDef* columns = nullptr;
    std::span<const RuleField> fields;
    RuleRoles roles;
    std::span<const RuleCheck> checks;
    const char* sameKeyMessage = "";
    const char* permitMessage = "";
    // The window's message of a ticked field left empty, said of a ticked
    // choice that shows nothing where the checks name no such choice.
    const char* emptyChoiceMessage = "Some check field is empty.";
    // The "VLAN" box heads the options and switches the VLAN fields.
    bool vlanBox = true;
    // Ticked by Check All after the "VLAN" box.
    std::span<const int> checkAllTicks = {};
    // Boxes that Check All and Clear Checks leave as they are.
    std::span<const int> checkAllLeaves = {};
    // Choices that Check All ticks with their value's box, freeing both, only
    // while the choice shows "enabled"; otherwise it leaves the two alone.
    std::span<const RuleChoiceValue> checkAllByChoice = {};
    // Replace DSCP and Replace ToS switch each other off.
    bool dscpExcludesTos = true;
    // An Edit, like an Add, leaves a new rule to type.
    bool resetAfterEdit = false;
    // An Add leaves the inputs and the buttons as they were, written or refused.
    bool addLeavesInputs = false;
    // A new rule to type keeps the tick of the "VLAN" box.
    bool resetKeepsVlanTick = false;
    // Fields whose ticks and texts a new rule to type keeps from the last
    // new rule the user typed (never from a rule the entry showed).
    std::span<const int> resetKeeps = {};
    // A new rule to type leaves the priority group and the mirror group
    // greyed or free as the last action applied left them, until an action
    // is chosen or a row clicked.
    bool resetKeepsGreying = false;
    // A row click greys or frees the priority group by the rule's action;
    // without it the group shows as the row has it until an action is chosen.
    bool rowClickAppliesAction = true;
    // Refresh, Add and Edit answer "Get data not complete." while a read or
    // write is out; without the flag a new request stops a running walk.
    bool readyFlag = true;
    // Edit checks the inputs before it answers "Get data not complete.".
    bool editChecksFirst = false;
    // A refused Add or Edit is said in a box captioned with the file name of
    // the running program, not with the application title.
    bool writeBoxNamesProgram = false;
    bool stopButton = true;
    // The action the window opens with; a new rule after that is "deny".
    const char* openingAction = nullptr;
    // What the owner shows for a new rule.
    const char* ownerPreset = "acl";
    int portsPerRow = 12;
    // The width of every field's control; wide enough for its longest value.
    int controlWidth = 150;
    SamplesLabel samples = SamplesLabel::AboveCount;
    const char* formCaption = "";
};
