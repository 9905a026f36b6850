#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gui/BasicForm.h"
#include "gui/PageReadiness.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

struct MxSNMPVarDef;
class MxSNMPVarList;
class MainServices;
class MxSNMPRequest2Edits;
class TStackingPortUitForm;

// A column shown in an edit with its format, or in a drop-down list of its
// options where the column has an option list (the format then unused).
// Among the keys, an index column entered while no row is selected; among
// the fields, a column of the row, edited where the row is selected or an
// Add writes the column.
struct PortListField {
    int Column;
    const char* Caption;
    const char* Format;
    // A check before an Add (and, of a field, before a Set), which shows its
    // own message on failure; the focus then goes to the control.
    int (*Check)(TControl* edit) = nullptr;
    // What an Add left empty says (a key's, by default, the keys' message);
    // a field with it must be given, by Set as well. A key without either
    // message is left to its check, which must refuse an empty text. A field
    // without it that shows nothing is left out of the write.
    const char* Missing = nullptr;
    // The control's width where its text needs more than the usual.
    int Width = 0;
    // A field given by Add alone: shown, not edited, while a row is selected
    // (so is a field that no Set stage writes), and not asked for by Set.
    bool AddOnly = false;
    // Set leaves the column out, as the switch holds it, where the field
    // shows nothing (an address a row may lack) or is greyed (an address its
    // type does not take); an Add leaves a greyed one out too, unchecked.
    bool LeftOutWhenEmpty = false;
    // A key that keeps its text when the entry is emptied (Refresh, a
    // write, letting go of a row).
    bool KeepsText = false;
};

// A scalar shown beside the rows (its first variable), read with them.
struct PortListScalar {
    const MxSNMPVarDef* Columns;
    const char* Caption;
};

// A port-list column shown on a unit and port picker of its own tab.
struct PortListPickerTab {
    int Column;
    const char* Caption;
    bool Editable;
};

// A one-octet bits column shown as eight named check boxes on a tab of its
// own, bit 0 the most significant.
struct PortListBitsTab {
    int Column;
    const char* Caption;
    std::span<const char* const> Names;
};

// One SET of an Add or a Set: its columns, the row status it writes
// (nullptr: none) and a last change to the values or marks before it is
// sent (such as leaving out a column whose value means "keep").
struct PortListStage {
    const char* Name;
    std::span<const int> Columns;
    const char* Status;
    void (*Adjust)(MxSNMPVarList& list) = nullptr;
    // The stages after this one are sent even when the agent refuses it.
    bool GoesOnAfterRefusal = false;
};

// What each button says when it is pressed while a read or write runs, and
// then writes nothing: an Add beside a half-read list would miss the rows
// its checks compare with. A button without a text: Refresh does nothing;
// Add waits for the read to end, then checks its keys against the whole
// list and writes; Set and Delete stop the walk, wait for it and write.
struct PortListBusyTexts {
    const char* Refresh = nullptr;
    const char* Add = nullptr;
    const char* Set = nullptr;
    const char* Delete = nullptr;
    // The texts answer only the window's own read (opening, Refresh): a
    // button pressed while a write, or the read after it, is out waits for
    // it and goes on, Refresh included.
    bool OnlyWhileReading = false;
};

// Where the window names its row counter (by `CounterCaption`): above the counter at
// the head of the buttons, at the head of the buttons with the counter
// after the last one, or nowhere.
enum class PortListSamples : uint8_t { AboveCounter, HeadOfButtons, None };

// What makes one port-list table window differ from another.
struct PortListTableDescriptor {
    const MxSNMPVarDef* Columns;
    uint8_t ItemType;
    int KeyCount;
    int StatusColumn; // the row-status column, -1 for none
    std::span<const PortListField> Keys;
    std::span<const PortListPickerTab> Pickers;
    std::span<const PortListStage> AddStages; // empty: no Add
    std::span<const PortListStage> SetStages; // empty: no Set
    const char* DeleteStatus;                 // nullptr: no Delete
    const char* KeysMissing;                  // Add with an empty key (see PortListField::Missing)
    const char* NotReady;                     // closing while a request runs; nullptr: closing stops it
    int Width;
    int Height;
    // Columns of the row edited beside the keys; an Add leaves out those left empty.
    std::span<const PortListField> Fields = {};
    const PortListScalar* Scalar = nullptr;
    // Add without a ticked port on the first picker (nullptr: allowed).
    const char* NoPortChosen = nullptr;
    const char* SetCaption = "Set";
    // Bits columns edited on tabs after the pickers' while a row is selected.
    std::span<const PortListBitsTab> BitsTabs = {};
    // A line in bold under the entry (nullptr: none).
    const char* Note = nullptr;
    bool StopButton = false;
    // Turns the values of each row read into the texts the list shows (a
    // bits column as names, say); nullptr: the values as read.
    void (*ListRow)(MxSNMPVarList& list) = nullptr;
    // Set without a ticked port on the first picker (nullptr: allowed).
    const char* NoPortToSet = nullptr;
    // Delete asks "Are you sure to delete it?" first.
    bool DeleteAsks = false;
    // The selected row is shown and never edited.
    bool ReadOnly = false;
    PortListBusyTexts WhileBusy = {};
    // Add asks for empty keys before it refuses to write during a read.
    bool AddChecksKeysFirst = false;
    // The keys and Add-only fields of a selected row are disabled and grey,
    // not read-only.
    bool GreyWhileSelected = false;
    // Add is never disabled: with a row selected it adds the entry as shown.
    bool AddAlwaysEnabled = false;
    // Refresh during a read stops it and reads anew (where no busy text
    // answers it); otherwise it is ignored.
    bool RefreshRestartsRead = false;
    // Refresh during the rows' read empties the entry and reads the scalar
    // again, and leaves the running read alone.
    bool RefreshReadsScalarWhileReading = false;
    // The window's size grows by a quarter on a screen that is not at 96
    // pixels per inch.
    bool Scaled = true;
    PortListSamples Samples = PortListSamples::AboveCounter;
    // The caption over the row counter.
    const char* CounterCaption = "Samples";
    // The Set (or Edit) button stands above Add instead of below it.
    bool SetBeforeAdd = false;
    // Where not 0, each shown column of the list is fitted to its longest
    // cell after every read, up to this width, so that names, states and
    // addresses are read whole; a port list column shows its ports and
    // leaves its octets cut.
    int FittedColumnMax = 0;
    // The height a window without tabs keeps free under the entry lines for
    // controls of its own; the list takes the rest.
    int RoomBelowEntry = 0;
    // The keys and fields are disabled while no row is selected, from the
    // opening and after every read: the entry only shows the selected row.
    bool EntryWaitsForRow = false;
    // Add, Set and Delete let go of the row and empty the entry as they are
    // pressed, once the write's values are collected, not when it ends.
    bool LetsGoAtPress = false;
    // Where the window's own close is refused while a request runs
    // (NotReady), its Close button stops a read as Stop does and closes all
    // the same; a write out is sent to its end as the window goes.
    bool CloseButtonStops = false;
    // How long each request waits for its reply, in hundredths of a second;
    // 0 keeps the device settings'.
    int32_t ReplyTimeout = 0;
};

// A table of rows keyed by index columns with port lists edited on unit and
// port pickers: the list of rows, the key edits (read-only while a row is
// selected, so Set and Delete act on the selected row, and always where rows
// cannot be added), the field edits, a scalar beside them, one picker tab per
// port-list column (fields and pickers edited only with a selected row where
// an Add does not write their column), a hidden row-status combo, and
// Refresh, Add, Set, Delete, Stop (where asked for) and Close. Refresh and
// every write leave the entry empty (but for a key that keeps its text) with
// no row selected. Every write goes through the readiness: staged, named on
// refusal, followed by a read from its completion.
class TPortListTableForm : public TBasicForm {
public:
    TPortListTableForm(TComponent* owner, const PortListTableDescriptor& descriptor, MainServices& main);
    ~TPortListTableForm() override;

    // The edit of a key typed as text (nullptr for a key chosen from a list).
    TEdit* KeyEdit(std::size_t key) const;

    void RefreshBtnClick(TObject* sender);
    void AddBtnClick(TObject* sender);
    void SetBtnClick(TObject* sender);
    void DeleteBtnClick(TObject* sender);
    void StopBtnClick(TObject* sender);
    void CloseBtnClick(TObject* sender);

    TListView* ListView1 = nullptr;
    TLabel* CounterLabel = nullptr;
    TStaticText* Counter = nullptr;
    // A TEdit or, where the column has an option list, a TComboBox per key
    // and per field.
    std::vector<TWinControl*> KeyControls;
    std::vector<TWinControl*> FieldControls;
    TStaticText* ScalarText = nullptr;
    TComboBox* StatusCombo = nullptr;
    TPageControl* PageControl1 = nullptr;
    std::vector<TStackingPortUitForm*> PortPickers;
    // The check boxes of each bits tab.
    std::vector<std::vector<TCheckBox*>> BitBoxes;
    TButton* RefreshBtn = nullptr;
    TButton* AddBtn = nullptr;
    TButton* SetBtn = nullptr;
    TButton* DeleteBtn = nullptr;
    TButton* StopBtn = nullptr;
    TButton* CloseBtn = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    MxSNMPRequest2Edits* Binder = nullptr;
    // Reads the scalar, asynchronously.
    MxSNMPRequest2Edits* ScalarBinder = nullptr;
    // Why the last read of the scalar failed, until the rows' read ends.
    std::string ScalarFailure;
    // Whether the rows' last read ended without a failure.
    bool RowsReadOk = false;
    // The scalar is read again once the read out has ended.
    bool ScalarReadAgain = false;
    std::unique_ptr<PageReadiness> Readiness;
    // What the window shows and writes: its columns, keys, stages, texts.
    const PortListTableDescriptor& Descriptor;

protected:
    // Brings the entry area in line with the selection; the binder has
    // already shown a selected row's values.
    virtual void SelectionChanged();
    // The write of Set on the selected row, its fields checked: the
    // descriptor's stages without the fields left out when empty.
    virtual void WriteSelectedRow();
    // The write of Add, the entry complete: the descriptor's stages without
    // the fields left empty.
    virtual void WriteNewRow();
    // Whether Delete may remove the row; a refusal says why.
    virtual bool MayDelete(TListItem*) { return true; }
    // Sends the stages and reads again from the last one's completion; the
    // columns left out are not collected from their controls. Of a Set, a
    // column the user left as the selected row held it is not written
    // (gui/UnchangedCells.h), and nothing changed writes nothing: "Nothing
    // to set.", then the read a write is followed by.
    void WriteStages(std::vector<WriteStage> stages, const std::vector<int>& leftOut = {});
    // The stages with the columns left out dropped from each.
    void Write(std::span<const PortListStage> stages, const std::vector<int>& leftOut = {});
    // The text of a column of a row in the list.
    std::string CellText(TListItem* item, int column) const;
    // Disabled and grey, or enabled in the window colour; the text stays.
    static void ShowGrey(TWinControl* control, bool grey);

private:
    void BuildControls(MainServices& main);
    // A caption on the left of a control at the entry's next row.
    TLabel* NewEntryLabel(const char* caption, int top);
    // The labelled edit or combo box of a key or field at the row.
    TWinControl* NewEntryControl(const PortListField& entry, int top);
    void BindEntry(const PortListField& entry, TWinControl* control);
    // Whether a read or write runs that the button's text answers; then the
    // text, where there is one, is shown.
    bool Refuses(const char* busyText) const;
    // A write, or the read after it, is out, and the buttons wait for it.
    bool WaitsForWrite() const;
    // Whether an entry control holds no value; emptying it.
    static bool Empty(const TWinControl* control);
    static void ClearEntry(TWinControl* control);
    // A control that shows its value and takes no input.
    void ShowReadOnly(TWinControl* control) const;
    void Bind();
    void BindScalar();
    // Reads the scalar; a failure is kept for the end of the rows' read.
    void ReadScalar();
    // The end of the scalar's read; the line its "Ok!" replaced.
    void ScalarReadDone(const MxSNMPError& error, const std::string& lineBefore);
    // Says which scalar was not read, and why; once.
    void ShowScalarFailure();
    void BuildBitsTab(const PortListBitsTab& tab);
    // Whether the field is edited where a row is selected: Set writes it.
    bool SetEdits(const PortListField& field) const;
    // The fields' checks before an Add, or before a Set (of the fields it edits).
    bool FieldsValid(bool set);
    // A field left out of the write as it shows nothing or is greyed.
    bool LeftOut(std::size_t field) const;
    // Every field that must be given holds a value; otherwise its message.
    bool FieldsGiven(bool set);
    // The entry's check on its control, which takes the focus on failure.
    static bool Passes(const PortListField& entry, TWinControl* control);
    static void FocusIfEnabled(TWinControl* control);
    // A port ticked on the first picker; otherwise the message, where there is one.
    bool PortChosen(const char* message) const;
    // Whether an Add writes the column.
    bool AddWrites(int column) const;
    // Every key and required field given, each key passing its check.
    bool EntryComplete();
    // Every key given; otherwise its message, the focus on it, and false.
    bool KeysFilled();
    // Says that the control's value must be given; the focus goes to it. False.
    static bool Missing(TWinControl* control, const char* message);
    TButton* NewButton(const char* caption, int top, void (TPortListTableForm::*click)(TObject*));
    void ResetEntry();
    // Keys, fields and pickers emptied.
    void ClearShownRow();
    void ShowRowCount();
    void FitColumnsToCells();
    void FormCloseQuery(TObject* sender, bool& canClose);
    void FormClose(TObject* sender, TCloseAction& action);
    // Sends the stages as WriteStages says, as they stand.
    void Send(std::vector<WriteStage> stages, const std::vector<int>& leftOut);

    // The selected row's cells as Set was pressed, until its stages are
    // made; empty outside a Set.
    std::map<int, std::string> RowAtSet;
    // The Close button was pressed: the window closes where its own close
    // would be refused, until the question whether it may.
    bool ClosingByButton = false;
};
