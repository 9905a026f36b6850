#pragma once
#include <memory>
#include <vector>

#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"

class MxSNMPRequest2Edits;
class PageReadiness;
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
class TSystemLogHostForm : public TBasicForm {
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
    // among them, the row status the dialog shows. False when the window is
    // still busy with a read or write (the user has been told).
    bool WriteRow(const std::vector<int>& columns);

    TListView* ListView1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TButton* GetButton = nullptr;
    TButton* EditButton = nullptr;
    TButton* AddButton = nullptr;
    TButton* DeleteButton = nullptr;
    TButton* Button1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TLogHostEditForm* LogHostEditForm = nullptr;
    MxSNMPRequest2Edits* Edits = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

    static constexpr const char* NotComplete = "Get data not complete";
    static constexpr const char* ChooseFirst = "Choose the item first.";

private:
    void BuildControls();
    void Bind();
    bool Ready() const;
    void SelectionChanged();
    void DisableRowButtons();
    void FormCloseQuery(TObject* sender, bool& canClose);
    void FormClose(TObject* sender, TCloseAction& action);
};
