#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "pages/acl/AclRuleLayout.h"
#include "pages/acl/AclTableForm.h"
#include "vcl/ExtCtrls.h"

class MainServices;

// The window of one access-rule table: lists the rules, adds one, changes
// the ticked fields of the selected one and deletes it. A field is written
// only while its tick box is ticked and enabled; the action decides which
// priority fields can be ticked, and a rule selects its ports either on the
// port picker or by a VLAN ID ("VLAN-based VID"). Every write goes through
// the readiness: a write or read stops a running walk first, and on windows
// with a ready flag Refresh, Add and Edit answer "Get data not complete."
// while a read or write is out.
class TAclRuleForm : public TAclTableForm {
public:
    TAclRuleForm(TComponent* owner, MainServices& main, const AclRuleLayout* layout);
    ~TAclRuleForm() override;

    void GetButtonClick(TObject* sender);
    void EditButtonClick(TObject* sender);
    void AddButtonClick(TObject* sender);
    void DeleteButtonClick(TObject* sender);
    void StopButtonClick(TObject* sender);
    void CloseButtonClick(TObject* sender);
    void AddCheckButtonClick(TObject* sender);
    void CleanCheButtonClick(TObject* sender);

    // The tick box of a column, or null.
    TCheckBox* Tick(int column) const;

    TStaticText* StaticText1 = nullptr;
    TCheckBox* RuleVLANcbx = nullptr;
    TPanel* StackingPortPanel = nullptr;
    TButton* GetButton = nullptr;
    TButton* EditButton = nullptr;
    TButton* AddButton = nullptr;
    TButton* DeleteButton = nullptr;
    TButton* StopButton = nullptr;
    TButton* AddCheckButton = nullptr;
    TButton* CleanCheButton = nullptr;
    TButton* CloseButton = nullptr;

    static constexpr const char* NotComplete = "Get data not complete.";

private:
    void BuildControls(MainServices& main);
    int BuildBox(RuleBox box, const char* caption, int top);
    void Bind();
    void ShowCount();
    void RowClicked();
    void NewRuleState();
    void EditState();
    void ResetInputs();
    // The ticks and texts of the fields a new rule keeps, as they stand.
    std::vector<std::pair<bool, std::string>> KeptFields() const;
    // Whether a reset leaves the field's box (and, where it says so, its
    // edit) free.
    bool FreedBox(const RuleField& field) const;
    void Select(int column, const char* text);
    // Runs the action's, the priority fields' and the VLAN box's rules.
    void FollowInputs();
    // A choice changed by the user: the fields it clears start afresh, then
    // every field follows.
    void ChoiceChanged(int column);
    // Runs the rule of the boxes that choose the rule's ports.
    void FollowSelection();
    bool CheckInputs();
    // The window's read runs where its ready flag refuses a press: says so.
    bool RefusedWhileReading();
    bool Check(const RuleCheck& check);
    bool Refuse(const char* message, int column);
    bool IsListedKey() const;
    bool Ticked(int column) const;
    bool LeftByCheckAll(const TCheckBox* tick) const;
    // The box is a choice's or its value's that Check All ticks by the choice.
    bool TickedByChoice(const TCheckBox* tick) const;
    // The columns of the write: the ticked and enabled fields and either
    // the port list or the VLAN-based ID.
    std::vector<int> WrittenColumns() const;
    // The columns that say what the rule applies to: its port list, or
    // its VLAN-based ID, port or port group.
    std::vector<int> SelectionColumns() const;
    // The entry's values of those columns, as the row clicked gave them.
    void TakeEntrySelection();
    // Writes the row status and the columns at the keys' instance, leaving
    // out those of `keptIfShown` that hold what the selected row showed,
    // then reads the table again; false when nothing was sent.
    bool Write(std::vector<int> columns, const std::string& status, std::vector<int> keptIfShown = {});
    void FormClose(TObject* sender, TCloseAction& action);

    const AclRuleLayout& Layout;
    std::vector<TCheckBox*> Ticks;
    // A row is being shown: the boxes that choose the rule's ports follow
    // the row without changing its ports, port group or VLAN ID.
    bool ShowingRow = false;
    // The action greys or frees the priority group; a row click of a window
    // that leaves the action alone lifts this until the next choice or reset.
    bool ActionApplies = true;
    // Add and Delete leave a new rule to type; Edit keeps the edited one.
    bool ResetAfterWrite = false;
    // The entry shows a rule of the list, not a new rule the user types.
    bool EntryShowsRow = false;
    // The tick and text of each field a new rule keeps, as the user last
    // had them for a new rule.
    std::vector<std::pair<bool, std::string>> NewRuleKept;
    // The last action whose greying the priority group shows, and whether
    // a reset holds it over the action the entry shows.
    std::string AppliedAction;
    bool GreyingHeld = false;
    // The fields freed by a reset stay free until their choice changes.
    bool FreedByReset = false;
    // The values of the columns that say what the rule applies to as the
    // entry was given them: by the row clicked, then by each Edit the
    // switch took or left unanswered; and those the Edit that is out carries.
    std::map<int, std::string> EntrySelection;
    std::map<int, std::string> SelectionSent;
    // The rule the entry was given holds no port, and no write since gave it one.
    bool EntryHeldNoPorts = false;
};
