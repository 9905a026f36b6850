#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class MainServices;
class MxSNMPRequest2Controls;
class MxSNMPRequest2Edits;
class TStackingPortUitForm;

// The base window of the dedicated pages that edit one table row through
// many optional fields: a row check box (or radio button) per variable
// says whether its field takes part in the write. Gives the pages screen
// scaling, the parallel row lists with their binding operations, the
// marking of the fields left out of a write, the embedded port picker and
// small control operations.
class TBasicForm : public TForm {
public:
    // The page's designed size (0: keep the current one), scaled by 1.25
    // on a screen that is not 96 pixels per inch.
    explicit TBasicForm(TComponent* owner, int designWidth = 0, int designHeight = 0);
    ~TBasicForm() override;

    // The port picker in the host, showing the units of the main window's
    // unit table that are present.
    void CreatePortForm(TWinControl* host, int perRow, MainServices& main);
    bool CheckPortChosen();

    void BindEditCtrl(MxSNMPRequest2Edits* binder, int var, const std::string& format, TEdit* edit,
                      TWinControl* rowCheck);
    void BindComboCtrl(MxSNMPRequest2Edits* binder, int var, TComboBox* combo, TWinControl* rowCheck);
    void MarkUncheckedInvalid(MxSNMPRequest2Controls* binder);
    void ClearInvalidMarks(MxSNMPRequest2Controls* binder);

    bool CheckTickedFilled(TCheckBox* box, TWinControl* control, const std::string& message);
    bool CheckFilled(TWinControl* control, const std::string& message);

    static void DisableCtrl(TControl* control);
    static void EnableCtrl(TControl* control);
    static void DisableCtrls(std::initializer_list<TControl*> controls);
    static void EnableCtrls(std::initializer_list<TControl*> controls);
    void DisableCtrlsByTag(intptr_t tag);
    void EnableCtrlsByTag(intptr_t tag);
    static void SetCtrlReadOnly(TControl* control);
    static void SetCtrlsReadOnly(std::initializer_list<TControl*> controls);
    static void ResetCtrls(const std::vector<TControl*>& controls);
    static void UncheckAll(const std::vector<TControl*>& controls);
    static void CheckAllEnabled(const std::vector<TControl*>& controls);

    std::vector<TWinControl*> RowChecks;
    std::vector<TWinControl*> RowCtrls;
    int VarCount = 0;
    int KeyCount = 0;
    int KeepIndex = -1;
    TStackingPortUitForm* PortForm = nullptr;

private:
    bool CheckText(TWinControl* control, const std::string& message);
    void ApplyByTag(intptr_t tag, void (*operation)(TControl*));
};
