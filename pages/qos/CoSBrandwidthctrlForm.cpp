#include "pages/qos/CoSBrandwidthctrlForm.h"

#include <exception>
#include <string>

#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/TextNumbers.h"
#include "gui/WindowParts.h"
#include "vcl/Dialogs.h"

TCoSBrandwidthctrlForm* CoSBrandwidthctrlForm = nullptr;

namespace cos_brandwidthctrl_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.61.3.9.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.61.3.9.1.2", "Queue ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.61.3.9.1.3", "Minimum Rate", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.61.3.9.1.4", "Maximum Rate", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

constexpr int MinimumColumn = 2;
constexpr int MaximumColumn = 3;
constexpr int LowestRate = 64;
constexpr int HighestRate = 10240000;

constexpr int ListHeight = 220;
constexpr int EntryLabelWidth = 90;
constexpr int EntryControlLeft = 104;

bool IsNoLimit(const std::string& cell) { return cell == "0" || cell == CoSBrandWidthNewRequest2Edits::NoLimit; }

bool RateAllowed(const TCheckBox* box, const TEdit* edit) {
    const int rate = StrToInt(edit->Text());
    return box->Checked() || (rate >= LowestRate && rate <= HighestRate);
}

} // namespace
} // namespace cos_brandwidthctrl_form

void CoSBrandWidthNewRequest2Edits::OnRow() {
    if (!ListView)
        return;
    ListTexts(Request.VarList);
    AddListRow();
}

void CoSBrandWidthNewRequest2Edits::ListTexts(MxSNMPVarList& row) const {
    using namespace cos_brandwidthctrl_form;

    for (int column : {MinimumColumn, MaximumColumn}) {
        std::string& value = *row.GetVar(column)->Value;
        if (value == "0")
            value = NoLimit;
    }
}

TCoSBrandwidthctrlForm::TCoSBrandwidthctrlForm(TComponent* owner) : TBasicForm(owner, 509, 405) {
    SetCaption("CoS Brandwidth Control");
    OnClose = BindMethod(this, &TCoSBrandwidthctrlForm::FormClose);
    BuildControls();
    Bind();
}

TCoSBrandwidthctrlForm::~TCoSBrandwidthctrlForm() {
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
}

void TCoSBrandwidthctrlForm::BuildControls() {
    using namespace cos_brandwidthctrl_form;

    const WindowParts parts(this);
    const int right = ClientWidth() - 104;
    StatusBar1 = parts.StatusLine();
    StaticText1 = parts.Counter(right, 8, 96);
    GetButton = parts.Button("Refresh", right, 60, BindMethod(this, &TCoSBrandwidthctrlForm::GetButtonClick), 96);
    EditButton = parts.Button("Edit", right, 90, BindMethod(this, &TCoSBrandwidthctrlForm::EditButtonClick), 96);
    StopButton = parts.Button("Stop", right, 120, BindMethod(this, &TCoSBrandwidthctrlForm::StopButtonClick), 96);
    CloseButton = parts.Button("Close", right, 150, BindMethod(this, &TCoSBrandwidthctrlForm::CloseButtonClick), 96);
    ListView1 = parts.Rows(8, 8, right - 16, ListHeight);
    ListView1->OnClick = BindMethod(this, &TCoSBrandwidthctrlForm::ListView1Click);
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };

    int top = 8 + ListHeight + 10;
    parts.Label("Port Number", 8, top, EntryLabelWidth);
    PortText = new TStaticText(this);
    PortText->SetParent(this);
    PortText->SetBounds(EntryControlLeft, top + 2, 80, 18);
    parts.Label("Queue", 200, top, 50);
    ClassIDText = new TStaticText(this);
    ClassIDText->SetParent(this);
    ClassIDText->SetBounds(256, top + 2, 80, 18);
    top += 28;
    parts.Label("Minimum Rate", 8, top, EntryLabelWidth);
    MinEdit = parts.Edit(EntryControlLeft, top, 110);
    CheckBox1 = parts.Check("No Limit", EntryControlLeft + 118, top + 2, 80);
    parts.Label("Kbit/sec", EntryControlLeft + 204, top, 60);
    top += 28;
    parts.Label("Maximum Rate", 8, top, EntryLabelWidth);
    MaxEdit = parts.Edit(EntryControlLeft, top, 110);
    CheckBox2 = parts.Check("No Limit", EntryControlLeft + 118, top + 2, 80);
    parts.Label("Kbit/sec", EntryControlLeft + 204, top, 60);
    CheckBox1->OnClick = BindMethod(this, &TCoSBrandwidthctrlForm::CheckBox1Click);
    CheckBox2->OnClick = BindMethod(this, &TCoSBrandwidthctrlForm::CheckBox2Click);
}

void TCoSBrandwidthctrlForm::Bind() {
    using namespace cos_brandwidthctrl_form;

    Binder = new CoSBrandWidthNewRequest2Edits(this);
    Binder->Request.VarList = MxSNMPVarList(Columns, MVT_UMV, 2);
    Binder->SetListView(ListView1, true);
    Binder->BindStaticText(0, PortText);
    Binder->BindStaticText(1, ClassIDText);
    Binder->BindEdits(MinimumColumn, "%s", MinEdit);
    Binder->BindEdits(MaximumColumn, "%s", MaxEdit);
    Readiness = std::make_unique<PageReadiness>(Binder, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError&) {
        ShowRowCount();
        // A read after a write lists the rows afresh with none selected: Edit
        // must not keep the rates of a row that is no longer chosen.
        if (!ListView1->Selected())
            ClearEntry();
    };
    ClearEntry();
    Readiness->Read();
    ShowRowCount();
}

void TCoSBrandwidthctrlForm::ShowRowCount() { StaticText1->SetCaption(std::to_string(ListView1->Items()->Count())); }

void TCoSBrandwidthctrlForm::FollowNoLimit(TCheckBox* box, TEdit* edit) {
    if (box->Checked()) {
        DisableCtrl(edit);
        edit->SetText("0");
    } else {
        EnableCtrl(edit);
        edit->SetText("");
    }
}

void TCoSBrandwidthctrlForm::CheckBox1Click(TObject*) { FollowNoLimit(CheckBox1, MinEdit); }

void TCoSBrandwidthctrlForm::CheckBox2Click(TObject*) { FollowNoLimit(CheckBox2, MaxEdit); }

void TCoSBrandwidthctrlForm::ClearEntry() {
    EditButton->SetEnabled(false);
    PortText->SetCaption(" ");
    ClassIDText->SetCaption(" ");
    MinEdit->SetEnabled(false);
    MinEdit->SetText(" ");
    CheckBox1->SetChecked(false);
    MaxEdit->SetEnabled(false);
    MaxEdit->SetText(" ");
    CheckBox2->SetChecked(false);
}

void TCoSBrandwidthctrlForm::ShowRate(const std::string& cell, TCheckBox* box, TEdit* edit) {
    const bool unlimited = cos_brandwidthctrl_form::IsNoLimit(cell);
    box->SetChecked(unlimited);
    // A box that keeps its state raises no click: the edit follows it all the
    // same, and the row's rate goes in afterwards.
    FollowNoLimit(box, edit);
    if (!unlimited)
        edit->SetText(cell);
}

void TCoSBrandwidthctrlForm::ListView1Click(TObject*) {
    using namespace cos_brandwidthctrl_form;

    TListItem* row = ListView1->Selected();
    if (!row) {
        ClearEntry();
        return;
    }
    EditButton->SetEnabled(true);
    ShowRate(row->SubItems()->Strings(MinimumColumn - 1), CheckBox1, MinEdit);
    ShowRate(row->SubItems()->Strings(MaximumColumn - 1), CheckBox2, MaxEdit);
}

void TCoSBrandwidthctrlForm::GetButtonClick(TObject*) {
    if (!Readiness->DataComplete()) {
        ShowMessage(NotComplete);
        return;
    }
    ClearEntry();
    Readiness->Read();
    ShowRowCount();
}

bool TCoSBrandwidthctrlForm::CheckRates() const {
    using namespace cos_brandwidthctrl_form;

    const bool minimum = RateAllowed(CheckBox1, MinEdit);
    const bool maximum = RateAllowed(CheckBox2, MaxEdit);
    return minimum && maximum;
}

void TCoSBrandwidthctrlForm::EditButtonClick(TObject*) {
    using namespace cos_brandwidthctrl_form;

    if (!ListView1->Selected())
        return;
    if (!Readiness->DataComplete()) {
        ShowMessage(NotComplete);
        return;
    }
    if (MinEdit->Text().empty() || MaxEdit->Text().empty()) {
        ShowMessage(NoRate);
        return;
    }
    try {
        if (!CheckRates()) {
            ShowMessage(OutOfRange);
            return;
        }
    } catch (const std::exception& e) {
        // A rate that is no number: the read that follows must not put its
        // "Ok!" over why nothing was written.
        ClearEntry();
        Readiness->RefuseAndRead(e.what());
        ShowRowCount();
        return;
    }
    Readiness->Write({{"Queue rates", {MinimumColumn, MaximumColumn}, nullptr}}, true, true);
}

void TCoSBrandwidthctrlForm::StopButtonClick(TObject*) { Readiness->Stop(); }

void TCoSBrandwidthctrlForm::CloseButtonClick(TObject*) {
    StopButtonClick(nullptr);
    Close();
}

void TCoSBrandwidthctrlForm::FormClose(TObject*, TCloseAction&) {
    ListView1->SetSelected(nullptr);
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
    Binder = nullptr;
}
