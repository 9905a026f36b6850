#include "pages/system/SummerTimeForm.h"

#include <span>
#include <string>
#include <utility>

#include "catalogue/Catalogue.h"
#include "catalogue/OptionListBuilder.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxText.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/WindowParts.h"
#include "vcl/Dialogs.h"

namespace summer_time_form {
namespace {

const MxSNMPVarDef SummerTimeColumns[] = {
    {"1.3.6.1.4.1.64223.12.10.12.1", "State", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.10.12.1")},
    {"1.3.6.1.4.1.64223.12.10.12.2", "Offset", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.10.12.3", "Repeat Start", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.10.12.4", "Repeat End", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.10.12.5", "Annual Start", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.10.12.6", "Annual End", SYN_OCTETSTR, ACC_READWRITE},
    {nullptr},
};

enum { StateRow, OffsetRow, RepeatStart, RepeatEnd, AnnualStart, AnnualEnd };
// Indexes in the state list.
enum { Disabled, Repeating, Annual };

constexpr catalogue::EnumItem MonthItems[] = {{1, "Jan"}, {2, "Feb"},  {3, "Mar"},  {4, "Apr"},
                                              {5, "May"}, {6, "Jun"},  {7, "Jul"},  {8, "Aug"},
                                              {9, "Sep"}, {10, "Oct"}, {11, "Nov"}, {12, "Dec"}};
constexpr catalogue::EnumItem WeekItems[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {255, "last"}};
constexpr catalogue::EnumItem WeekdayItems[] = {{1, "Sun"}, {2, "Mon"}, {3, "Tue"}, {4, "Wed"},
                                                {5, "Thu"}, {6, "Fri"}, {7, "Sat"}};

const MxOptionList* SummerMonthList() {
    static const MxOptionList list = catalogue::MakeOptionList(MonthItems);
    return &list;
}
const MxOptionList* SummerWeekList() {
    static const MxOptionList list = catalogue::MakeOptionList(WeekItems);
    return &list;
}
const MxOptionList* SummerWeekdayList() {
    static const MxOptionList list = catalogue::MakeOptionList(WeekdayItems);
    return &list;
}

using Meaning = TSummerTimeForm::PartMeaning;

// A field of a point: the octets it takes and how it is shown, left to right.
struct PointPart {
    Meaning meaning;
    int offset;
    int32_t syntax;
    const MxOptionList* (*list)(); // a drop-down list; nullptr: an edit
    const char* hint;
};

const PointPart WeeklyParts[] = {
    {Meaning::Month, 3, SYN_UINT8, SummerMonthList, nullptr},
    {Meaning::Week, 0, SYN_UINT8, SummerWeekList, nullptr},
    {Meaning::Weekday, 1, SYN_UINT16, SummerWeekdayList, nullptr},
    {Meaning::Hour, 4, SYN_UINT8, nullptr, "Hour"},
    {Meaning::Minute, 5, SYN_UINT8, nullptr, "Minute"},
};

const PointPart DateParts[] = {
    {Meaning::Day, 0, SYN_UINT8, nullptr, "Day"},
    {Meaning::Month, 1, SYN_UINT8, SummerMonthList, nullptr},
    {Meaning::Hour, 2, SYN_UINT8, nullptr, "Hour"},
    {Meaning::Minute, 3, SYN_UINT8, nullptr, "Minute"},
};

std::span<const PointPart> PartsOf(int row) {
    if (row == RepeatStart || row == RepeatEnd)
        return WeeklyParts;
    return DateParts;
}

constexpr int Margin = 8;
constexpr int LabelWidth = 110;
constexpr int FieldWidth = 260;
constexpr int RowHeight = 30;
constexpr int ButtonWidth = 96;
constexpr int WindowWidth = Margin * 3 + LabelWidth + FieldWidth + ButtonWidth + 16;

// The number a field holds: a chosen item's position or a typed number;
// -1 when nothing is chosen or the text is no number.
int PartNumber(const TWinControl* part) {
    if (const auto* combo = dynamic_cast<const TComboBox*>(part))
        return combo->ItemIndex();
    return ParseInt32(static_cast<const TEdit*>(part)->Text()).value_or(-1);
}

bool PartEmpty(const TWinControl* part) {
    if (const auto* combo = dynamic_cast<const TComboBox*>(part))
        return combo->ItemIndex() < 0;
    return static_cast<const TEdit*>(part)->Text().empty();
}

} // namespace
} // namespace summer_time_form

bool DayFitsMonth(int day, int monthIndex) {
    constexpr int LastDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monthIndex < 0 || monthIndex > 11)
        return false;
    // Day 0 is refused: it names no date, and the switch would hold a rule that starts or ends on none.
    return day >= 1 && day <= LastDays[monthIndex];
}

TSummerTimeForm::TSummerTimeForm(TComponent* owner) : TBasicForm(owner, summer_time_form::WindowWidth, 220) {
    SetCaption("Summer Time");
    BuildControls();
    OnClose = BindMethod(this, &TSummerTimeForm::FormClose);
    Bind();
    StateCombo->SetItemIndex(summer_time_form::Repeating);
    ShowRowsForState();
    RefreshClick(nullptr);
}

TSummerTimeForm::~TSummerTimeForm() {
    Readiness.reset();
    ReleaseBindersAndPickers({SummerTimeEdits}, {});
}

void TSummerTimeForm::BuildControls() {
    using namespace summer_time_form;

    const WindowParts parts(this);
    StatusBar1 = parts.StatusLine();
    for (std::size_t row = 0; row < Rows.size(); ++row)
        Rows[row].Tick = parts.Check(SummerTimeColumns[row].Name, Margin, 0, LabelWidth);
    StateCombo = parts.List(Margin + LabelWidth, 0, FieldWidth);
    OffsetEdit = parts.Edit(Margin + LabelWidth, 0, FieldWidth);
    Rows[StateRow].Control = StateCombo;
    Rows[OffsetRow].Control = OffsetEdit;
    for (int row = RepeatStart; row <= AnnualEnd; ++row)
        BuildPoint(row, 0);
    const int right = ClientWidth() - Margin - ButtonWidth;
    int top = Margin;
    ButtonColumn buttons(this, right, top, ButtonWidth, 25, 30);
    RefreshBtn = buttons.Add("Refresh", BindMethod(this, &TSummerTimeForm::RefreshClick));
    SetCheckedBtn = buttons.Add("Set Checked", BindMethod(this, &TSummerTimeForm::SetClick));
    CheckAllBtn = buttons.Add("Check All", BindMethod(this, &TSummerTimeForm::CheckAllClick));
    ClearChecksBtn = buttons.Add("Clear Checks", BindMethod(this, &TSummerTimeForm::ClearChecksClick));
    CloseBtn = buttons.Add("Close", BindMethod(this, &TSummerTimeForm::CloseClick));
}

// The fields of a point side by side in a panel of the row's width; a bold
// ":" stands between hour and minute.
void TSummerTimeForm::BuildPoint(int row, int top) {
    using namespace summer_time_form;

    Row& point = Rows[static_cast<std::size_t>(row)];
    auto* panel = new TPanel(this);
    panel->SetParent(this);
    panel->SetBevelOuter(bvNone);
    panel->SetBevelInner(bvNone);
    panel->SetCaption("");
    panel->SetBounds(Margin + LabelWidth, top, FieldWidth, 23);
    point.Control = panel;
    const WindowParts fields(panel);
    const std::span<const PointPart> shape = PartsOf(row);
    const int count = static_cast<int>(shape.size());
    const int width = FieldWidth / count;
    for (int k = 0; k < count; ++k) {
        const PointPart& part = shape[static_cast<std::size_t>(k)];
        TWinControl* control = nullptr;
        if (part.list) {
            control = fields.List(k * width, 0, width - 2);
        } else {
            TEdit* edit = fields.Edit(k * width + 4, 0, width - 8);
            edit->SetHint(part.hint);
            edit->SetShowHint(true);
            control = edit;
        }
        if (part.meaning == Meaning::Hour) {
            TLabel* colon = fields.Label(":", (k + 1) * width - 4, -1, 4);
            colon->Font()->SetStyle(fsBold);
        }
        point.Parts.push_back(control);
        point.Meanings.push_back(part.meaning);
    }
}

void TSummerTimeForm::Bind() {
    using namespace summer_time_form;

    SummerTimeEdits = new MxSNMPRequest2Edits(this);
    SummerTimeEdits->Request.VarList = MxSNMPVarList(SummerTimeColumns, SVT_SV, 0);
    SummerTimeEdits->BindComboBox(StateRow, StateCombo);
    SummerTimeEdits->BindEdits(OffsetRow, "%i{n30x120l3}", OffsetEdit);
    for (int row = RepeatStart; row <= AnnualEnd; ++row) {
        const std::span<const PointPart> shape = PartsOf(row);
        for (std::size_t k = 0; k < shape.size(); ++k) {
            const PointPart& part = shape[k];
            TWinControl* control = Rows[static_cast<std::size_t>(row)].Parts[k];
            if (part.list)
                SummerTimeEdits->BindComboBoxPart(row, part.offset, part.syntax, part.list(),
                                                  static_cast<TComboBox*>(control));
            else
                SummerTimeEdits->BindEditsPart(row, part.offset, part.syntax, nullptr, "%i",
                                               static_cast<TEdit*>(control));
        }
    }
    const TNotifyEvent bound = StateCombo->OnChange;
    StateCombo->OnChange = [this, bound](TObject* sender) {
        if (bound)
            bound(sender);
        StateChange(sender);
    };
    Readiness = std::make_unique<PageReadiness>(SummerTimeEdits, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError& error) {
        // "repeating" lays the rows out before the first read; kept over a
        // read that failed, it stood for a state the switch never gave, and
        // a Set of the ticked state wrote it.
        if (error.Code != 0 && SummerTimeEdits->SwitchHolds(summer_time_form::StateRow).empty())
            StateCombo->SetItemIndex(-1);
        ShowRowsForState();
    };
}

bool TSummerTimeForm::Taking(int row) const {
    const Row& shown = Rows[static_cast<std::size_t>(row)];
    return shown.Control->Visible() && shown.Tick->Checked();
}

void TSummerTimeForm::ShowRowsForState() {
    using namespace summer_time_form;

    const int state = StateCombo->ItemIndex();
    for (int row = RepeatStart; row <= AnnualEnd; ++row) {
        const bool weekly = row == RepeatStart || row == RepeatEnd;
        const bool shown = (state == Repeating && weekly) || (state == Annual && !weekly);
        Row& point = Rows[static_cast<std::size_t>(row)];
        point.Tick->SetVisible(shown);
        point.Control->SetVisible(shown);
        if (!shown)
            point.Tick->SetChecked(false);
    }
    ArrangeRows();
}

void TSummerTimeForm::ArrangeRows() {
    using namespace summer_time_form;

    int top = Margin;
    for (Row& row : Rows) {
        if (!row.Control->Visible())
            continue;
        row.Tick->SetTop(top + 3);
        row.Control->SetTop(top);
        top += RowHeight;
    }
}

void TSummerTimeForm::StateChange(TObject*) { ShowRowsForState(); }

bool TSummerTimeForm::AnyTakenRowEmpty() const {
    using namespace summer_time_form;

    if (Taking(StateRow) && StateCombo->ItemIndex() < 0)
        return true;
    if (Taking(OffsetRow) && OffsetEdit->Text().empty())
        return true;
    for (int row = RepeatStart; row <= AnnualEnd; ++row)
        if (Taking(row))
            for (const TWinControl* part : Rows[static_cast<std::size_t>(row)].Parts)
                if (PartEmpty(part))
                    return true;
    return false;
}

// The start and end of a rule: each taken point holds a possible time (and,
// for a date rule, a day of its month); both taken, they lie in different
// months.
bool TSummerTimeForm::ValidatePoints(int first, bool dateRule) {
    using namespace summer_time_form;

    int months[2] = {-1, -1};
    int taken = 0;
    for (int row = first; row <= first + 1; ++row) {
        if (!Taking(row))
            continue;
        const Row& point = Rows[static_cast<std::size_t>(row)];
        int day = 0;
        int month = -1;
        for (std::size_t k = 0; k < point.Parts.size(); ++k) {
            const int number = PartNumber(point.Parts[k]);
            const bool fits = [&] {
                switch (point.Meanings[k]) {
                case Meaning::Hour:
                    return number >= 0 && number <= 23;
                case Meaning::Minute:
                    return number >= 0 && number <= 59;
                case Meaning::Day:
                    day = number;
                    return number >= 0;
                case Meaning::Month:
                    month = number;
                    return number >= 0;
                default:
                    return number >= 0;
                }
            }();
            if (!fits) {
                ShowMessage(TimeError);
                return false;
            }
        }
        if (dateRule && !DayFitsMonth(day, month)) {
            ShowMessage(TimeError);
            return false;
        }
        months[taken++] = month;
    }
    if (taken == 2 && months[0] == months[1]) {
        ShowMessage(SameMonths);
        return false;
    }
    return true;
}

bool TSummerTimeForm::ValidateInput() {
    using namespace summer_time_form;

    const int state = StateCombo->ItemIndex();
    // The points shown follow the state chosen; without one nothing can be checked.
    if (state < 0) {
        ShowMessage(ChooseState);
        StateCombo->SetFocus();
        return false;
    }
    if (Taking(OffsetRow) && !OffsetEdit->Text().empty()) {
        const int offset = ParseInt32(OffsetEdit->Text()).value_or(-1);
        if (offset != 30 && offset != 60 && offset != 90 && offset != 120) {
            ShowMessage(OffsetChoices);
            return false;
        }
    }
    if (AnyTakenRowEmpty()) {
        ShowMessage(ItemsEmpty);
        return false;
    }
    if (state == Repeating)
        return ValidatePoints(RepeatStart, false);
    if (state == Annual)
        return ValidatePoints(AnnualStart, true);
    return true;
}

void TSummerTimeForm::RefreshClick(TObject*) {
    if (Readiness->DataComplete())
        Readiness->Read();
}

void TSummerTimeForm::SetClick(TObject*) {
    using namespace summer_time_form;

    if (Readiness->RefusedWhileOut() || !ValidateInput())
        return;
    std::vector<int> state;
    if (Taking(StateRow))
        state.push_back(StateRow);
    std::vector<int> settings;
    for (int row = OffsetRow; row <= AnnualEnd; ++row)
        if (Taking(row))
            settings.push_back(row);
    // Only the rows the user changed go (one left as read would undo another
    // manager's change since the read); a rule's start and end go together.
    const auto changed = [this](MxSNMPVarList& list) {
        SummerTimeEdits->LeaveOutUnchanged(list, {{RepeatStart, RepeatEnd}, {AnnualStart, AnnualEnd}});
    };
    // The state first, so that the agent takes the points of its rule.
    std::vector<WriteStage> stages;
    if (!state.empty())
        stages.push_back({"State", state, changed});
    if (!settings.empty())
        stages.push_back({"Offset and dates", settings, changed});
    Readiness->Write(std::move(stages), true, true);
}

void TSummerTimeForm::CheckAllClick(TObject*) {
    for (Row& row : Rows)
        if (row.Control->Visible())
            row.Tick->SetChecked(true);
}

void TSummerTimeForm::ClearChecksClick(TObject*) {
    for (Row& row : Rows)
        row.Tick->SetChecked(false);
}

void TSummerTimeForm::CloseClick(TObject*) { Close(); }

void TSummerTimeForm::FormClose(TObject*, TCloseAction&) {
    Readiness.reset();
    ReleaseBindersAndPickers({SummerTimeEdits}, {});
    SummerTimeEdits = nullptr;
}
