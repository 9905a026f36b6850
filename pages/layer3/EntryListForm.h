#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

struct MxSNMPVarDef;
class MxSNMPRequest2Edits;
class PageReadiness;
class TEntryDialog;

// What the add dialog's check decides.
enum class EntryCheck : uint8_t {
    Write, // the entry goes to the switch
    Stay,  // the dialog stays open for a correction
    Close, // the dialog closes without writing
};

// One row of the add dialog: a label and the control bound to a column.
struct EntryField {
    int Column;
    const char* Caption;
    // The edit's format; nullptr makes the row a drop-down list of the
    // column's options.
    const char* Format;
    // An empty control leaves its column out of the write.
    bool Optional = false;
    // Shown only: the user never changes it.
    bool Disabled = false;
    // The edit's own exit check, in place of its format's (the format then
    // ends in Z).
    bool (*Check)(TEdit* edit) = nullptr;
};

// What a mode puts into a field when the dialog opens: an edit's text or
// the text of a list's item ("" for no item).
struct EntryPreset {
    int Column;
    const char* Text;
    bool Locked;
};

// A page button that opens the dialog: how the dialog starts and what it
// checks before the write. Fields without a preset start empty.
struct EntryMode {
    const char* Button;
    const char* CaptionSuffix;
    std::span<const EntryPreset> Presets;
    EntryCheck (*Check)(TEntryDialog& dialog);
    // The window's default button: Enter presses it.
    bool Default = false;
};

// What makes one list-plus-add-dialog window differ from another.
struct EntryListDescriptor {
    const MxSNMPVarDef* Columns;
    int KeyCount;
    int StatusColumn;
    const char* CreateStatus;
    const char* DeleteStatus;
    // Columns Delete writes with the row status, as the selected row has them.
    std::span<const int> DeleteCarries = {};
    // Names the entry in the status line when a write is refused.
    const char* EntryName;
    // The dialog's caption starts with this title, ": " and the device address.
    const char* DialogTitle;
    const char* DialogButton;
    std::span<const EntryField> Fields;
    std::span<const EntryMode> Modes;
    // Shown by Delete without a selected row; nullptr: nothing happens.
    const char* NothingSelected;
    // While a read runs these answer "Get data not complete"; otherwise
    // they stop the read and go ahead.
    bool AddWaitsForRead;
    bool DeleteWaitsForRead;
    bool CloseWaitsForRead;
    // The add buttons are disabled while a row is selected.
    bool AddOnlyWithoutSelection;
    int Width;
    int Height;
    int DialogWidth;
    int DialogHeight;
};

// A table of entries listed on the left with a row counter and Refresh,
// the add buttons, Delete and Close on the right. The add dialog's controls
// are bound to the page's binder, so a selected row fills them; the dialog
// writes the filled columns with the creating row status, Delete writes
// the deleting row status alone at the selected row. Every request goes
// through the readiness: one at a time, the read after a write started
// from its completion, the window usable after any failure.
class TEntryListForm : public TBasicForm {
public:
    TEntryListForm(TComponent* owner, const EntryListDescriptor& descriptor);
    ~TEntryListForm() override;

    void GetButtonClick(TObject* sender);
    void ModeButtonClick(std::size_t mode);
    void DeleteButtonClick(TObject* sender);
    void CloseButtonClick(TObject* sender);
    // The dialog's write of the entry it holds; false when nothing was started.
    bool WriteEntry();
    bool Ready() const;

    TListView* ListView1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TButton* GetButton = nullptr;
    std::vector<TButton*> ModeButtons;
    TButton* DeleteButton = nullptr;
    TButton* CloseButton = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TEntryDialog* Dialog = nullptr;
    MxSNMPRequest2Edits* Binder = nullptr;
    std::unique_ptr<PageReadiness> Readiness;
    const EntryListDescriptor& Descriptor;

    static constexpr const char* NotComplete = "Get data not complete";

private:
    void BuildControls();
    TButton* NewButton(const char* caption, int top);
    void Bind();
    void SelectionChanged();
    void ShowRowCount();
    void FormCloseQuery(TObject* sender, bool& canClose);
    void FormClose(TObject* sender, TCloseAction& action);
};

// The add dialog of a TEntryListForm: one row per field, the write button
// and Close. Its controls belong to the page's binder.
class TEntryDialog : public TBasicForm {
public:
    TEntryDialog(TEntryListForm* page, const EntryListDescriptor& descriptor);

    // Prepares the rows for the mode and shows the dialog modally.
    void Open(const EntryMode& mode, const std::string& caption);
    void SetButtonClick(TObject* sender);
    void CloseButtonClick(TObject* sender);

    // What the checks look at: the text of a column's control, the focus
    // moved to it (when it is enabled), the switch's own address.
    std::string Text(int column) const;
    void Focus(int column) const;
    std::string DeviceAddress() const;
    // The control of a column's row; nullptr when the dialog has none.
    TWinControl* Control(int column) const;

    std::vector<TWinControl*> Controls;
    TButton* SetButton = nullptr;
    TButton* CloseButton = nullptr;

private:
    TEntryListForm* Page;
    const EntryListDescriptor& Descriptor;
    const EntryMode* Mode = nullptr;
};

// A check's rule: the failing condition, its message (nullptr: none) and
// the column that gets the focus (-1: none).
struct EntryRule {
    bool Failed;
    const char* Message;
    int Focus;
};

// Runs the rules in order; the first that fails shows its message, moves
// the focus and stops the write.
EntryCheck FirstFailure(TEntryDialog& dialog, std::span<const EntryRule> rules);

// The text is a whole decimal number from low to high.
bool IsWholeNumberIn(const std::string& text, int low, int high);
