#pragma once
#include <memory>
#include <string>
#include <vector>

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class MxSNMPRequest2Edits;
class TCtrlBtnPanel;
class TSNMPPanel;

// Control kinds of the grid's rows.
enum UIControlKind : unsigned {
    UIK_END = 0,
    UIK_READONLY_EDIT = 1, // cannot be set, no option list
    UIK_EDIT = 2,          // can be set, no option list
    UIK_COMBO = 3,         // can be set, has an option list
    UIK_OPTION_TEXT = 4,   // cannot be set, has an option list: an edit showing the option text
    UIK_PAGE_PANEL = 5,    // a page replaced the control with a panel of its own
};

// Row-control tags with a meaning of their own.
constexpr intptr_t TagNeverEmpty = 99;   // exempt from the emptiness check
constexpr intptr_t TagWriteActive = 100; // written even when hidden and "active"
constexpr intptr_t TagHiddenRow = 6666;  // the check box of a hidden row

// The check-box dialog of an octet item: that many bits, so many a line.
struct UIOctetItem {
    int PerLine = 8;
    int Count = 8;
};

// One row of the grid.
struct UISnmpVar {
    unsigned Kind = UIK_END;
    std::string Format;
    TControl* Control = nullptr;
    TCheckBox* CheckBox = nullptr;
    TLabel* Label = nullptr;
    std::unique_ptr<UIOctetItem> OctetItem;
};

// The grid of a binder's variables: per row a check box that says whether
// the row takes part in a write, a label with the variable's name and an
// edit or drop-down list bound to the variable.
class TEditsPanel : public TPanel {
public:
    TEditsPanel(TComponent* owner, MxSNMPRequest2Edits* binder);

    void SetEditCtrl(MxSNMPRequest2Edits* binder);
    void BuildUIVars();
    void ParentRows(TScrollBox* box);
    // Arrangement 2: one row per line; with resize the panel takes the
    // size of its rows plus 40 pixels each way. Every control is
    // `CtrlWidth` wide, an edit wider where the text the program put in
    // needs it, a drop-down list where one of its options does.
    void ArrangeCtrls(int arrangement, bool resize);
    void SetCtrlWidth(int width, int arrangement);
    void ResetVars(bool checked);
    void DisableVar(int row);
    void EnableVar(int row);
    void SetDisabledColors(TColor font, TColor background);
    void HideVar(int row);
    void ShowVar(int row);
    void UncheckVar(int row);
    void ClearVar(int row);
    void ClearVars();
    void SetVarText(int row, const std::string& text);
    bool IsVarReadOnly(int row) const;
    bool IsVarKey(int row) const;
    // Whether the user can type or choose the row's value now.
    bool IsVarTypable(int row) const;
    bool IsVarEmpty(int row) const;
    // Runs the edit check of every typed row that takes part in a write and
    // whose text has not passed it yet (one may not have left its edit);
    // false after the first refusal, which has shown its message.
    bool CheckTypedVars();
    bool IsAllReadOnly() const;
    int CountEnabledChecks() const;
    int CountCheckedVars() const;
    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* column);
    void VarCheckClick(TObject* sender);
    void SetOctetItem(int row, int perLine, int count);
    void ShowOctetDialog(int row);

    // The panel whose client area holds the grid now (the page's, or an
    // Add or Edit dialog's), or nullptr.
    TSNMPPanel* HostPanel() const;
    int RowCount() const { return static_cast<int>(UIVars.size()); }

    std::vector<UISnmpVar> UIVars;
    TScrollBox* ScrollBox;
    int CtrlWidth = 121;
    TColor DisabledFontColor = clBlack;
    TColor DisabledColor = clBtnFace;
    MxSNMPRequest2Edits* EditCtrl = nullptr;
    bool DefaultChecked = false;

private:
    bool ValidRow(int row) const { return row >= 0 && row < RowCount(); }
    // A value the program put into the edit that it cannot show whole: the
    // rows are arranged again with the edit as wide as the value.
    void ShowValueWhole(TEdit* edit);
    void HookOctetEdit(int row);
};
