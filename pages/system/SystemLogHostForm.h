#pragma once
#include <vector>

#include "gui/BoundTableForm.h"

class TLogHostEditForm;

// The columns of the server table, in the order the list shows them.
enum LogHostColumn {
    IndexColumn,
    FacilityColumn,
    SeverityColumn,
    PortColumn,
    StateColumn,
    RowStatusColumn,
    AddressTypeColumn,
    AddressColumn,
};

// The switch's syslog servers, up to four. The rows are added and edited in
// a dialog whose controls show the selected row; Delete destroys the
// selected row at once. Every write is followed by a read from its
// completion.
class TSystemLogHostForm : public TBoundTableForm {
public:
    explicit TSystemLogHostForm(TComponent* owner);
    ~TSystemLogHostForm() override;

    void GetButtonClick(TObject* sender);
    void AddButtonClick(TObject* sender);
    void EditButtonClick(TObject* sender);
    void DeleteButtonClick(TObject* sender);
    void Button1Click(TObject* sender);
    void ShowEditDialog();

    // Writes the selected or chosen row: the columns given and, when it is
    // among them, the row status the dialog shows; of an edited row
    // (`changesOnly`), those the user changed. False when the window is
    // still busy with a read or write, or a value was refused before
    // anything was sent (the user has been told).
    bool WriteRow(const std::vector<int>& columns, bool changesOnly = false);

    TStaticText* StaticText1 = nullptr;
    TButton* GetButton = nullptr;
    TButton* EditButton = nullptr;
    TButton* AddButton = nullptr;
    TButton* DeleteButton = nullptr;
    TButton* Button1 = nullptr;
    TLogHostEditForm* LogHostEditForm = nullptr;

    static constexpr const char* ChooseFirst = "Choose the item first.";

private:
    void BuildControls();
    void Bind();
    void SelectionChanged();
    void DisableRowButtons();
};
