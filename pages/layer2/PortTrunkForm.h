#pragma once
#include <string>

#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"

class MainServices;
struct MxSNMPError;
class MxSNMPRequest2Edits;
class TStackingPortUitForm;

// The switch's trunk groups: index, master port (as unit and port), member
// ports on the unit and port picker, trunk type and state. Without a
// selection a new group is added; with a row selected it is changed or
// deleted. The master port must be a usable port of a present unit and one
// of the members; on a stack a group has two to eight members. The state is
// written only when one is chosen.
class TPortTrunkForm : public TBasicForm {
public:
    TPortTrunkForm(TComponent* owner, MainServices& main);
    ~TPortTrunkForm() override;

    void BT_GetClick(TObject* sender);
    void BT_SetClick(TObject* sender);
    void SetBtnClick(TObject* sender);
    void BT_DeleteClick(TObject* sender);
    void BT_CloseClick(TObject* sender);

    TListView* LV_PortTrunk = nullptr;
    TEdit* ED_Index = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TEdit* UnitEdit = nullptr;
    TEdit* UnitPortEdit = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TComboBox* Combo_Type = nullptr;
    TPageControl* PageControl1 = nullptr;
    TStackingPortUitForm* Picker = nullptr;
    TEdit* ED_MasterPort = nullptr;
    TComboBox* Combo_State = nullptr;
    TButton* BT_Get = nullptr;
    TButton* BT_Set = nullptr;
    TButton* BT_Delete = nullptr;
    TButton* SetBtn = nullptr;
    TButton* BT_Close = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    MxSNMPRequest2Edits* Binder = nullptr;

    static constexpr const char* IndexEmpty = "The index should not be empty.";
    static constexpr const char* IndexTaken = "The Index must be different.";
    static constexpr const char* UnitEmpty = "The Unit should not be empty.";
    static constexpr const char* PortEmpty = "The Port should not be empty.";
    static constexpr const char* InvalidMaster = "set valid master port";
    static constexpr const char* NoType = "Please choose trunk type.";
    static constexpr const char* MasterTaken = "The master port must be different.";
    static constexpr const char* MasterUnchecked = "Master port must be checked.";
    static constexpr const char* TooManyMembers = "The trunk member can't over eight.";
    static constexpr const char* TooFewMembers = "You must choose at least two members.";
    static constexpr const char* NotWritten = "Trunk group not written.";
    static constexpr const char* NotDeleted = "Trunk group not deleted.";
    static constexpr const char* NoGroup = "Please select trunk group.";

private:
    void BuildControls();
    void Bind();
    void LV_PortTrunkClick();
    // The entry area without a selection: Add offered, the index open.
    void ShowNoSelection();
    // The master port number of the unit and port typed, or 0 after saying
    // why there is none: the unit must be present and the port one of its
    // usable ports.
    int MasterPort();
    // The master port's box ticked and, on a stack, two to eight members.
    bool MembersValid(int master);
    // One synchronous SET of the row, the state left out unless chosen, of
    // a listed group only the columns the user changed ("Nothing to set."
    // when none); then the table read again.
    void WriteRow(bool withState, bool changesOnly = false);
    // After the read that follows a write the switch refused or left
    // unanswered, says so in the status line.
    void SayFailedWrite(const MxSNMPError& failure, const char* refused);
    void Refuse(const char* message, TWinControl* focus);
    std::string CellText(TListItem* item, int column) const;
    void FormClose(TObject* sender, TCloseAction& action);

    MainServices& Main;
};
