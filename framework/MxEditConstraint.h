#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/MxEditValidators.h"
#include "framework/MxEventGuard.h"
#include "vcl/Types.h"

class TEdit;
class TForm;
class TObject;

// The constraint of one edit: what its text may hold and what it held when
// the user last left it with an accepted text.
struct _EditConstraint_s {
    TEdit* Edit = nullptr;
    char Type = 's';
    char Delimiter = 0;
    double Min = 0;
    double Max = 0;
    int32_t MaxLength = 0;
    bool HasCheck = false;
    uint8_t AddressKind = 0;
    MxEditCheck Check;
    uint16_t LengthFlags = 0;
    char ExitChar = 0;
    std::string SavedText;
    TNotifyEvent SavedOnChange;
    TNotifyEvent SavedOnExit;
};

// Flags of the l option of a format.
enum MxLengthFlag : uint16_t { LF_ADVANCE = 1, LF_FIXED = 2, LF_NOT_EMPTY = 4 };

// Address kinds of the I and M options of a format.
enum MxAddressKind : uint8_t {
    AK_NONE,
    AK_IPV4,
    AK_MULTICAST_IPV4,
    AK_IPV6,
    AK_MULTICAST_IPV6,
    AK_MAC,
    AK_MULTICAST_MAC,
    AK_UNICAST_MAC,
};

// The edit constraints of one window. A format such as "%i{n1x4094l4}" or
// "%s{I}" is attached to an edit: the edit gets a maximum length, a change
// filter that removes characters its type does not admit (with a beep) and
// an exit check that validates the text when the edit loses the focus,
// puts the last accepted text back and keeps the focus on failure. A text
// the program put in, or that the user last left the edit with, passes
// unchecked: the user did not change it.
class MxEditConstraint {
public:
    MxEditConstraint(TForm* owner, bool saveOnExit);
    // Leaves the edits alone (they may be gone already); the handlers it
    // installed do nothing once the set is destroyed.
    ~MxEditConstraint();
    MxEditConstraint(const MxEditConstraint&) = delete;
    MxEditConstraint& operator=(const MxEditConstraint&) = delete;

    // Attach one format; a malformed format raises common error [2] (code
    // -2) and leaves the edit unchanged. An edit that already has a
    // constraint gets the new one in its place.
    void Add(const std::string& format, TEdit* edit);
    void AddValidated(const std::string& format, TEdit* edit, MxEditCheck check);
    // Attach the k-th format of a text holding several ("%s{l8}%i") to the
    // k-th edit; fewer edits than formats raise common error [2].
    void AddFormat(const std::string& formats, const std::vector<TEdit*>& edits);
    void AddFormatValidated(const std::string& formats, const std::vector<TEdit*>& edits, MxEditCheck check);
    // Gives the edit its own events back and forgets its constraint.
    void Remove(TEdit* edit);
    // The edit's current text becomes the text put back after a failure.
    void SaveText(TEdit* edit);
    void SetOwner(TForm* owner) { Owner = owner; }
    // What the exit check says of a text it refuses, for a write that
    // refuses the edit's text: its check function's message, its address
    // kind's, its number range, its length. Empty for an edit without a
    // constraint or one whose check has no message to give.
    std::string RefusalMessage(const TEdit* edit) const;
    // The same for a number that must also lie from low to high (the
    // numbers its object's type holds): a number edit names the numbers
    // both allow, never a range that holds the number refused.
    std::string RefusalMessage(const TEdit* edit, double low, double high) const;

    // The change filter and the exit check installed on every constrained edit.
    void OnEditChange(TObject* sender);
    void OnEditExit(TObject* sender);
    // Installed on every constrained edit too: a text the program puts in
    // (a row shown, an entry emptied) becomes the text put back after a
    // failure, so that a refused text never gives way to a value the edit
    // held before, such as another row's.
    void OnEditTextSet(TObject* sender);
    // The exit check run on demand, for a text that has not left its edit
    // yet: false after the check's message, with the saved text back and
    // the focus in the edit; true for an accepted or unchanged text, a
    // marker or an edit without a constraint.
    bool Validate(TEdit* edit);

    // The formats of a text with several, cut before every "%" but the first.
    static std::vector<std::string> SplitFormats(const std::string& formats);

    TForm* Owner;
    bool SaveOnExit;
    std::vector<std::unique_ptr<_EditConstraint_s>> Records;

    // The record a single format describes (no edit yet) and the edit width
    // it asks for (0: none); a malformed format raises common error [2].
    static _EditConstraint_s ParseFormat(const std::string& format, int& width);

private:
    void Attach(_EditConstraint_s parsed, int width, TEdit* edit, MxEditCheck check);
    // True when the text passes the built-in checks; else message is what
    // to show (empty when the check has shown its own).
    bool CheckText(_EditConstraint_s& record, std::string& message);
    // The check function, else the built-in checks, on a text the user
    // changed; false after its refusal. A check function may remove the
    // record: the caller finds it again.
    bool CheckNewText(TEdit* edit, _EditConstraint_s& record);
    void Reject(_EditConstraint_s& record, const std::string& message);
    void AdvanceFocus();
    // Texts put into these edits by the set's own filter and check, or by
    // the page's handlers they call, are no program texts to keep.
    class Handling;
    std::vector<const TEdit*> Handled;
    MxEventGuard Events;
};

// The first record of the set that constrains the control, or NULL.
// " Please enter a number between [MIN] and [MAX]!" for the two bounds.
std::string NumberRangeMessage(double low, double high);

_EditConstraint_s* FindConstraint(const MxEditConstraint* set, const TObject* control);
