#include "pages/system/TimeRangeForm.h"

#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/ListColumns.h"
#include "gui/PageReadiness.h"
#include "gui/UnchangedCells.h"
#include "gui/WindowParts.h"
#include "vcl/Dialogs.h"

namespace time_range_form {
namespace {

const MxSNMPVarDef TimeRangeColumns[] = {
    {"1.3.6.1.4.1.64223.12.50.3.1.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.50.3.1.1.2", "Week Days", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.50.3.1.1.3", "Start Time", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.50.3.1.1.4", "End Time", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.50.3.1.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.RowStatusShort},
    {nullptr},
};

constexpr int StatusColumn = 4;
// Indexes in the row-status list: active, createAndGo, destroy.
constexpr int CreateAndGo = 1;
constexpr int Destroy = 2;

// Wider than designed, so that a range's name, days and times are read
// side by side without scrolling sideways.
constexpr int TimeRangeWindowWidth = 530;

constexpr std::array<const char*, 7> DayNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<const char*, 7> DayCaptions = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                    "Friday", "Saturday", "Sunday"};

// A time of day as hh:mm:ss, 00:00:00 to 23:59:59.
bool IsClockTime(const std::string& text) {
    const auto field = [&text](size_t at, int most) {
        const char tens = text[at], ones = text[at + 1];
        return tens >= '0' && tens <= '9' && ones >= '0' && ones <= '9' && (tens - '0') * 10 + (ones - '0') <= most;
    };
    return text.size() == 8 && text[2] == ':' && text[5] == ':' && field(0, 23) && field(3, 59) && field(6, 59);
}

} // namespace
} // namespace time_range_form

TTimeRangeForm::TTimeRangeForm(TComponent* owner)
    : TBoundTableForm(owner, time_range_form::TimeRangeWindowWidth, 441, NotComplete) {
    SetCaption("Time Range");
    BuildControls();
    Bind();
    btnSet->SetEnabled(false);
    btnDelete->SetEnabled(false);
    Readiness->Read();
}

TTimeRangeForm::~TTimeRangeForm() { ReleaseTable(); }

void TTimeRangeForm::BuildControls() {
    const WindowParts parts(this);
    const int right = ClientWidth() - 104;
    StatusBar1 = parts.StatusLine();
    ListView1 = parts.Rows(8, 8, right - 16, 150);
    parts.Label("Name", 8, 168, 60);
    edtName = parts.Edit(80, 166, 180);
    TGroupBox* weekdays = parts.Group("Weekdays", 8, 196, right - 16, 74);
    const WindowParts days(weekdays);
    for (std::size_t day = 0; day < DayBoxes.size(); ++day)
        DayBoxes[day] = days.Check(time_range_form::DayCaptions[day], 10 + static_cast<int>(day % 4) * 88,
                                   20 + static_cast<int>(day / 4) * 24, 86);
    TGroupBox* daily = parts.Group("Daily", 8, 276, right - 16, 80);
    const WindowParts times(daily);
    times.Label("Start Time", 10, 20, 70);
    edtStart = times.Edit(84, 18, 100);
    times.Label("(Time hh:mm:ss )", 192, 20, 150);
    times.Label("End Time", 10, 48, 70);
    edtEnd = times.Edit(84, 46, 100);
    times.Label("(Time hh:mm:ss )", 192, 48, 150);
    cbxStatus = parts.List(0, 0, 100);
    cbxStatus->SetVisible(false);
    edtweekdays = parts.Edit(0, 0, 100);
    edtweekdays->SetVisible(false);

    StaticText1 = parts.Counter(right, 8, 96);
    btnGet = parts.Button("Refresh", right, 60, BindMethod(this, &TTimeRangeForm::btnGetClick), 96);
    btnAdd = parts.Button("Add", right, 90, BindMethod(this, &TTimeRangeForm::btnAddClick), 96);
    btnSet = parts.Button("Edit", right, 120, BindMethod(this, &TTimeRangeForm::btnSetClick), 96);
    btnStop = parts.Button("Stop", right, 150, BindMethod(this, &TTimeRangeForm::btnStopClick), 96);
    btnDelete = parts.Button("Delete", right, 180, BindMethod(this, &TTimeRangeForm::btnDeleteClick), 96);
    btnClose = parts.Button("Close", right, 210, BindMethod(this, &TTimeRangeForm::btnCloseClick), 96);
}

void TTimeRangeForm::Bind() {
    using namespace time_range_form;

    Edits = new MxSNMPRequest2Edits(this);
    Edits->Request.VarList = MxSNMPVarList(TimeRangeColumns, MVT_UMV, 1);
    Edits->SetListView(ListView1, true);
    // After the binder has shown the selected row in the edits.
    const TLVSelectItemEvent shown = ListView1->OnSelectItem;
    ListView1->OnSelectItem = [this, shown](TObject* sender, TListItem* item, bool selected) {
        shown(sender, item, selected);
        SelectionChanged();
    };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) {
        StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
    };
    Edits->BindEdits(0, "%s", edtName);
    Edits->BindEdits(1, "%s", edtweekdays);
    Edits->BindEdits(2, "%s", edtStart);
    Edits->BindEdits(3, "%s", edtEnd);
    Edits->BindComboBox(StatusColumn, cbxStatus);
    Readiness = std::make_unique<PageReadiness>(Edits, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError&) {
        StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
        FitColumnsToCells(ListView1);
    };
}

void TTimeRangeForm::SelectionChanged() {
    const bool selected = ListView1->Selected() != nullptr;
    btnSet->SetEnabled(selected);
    btnDelete->SetEnabled(selected);
    // A new row is added by its name, never over the selected one.
    btnAdd->SetEnabled(!selected);
    edtName->SetEnabled(!selected);
    cbxStatus->SetEnabled(!selected);
    if (selected)
        WeekdaysToChecks();
    else
        ClearEdits();
}

void TTimeRangeForm::ClearEdits() {
    cbxStatus->SetEnabled(true);
    cbxStatus->SetItemIndex(-1);
    edtStart->Clear();
    edtEnd->Clear();
    edtName->SetEnabled(true);
    edtName->Clear();
    edtweekdays->Clear();
    for (TCheckBox* box : DayBoxes)
        box->SetChecked(false);
}

void TTimeRangeForm::ResetEntry() {
    ListView1->SetSelected(nullptr);
    SelectionChanged();
}

void TTimeRangeForm::ChecksToWeekdays() {
    // Commas only between days: a text that began with one named no day.
    std::string text;
    for (std::size_t day = 0; day < DayBoxes.size(); ++day)
        if (DayBoxes[day]->Checked())
            text += (text.empty() ? "" : ",") + std::string(time_range_form::DayNames[day]);
    edtweekdays->SetText(text);
}

void TTimeRangeForm::WeekdaysToChecks() {
    const std::string text = edtweekdays->Text();
    for (std::size_t day = 0; day < DayBoxes.size(); ++day)
        DayBoxes[day]->SetChecked(text.find(time_range_form::DayNames[day]) != std::string::npos);
}

bool TTimeRangeForm::EntryComplete(bool adding) {
    using namespace time_range_form;

    ChecksToWeekdays();
    const struct {
        bool failed;
        const char* message;
        TEdit* edit;
    } checks[] = {
        {edtweekdays->Text().empty(), "Please input the weekdays", nullptr},
        {edtStart->Text().empty(), "Please select the daily start time", edtStart},
        {edtEnd->Text().empty(), "Please select the daily end time", edtEnd},
        // A row has a name to be found by, and times the switch can read.
        {adding && edtName->Text().empty(), "Please input the name", edtName},
        {!IsClockTime(edtStart->Text()), "Please input the daily start time as hh:mm:ss", edtStart},
        {!IsClockTime(edtEnd->Text()), "Please input the daily end time as hh:mm:ss", edtEnd},
    };
    for (const auto& check : checks)
        if (check.failed) {
            ShowMessage(check.message);
            if (check.edit && check.edit->Enabled())
                check.edit->SetFocus();
            return false;
        }
    return true;
}

void TTimeRangeForm::Write(int status, bool rowStatusOnly) {
    using namespace time_range_form;

    if (status >= 0)
        cbxStatus->SetItemIndex(status);
    std::vector<int> columns = {StatusColumn};
    if (!rowStatusOnly)
        columns = {1, 2, 3, StatusColumn};
    // A listed range gets what the user changed; its hidden row status is
    // left as the switch holds it, not put back as listed at the read.
    Readiness->Write(
        {{"Time range", columns, rowStatusOnly || status >= 0 ? nullptr : ChangesOfSelectedRow(*Edits, StatusColumn)}},
        true, true);
}

void TTimeRangeForm::btnGetClick(TObject*) {
    if (!Ready())
        return;
    Readiness->Read();
    // The read empties the list: a row left selected would keep Add locked.
    ResetEntry();
}

void TTimeRangeForm::btnAddClick(TObject*) {
    if (!Ready()) {
        ShowMessage(NotComplete);
        return;
    }
    if (ListView1->Selected() || !EntryComplete(true))
        return;
    Write(time_range_form::CreateAndGo, false);
}

void TTimeRangeForm::btnSetClick(TObject*) {
    if (!ListView1->Selected())
        return;
    if (!Ready()) {
        ShowMessage(NotComplete);
        return;
    }
    if (!EntryComplete(false))
        return;
    Write(-1, false);
    ResetEntry();
}

void TTimeRangeForm::btnDeleteClick(TObject*) {
    if (!ListView1->Selected())
        return;
    if (!Ready()) {
        ShowMessage(NotComplete);
        return;
    }
    Write(time_range_form::Destroy, true);
    ResetEntry();
}

void TTimeRangeForm::btnStopClick(TObject*) { Readiness->Stop(); }

void TTimeRangeForm::btnCloseClick(TObject*) { Close(); }
