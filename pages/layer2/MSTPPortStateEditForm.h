#pragma once
#include <vector>

#include "gui/BasicForm.h"

class TMSTPPortStateForm;

// The settings of the port selected in the MSTP port list, bound to the
// list's binder: Set writes them and closes (also when the write refuses a
// value, which the list's status line then names), Close leaves them. The
// port's hello time takes typing only while the list writes it.
class TMSTPPortStateEditForm : public TBasicForm {
public:
    TMSTPPortStateEditForm(TComponent* owner, TMSTPPortStateForm& list);

    void btnEditClick(TObject* sender);
    void btnCloseClick(TObject* sender);

    TEdit* edtPortIndex = nullptr;
    TEdit* edtOperHelloTime = nullptr;
    TEdit* edtAdminHelloTime = nullptr;
    TComboBox* cbxPortEnable = nullptr;
    TEdit* edtExtPathCost = nullptr;
    TComboBox* cbxMigration = nullptr;
    TComboBox* cbxAdminEdgePort = nullptr;
    TComboBox* cbxOperEdgePort = nullptr;
    TComboBox* cbxAdminP2P = nullptr;
    TComboBox* cbxOperP2P = nullptr;
    TComboBox* cbxBPDUFlt = nullptr;
    TComboBox* cbxSTPRole = nullptr;
    TComboBox* cbxSTPTCN = nullptr;
    TButton* btnEdit = nullptr;
    TButton* btnClose = nullptr;
    // The control of each column of the port table, in column order.
    std::vector<TWinControl*> ColumnControls;

private:
    void FormActivate(TObject* sender);

    TMSTPPortStateForm& List;
};
