#pragma once
#include <memory>

#include "framework/MxSNMPVarDef.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class MxSNMPRequest2Edits;
class PageReadiness;

// The window of one ACL counter table: the counters of every rule, and the
// counter state of the selected rule, which Set writes alone. Its reads and
// writes go through the readiness: Refresh and Set wait for the request
// that is out, every end of a request (a failure too) makes the window
// ready again, and the read after a Set starts from the write's completion
// instead of a wait inside the button.
class TACLCounterForm : public TForm {
public:
    // The columns: profile ID, access ID, counter state and four counters;
    // the window's design size.
    TACLCounterForm(TComponent* owner, const MxSNMPVarDef* columns, int designWidth = 620, int designHeight = 442);
    ~TACLCounterForm() override;

    void RefreshButtonClick(TObject* sender);
    void SetButtonClick(TObject* sender);
    void StopButtonClick(TObject* sender);
    void CloseButtonClick(TObject* sender);

    TListView* ListView1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* ProfileIDEdit = nullptr;
    TEdit* AccessIDEdit = nullptr;
    TComboBox* StateCBX = nullptr;
    TButton* RefreshButton = nullptr;
    TButton* SetButton = nullptr;
    TButton* StopButton = nullptr;
    TButton* CloseButton = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    MxSNMPRequest2Edits* Binder = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

    static constexpr const char* ReadNotComplete = "Get data not complete.";
    static constexpr const char* WriteNotComplete = "Get data not complete";

private:
    void BuildControls();
    void Bind(const MxSNMPVarDef* columns);
    void ShowCount();
    void ClearRowEditors();
    void RowClicked();
    // The row's keys, label and edit, stay greyed: only its state is set.
    void DisableKeys();
    void FormClose(TObject* sender, TCloseAction& action);
};

extern const MxSNMPVarDef AclCounterColumns[];
extern const MxSNMPVarDef EgressAclCounterColumns[];
