#pragma once
#include <optional>
#include <string>
#include <vector>

#include "gui/ListViewPanel.h"
#include "gui/SNMPEditorPanel.h"

// The content of a table page: the rows of one MIB table in a list view,
// with Refresh, Edit (the selected row), Add (a new row with the add
// row-status value), Delete (the delete value into the selected row's
// row status) and, on request, Stop. Add and Edit show the grid of the
// same variables in a modal dialog; every Add, Edit and Delete is followed
// by a new read of the table.
class TSNMPListViewPanel : public TSNMPEditorPanel {
public:
    TSNMPListViewPanel(TComponent* owner, MxSNMPRequest2Edits* binder);

    void SetAddStatus(int index, const std::string& value);
    void SetDeleteStatus(int index, const std::string& value);
    void ShowStopBtn();

    void RefreshBtnClick(TObject* sender);
    void AddBtnClick(TObject* sender);
    void ShowAddDialog();
    void EditBtnClick(TObject* sender);
    void ShowEditDialog();
    void DeleteBtnClick(TObject* sender);
    void ListViewClick(TObject* sender);
    void ListViewDblClick(TObject* sender);
    void ListViewChange(TObject* sender, TListItem* item, TItemChange change);
    void ListViewMouseMove(TObject* sender, TShiftState shift, int x, int y);

    TListViewPanel* ListViewPanel;

protected:
    // In the Add dialog: keys that name a listed row (the same values,
    // however typed) are refused.
    std::string WriteRefusal() const override;

private:
    enum class DialogKind { Add, Edit };
    // Stops a running walk and waits until the binder is idle, as long as
    // its request may take; false, said in a box, when it is still busy.
    // stopped (when given) tells whether a walk was stopped.
    bool StopWalkAndWait(bool* stopped = nullptr);
    void CheckStatusValue(int index, const std::string& value, const char* message) const;
    TComboBox* StatusCombo(int index) const;
    std::string DialogCaption(const char* suffix) const;
    // Runs the Add or Edit dialog around the grid and puts the grid back.
    void RunRowDialog(DialogKind kind);
    void PrepareAddRows();
    void PrepareEditRows();
    void UpdateCounter();
    void SetRowButtonsEnabled(bool enabled);

    // While the Add dialog is open: the variable of each list column.
    std::optional<std::vector<int>> AddingColumns;
};
