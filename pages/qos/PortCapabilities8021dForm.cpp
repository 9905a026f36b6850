#include "pages/qos/PortCapabilities8021dForm.h"

#include <string>

#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/WindowParts.h"
#include "vcl/Dialogs.h"

TPortCapabilities8021dForm* PortCapabilities8021dForm = nullptr;

namespace port_capabilities8021d_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "Capabilities", SYN_BITSTR, ACC_READONLY},
    {nullptr},
};

constexpr int CapabilitiesColumn = 1;
// Wide enough for the named value; the list scrolls sideways.
constexpr int CapabilitiesWidth = 400;

// The one value shown by name; any other is shown in hex, so that no bit is
// hidden behind a name that does not stand for it.
constexpr const char* NamedValue = "60";
constexpr const char* NamedValueText = "ConfigurableAcceptableFrameTypes,IngressFiltering";

} // namespace
} // namespace port_capabilities8021d_form

void PortCapabilitiesRequest2Edits::OnRow() {
    if (!ListView)
        return;
    ListTexts(Request.VarList);
    AddListRow();
}

void PortCapabilitiesRequest2Edits::ListTexts(MxSNMPVarList& row) const {
    using namespace port_capabilities8021d_form;

    std::string& value = *row.GetVar(CapabilitiesColumn)->Value;
    if (value == NamedValue)
        value = NamedValueText;
}

TPortCapabilities8021dForm::TPortCapabilities8021dForm(TComponent* owner) : TBasicForm(owner, 443, 263) {
    using namespace port_capabilities8021d_form;

    SetCaption("Port Capability Form");
    OnClose = BindMethod(this, &TPortCapabilities8021dForm::FormClose);
    const WindowParts parts(this);
    const int right = ClientWidth() - 104;
    StatusBar1 = parts.StatusLine();
    ST_Count = parts.Counter(right, 8, 96);
    RefreshBtn = parts.Button("Refresh", right, 60, BindMethod(this, &TPortCapabilities8021dForm::RefreshBtnClick), 96);
    btn1 = parts.Button("Close", right, 90, BindMethod(this, &TPortCapabilities8021dForm::btn1Click), 96);
    LV_dot1dPortCapabilitiesEntry = parts.Rows(8, 8, right - 16, ClientHeight() - 8 - 30);
    LV_dot1dPortCapabilitiesEntry->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };

    Binder = new PortCapabilitiesRequest2Edits(this);
    Binder->Request.VarList = MxSNMPVarList(Columns, MVT_FMV, 1);
    Binder->SetListView(LV_dot1dPortCapabilitiesEntry, false);
    Binder->BuildColumns();
    LV_dot1dPortCapabilitiesEntry->Columns()->Items(CapabilitiesColumn)->SetWidth(CapabilitiesWidth);
    Readiness = std::make_unique<PageReadiness>(Binder, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError&) { ShowRowCount(); };
    Readiness->Read();
    ShowRowCount();
}

TPortCapabilities8021dForm::~TPortCapabilities8021dForm() {
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
}

void TPortCapabilities8021dForm::ShowRowCount() {
    ST_Count->SetCaption(std::to_string(LV_dot1dPortCapabilitiesEntry->Items()->Count()));
}

void TPortCapabilities8021dForm::RefreshBtnClick(TObject*) {
    if (!Readiness->DataComplete()) {
        ShowMessage(NotComplete);
        return;
    }
    Readiness->Read();
    ShowRowCount();
}

void TPortCapabilities8021dForm::btn1Click(TObject*) { Close(); }

void TPortCapabilities8021dForm::FormClose(TObject*, TCloseAction&) {
    LV_dot1dPortCapabilitiesEntry->SetSelected(nullptr);
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
    Binder = nullptr;
}
