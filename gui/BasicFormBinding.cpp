// The binding operations of the base window: each binds one control and
// records it with its row check box in the parallel row lists.

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/BasicForm.h"

void TBasicForm::BindEditCtrl(MxSNMPRequest2Edits* binder, int var, const std::string& format, TEdit* edit,
                              TWinControl* rowCheck) {
    binder->BindEdits(var, format, edit);
    RowChecks.push_back(rowCheck);
    RowCtrls.push_back(edit);
}

void TBasicForm::BindComboCtrl(MxSNMPRequest2Edits* binder, int var, TComboBox* combo, TWinControl* rowCheck) {
    binder->BindComboBox(var, combo);
    RowChecks.push_back(rowCheck);
    RowCtrls.push_back(combo);
}
