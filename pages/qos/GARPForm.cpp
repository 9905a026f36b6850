#include "pages/qos/GARPForm.h"

#include <utility>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/UnchangedCells.h"
#include "gui/WindowParts.h"
#include "vcl/Dialogs.h"

TGARPForm* GARPForm = nullptr;

namespace garp_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.3.1.1.1", "Join Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.17.6.1.3.1.1.2", "Leave Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.17.6.1.3.1.1.3", "Leave All Time", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

constexpr const char* TimeFormat = "%i{n100x100000l6}";
constexpr int ListHeight = 140;
constexpr int TimeLabelWidth = 215;

} // namespace
} // namespace garp_form

TGARPForm::TGARPForm(TComponent* owner) : TBasicForm(owner, 624, 292) {
    SetCaption("GARP Form");
    OnClose = BindMethod(this, &TGARPForm::FormClose);
    BuildControls();
    Bind();
}

TGARPForm::~TGARPForm() {
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
}

TEdit* TGARPForm::TimeRow(const char* caption, int top) {
    using namespace garp_form;

    const WindowParts parts(this);
    parts.Label(caption, 8, top, TimeLabelWidth);
    TEdit* edit = parts.Edit(8 + TimeLabelWidth, top, 120);
    parts.Label("Milliseconds", 8 + TimeLabelWidth + 128, top, 100);
    return edit;
}

void TGARPForm::BuildControls() {
    using namespace garp_form;

    const WindowParts parts(this);
    const int right = ClientWidth() - 104;
    StatusBar1 = parts.StatusLine();
    ST_Count = parts.Counter(right, 8, 96);
    RefreshBtn = parts.Button("Refresh", right, 60, BindMethod(this, &TGARPForm::RefreshBtnClick), 96);
    SetBtn = parts.Button("Set", right, 90, BindMethod(this, &TGARPForm::SetBtnClick), 96);
    btn1 = parts.Button("Close", right, 120, BindMethod(this, &TGARPForm::btn1Click), 96);
    LV_dot1dPortGarpEntry = parts.Rows(8, 8, right - 16, ListHeight);
    LV_dot1dPortGarpEntry->OnClick = BindMethod(this, &TGARPForm::LV_dot1dPortGarpEntryClick);
    LV_dot1dPortGarpEntry->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
    const int top = 8 + ListHeight + 6;
    GarpJoinTime = TimeRow("GARP Join Time           (100-100000)", top);
    GarpLeaveTime = TimeRow("GARP Leave Time       (100-100000)", top + 26);
    GarpLeaveAllTime = TimeRow("GARP Leave All Time   (100-100000)", top + 52);
}

void TGARPForm::Bind() {
    using namespace garp_form;

    Binder = new MxSNMPRequest2Edits(this);
    Binder->Request.VarList = MxSNMPVarList(Columns, MVT_FMV, 1);
    Binder->SetListView(LV_dot1dPortGarpEntry, true);
    Binder->BindEdits(1, TimeFormat, GarpJoinTime);
    Binder->BindEdits(2, TimeFormat, GarpLeaveTime);
    Binder->BindEdits(3, TimeFormat, GarpLeaveAllTime);
    Readiness = std::make_unique<PageReadiness>(Binder, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError&) { ReadDone(); };
    Readiness->Read();
    ShowRowCount();
}

void TGARPForm::ShowRowCount() { ST_Count->SetCaption(std::to_string(LV_dot1dPortGarpEntry->Items()->Count())); }

void TGARPForm::ReadDone() {
    ShowRowCount();
    const std::string port = std::exchange(WrittenPort, std::string());
    for (int i = 0; !port.empty() && i < LV_dot1dPortGarpEntry->Items()->Count(); ++i) {
        TListItem* row = LV_dot1dPortGarpEntry->Items()->Item(i);
        if (row->Caption() == port) {
            LV_dot1dPortGarpEntry->SetSelected(row);
            return;
        }
    }
    ShowNoPort();
}

void TGARPForm::ShowNoPort() {
    // Without a port the times are no port's: none is shown.
    if (!LV_dot1dPortGarpEntry->Selected())
        for (TEdit* time : {GarpJoinTime, GarpLeaveTime, GarpLeaveAllTime})
            time->SetText("");
}

void TGARPForm::RefreshBtnClick(TObject*) {
    if (!Readiness->DataComplete())
        return;
    // The port of a write whose answer never came is no longer remembered.
    WrittenPort.clear();
    Readiness->Read();
    ShowRowCount();
}

void TGARPForm::SetBtnClick(TObject*) {
    if (Readiness->RefusedWhileOut())
        return;
    TListItem* row = LV_dot1dPortGarpEntry->Selected();
    if (!row) {
        ShowMessage(NoPortSelected);
        return;
    }
    // The port is selected again after the read that follows, also after
    // "Nothing to set.".
    WrittenPort = row->Caption();
    // The port's timers the user changed, no others.
    Readiness->Write({{"GARP timers", {1, 2, 3}, ChangesOfSelectedRow(*Binder, -1)}}, true, true);
}

void TGARPForm::LV_dot1dPortGarpEntryClick(TObject*) {
    // A port picked while a Set or the read after it is out is the one
    // selected once the table has been read again: the written port taking
    // its place would undo the user's pick.
    if (!Readiness->DataComplete()) {
        const TListItem* row = LV_dot1dPortGarpEntry->Selected();
        WrittenPort = row ? row->Caption() : std::string();
    }
    if (!Readiness->Writing())
        StopWalkAndWait(Binder);
    ShowNoPort();
}

void TGARPForm::btn1Click(TObject*) { Close(); }

void TGARPForm::FormClose(TObject*, TCloseAction&) {
    LV_dot1dPortGarpEntry->SetSelected(nullptr);
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
    Binder = nullptr;
}
