#include "pages/security/AAASrvCtrlForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarDef.h"
#include "gui/AddressChecks.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "vcl/Dialogs.h"

namespace aaa_srv_ctrl_form {
namespace {

using catalogue::OptionListOf;

enum Column { GroupName, Address, Protocol, RowState };

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.5.12.1.1", "Group Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.5.12.1.2", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.5.12.1.3", "Authentication Protocol", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.4.1.64223.12.5.12.1.3")},
    {"1.3.6.1.4.1.64223.12.5.12.1.4", "Row State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.5.12.1.4")},
    {nullptr},
};

constexpr int Margin = 8;
constexpr int LabelWidth = 190;
constexpr int FieldWidth = 170;
constexpr int RowHeight = 28;
constexpr int ButtonWidth = 80;

} // namespace
} // namespace aaa_srv_ctrl_form

TAAASrvCtrlForm::TAAASrvCtrlForm(TComponent* owner) : TBasicForm(owner, 420, 240) {
    using namespace aaa_srv_ctrl_form;

    SetCaption("Server Control Form");
    int top = Margin;
    const auto row = [this, &top](const char* caption, TWinControl* control) {
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetCaption(caption);
        label->SetBounds(Margin, top + 3, LabelWidth, 16);
        control->SetParent(this);
        control->SetBounds(Margin + LabelWidth, top, FieldWidth, 21);
        top += RowHeight;
    };
    row("Server Group Name", edtSrvGrpName = new TEdit(this));
    row("Server IP Address", edtSrvIP = new TEdit(this));
    row("Server Authentication Protocol", cbxAuthPtcl = new TComboBox(this, csDropDownList));
    row("Operate", cbxOper = new TComboBox(this, csDropDownList));
    const auto button = [this, top](const char* caption, int left, void (TAAASrvCtrlForm::*click)(TObject*)) {
        auto* made = new TButton(this);
        made->SetParent(this);
        made->SetCaption(caption);
        made->SetBounds(left, top + Margin, ButtonWidth, 25);
        made->OnClick = BindMethod(this, click);
        return made;
    };
    btnSet = button("Set", Margin + LabelWidth, &TAAASrvCtrlForm::btnSetClick);
    btnClose = button("Close", Margin + LabelWidth + FieldWidth - ButtonWidth, &TAAASrvCtrlForm::btnCloseClick);
    stbResult = new TStatusBar(this);
    stbResult->SetParent(this);
    stbResult->Panels()->Add()->SetWidth(ClientWidth());
    ListView1 = new TListView(this);
    ListView1->SetParent(this);
    ListView1->SetVisible(false);

    Binder = new MxSNMPRequest2Edits(this);
    Binder->Request.VarList = MxSNMPVarList(Columns, MVT_UMV, 3);
    Binder->SetListView(ListView1, false);
    Binder->BindEdits(GroupName, "%s{l15}", edtSrvGrpName);
    Binder->BindEdits(Address, "%s{l16}", edtSrvIP);
    Binder->BindComboBox(Protocol, cbxAuthPtcl);
    Binder->BindComboBox(RowState, cbxOper);
    Readiness = std::make_unique<PageReadiness>(Binder, stbResult);
    OnClose = BindMethod(this, &TAAASrvCtrlForm::FormClose);
    Readiness->Read();
}

TAAASrvCtrlForm::~TAAASrvCtrlForm() {
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
}

bool TAAASrvCtrlForm::EntryComplete() const {
    const auto missing = [](const char* message) {
        ShowMessage(message);
        return false;
    };
    if (edtSrvGrpName->Text().empty())
        return missing("Please input Server Group Name.");
    if (edtSrvIP->Text().empty())
        return missing("Please input Server IP Address.");
    if (cbxAuthPtcl->ItemIndex() < 0)
        return missing("Please choose Server Authentication Protocol.");
    if (cbxOper->ItemIndex() < 0)
        return missing("Please choose Operate.");
    // An address that is none would name a server row nobody typed.
    return CheckIpText(edtSrvIP);
}

void TAAASrvCtrlForm::btnSetClick(TObject*) {
    if (Binder && EntryComplete())
        Readiness->Write({{"Server", {aaa_srv_ctrl_form::RowState}, nullptr}}, true, false);
}

void TAAASrvCtrlForm::btnCloseClick(TObject*) { Close(); }

void TAAASrvCtrlForm::FormClose(TObject*, TCloseAction&) {
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
    Binder = nullptr;
}
