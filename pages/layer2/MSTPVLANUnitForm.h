#pragma once
#include <array>
#include <memory>

#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"

class MSTPNewRequestEdits;
class PageReadiness;

// The MSTP instances: each maps VLANs (eight 512-VLAN bitmaps, edited as
// VLAN lists such as 1-4,7) to an instance with a priority. Add creates an
// instance by its ID; Edit writes the ticked VLAN ranges and priority of
// the selected instance; Delete asks, then destroys it. A VLAN list must
// stay inside its column and run from low to high, or nothing is written.
class TMSTPVLANUnitForm : public TBasicForm {
public:
    explicit TMSTPVLANUnitForm(TComponent* owner);
    ~TMSTPVLANUnitForm() override;

    void GetButtonClick(TObject* sender);
    void AddButtonClick(TObject* sender);
    void EditButtonClick(TObject* sender);
    void DeleteButtonClick(TObject* sender);
    void CheckButtonClick(TObject* sender);
    void UncheckButtonClick(TObject* sender);
    void CloseButtonClick(TObject* sender);

    TListView* ListView1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TEdit* VIDEdit = nullptr;
    TCheckBox* chkVID = nullptr;
    std::array<TEdit*, 8> VLANRangeEdits{};
    std::array<TCheckBox*, 8> cbxVlanRanges{};
    TComboBox* TypeComboBox = nullptr;
    TCheckBox* cbxType = nullptr;
    TComboBox* StateComboBox = nullptr;
    TCheckBox* cbxState = nullptr;
    TEdit* PriorityEdit = nullptr;
    TCheckBox* CheckBoxPriority = nullptr;
    // The read-only values of the instance, Edit1 to Edit11 with CheckBox1
    // to CheckBox11.
    std::array<TEdit*, 11> InfoEdits{};
    std::array<TCheckBox*, 11> InfoChecks{};
    TComboBox* RowComboBox = nullptr;
    TCheckBox* cbxRow = nullptr;
    TButton* GetButton = nullptr;
    TButton* EditButton = nullptr;
    TButton* AddButton = nullptr;
    TButton* DeleteButton = nullptr;
    TButton* CheckButton = nullptr;
    TButton* UncheckButton = nullptr;
    TButton* CloseButton = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    MSTPNewRequestEdits* Binder = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

private:
    void BuildControls();
    void Bind();
    // Only the ID edit open, for an Add.
    void ShowNoSelection();
    // The ranges, the priority and their boxes open, for an Edit or Delete.
    void ShowSelection();
    void ListView1Click(TObject* sender);
    void ShowRowCount();
    void FormClose(TObject* sender, TCloseAction& action);
};

extern TMSTPVLANUnitForm* MSTPVLANUnitForm;
