#pragma once
#include <memory>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"

class PageReadiness;

// The queue rates' binder: a rate of 0 is listed as "No Limit".
class CoSBrandWidthNewRequest2Edits : public MxSNMPRequest2Edits {
public:
    using MxSNMPRequest2Edits::MxSNMPRequest2Edits;
    void OnRow() override;
    void ListTexts(MxSNMPVarList& row) const override;

    static constexpr const char* NoLimit = "No Limit";
};

// The minimum and maximum bandwidth of every port's egress queues; Edit
// writes the pair of rates of the selected queue. A ticked "No Limit"
// writes 0.
class TCoSBrandwidthctrlForm : public TBasicForm {
public:
    explicit TCoSBrandwidthctrlForm(TComponent* owner);
    ~TCoSBrandwidthctrlForm() override;

    void GetButtonClick(TObject* sender);
    void EditButtonClick(TObject* sender);
    void StopButtonClick(TObject* sender);
    void CloseButtonClick(TObject* sender);
    void ListView1Click(TObject* sender);
    void CheckBox1Click(TObject* sender);
    void CheckBox2Click(TObject* sender);
    void ClearEntry();
    // Both rates whole numbers, each either unlimited or in range; the
    // conversion error of a rate that is no number is raised.
    bool CheckRates() const;

    TListView* ListView1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TButton* GetButton = nullptr;
    TButton* EditButton = nullptr;
    TButton* StopButton = nullptr;
    TButton* CloseButton = nullptr;
    TStaticText* PortText = nullptr;
    TStaticText* ClassIDText = nullptr;
    TEdit* MinEdit = nullptr;
    TEdit* MaxEdit = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TCheckBox* CheckBox2 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    CoSBrandWidthNewRequest2Edits* Binder = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

    static constexpr const char* NotComplete = "Get data not complete";
    static constexpr const char* NoRate = "Please input a rate number.";
    static constexpr const char* OutOfRange = "Please input a number between 64 and 10240000.";

private:
    void BuildControls();
    void Bind();
    void ShowRowCount();
    // The box follows the selected row's rate: ticked for no limit, else
    // unticked with the rate in its edit.
    static void ShowRate(const std::string& cell, TCheckBox* box, TEdit* edit);
    static void FollowNoLimit(TCheckBox* box, TEdit* edit);
    void FormClose(TObject* sender, TCloseAction& action);
};

extern TCoSBrandwidthctrlForm* CoSBrandwidthctrlForm;
