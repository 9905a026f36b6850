#pragma once
#include <string>

#include "framework/MxEditValidators.h"
#include "gui/EditsPanel.h"
#include "gui/SNMPPanel.h"

// The content of a scalar page: the grid of the binder's variables in a
// generated panel with Refresh, "Set Checked" (write the ticked rows),
// "Check All", "Clear Checks" and Close.
class TSNMPEditorPanel : public TSNMPPanel {
public:
    TSNMPEditorPanel(TComponent* owner, MxSNMPRequest2Edits* binder);

    // Control width of every row; the rows are arranged and the window
    // fitted again.
    void SetCtrlWidth(int width);
    // Rebinds an edit row with an edit format; a drop-down row raises.
    void SetVarFormat(int row, const std::string& format);
    void SetVarFormatFunc(int row, const std::string& format, MxEditCheck check);

    void SetCheckedBtnClick(TObject* sender);
    void CheckAllBtnClick(TObject* sender);
    void ClearChecksBtnClick(TObject* sender);

    TEditsPanel* EditsPanel;

    // The answer to "Set Checked" while the values are read.
    static constexpr const char* NotComplete = "Get data not complete";

protected:
    // Why the rows about to be written must not be (their values read from
    // the controls); empty when nothing stands against the write.
    virtual std::string WriteRefusal() const;

private:
    // The write of "Set Checked": false when it was refused before anything
    // was sent.
    bool WriteCheckedRows();
    void RebindEdit(int row, const std::string& format, MxEditCheck check);
    // Marks the rows that stay out of the write; true when a row that
    // takes part is empty.
    bool MarkRowsForWrite();
    void ClearWriteMarks();
    // Some settable row past the keys is left to write; once the values are
    // collected, with a value (not one the switch did not give).
    bool AnyRowToWrite(bool collected) const;
    // Says in the status line and in a box that nothing is written.
    void SayNothingToSet();
};
