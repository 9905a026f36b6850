#pragma once
// Holds an open window to its behaviour table: the list's columns and the
// objects read for them, what a row click shows and enables, what the
// reading button empties and what the buttons answer while a read runs,
// and every case played as a user plays it (rows selected, fields typed
// and chosen, boxes ticked, buttons pressed, questions answered), compared
// with the table: the SETs in the agent's log (objects, instances, values,
// order), the message boxes and status lines (literal) and what follows.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AgentLog.h"
#include "AgentMoods.h"
#include "BehaviourTable.h"
#include "WindowControls.h"
#include "vcl/Forms.h"

namespace apptest {

class TablePlay {
public:
    TablePlay(const BehaviourTable& table, TForm& window, const std::string& agentLog, AgentMoods& moods);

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
    // Every case, in order; stops when the window has closed.
    void PlayCases();

    const std::vector<std::string>& Problems() const { return Found; }
    int CasesPlayed() const { return Played; }

private:
    struct Press;

    void PlayCase(const TableCase& tableCase);
    // Plays the steps from the one given in the form, the window or a dialog
    // (named as the table names it).
    void RunSteps(TForm& form, const std::string& dialog, const TableCase& tableCase, size_t from, size_t last,
                  Press& press);
    void Step(TForm& form, const CaseStep& step);
    // What the window shows just before the press, and the SETs expected.
    void RecordPress(const TForm& form, const TableCase& tableCase, Press& press);
    // Whether the case's faults hold the agent's replies.
    bool Held() const;
    // What the window shows as a button is pressed, and the SETs the table
    // expects of the press from it: per SET, each binding's OID and value.
    std::optional<std::string> Shown(const TForm& form, const ShownValue& value, Want want = Want::Field);
    // A shown key as its object's value for the text.
    std::string KeyValue(const TForm& form, const ShownValue& value);
    bool Holds(const TForm& form, const BindingCondition& condition);
    std::string InstanceOf(const TForm& form, const TableBinding& binding);
    std::string ValueOf(const TForm& form, const TableCase& tableCase, const TableBinding& binding);
    std::vector<std::vector<std::pair<std::string, std::string>>> ExpectedSets(const TForm& form,
                                                                               const TableCase& tableCase);
    void Judge(const TableCase& tableCase, const TableButton* button, const Press& press);
    // An expectation of what a form shows or lets the user change.
    void Look(const TForm& form, const CaseExpectation& expectation);
    void JudgeWrites(const TableCase& tableCase, const TableButton& button, const Press& press);
    void JudgeFollowUps(const TableButton& button, const Press& press, bool wrote);
    void Problem(const std::string& problem);

    const BehaviourTable& Table;
    TForm& Window;
    std::string AgentLog;
    AgentMoods& Moods;
    std::vector<std::string> Found;
    // The agent's faults from the case's agent steps so far.
    std::vector<std::string> Faults;
    std::string Where; // the case or check being played, for the problems
    int Played = 0;
};

} // namespace apptest
