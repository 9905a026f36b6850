#pragma once
#include "gui/BasicForm.h"

class TMultipleConfigControlForm;

// The action for one stored configuration: its identifier (shown, never
// changed) and the action, bound to the configuration list's binder.
class TMultiConfigControlEditForm : public TBasicForm {
public:
    TMultiConfigControlEditForm(TComponent* owner, TMultipleConfigControlForm& list);

    void btnSetClick(TObject* sender);
    void btnCloseClick(TObject* sender);

    TComboBox* cbxCtrlID = nullptr;
    TComboBox* cbxCfgAction = nullptr;
    TButton* btnSet = nullptr;
    TButton* btnClose = nullptr;

    static constexpr const char* ProgressCaption = "Set Configuration";
    static constexpr const char* ProgressPrompt = "Active Configuration is processing...";

private:
    void ShowActivation();

    TMultipleConfigControlForm& List;
};
