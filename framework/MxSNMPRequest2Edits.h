#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/MxEditConstraint.h"
#include "framework/MxEventGuard.h"
#include "framework/MxSNMPRequest2Controls.h"
#include "vcl/Types.h"

class MxOptionList;
class TCheckBox;
class TComboBox;
class TControl;
class TEdit;
class TListItem;
class TListView;
class TStaticText;

// One binding of a variable (or of a byte field of its octets, a part) to
// one or more controls.
struct MxControlBinding {
    int32_t VarIndex = 0;
    int32_t ByteOffset = 0; // first byte of the part; 0 for whole values
    int32_t PartSyntax = 0; // syntax of the part; the variable's own for whole values
    const MxOptionList* OptionList = nullptr;
    int32_t ControlCount = 0;
    // One per control when the controls stand for bits; bit n is bit
    // 7 - n mod 8 of byte n div 8. Empty otherwise.
    std::vector<int32_t> BitNumbers;
    std::vector<TControl*> Controls;
    // The change (combo box) or click handler (radio group, check box) a
    // control had before it was hooked.
    std::vector<TNotifyEvent> SavedHandlers;
};

// The driver every page uses: binds variables of its request's list to the
// window's controls and, for tables, to one list view; shows the values
// after a read (a scalar group in the controls, a table row by row in the
// list view, the selected row in the controls) and reads the controls back
// into value texts before a write.
class MxSNMPRequest2Edits : public MxSNMPRequest2Controls {
public:
    explicit MxSNMPRequest2Edits(TForm* owner);
    ~MxSNMPRequest2Edits() override;

    void SetConstraintOwner(TForm* window);

    // Bind operations; each appends one binding. Variable indexes are
    // positions in Request.VarList.
    void BindControl(int var, TControl* control);
    void BindStaticText(int var, TStaticText* text);
    void BindComboBox(int var, TComboBox* combo);
    // One edit per %-spec of the format ("%i{n0x255}.%i..."), the first
    // edit, then the further ones in order; the format constrains them.
    void BindEdits(int var, const std::string& format, TEdit* first, const std::vector<TEdit*>& further = {});
    void BindEditValidated(int var, const std::string& format, TEdit* edit, MxEditCheck check);
    // One check box per bit of the ','-list (at most eight).
    void BindCheckBoxes(int var, const std::string& bits, const std::vector<TCheckBox*>& boxes);
    // One control (a check box) per bit of the ','-list.
    void BindBitControls(int var, const std::string& bits, const std::vector<TControl*>& controls);
    void BindComboBoxPart(int var, int offset, int32_t partSyntax, const MxOptionList* list, TComboBox* combo);
    void BindEditsPart(int var, int offset, int32_t partSyntax, const MxOptionList* list, const std::string& format,
                       TEdit* first, const std::vector<TEdit*>& further = {});

    // Binding primitives; each returns the index of the new binding.
    int AddBinding(int var, int offset, int32_t partSyntax, const MxOptionList* list, TControl* control,
                   TControl* second = nullptr);
    int AddControlsBinding(int var, int offset, int32_t partSyntax, const MxOptionList* list,
                           const std::vector<TControl*>& controls);
    int AddBitBinding(int var, int offset, int32_t partSyntax, const MxOptionList* list, const std::string& bits,
                      const std::vector<TControl*>& controls);
    void HookControl(MxControlBinding& binding, int control);
    void UnhookControl(MxControlBinding& binding, int control);
    // Removes every binding of the variable: edits lose their constraints,
    // hooked controls get their own handlers back.
    void Unbind(int var);

    // Value texts into the bound controls, and back (-1: every variable).
    void ShowValues(int var = -1);
    void ReadControls(int var = -1);
    void EnableControls(bool enable);

    // Table pages: the list view that shows the rows.
    void SetListView(TListView* view, bool enableOnSelect);
    void BuildColumns();
    void AddListRow();
    // The change the binder makes to the value texts of a row read before
    // its list view shows them (names for bits, words for special values);
    // none here.
    virtual void ListTexts(MxSNMPVarList& row) const;
    // The selected row's cells into the value texts; a binder that shows a
    // value in another form in its cells turns it back here.
    virtual void ReadSelectedRow();
    // The listed row whose keys code the instance of the values' keys;
    // nullptr for none (or a binder without a list).
    TListItem* ListedRowOf(const MxSNMPVarList& values) const;
    // Lists the values of the variables in the row as a read would list
    // them (its list texts applied); the cells they replaced, by variable.
    std::map<int, std::string> ListValues(TListItem* item, MxSNMPVarList values, const std::vector<int>& vars);
    // Puts cells back into the row, by variable.
    void SetListedCells(TListItem* item, const std::map<int, std::string>& cells);
    // The selected row's cells, by variable: the row as read, or as a write
    // since listed it. Empty without a selected row.
    std::map<int, std::string> SelectedCells() const;
    // A listed row's cells, by variable, as SelectedCells gives them.
    std::map<int, std::string> CellsOf(const TListItem& item) const;
    // Whether the variable's value in the values lists as the cell does: the
    // row held it so (a port list compared by the ports it names, whatever
    // octets of no port an agent left off its end or a picker added, and a
    // bits value by the bits it sets).
    bool ListsAs(const MxSNMPVarList& values, int var, const std::string& cell) const;
    // The list view's selection handler.
    virtual void OnListSelect(TObject* sender, TListItem* item, bool selected);
    // The selected row into the bound controls again, as selecting it showed
    // it: a dialog of the row opens on the row, not on what a dialog closed
    // without a write left in its controls. Nothing without a selected row.
    void ShowSelectedRow();
    // The change and click handler of hooked controls.
    void OnControlChange(TObject* sender);

    void BeforeGet() override;
    void BeforeSet() override;
    void CheckWrite() const override;
    void OnRow() override;
    void PrepareSet() override;
    void AfterGet() override;
    void AfterSet() override;
    void SetTaken() override;
    void SetUnanswered() override;

    // Of a scalar group's variables, marks those whose collected value is
    // the one the switch held at the last read or took at the last SET as
    // left out of the write: a field the user left as it was read is not
    // written, so that a change another manager made since is not undone.
    // A group the switch takes only together is written whole once one of
    // its variables changed. Nothing is left out before a read.
    void LeaveOutUnchanged(MxSNMPVarList& list, const std::vector<std::vector<int>>& groups = {}) const;
    // The value text a scalar group's variable had at the last read, or took
    // at a SET the switch acknowledged since: what the switch holds as far as
    // the window knows, also after a read that failed. Empty before a read.
    std::string SwitchHolds(int var) const;
    // A SET carrying the variable went unanswered since the last read: what
    // the switch holds of it is unknown, whatever SwitchHolds gives.
    bool WriteOutcomeUnknown(int var) const { return UnknownToSwitch.contains(var); }

    // The variables in list-view column order: hidden ones, then shown ones.
    std::vector<int> ColumnOrder() const;
    // The variables in the order the listed rows hold their cells: the
    // column order when the rows were read, whatever a write has left out
    // since (a column marked invalid would move to the hidden ones and shift
    // every cell after it onto another variable).
    std::vector<int> ListedOrder() const;
    // A variable whose edit shows another form of its value (a VLAN list for
    // a bitmap, names for bits), which the window turns into the value itself
    // before the write: the edit's text is not refused for the syntax.
    void EncodedByWindow(int var) { WindowEncoded.insert(var); }

    void (*BeforeGetHook)() = nullptr;
    void (*BeforeSetHook)() = nullptr;
    void (*AfterGetHook)() = nullptr;
    void (*AfterSetHook)() = nullptr;
    TLVSelectItemEvent SavedSelectHandler;
    TListView* ListView = nullptr;
    std::vector<std::unique_ptr<MxControlBinding>> Bindings;
    std::unique_ptr<MxEditConstraint> Constraints;
    uint8_t Modified = 0;
    uint8_t EnableOnSelect = 1;

private:
    int NewBinding(int var, int offset, int32_t partSyntax, const MxOptionList* list,
                   const std::vector<TControl*>& controls, std::vector<int32_t> bits = {});
    bool CoversWholeValue(const MxControlBinding& binding) const;
    void ShowBinding(const MxControlBinding& binding);
    void ReadVariable(int var);
    // What a binding's controls give back to the variable's value.
    enum class Contribution : uint8_t {
        None,     // nothing to write back
        Value,    // a value or a part of one, added to the octets
        Unchosen, // a list that shows no choice: the variable has no value to write
    };
    Contribution ReadBinding(const MxControlBinding& binding, OctetStr& octets);
    // The value text the variable holds from the agent: the one a write
    // started from, or the current one; empty when none was read.
    std::string HeldValue(int var) const;
    // The text is the number of an integer key of 2^31 or more that the
    // window holds for the row: no Integer32 text, yet the row's own key.
    bool IsHeldHighKey(int var, const std::string& text) const;
    // The refusal of an edit's value (its text, mapped through its option
    // list) that cannot be written as it stands: a number that is none or
    // does not fit the syntax (an emptied number is never written as 0), an
    // address that is none, hexadecimal digits with another character or
    // half an octet of an address, a date that names no moment. The edit's
    // own message where its check has one; a value other than the one held
    // that has no typed form (IsTypedForm). A whole number beyond what the
    // syntax (a key's: KeyRange) holds is told the numbers it may be, as one
    // just outside them is. Empty for a value that may be written.
    std::string TypedTextRefusal(int32_t syntax, const std::string& value, const TEdit* edit, const std::string& held,
                                 bool key) const;
    // The refusal of a key's value that its edit gives and no row's instance
    // codes (a negative number), naming the field; empty for one that may be written.
    std::string TypedKeyRefusal(int var, const std::string& value) const;
    // A hexadecimal edit of a field of fixed width (its longest text) holds
    // a number: a text typed shorter is that number, written with leading
    // zeros to the field's width, never as fewer octets. The text the agent
    // holds (held) stays as it is.
    std::string FixedWidthHex(const TEdit& edit, int32_t syntax, const std::string& text,
                              const std::string& held) const;
    std::vector<std::string> ValuesBeforeSet; // the values held before the running write's collection
    // A scalar group's values as the switch held them at the last read,
    // with those of each SET it took since.
    std::vector<std::string> HeldBySwitch;
    // The variables a SET carried whose reply was lost, since the last read:
    // what the switch holds of them is unknown, so that no value of theirs
    // is left out as unchanged (one typed back to the value read would not
    // be written while the switch may hold the one sent).
    std::set<int> UnknownToSwitch;
    // The variables whose controls hold a text that must not be written, with the message
    // that refuses it; refused by CheckWrite when they are to be written.
    std::map<int, std::string> Refusals;
    std::set<int> WindowEncoded;
    std::vector<int> RowsOrder; // the column order of the rows listed by the last read
    MxEventGuard Events;
    // What a bound check box, radio group or combo box runs on a change,
    // made once: a port picker binds some 3,000 boxes.
    const TNotifyEvent ControlChangeHook =
        Events.Guard(TNotifyEvent(BindMethod(this, &MxSNMPRequest2Edits::OnControlChange)));
};

// The number of edits a format takes: one per "%" followed by one of the
// type letters "shiufn".
int CountFormatEdits(const std::string& format);
