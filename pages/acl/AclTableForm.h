#pragma once
#include <memory>

#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"

struct MxSNMPVarDef;
class MxSNMPRequest2Edits;
class PageReadiness;

// What the profile and rule windows of the menu share: a design size that
// is the client area's, one control a column of the table, and the list,
// status line, binder and readiness they are built around.
class TAclTableForm : public TBasicForm {
public:
    // The control of a column (RowCtrls at the column's index), or null.
    TWinControl* Control(int column) const;
    TEdit* Edit(int column) const;
    TComboBox* Choice(int column) const;

    TListView* ListView1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    MxSNMPRequest2Edits* Binder = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

protected:
    // The columns end at the first one without an OID.
    TAclTableForm(TComponent* owner, const char* caption, int designWidth, int designHeight,
                  const MxSNMPVarDef* columns, int keyCount);
    ~TAclTableForm() override;
};

// A new control at design pixels inside its parent; `made` goes to its
// constructor after the owner (a combo box's style).
template <class Control, class... Made>
Control* Place(TWinControl* parent, int left, int top, int width, int height, Made... made) {
    auto* control = new Control(parent, made...);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}
