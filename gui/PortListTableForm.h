#pragma once
#include <cstdint>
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

// An index column typed into an edit while no row is selected.
struct PortListKeyField {
    int Column;
    const char* Caption;
    const char* Format;
};

// A port-list column shown on a unit and port picker of its own tab.
struct PortListPickerTab {
    int Column;
    const char* Caption;
    bool Editable;
};

// A non-key column shown in an edit with its format, or in a drop-down list
// of its options when the format is nullptr.
struct PortListValueField {
    int Column;
    const char* Caption;
    const char* Format;
};

// One SET of an Add or a Set: its columns, the row status it writes
// (nullptr: none) and a last change to the values or marks before it is
// sent (such as leaving out a column whose value means "keep").
struct PortListStage {
    const char* Name;
    std::span<const int> Columns;
    const char* Status;
    void (*Adjust)(MxSNMPVarList& list) = nullptr;
};

// What makes one port-list table window differ from another.
struct PortListTableDescriptor {
    const MxSNMPVarDef* Columns;
    uint8_t ItemType;
    int KeyCount;
    int StatusColumn; // the row-status column, -1 for none
    std::span<const PortListKeyField> Keys;
    std::span<const PortListPickerTab> Pickers;
    std::span<const PortListStage> AddStages; // empty: no Add
    std::span<const PortListStage> SetStages; // empty: no Set
    const char* DeleteStatus;                 // nullptr: no Delete
    const char* KeysMissing;                  // Add with an empty key
    const char* NotReady;                     // closing while a request runs
    int Width;
    int Height;
    std::span<const PortListValueField> Fields = {};
    // The value fields and the pickers can be edited only on a selected
    // row: Add creates an empty row.
    bool EditOnSelectedRow = false;
    bool StopButton = true;
};

// A table of rows keyed by index columns with port lists edited on unit and
// port pickers: the list of rows, the key edits (read-only while a row is
// selected, so Set and Delete act on the selected row), one picker tab per
// port-list column, value fields for other columns, a hidden row-status
// combo, and Refresh, Add, Set, Delete, Stop (unless left out) and Close.
// Every write goes through the readiness: staged, named on refusal,
// followed by a read from its completion.
class TPortListTableForm : public TBasicForm {
public:
    TPortListTableForm(TComponent* owner, const PortListTableDescriptor& descriptor, MainServices& main);
    ~TPortListTableForm() override;

    void RefreshBtnClick(TObject* sender);
    void AddBtnClick(TObject* sender);
    void SetBtnClick(TObject* sender);
    void DeleteBtnClick(TObject* sender);
    void StopBtnClick(TObject* sender);
    void CloseBtnClick(TObject* sender);

    TListView* ListView1 = nullptr;
    TStaticText* Counter = nullptr;
    std::vector<TEdit*> KeyEdits;
    std::vector<TWinControl*> FieldControls;
    TComboBox* StatusCombo = nullptr;
    TPageControl* PageControl1 = nullptr;
    std::vector<TStackingPortUitForm*> PortPickers;
    TButton* RefreshBtn = nullptr;
    TButton* AddBtn = nullptr;
    TButton* SetBtn = nullptr;
    TButton* DeleteBtn = nullptr;
    TButton* StopBtn = nullptr;
    TButton* CloseBtn = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    MxSNMPRequest2Edits* Binder = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

protected:
    // Brings the entry area in line with the selection; the binder has
    // already shown a selected row's values.
    virtual void SelectionChanged();
    // The write of Set on the selected row: the descriptor's stages.
    virtual void WriteSelectedRow();
    // Sends the stages and reads again from the last one's completion.
    void WriteStages(std::vector<WriteStage> stages);
    // The text of a column of a row in the list.
    std::string CellText(TListItem* item, int column) const;

    const PortListTableDescriptor& Descriptor;

private:
    void BuildControls(MainServices& main);
    void Bind();
    TButton* NewButton(const char* caption, int top, void (TPortListTableForm::*click)(TObject*));
    void ResetEntry();
    void ShowRowCount();
    void Write(std::span<const PortListStage> stages);
    void FormCloseQuery(TObject* sender, bool& canClose);
    void FormClose(TObject* sender, TCloseAction& action);
};
