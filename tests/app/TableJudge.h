#pragma once
// A user's press in a random scenario judged by the window's behaviour
// table, beside the general rules: the SETs it sent write only objects the
// table's button writes (none where the button writes nothing), each SET
// the objects of one of the button's SETs, in the order the table lists
// them or a case of the table states; the button's question is asked
// before anything is written, and a question or notice that says when it is
// due comes then and only then; and, with the agent answering, every message
// box is one the table names for the button (a check, a notice, its
// question, its refusal while a read runs), one of the edit checks' own
// messages or the framework's refusal of a value it cannot convert.

#include <string>
#include <vector>

#include "AgentValues.h"
#include "BehaviourTable.h"
#include "ScenarioRules.h"

namespace apptest {

// The problems of the step's press; none where the table has no button of
// the caption (in a dialog when the press was in one). What the switch held
// as the step began (none: unknown) tells whether a value changed.
std::vector<std::string> JudgeByTable(const BehaviourTable& table, const StepOutcome& step, bool inDialog,
                                      const AgentValues* held = nullptr);

// What the window enables and disables after a step that the agent
// answered without a word of the window's, held to the table's lines for
// a selected row whenever its list has one, and to those for no row where
// the step let go of the row (letGo): the states of the window's controls
// after every such step, writes with no read after them among them, not
// only as the window opened.
std::vector<std::string> JudgeRowStates(const BehaviourTable& table, const TForm& window, bool letGo);

} // namespace apptest
