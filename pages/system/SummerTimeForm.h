#pragma once
#include <array>
#include <memory>
#include <vector>

#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"

class MxSNMPRequest2Edits;
class PageReadiness;

// The switch's daylight-saving rule: a state ("disabled", "repeating" or
// "annual"), an offset in minutes and the start and end of the rule of the
// state. A weekly rule names month, week, weekday and time; a date rule
// day, month and time. Each point is one octet string whose octets are
// edited as separate fields. Set writes the ticked rows the user changed (a
// rule's start and end together): first the state, then the offset and the
// points, and only once every check has passed.
class TSummerTimeForm : public TBasicForm {
public:
    explicit TSummerTimeForm(TComponent* owner);
    ~TSummerTimeForm() override;

    void RefreshClick(TObject* sender);
    void SetClick(TObject* sender);
    void CheckAllClick(TObject* sender);
    void ClearChecksClick(TObject* sender);
    void CloseClick(TObject* sender);
    void StateChange(TObject* sender);

    // What a field of a point holds.
    enum class PartMeaning { Month, Week, Weekday, Day, Hour, Minute };

    // One row of the window: its tick box and its control; a point's row
    // has a panel of field controls instead.
    struct Row {
        TCheckBox* Tick = nullptr;
        TWinControl* Control = nullptr;
        std::vector<TWinControl*> Parts;
        std::vector<PartMeaning> Meanings;
    };

    // State, Offset, Repeat Start, Repeat End, Annual Start, Annual End.
    std::array<Row, 6> Rows;
    TComboBox* StateCombo = nullptr;
    TEdit* OffsetEdit = nullptr;
    TButton* RefreshBtn = nullptr;
    TButton* SetCheckedBtn = nullptr;
    TButton* CheckAllBtn = nullptr;
    TButton* ClearChecksBtn = nullptr;
    TButton* CloseBtn = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    MxSNMPRequest2Edits* SummerTimeEdits = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

    static constexpr const char* ChooseState = "Please choose Summer Time Status.";
    static constexpr const char* OffsetChoices = "Summer Time Offset must choose from {30, 60, 90, 120}.";
    static constexpr const char* SameMonths = "From month and To month should not be the same.";
    static constexpr const char* TimeError = "Time error.";
    static constexpr const char* ItemsEmpty = "Some items are empty!";

private:
    void BuildControls();
    void BuildPoint(int row, int top);
    void Bind();
    // Shows the point rows of the state chosen; the others are hidden and
    // unticked.
    void ShowRowsForState();
    void ArrangeRows();
    bool Taking(int row) const;
    // Every check of a Set, each with its message; false: nothing is written.
    bool ValidateInput();
    bool ValidatePoints(int first, bool dateRule);
    bool AnyTakenRowEmpty() const;
    void FormClose(TObject* sender, TCloseAction& action);
};

// Whether the day fits the month (0 January to 11 December), February
// taken at its 29 days of a leap year.
bool DayFitsMonth(int day, int monthIndex);
