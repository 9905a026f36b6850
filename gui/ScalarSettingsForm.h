#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

struct MxSNMPVarDef;
class MxSNMPVarList;
class MxSNMPRequest2Edits;
class PageReadiness;

// How a row of a settings window shows its variable.
enum class SettingKind : uint8_t {
    Combo,      // a drop-down list of the column's options
    Edit,       // an edit with the row's format
    Text,       // a sunken text the value is shown in
    FixedText,  // a sunken text showing the row's format text whole; bound to nothing
    HiddenEdit, // read with the others and shown nowhere
};

struct SettingRow {
    const char* Label;
    SettingKind Kind;
    int Column;         // -1 for a fixed text, or a control the window binds itself
    const char* Format; // an edit's format, a fixed text's text
    // A tick box in front of the row says whether its value takes part in
    // a Set; the label is the box's caption.
    bool Tick = false;
    bool Enabled = true;
    // An edit's own check, run when the edit is left.
    bool (*Check)(TEdit* edit) = nullptr;
};

// What makes one settings window differ from another.
struct ScalarSettingsDescriptor {
    const MxSNMPVarDef* Columns;
    std::span<const SettingRow> Rows;
    const char* Caption;
    // nullptr: the window only reads, without a Set button.
    const char* SetCaption;
    bool ClearButton;  // "Clear Checked" unticks every row
    bool ReadAfterSet; // the values are read again when a Set has been written
    int32_t Timeout;   // hundredths of a second; 0 keeps the device settings'
    // The designed size; a scaled window grows by a quarter on a screen
    // that is not 96 pixels per inch, another one keeps its client size.
    int Width;
    int Height;
    bool Scaled;
    int LabelWidth;
    int ControlWidth;
    const char* ClearCaption = "Clear Checked";
    // "Check All" ticks every row before the clear button.
    bool CheckAllButton = false;
    // A window without a Close button closes by its title bar alone.
    bool CloseButtonShown = true;
    // The lines of text the status line is tall enough for: a failure
    // longer than the window is wide goes on over them instead of being cut.
    int StatusLines = 1;
    // Set writes only the rows the user changed since the last read (or the
    // last write the switch took): a row left as read would undo another
    // manager's change since the read.
    bool ChangedOnly = false;
};

// A window of one group of scalars: a label and a control per row, a status
// line, and Refresh, Set, Close (and Clear Checked where rows have tick
// boxes). Reads and writes go through the readiness: the window stays
// usable whatever the agent answers, a Set that would carry nothing says so
// and sends nothing, and the read after a Set follows the write's
// completion. Closing waits (bounded) for the binder to be idle.
class TScalarSettingsForm : public TBasicForm {
public:
    TScalarSettingsForm(TComponent* owner, const ScalarSettingsDescriptor& descriptor);
    ~TScalarSettingsForm() override;

    virtual void GetButtonClick(TObject* sender);
    void SetButtonClick(TObject* sender);
    void ClearButtonClick(TObject* sender);
    void CheckAllButtonClick(TObject* sender);
    void CloseButtonClick(TObject* sender);

    // The row's control (a combo box, an edit or a static text) and its tick
    // box (nullptr without one).
    TWinControl* Control(int row) const { return Controls[static_cast<std::size_t>(row)]; }
    TCheckBox* Tick(int row) const { return Ticks[static_cast<std::size_t>(row)]; }
    TComboBox* Combo(int row) const;
    TEdit* Edit(int row) const;

    std::vector<TWinControl*> Controls;
    std::vector<TCheckBox*> Ticks;
    TButton* GetButton = nullptr;
    TButton* SetButton = nullptr;
    TButton* CheckAllButton = nullptr;
    TButton* ClearButton = nullptr;
    TButton* CloseButton = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    MxSNMPRequest2Edits* Binder = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

protected:
    // The write of a Set: by default every row whose tick box is ticked (or,
    // without tick boxes, every writable column), of those only the changed
    // ones where the window says so, in one SET; the binder leaves out lists
    // with nothing chosen.
    virtual void WriteSettings();
    // Marks the columns of rows with an unticked or disabled tick box as left
    // out of the write.
    void MarkUnticked(MxSNMPVarList& list) const;
    // Marks the columns the window's own choices leave out of the write,
    // whatever their controls hold.
    virtual void MarkLeftOut(MxSNMPVarList& list) const;
    // Runs the handler after the binder's own when the user picks an entry.
    static void FollowChoice(TComboBox* combo, const TNotifyEvent& handler);
    // After every end of a read, once the window is ready again.
    virtual void ReadDone(bool succeeded);

    const ScalarSettingsDescriptor& Descriptor;

private:
    // Grows the window where its design leaves the rows (a fixed text as
    // wide as its text), the buttons beside them or the status line below
    // them no room.
    void FitContent(int rowsHeight);
    // The height the rows take.
    int BuildRows();
    void BuildButtons();
    TButton* NewButton(const char* caption, int top, void (TScalarSettingsForm::*click)(TObject*));
    void Bind();
    void FormClose(TObject* sender, TCloseAction& action);
};
