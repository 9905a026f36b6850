#pragma once
#include <memory>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"

class PageReadiness;

// The capabilities' binder: the one value with a name is listed by it,
// every other in hex.
class PortCapabilitiesRequest2Edits : public MxSNMPRequest2Edits {
public:
    using MxSNMPRequest2Edits::MxSNMPRequest2Edits;
    void OnRow() override;
    void ListTexts(MxSNMPVarList& row) const override;
};

// The 802.1p capabilities of every port, read only.
class TPortCapabilities8021dForm : public TBasicForm {
public:
    explicit TPortCapabilities8021dForm(TComponent* owner);
    ~TPortCapabilities8021dForm() override;

    void RefreshBtnClick(TObject* sender);
    void btn1Click(TObject* sender);

    TListView* LV_dot1dPortCapabilitiesEntry = nullptr;
    TStaticText* ST_Count = nullptr;
    TButton* RefreshBtn = nullptr;
    TButton* btn1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    PortCapabilitiesRequest2Edits* Binder = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

    static constexpr const char* NotComplete = "Get data not complete";

private:
    void ShowRowCount();
    void FormClose(TObject* sender, TCloseAction& action);
};

extern TPortCapabilities8021dForm* PortCapabilities8021dForm;
