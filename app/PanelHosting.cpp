// The front panels in the main window: built behind the waiting dialog at
// the first activation and on Refresh, one below the other in ScrollBox1,
// with the window sized around them.

#include <exception>

#include "app/MainUnit.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageHelpers.h"
#include "gui/ScopeExit.h"
#include "gui/TextNumbers.h"
#include "gui/UnitRows.h"
#include "gui/WaitingForm.h"
#include "panels/PanelModelForms.h"
#include "panels/PanelRebuilder.h"

namespace {

// LED poll periods in units of 10 ms.
constexpr int SingleSwitchPollPeriod = 300;
constexpr int StackPollPeriod = 500;

constexpr int MaxUnitId = 12;
// From this many units on the window gets a scrolling panel area.
constexpr int ManyUnits = 5;
constexpr int EnlargedTop = 20;
constexpr int EnlargedHeight = 500;
constexpr int EnlargedExtraWidth = 20;

constexpr const char* RefreshQuestion = "Refresh panel may take a long time. Are you sure?";

// The unit number of a unit ID text. Unit numbers index the stack's twelve
// slots, so any other number is refused.
int UnitNumberOf(const std::string& unitId) {
    const int unit = StrToInt(unitId);
    if (unit < 1 || unit > MaxUnitId)
        throw Exception("Unit " + unitId + " is not a unit of the stack (1 to 12)");
    return unit;
}

// Runs one hosting step; a failure is written into the status line and
// ends that step alone.
template <class Step> void ReportingFailure(TMainForm& form, Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        form.ShowMainStatus(e.what());
    }
}

} // namespace

void TMainForm::FormActivate(TObject*) {
    if (Activated)
        return;
    HostedUnits = 0;
    Activated = 1;
    RebuildBehindWaitingForm("Initializing Panel");
}

void TMainForm::RefreshPanel1Click(TObject*) {
    if (MessageDlg(RefreshQuestion, mtConfirmation, mbOK | mbCancel) != mrOk)
        return;
    // The panels are being replaced already, or a panel's handler waits for
    // its unit and its window must outlive the wait.
    if (HostingBusy())
        return;
    FirstInit = 0;
    RebuildBehindWaitingForm(nullptr);
}

// The window is drawn once the panels are all in place and it has its final
// size. Each panel's LED read lets the toolkit handle its events, and the
// window, grown by each panel, would otherwise be drawn whole again after
// each one with the panels placed so far.
void TMainForm::RebuildBehindWaitingForm(const char* caption) {
    LockDrawing();
    ScopeExit unlock([this] { UnlockDrawing(); });
    RunWaitingForm(caption);
    EnlargeForManyUnits();
}

bool TMainForm::HostingBusy() const {
    return waitingDialog_ || rebuilder_->Busy() || panels::PanelHandlerScope::Active();
}

// The dialog reads the unit table and hosts the panels on its first
// activation, then closes itself.
void TMainForm::RunWaitingForm(const char* caption) {
    waitingDialog_ = true;
    std::unique_ptr<TWaitingForm> dialog(new TWaitingForm(this, *this));
    WaitingForm = dialog.get();
    ScopeExit done([this] {
        WaitingForm = nullptr;
        waitingDialog_ = false;
    });
    if (caption)
        dialog->SetCaption(caption);
    dialog->ShowModal();
}

void TMainForm::EnlargeForManyUnits() {
    if (HostedUnits < ManyUnits)
        return;
    // ScrollBox1 keeps filling the client area between menu and status bar.
    ScrollBox1->SetAutoScroll(true);
    // One move and resize: each change of the window's bounds lays out its
    // menu bar, scroll box and panels again.
    SetBounds(Left(), EnlargedTop, Width() + EnlargedExtraWidth, EnlargedHeight);
}

void TMainForm::HostPanelForms() {
    HostedUnits = 0;
    LastPanel = nullptr;
    if (ST_StackMode->Text() != "enabled") {
        ReportingFailure(*this, [this] { HostStandalonePanel(); });
        return;
    }
    // A row that cannot be hosted is reported and skipped; the others are
    // hosted all the same.
    for (int row = 0; row < UnitListView->Items()->Count(); ++row) {
        TListItem* item = UnitListView->Items()->Item(row);
        if (UnitText(item, UnitExistState) == "no-exist")
            continue;
        ReportingFailure(*this, [this, item] {
            // A unit without numeric port numbers is not a usable row.
            StrToInt(UnitText(item, UnitStartPort));
            StrToInt(UnitText(item, UnitPortRange));
            ++HostedUnits;
            HostUnitPanel(UnitText(item, UnitModuleName), item->Caption());
        });
    }
}

// A single switch shows the panel of the 28DU model, whatever its module
// name, for the unit marked master.
void TMainForm::HostStandalonePanel() {
    std::string master;
    for (int row = 0; row < ::UnitCount && row < UnitListView->Items()->Count(); ++row) {
        TListItem* item = UnitListView->Items()->Item(row);
        if (UnitText(item, UnitModuleName) != "NOT_EXIST" && UnitText(item, UnitCurrentMode) == "master")
            master = item->Caption();
    }
    if (master.empty())
        throw Exception("No master unit in the unit table");
    const int unit = UnitNumberOf(master);
    auto* panel = new TPanelKSW7430PCForm(this, *this);
    panel->UnitNumber = unit;
    panel->SetupPanel();
    panel->StartLedPoll(SingleSwitchPollPeriod);
    PlacePanel(panel, 0);
    ScrollBox1->SetAutoScroll(false);
}

// A unit of a model that has no panel window is left out.
void TMainForm::HostUnitPanel(const std::string& model, const std::string& unitId) {
    const int unit = UnitNumberOf(unitId);
    TFrontPanelForm* panel = panels::CreatePanelForm(model, this, *this);
    if (!panel)
        return;
    panel->UnitNumber = unit;
    panel->SetupPanel();
    panel->StartLedPoll(StackPollPeriod);
    PlacePanel(panel, LastPanel ? LastPanel->Top() + LastPanel->ClientHeight() + 1 : 0);
}

// Puts the panel into ScrollBox1 at the top given and sizes the window
// around the panels hosted so far.
void TMainForm::PlacePanel(TFrontPanelForm* panel, int top) {
    ScrollBox1->SetAlign(alNone);
    panel->SetParent(ScrollBox1);
    panel->SetBounds(0, top, panel->Width(), panel->Height());
    const int width = panel->ClientWidth() + 3;
    if (!LastPanel || ClientWidth() < width)
        SetClientWidth(width);
    LastPanel = panel;
    SetClientHeight(panel->Top() + panel->ClientHeight() + StatusBar->Height() + static_cast<int>(PanelForms.size()) +
                    3);
    ScrollBox1->SetAlign(alClient);
    panel->Show();
    if (Width() < panel->Width())
        SetWidth(panel->Width() + 4);
    PanelForms.push_back(panel);
}

void TMainForm::ClosePanelForms() {
    std::vector<TFrontPanelForm*> panels;
    panels.swap(PanelForms);
    LastPanel = nullptr;
    for (TFrontPanelForm* panel : panels) {
        panel->Close();
        delete panel;
    }
}

// The application ends with the window: the unit-table request and every
// panel's poller end here, so that no request outlives the window. While
// the panels are being replaced the window stays open.
void TMainForm::FormClose(TObject*, TCloseAction& action) {
    if (HostingBusy()) {
        action = caNone;
        return;
    }
    if (UnitInfoRequest) {
        // A request that never completes cannot hold the window open: the
        // binder's destructor waits its own bounded time for what is left.
        UnitInfoRequest->Request.Active = 0;
        WaitWhileBusy(UnitInfoRequest.get(), MxSNMPRequest::WaitLimitMs);
        UnitInfoRequest.reset();
    }
    ClosePanelForms();
}
