#pragma once
// The writable fields of a window as its binders bind them, each with the
// user's change to a valid value that differs from the one shown (the next
// option of a drop-down list, a number inside the edit's range, another
// address, another name, another member of a port list) and the test of a
// logged binding that carries that change.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/gui/PageAgent.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class MxSNMPRequest2Edits;

namespace apptest {

struct TypedField {
    std::string name; // the variable's name
    std::string oid;  // its column's or scalar's OID, without instance
    int var = -1;     // its index in its binder's list
    TControl* control = nullptr;
    // Makes the change as the user would; false when the field offers no
    // other valid value.
    std::function<bool()> change;
    // What the change typed or chose, once made.
    std::shared_ptr<const std::string> typed;
    // Whether a binding (of the field's object) carries the change made.
    std::function<bool(const guitest::LoggedBinding&)> carries;
    // What the field shows now, in the form that holds compares: a number,
    // an address, a name, port ranges, an option's value, "ticked" or
    // "cleared"; empty where it shows no value.
    std::function<std::string()> shown;
    // Whether a binding (of the field's object) carries a value in that form.
    std::function<bool(const guitest::LoggedBinding&, const std::string& value)> holds;
    // The field shows a part of its object's value (one bit, or a number
    // in a few of its octets): a binding carries what the user saw only
    // where it holds every part.
    bool part = false;
    // The window only shows the field's object: no write carries it.
    bool shownOnly = false;
    // The window knows no size for the field's value: only the switch can
    // refuse a typed value of another length.
    bool sizeUnknown = false;
    // The field is a key of a table: what it holds names the row written.
    bool key = false;
    // The field holds one number, typed as ranges: nothing but that number
    // may be written.
    bool oneNumber = false;
};

// What the user types: another valid value, or an IPv4 address cut short
// ("172.16.5") or with extra digits ("172.16.5.3256"), which the window
// must refuse, or a number its object's type cannot hold (2^31 in an
// Integer32, 2^32 in an unsigned one, -1 in a table's key, which no row's
// instance codes), which the window must refuse as well. A field typed so
// carries a binding that writes anything but the value shown before.
// Or, in a list of ports or VLANs, ranges: "1-8", "1-3,5", "8-1" and
// " 1 - 3 , 5 ", which the window must write whole (the ports 1 to 8, or 1
// to 3 and 5) or refuse. In a field of one number (a port, a VLAN ID, a
// key), "1-8", "1-3,5", "8-1" or " 3 ", which the window must refuse or
// write as the one number typed (3), never as a part of a range.
enum class Typing { Valid, ShortAddress, LongAddress, BeyondType, RangeUp, RangeList, RangeDown, RangeSpaced };

// Whether the typing is one of ranges.
bool TypesRanges(Typing typing);

// Whether a field of the syntax holds one number the user types (no
// drop-down list of options).
bool TakesOneNumber(int32_t syntax, bool options);

// The one typing of ranges that a field of one number is typed with, by
// its name: each such field meets one of the four, the fields of a window
// sharing them, so that the check costs one typing per field.
Typing RangeTypingOf(const std::string& name);

// The text typed for a typing of ranges into a field of one number, and
// the one number it may be written as (empty for a range or a list).
struct NumberTyped {
    std::string text;
    std::string number;
};
NumberTyped OneNumberTyped(Typing typing);

// Which controls make fields: those the user can change now (shown,
// enabled, taking input; one box of a bitmap), or every one the user sees
// (disabled ones too, each box of a bitmap a field of its own, and those of
// columns the window only shows).
enum class FieldControls { Changeable, Shown };

// The fields of the binders on the window: the variable is writable (or,
// for the controls shown, a column other than a key) and its controls are
// on the window as `which` says. Bindings of a kind that
// no valid change here knows are named in notDriven; a malformed typing
// drives the address fields only, a typing beyond the type the number
// fields only (a table's keys among them), a typing of ranges the edits of
// port and VLAN lists and those of one number that RangeTypingOf gives it
// (keys among them).
std::vector<TypedField> TypedFieldsOf(const std::vector<MxSNMPRequest2Edits*>& binders, const TForm& window,
                                      std::vector<std::string>& notDriven, Typing typing = Typing::Valid,
                                      FieldControls which = FieldControls::Changeable);

// The user fills the fields of the binders on the window but the control:
// each writable one changed to another valid value, each empty key edit
// typed "1".
void FillOtherFields(const std::vector<MxSNMPRequest2Edits*>& binders, const TForm& window, const TControl& control);

// The user replaces the edit's text and leaves it.
void TypeInto(TEdit* edit, const std::string& text);

// While it lives, TypeInto types as the hand does (a scenario's user, who
// reaches edits by the keyboard as often as by the mouse).
class TypingHand {
public:
    explicit TypingHand(std::function<void(TEdit*, const std::string&)> hand);
    ~TypingHand();
    TypingHand(const TypingHand&) = delete;
    TypingHand& operator=(const TypingHand&) = delete;

private:
    std::function<void(TEdit*, const std::string&)> Before;
};

// Whether bit n of the octets in hex is set: bit 7 - n % 8 of octet n / 8.
bool BitSet(const std::string& hex, int bit);

// The text's octets in hex (upper case), as the request log gives them.
std::string HexOf(const std::string& text);

// The writable fields of the binders on the window that the user sees
// there but cannot change now: a control is shown, none is enabled and
// taking typing; a table's keys left out. By name.
std::vector<std::string> LockedFieldsOf(const std::vector<MxSNMPRequest2Edits*>& binders, const TForm& window);

// The writable fields of the binders on the window that the button
// writes, as the user meets them: by name, those whose usable controls hold
// a value the user or the agent put there (an edit with a text, a drop-down
// list with a choice, a box or a radio button, a port list or bitmap with a
// ticked box) and those that hold none; by OID, the drop-down lists among
// the latter. A field with a row box takes part in the write only while its
// box is shown and ticked. A field the window exempts from its check for
// empty items (TagNeverEmpty) is written as it stands: it counts as neither.
struct ButtonFields {
    std::vector<std::string> filled;
    std::vector<std::string> empty;
    std::vector<std::string> unchosen;
};
ButtonFields FieldsOfButton(const std::vector<MxSNMPRequest2Edits*>& binders, const TForm& window,
                            const TControl& button);

// A window that writes the fields whose row check box is ticked: the
// user ticks the field's box (the window's row box, or the box on the
// field's line before it) where it is shown, enabled and unticked; a box
// the window hides or disables stays as it is.
void TickRowOf(const TForm& window, const TControl& control);

// The write button that belongs to the control: of the window's write
// buttons, the one whose parent chain meets the control's soonest.
TControl* NearestWriteButton(const TForm& window, const TControl& control);

} // namespace apptest
