#pragma once
#include <memory>

#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"

class MxSNMPRequest2Edits;
class PageReadiness;

// Adds a server (address and protocol) to a named AAA server group, or
// removes it, by writing the row state of that group, address and protocol.
// The table is read on opening into a list that is never shown: the status
// line says whether the agent answered.
class TAAASrvCtrlForm : public TBasicForm {
public:
    explicit TAAASrvCtrlForm(TComponent* owner);
    ~TAAASrvCtrlForm() override;

    void btnSetClick(TObject* sender);
    void btnCloseClick(TObject* sender);

    TEdit* edtSrvGrpName = nullptr;
    TEdit* edtSrvIP = nullptr;
    TComboBox* cbxAuthPtcl = nullptr;
    TComboBox* cbxOper = nullptr;
    TButton* btnSet = nullptr;
    TButton* btnClose = nullptr;
    TStatusBar* stbResult = nullptr;
    TListView* ListView1 = nullptr;
    MxSNMPRequest2Edits* Binder = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

private:
    // Every value given and the address a dotted quad (an address that is none
    // would name a server row nobody typed); otherwise the first missing one
    // is named.
    bool EntryComplete() const;
    void FormClose(TObject* sender, TCloseAction& action);
};
