#include "pages/layer2/MSTPPortStateForm.h"

#include <exception>
#include <utility>
#include <vector>

#include "catalogue/Catalogue.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/UnchangedCells.h"
#include "gui/WindowParts.h"
#include "pages/layer2/MSTPPortStateEditForm.h"
#include "vcl/Dialogs.h"

TMSTPPortStateForm* MSTPPortStateForm = nullptr;

namespace mstp_port_state_form {
namespace {

using catalogue::OptionListOf;
const catalogue::ConventionLists& Conventions = catalogue::Enums().Conventions;

// The operational hello time stands before the administrative one, as the
// list shows them.
const MxSNMPVarDef PortColumns[] = {
    {"1.3.6.1.4.1.64223.12.15.2.4.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.15.2.4.1.3", "Operation Hello Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.15.2.4.1.2", "Administration Hello Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.2.4.1.4", "STP Port Enable", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.15.2.4.1.5", "External Path Cost", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.2.4.1.6", "Migration", SYN_INTEGER, ACC_READWRITE, &Conventions.TruthValue},
    {"1.3.6.1.4.1.64223.12.15.2.4.1.7", "Administration Edge Port", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.15.2.4.1.7")},
    {"1.3.6.1.4.1.64223.12.15.2.4.1.8", "Operation Edge Port", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.15.2.4.1.8")},
    {"1.3.6.1.4.1.64223.12.15.2.4.1.9", "Administration P2P", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.15.2.4.1.9")},
    {"1.3.6.1.4.1.64223.12.15.2.4.1.10", "Operation P2P", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.15.2.4.1.10")},
    {"1.3.6.1.4.1.64223.12.15.2.4.1.12", "BPDU Filtering", SYN_INTEGER, ACC_READWRITE, &Conventions.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.15.2.4.1.13", "Restricted Role", SYN_INTEGER, ACC_READWRITE, &Conventions.TruthValue},
    {"1.3.6.1.4.1.64223.12.15.2.4.1.14", "Restricted TCN", SYN_INTEGER, ACC_READWRITE, &Conventions.TruthValue},
    {nullptr},
};

const MxSNMPVarDef VersionColumns[] = {
    {"1.3.6.1.4.1.64223.12.15.1.2", "STP Version", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.15.1.2")},
    {nullptr},
};

constexpr int AdminHelloTime = 2;
// The columns a port write carries besides the administrative hello time.
const std::vector<int> PortSettings = {3, 4, 5, 6, 8, 10, 11, 12};

constexpr int Margin = 8;
constexpr int ButtonWidth = 96;

} // namespace
} // namespace mstp_port_state_form

TMSTPPortStateForm::TMSTPPortStateForm(TComponent* owner) : TBasicForm(owner, 544, 375) {
    SetName("MSTPPortStateForm");
    SetCaption("MSTP Port State");
    BuildControls();
    MSTPPortStateEditForm = new TMSTPPortStateEditForm(this, *this);
    OnCloseQuery = BindMethod(this, &TMSTPPortStateForm::FormCloseQuery);
    OnClose = BindMethod(this, &TMSTPPortStateForm::FormClose);
    try {
        Bind();
        ReadVersion();
        StartRead();
    } catch (const std::exception& error) {
        StatusBar1->Panels()->Items(0)->SetText(error.what());
    }
}

TMSTPPortStateForm::~TMSTPPortStateForm() {
    Readiness.reset();
    ReleaseBindersAndPickers({VersionBinder, Binder}, {});
}

void TMSTPPortStateForm::BuildControls() {
    using namespace mstp_port_state_form;

    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetParent(this);
    StatusBar1->Panels()->Add()->SetWidth(ClientWidth());
    const int right = ClientWidth() - Margin - ButtonWidth;
    lvMSTPPortState = new TListView(this);
    lvMSTPPortState->SetParent(this);
    lvMSTPPortState->SetBounds(Margin, Margin, right - 2 * Margin, ClientHeight() - StatusBar1->Height() - 2 * Margin);
    lvMSTPPortState->OnDblClick = BindMethod(this, &TMSTPPortStateForm::btnEditClick);
    lvMSTPPortState->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };

    StaticText1 = WindowParts(this).Counter(right, Margin, ButtonWidth);

    int top = Margin + 50;
    ButtonColumn buttons(this, right, top, ButtonWidth, 25, 30);
    btnRefresh = buttons.Add("Refresh", BindMethod(this, &TMSTPPortStateForm::btnRefreshClick));
    btnEdit = buttons.Add("Edit", BindMethod(this, &TMSTPPortStateForm::btnEditClick));
    btnStop = buttons.Add("Stop", BindMethod(this, &TMSTPPortStateForm::btnStopClick));
    btnClose = buttons.Add("Close", BindMethod(this, &TMSTPPortStateForm::btnCloseClick));
    btnEdit->SetEnabled(false);

    lblSTPVersion = new TLabel(this);
    lblSTPVersion->SetParent(this);
    lblSTPVersion->SetCaption("STP Version");
    lblSTPVersion->SetVisible(false);
}

void TMSTPPortStateForm::Bind() {
    using namespace mstp_port_state_form;

    VersionBinder = new MxSNMPRequest2Edits(this);
    VersionBinder->Asynchronous = 0;
    VersionBinder->Request.VarList = MxSNMPVarList(VersionColumns, SVT_SV, 0);
    VersionBinder->BindControl(0, lblSTPVersion);

    Binder = new MxSNMPRequest2Edits(this);
    Binder->Request.VarList = MxSNMPVarList(PortColumns, MVT_UMV, 1);
    Binder->Request.Timeout = 300;
    Binder->SetListView(lvMSTPPortState, true);
    const TLVSelectItemEvent shown = lvMSTPPortState->OnSelectItem;
    lvMSTPPortState->OnSelectItem = [this, shown](TObject* sender, TListItem* item, bool selected) {
        shown(sender, item, selected);
        btnEdit->SetEnabled(lvMSTPPortState->Selected() != nullptr);
    };
    const std::vector<TWinControl*>& controls = MSTPPortStateEditForm->ColumnControls;
    for (int column = 0; column < static_cast<int>(controls.size()); ++column) {
        if (auto* combo = dynamic_cast<TComboBox*>(controls[static_cast<std::size_t>(column)]))
            Binder->BindComboBox(column, combo);
        else
            Binder->BindEdits(column, "%u", static_cast<TEdit*>(controls[static_cast<std::size_t>(column)]));
    }
    Readiness = std::make_unique<PageReadiness>(Binder, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError& error) {
        ShowRowCount();
        btnEdit->SetEnabled(lvMSTPPortState->Selected() != nullptr);
        // The table's "Ok!" must not hide that the version was not read; a
        // refused write keeps its own line.
        if (error.Code == 0 && !std::exchange(WriteRefused, false))
            ShowVersionFailure();
    };
    Readiness->OnWriteDone = [this](const MxSNMPError& error) { WriteRefused = error.Code != 0; };
}

void TMSTPPortStateForm::ShowVersionFailure() {
    if (VersionFailure.empty())
        return;
    Binder->Operation = 0;
    Binder->ShowStatus(VersionNotRead + VersionFailure);
}

void TMSTPPortStateForm::StartRead() {
    WriteRefused = false;
    Readiness->Read();
    ShowRowCount();
}

void TMSTPPortStateForm::ReadVersion() {
    if (VersionBinder->Busy)
        return;
    // The version binder has no status line of its own: a success leaves the
    // line to the table and to the outcome of a write made in the dialog.
    VersionBinder->Request.Active = 1;
    const bool read = VersionBinder->GetValues();
    VersionFailure = read ? std::string() : VersionBinder->Request.LastFailure;
    ShowVersionFailure();
    const std::string version = lblSTPVersion->Caption();
    VersionKnown = read && (version == "stp" || version == "rstp" || version == "mstp");
}

void TMSTPPortStateForm::ShowRowCount() { StaticText1->SetCaption(std::to_string(lvMSTPPortState->Items()->Count())); }

void TMSTPPortStateForm::btnRefreshClick(TObject*) {
    if (!Readiness->DataComplete())
        return;
    try {
        ReadVersion();
        StartRead();
    } catch (const std::exception& error) {
        StatusBar1->Panels()->Items(0)->SetText(error.what());
    }
    // The read empties the list: Edit has no port until one is selected again.
    btnEdit->SetEnabled(lvMSTPPortState->Selected() != nullptr);
}

void TMSTPPortStateForm::btnEditClick(TObject*) {
    if (!lvMSTPPortState->Selected())
        return;
    if (!Readiness->DataComplete()) {
        ShowMessage(NotComplete);
        return;
    }
    // A dialog closed without Set keeps what was typed in its controls: it
    // would show, and Set would write, values the user gave up.
    Binder->ShowSelectedRow();
    MSTPPortStateEditForm->SetCaption("Port State Information: " + DeviceSettings.Address + " (Edit)");
    MSTPPortStateEditForm->ShowModal();
    // A dialog closed without Set leaves the port selected: Edit stays taken
    // (greyed, it would leave a selected port that cannot be edited).
    btnEdit->SetEnabled(lvMSTPPortState->Selected() != nullptr);
    try {
        ReadVersion();
    } catch (const std::exception& error) {
        StatusBar1->Panels()->Items(0)->SetText(error.what());
    }
}

bool TMSTPPortStateForm::WritePort() {
    using namespace mstp_port_state_form;

    std::vector<int> columns = PortSettings;
    if (WritesHelloTime())
        columns.push_back(AdminHelloTime);
    // The port's settings the user changed, no others.
    return Readiness->Write({{"Port settings", columns, ChangesOfSelectedRow(*Binder, -1)}}, true, true) ||
           !Readiness->ShowUnsent();
}

bool TMSTPPortStateForm::WritesHelloTime() const { return VersionKnown && lblSTPVersion->Caption() == "mstp"; }

void TMSTPPortStateForm::btnStopClick(TObject*) { Readiness->Stop(); }

void TMSTPPortStateForm::btnCloseClick(TObject*) { Close(); }

void TMSTPPortStateForm::FormCloseQuery(TObject*, bool& canClose) {
    canClose = !Readiness || Readiness->DataComplete();
    if (!canClose)
        ShowMessage(NotComplete);
}

void TMSTPPortStateForm::FormClose(TObject*, TCloseAction&) {
    lvMSTPPortState->SetSelected(nullptr);
    Readiness.reset();
    ReleaseBindersAndPickers({VersionBinder, Binder}, {});
    VersionBinder = nullptr;
    Binder = nullptr;
}
