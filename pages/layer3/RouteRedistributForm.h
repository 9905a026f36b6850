#pragma once
#include <array>

#include "gui/BoundTableForm.h"
#include "vcl/StdCtrls.h"

// The rules by which routes learnt from one source protocol are
// redistributed into a destination routing protocol, one row per pair of
// protocols. The editors below the list show the selected rule; Add
// creates a rule from two different protocols, Set rewrites the selected
// one, Delete destroys it after asking. The metric is checked against the
// bound of the destination protocol, and only the types that suit the
// pair of protocols can be chosen.
class TRouteRedistributForm : public TBoundTableForm {
public:
    explicit TRouteRedistributForm(TComponent* owner);
    ~TRouteRedistributForm() override;

    void RefreshBtnClick(TObject* sender);
    void EditBtnClick(TObject* sender);
    void AddBtnClick(TObject* sender);
    void DeleteBtnClick(TObject* sender);
    void CloseBtnClick(TObject* sender);
    void RadioButton1Click(TObject* sender);
    void Src_ComboBoxChange(TObject* sender);

    // False (after its message, with the focus on the metric) when the
    // metric exceeds the bound of the destination protocol.
    bool CheckRedistributionMetric();
    void ResetEditors();
    using TBoundTableForm::Ready;

    TStaticText* StaticText1 = nullptr;
    TButton* RefreshBtn = nullptr;
    TButton* EditBtn = nullptr;
    TButton* AddBtn = nullptr;
    TButton* DeleteBtn = nullptr;
    TButton* CloseBtn = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TComboBox* DST_ComboBox = nullptr;
    TComboBox* Src_ComboBox = nullptr;
    TLabel* Label5 = nullptr;
    TEdit* MetricEdit = nullptr;
    TEdit* MapNameEdit = nullptr;
    TComboBox* StComboBox = nullptr;
    TComboBox* ComboBox3 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    // RadioButton1 to RadioButton10: button N stands for type value N.
    std::array<TRadioButton*, 10> TypeButtons = {};

    static constexpr const char* SameProtocols = "Source protocol can't be same with destination protocol.";
    static constexpr const char* ChooseProtocols = "Please choose the source and destination protocols.";

private:
    void BuildControls();
    void BuildEditors();
    void Bind();
    void ListView1Click();
    void ShowRowCount();
    void TickRowType();
    void UntickTypes();
    // The type button ticked among those shown and enabled; -1 for none.
    int ChosenType() const;
    // The columns a write carries besides the row status: the ticked type,
    // a typed metric, a usable map name. False when nothing was started.
    bool WriteRule(bool creating);

    // An Add is out: its refusal keeps the entry.
    bool AddingRule = false;
    // With no row selected, the entry keeps what the user entered (after a
    // refused Add) until the read that follows has ended.
    bool EntryKept = false;
};

// The window while its command shows it.
extern TRouteRedistributForm* RouteRedistributForm;
