#pragma once
#include <memory>

#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"

class MxSNMPRequest2Edits;
class PageReadiness;
class TMultiConfigControlEditForm;

// The switch's stored configurations, one row each, and the action to take
// on one of them (make it active, delete it, apply it, boot from it),
// chosen in a dialog. Making a configuration active keeps the switch busy
// for a while, which a progress dialog shows once the agent has taken the
// action.
class TMultipleConfigControlForm : public TBasicForm {
public:
    explicit TMultipleConfigControlForm(TComponent* owner);
    ~TMultipleConfigControlForm() override;

    void btnGetClick(TObject* sender);
    void btnEditClick(TObject* sender);
    void btnCloseClick(TObject* sender);

    // Writes the action chosen in the dialog for the selected row and waits
    // (bounded) for the answer; true when the agent took it. A failure is
    // shown in the status line.
    bool WriteAction();

    TListView* ListView1 = nullptr;
    TButton* btnGet = nullptr;
    TButton* btnEdit = nullptr;
    TButton* btnClose = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TMultiConfigControlEditForm* MultiConfigControlEditForm = nullptr;
    MxSNMPRequest2Edits* Edits = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

    static constexpr const char* NotComplete = "Get data not complete";

private:
    void BuildControls();
    void Bind();
    bool Ready() const;
    void FormCloseQuery(TObject* sender, bool& canClose);
    void FormClose(TObject* sender, TCloseAction& action);

    bool Written = false;
};
