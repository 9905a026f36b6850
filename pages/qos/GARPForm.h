#pragma once
#include <memory>
#include <string>

#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"

class MxSNMPRequest2Edits;
class PageReadiness;

// The GARP join, leave and leave-all times of every port; Set writes the
// three times of the selected port and shows how the write went.
class TGARPForm : public TBasicForm {
public:
    explicit TGARPForm(TComponent* owner);
    ~TGARPForm() override;

    void RefreshBtnClick(TObject* sender);
    void SetBtnClick(TObject* sender);
    void btn1Click(TObject* sender);
    void LV_dot1dPortGarpEntryClick(TObject* sender);

    TListView* LV_dot1dPortGarpEntry = nullptr;
    TStaticText* ST_Count = nullptr;
    TButton* RefreshBtn = nullptr;
    TButton* SetBtn = nullptr;
    TButton* btn1 = nullptr;
    TEdit* GarpJoinTime = nullptr;
    TEdit* GarpLeaveTime = nullptr;
    TEdit* GarpLeaveAllTime = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    MxSNMPRequest2Edits* Binder = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

    static constexpr const char* NoPortSelected = "Please select a port first.";

private:
    void BuildControls();
    TEdit* TimeRow(const char* caption, int top);
    void Bind();
    void ShowRowCount();
    void ReadDone();
    // Empties the times while no port is selected.
    void ShowNoPort();
    void FormClose(TObject* sender, TCloseAction& action);

    // The port whose times were last written, or the one the user picked
    // while that write or a read was out, selected again once the table has
    // been read, whether the switch took the times or not.
    std::string WrittenPort;
};

extern TGARPForm* GARPForm;
