#include "pages/system/MultipleConfigControlForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/WindowParts.h"
#include "pages/system/MultiConfigControlEditForm.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"

namespace multiple_config_control_form {
namespace {

const MxSNMPVarDef ConfigControlColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.8.4.1.1", "Control ID", SYN_INTEGER, ACC_NOTACCESS,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.2.8.4.1.1")},
    {"1.3.6.1.4.1.64223.12.1.2.8.4.1.2", "Action", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.1.2.8.4.1.2")},
    {nullptr},
};

constexpr int ActionColumn = 1;
// Hundredths of a second: the switch answers slowly while it works on a
// configuration.
constexpr int32_t ReplyTimeout = 300;

} // namespace
} // namespace multiple_config_control_form

TMultipleConfigControlForm::TMultipleConfigControlForm(TComponent* owner) : TBoundTableForm(owner, 386, 228) {
    SetCaption("Multiple Config Control");
    BuildControls();
    MultiConfigControlEditForm = new TMultiConfigControlEditForm(this, *this);
    Bind();
    btnEdit->SetEnabled(false);
    Readiness->Read();
}

TMultipleConfigControlForm::~TMultipleConfigControlForm() { ReleaseTable(); }

void TMultipleConfigControlForm::BuildControls() {
    const WindowParts parts(this);
    const int right = ClientWidth() - 104;
    StatusBar1 = parts.StatusLine();
    ListView1 = parts.Rows(8, 8, right - 16, ClientHeight() - 44);
    btnGet = parts.Button("Refresh", right, 8, BindMethod(this, &TMultipleConfigControlForm::btnGetClick), 96);
    btnEdit = parts.Button("Edit", right, 38, BindMethod(this, &TMultipleConfigControlForm::btnEditClick), 96);
    btnClose = parts.Button("Close", right, 68, BindMethod(this, &TMultipleConfigControlForm::btnCloseClick), 96);
}

void TMultipleConfigControlForm::Bind() {
    using namespace multiple_config_control_form;

    Edits = new MxSNMPRequest2Edits(this);
    Edits->Request.VarList = MxSNMPVarList(ConfigControlColumns, MVT_UMV, 1);
    Edits->Request.Timeout = ReplyTimeout;
    Edits->SetListView(ListView1, true);
    const TLVSelectItemEvent shown = ListView1->OnSelectItem;
    ListView1->OnSelectItem = [this, shown](TObject* sender, TListItem* item, bool selected) {
        shown(sender, item, selected);
        btnEdit->SetEnabled(ListView1->Selected() != nullptr);
    };
    ListView1->OnDblClick = [this](TObject* sender) {
        if (ListView1->Selected())
            btnEditClick(sender);
    };
    Edits->BindComboBox(0, MultiConfigControlEditForm->cbxCtrlID);
    Edits->BindComboBox(ActionColumn, MultiConfigControlEditForm->cbxCfgAction);
    Readiness = std::make_unique<PageReadiness>(Edits, StatusBar1);
    Readiness->OnWriteDone = [this](const MxSNMPError& error) { Written = error.Code == 0; };
}

bool TMultipleConfigControlForm::WriteAction() {
    using namespace multiple_config_control_form;

    if (!Ready()) {
        ShowMessage(NotComplete);
        return false;
    }
    Written = false;
    if (!Readiness->Write({{"Action", {ActionColumn}, nullptr}}, true, false))
        return false;
    WaitWhileBusy(Edits, ReplyWaitMs(Edits));
    return Written;
}

void TMultipleConfigControlForm::btnGetClick(TObject*) {
    if (!Ready())
        return;
    ListView1->SetSelected(nullptr);
    Readiness->Read();
    btnEdit->SetEnabled(false);
}

void TMultipleConfigControlForm::btnEditClick(TObject*) {
    if (!ListView1->Selected())
        return;
    Edits->ShowSelectedRow();
    MultiConfigControlEditForm->cbxCtrlID->SetEnabled(false);
    MultiConfigControlEditForm->SetCaption("Multiple Configuration Control Edit:" + DeviceSettings.Address);
    MultiConfigControlEditForm->ShowModal();
}

void TMultipleConfigControlForm::btnCloseClick(TObject*) { Close(); }
