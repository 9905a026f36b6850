#pragma once

#include "gui/BoundTableForm.h"

class TMultiConfigControlEditForm;

// The switch's stored configurations, one row each, and the action to take
// on one of them (make it active, delete it, apply it, boot from it),
// chosen in a dialog. Making a configuration active keeps the switch busy
// for a while, which a progress dialog shows once the agent has taken the
// action.
class TMultipleConfigControlForm : public TBoundTableForm {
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

    TButton* btnGet = nullptr;
    TButton* btnEdit = nullptr;
    TButton* btnClose = nullptr;
    TMultiConfigControlEditForm* MultiConfigControlEditForm = nullptr;

private:
    void BuildControls();
    void Bind();

    bool Written = false;
};
