#pragma once
// Holds an open window to its behaviour table: the list's columns and the
// objects read for them, what a row click shows and enables, what the
// reading button empties and what the buttons answer while a read runs,
// and every case played as a user plays it (rows selected, fields typed
// and chosen, boxes ticked, buttons pressed, questions answered), compared
// with the table: the SETs in the agent's log (objects, instances, values,
// order), the message boxes and status lines (literal) and what follows.

#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AgentLog.h"
#include "AgentMoods.h"
#include "BehaviourTable.h"
#include "DrivenPollClock.h"
#include "RequestTimeouts.h"
#include "TableRule.h"
#include "WindowControls.h"
#include "vcl/Forms.h"

namespace apptest {

class TablePlay {
public:
    // The agent answers on the port (its write community changes what it
    // holds, as another manager does).
    TablePlay(const BehaviourTable& table, TForm& window, const std::string& agentLog, AgentMoods& moods, int port);
    ~TablePlay();
    TablePlay(const TablePlay&) = delete;
    TablePlay& operator=(const TablePlay&) = delete;

    // The list's captions in order; each column's object read while the
    // window opened (the requests logged meanwhile).
    void CheckColumns(const std::vector<LoggedRequest>& opening);
    // What the window shows and enables with a row selected (the first,
    // and a later one with other cells) and with none.
    void CheckRows();
    // What the reading button empties.
    void CheckRefresh();
    // The buttons pressed while a read is held: refused with their text,
    // or ignored; nothing written.
    void CheckWhileReading();
    // Every case, in order (a case that types a value in every spelling
    // once for each); stops when the window has closed.
    void PlayCases();
    // The rules between fields of the window's buttons, each played at its
    // edges: every field it reads at the ends of its edit's range and just
    // inside them, typed, and, where a button of the window reads, held by
    // the switch just past them and read (the others as the window shows
    // them). A press that breaks a rule writes nothing and says its message
    // (of the first rule broken); one that meets a rule at its bound is not
    // refused by it.
    void PlayRuleEdges();

    const std::vector<std::string>& Problems() const { return Found; }
    int CasesPlayed() const { return Played; }

private:
    struct Press;

    void PlayCase(const TableCase& tableCase);
    void PlayRuleEdgesOf(const TableButton& button, const TableRule& rule,
                         const std::map<std::string, RuleField>& fields, const std::map<std::string, long long>& base,
                         const TableButton* reads);
    // One combination of numbers: played where it breaks the rule first, or
    // meets it at its bound.
    void PlayRuleEdgeCase(const TableButton& button, const TableRule& rule,
                          const std::map<std::string, EdgeNumber>& given, const TableButton* reads);
    // Plays the steps from the one given in the form, the window or a dialog
    // (named as the table names it); after the case's last press, the steps
    // that follow it.
    void RunSteps(TForm& form, const std::string& dialog, const TableCase& tableCase, size_t from, size_t last,
                  Press& press);
    void Step(TForm& form, const CaseStep& step, Press& press);
    // A row selected, double-clicked or let go of.
    void SelectStep(TForm& form, const CaseStep& step);
    // A field typed or chosen, boxes ticked or unticked.
    void FieldStep(TForm& form, const CaseStep& step);
    // The agent's part of a step: its faults, another manager's write, a
    // value no manager may write, the end of its hold.
    void AgentStep(const TForm& form, const CaseStep& step);
    // The window's requests from here to the case's end wait for replies
    // the case lets go.
    void AwaitReleasedReplies();
    // The user closes the form as the step says; the window then does what
    // its modal loop does at once: asks whether it may close, and closes.
    void CloseStep(TForm& form, const CaseStep& step, Press& press);
    // Waits for the form's requests; while the agent holds replies, only
    // lets the form take in what the step brought about.
    void Settle(const TForm& form);
    // What the window shows just before the press, and the SETs expected.
    void RecordPress(const TForm& form, const TableCase& tableCase, Press& press);
    // Whether the case's faults hold the agent's replies.
    bool Held() const;
    // Whether the case has the agent refuse the SET (an error fault on an
    // object it writes).
    bool RefusedByCase(const LoggedSet& set) const;
    // What the window shows as a button is pressed, and the SETs the table
    // expects of the press from it: per SET, each binding's OID and value.
    std::optional<std::string> Shown(const TForm& form, const ShownValue& value, Want want = Want::Field);
    // A shown key as its object's value for the text.
    std::string KeyValue(const TForm& form, const ShownValue& value);
    bool Holds(const TForm& form, const TableCase& tableCase, const BindingCondition& condition);
    std::string InstanceOf(const TForm& form, const std::vector<InstancePart>& instance);
    std::string ValueOf(const TForm& form, const TableCase& tableCase, const TableBinding& binding);
    std::vector<std::vector<std::pair<std::string, std::string>>> ExpectedSets(const TForm& form,
                                                                               const TableCase& tableCase);
    void Judge(const TableCase& tableCase, const TableButton* button, const Press& press);
    // The question and the notices of the press against when they are due.
    void JudgeNotices(const TableCase& tableCase, const TableButton& button, const Press& press,
                      std::vector<std::string>& boxes);
    // An expectation of what a form shows or lets the user change.
    void Look(const TForm& form, const CaseExpectation& expectation);
    void JudgeWrites(const TableCase& tableCase, const TableButton& button, const Press& press);
    void JudgeFollowUps(const TableButton& button, const Press& press, bool wrote);
    // What the form shows, enables and empties as the button's "then"
    // lines say (of a button that opens a dialog, the dialog as it opens).
    void JudgeShown(const TForm& form, const TableButton& button, const std::map<std::string, std::string>& rowCells,
                    const std::string& after);
    // The window's selected row's cells by column caption; none without one.
    std::map<std::string, std::string> SelectedCells() const;
    void JudgeChart(const CaseExpectation& expectation);
    void Problem(const std::string& problem);

    const BehaviourTable& Table;
    TForm& Window;
    std::string AgentLog;
    AgentMoods& Moods;
    std::vector<std::string> Found;
    int Port;
    // The agent's faults from the case's agent steps so far.
    std::vector<std::string> Faults;
    // The SETs of the case being played, and those of the window's taken
    // from them before another manager wrote.
    SetLog* CaseSets = nullptr;
    std::vector<LoggedSet> KeptSets;
    // The case let the agent's held replies go.
    bool Released = false;
    // Lets them go a moment after the next step began.
    std::thread LateRelease;
    // Whether the case lets the held replies go (else the window gives up
    // waiting for them, at its requests' own time-outs).
    bool CaseReleases = false;
    // The requests a case makes to be answered once it lets the replies go
    // wait for them however long the steps before take on a loaded
    // machine: none is sent again, or given up.
    RequestTimeouts Timeouts;
    std::string Where; // the case or check being played, for the problems
    int Played = 0;
    // A poll step is a period of the window's timers passing: the rates it
    // shows are over the polls the case makes, however long the case took.
    guitest::DrivenPollClock PollClock;
};

} // namespace apptest
