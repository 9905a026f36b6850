#include "pages/acl/AclTableForm.h"

#include <algorithm>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"

namespace acl_table_form {
namespace {

int CountColumns(const MxSNMPVarDef* columns) {
    int count = 0;
    while (columns[count].Oid)
        ++count;
    return count;
}

} // namespace
} // namespace acl_table_form

TAclTableForm::TAclTableForm(TComponent* owner, const char* caption, int designWidth, int designHeight,
                             const MxSNMPVarDef* columns, int keyCount)
    : TBasicForm(owner, designWidth, designHeight) {
    SetCaption(caption);
    // The design size is the client area's: the frame comes on top of it.
    SetWidth(Width() + std::max(0, designWidth - ClientWidth()));
    SetHeight(Height() + std::max(0, designHeight - ClientHeight()));
    VarCount = acl_table_form::CountColumns(columns);
    KeyCount = keyCount;
    RowCtrls.assign(static_cast<std::size_t>(VarCount), nullptr);
}

TAclTableForm::~TAclTableForm() = default;

TWinControl* TAclTableForm::Control(int column) const {
    return column >= 0 && column < static_cast<int>(RowCtrls.size()) ? RowCtrls[static_cast<std::size_t>(column)]
                                                                     : nullptr;
}

TEdit* TAclTableForm::Edit(int column) const { return dynamic_cast<TEdit*>(Control(column)); }

TComboBox* TAclTableForm::Choice(int column) const { return dynamic_cast<TComboBox*>(Control(column)); }
