#pragma once
#include <optional>
#include <string>
#include <vector>

#include "gui/BoundTableForm.h"
#include "vcl/StdCtrls.h"

class TIPCtrlEdtForm;

// The switch's IP interfaces, one row per interface name. Add creates an
// interface with the ticked rows of the dialog, Edit rewrites the ticked
// rows of the selected one, Delete destroys it; the system interface
// "System" is never deleted.
class TIpCtrlForm : public TBoundTableForm {
public:
    explicit TIpCtrlForm(TComponent* owner);
    ~TIpCtrlForm() override;

    void btnRefreshClick(TObject* sender);
    void btnEditClick(TObject* sender);
    void btnAddClick(TObject* sender);
    void btnDelClick(TObject* sender);
    void btnStopClick(TObject* sender);
    void btnCloseClick(TObject* sender);
    // The dialog's write: the columns of the rows it marks written, and the
    // row status given; false when nothing was started.
    bool WriteRow(const std::vector<int>& columns, const char* status);
    using TBoundTableForm::Ready;
    // The texts of a column in every listed row.
    std::vector<std::string> ColumnTexts(int column) const;
    // The text of a column in the selected row; nothing without one.
    std::optional<std::string> SelectedText(int column) const;

    TStaticText* StaticText1 = nullptr;
    TButton* btnRefresh = nullptr;
    TButton* btnEdit = nullptr;
    TButton* btnAdd = nullptr;
    TButton* btnDel = nullptr;
    TButton* btnStop = nullptr;
    TButton* btnClose = nullptr;
    TStatusBar* stbResult = nullptr;
    TIPCtrlEdtForm* IPCtrlEdtForm = nullptr;
    static constexpr const char* SystemInterface = "System";

private:
    void BuildControls();
    void Bind();
    void SelectionChanged();
    void ShowRowCount();
    bool CanDeleteIpInterface();
    void OpenEditDialog();
};
