#pragma once
#include <array>
#include <string>

#include "gui/BoundTableForm.h"

// The switch's time ranges: a name, the weekdays on which the range
// applies and a daily start and end time. The weekdays travel as one text
// of three-letter day names joined by commas and are edited as seven check
// boxes. Add creates the named row, Edit rewrites the selected one, Delete
// destroys it; every write is followed by a read from its completion.
class TTimeRangeForm : public TBoundTableForm {
public:
    explicit TTimeRangeForm(TComponent* owner);
    ~TTimeRangeForm() override;

    void btnGetClick(TObject* sender);
    void btnAddClick(TObject* sender);
    void btnSetClick(TObject* sender);
    void btnDeleteClick(TObject* sender);
    void btnStopClick(TObject* sender);
    void btnCloseClick(TObject* sender);

    TEdit* edtName = nullptr;
    // Monday to Sunday.
    std::array<TCheckBox*, 7> DayBoxes = {};
    TEdit* edtStart = nullptr;
    TEdit* edtEnd = nullptr;
    TEdit* edtweekdays = nullptr;
    TComboBox* cbxStatus = nullptr;
    TStaticText* StaticText1 = nullptr;
    TButton* btnGet = nullptr;
    TButton* btnAdd = nullptr;
    TButton* btnSet = nullptr;
    TButton* btnStop = nullptr;
    TButton* btnDelete = nullptr;
    TButton* btnClose = nullptr;

private:
    void BuildControls();
    void Bind();
    void SelectionChanged();
    void ClearEdits();
    void ResetEntry();
    void ChecksToWeekdays();
    void WeekdaysToChecks();
    // The checks of Add and Edit, each with its message; false stops the write.
    bool EntryComplete(bool adding);
    // Writes the row with the status chosen in cbxStatus: the columns
    // given, the row status always.
    void Write(int status, bool rowStatusOnly);
};
