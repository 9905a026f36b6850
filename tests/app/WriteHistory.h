#pragma once
// What the switch held before each change it took (a SET of the window's
// that it acknowledged, another manager's write) and which fields the user
// changed since. A write that puts back a value the switch held before such
// a change, where nobody typed that value since, undoes the change without
// a word, however the window's field came to show the older value (a list
// that kept the cells it read before the write, a read made before another
// manager wrote). A value the user chose that a SET of the window's
// carried without an answer is still their choice, the switch's taking it
// never shown to them: writing it again is no putting back, until a read
// answered shows what the switch holds or the user changes the field.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AgentValues.h"
#include "ScenarioRules.h"

namespace apptest {

class WriteHistory {
public:
    // Objects whose values are the window's own, never typed (a row's
    // state, which makes and ends rows), are left to the other rules.
    explicit WriteHistory(std::function<bool(const std::string& oid)> windowsOwn) : WindowsOwn(std::move(windowsOwn)) {}

    // The switch took a value over the one it held, at the step numbered
    // and at the time on the history's clock (-1: now); the one it held is
    // kept as one not to put back.
    void Replaced(const std::string& oid, const HeldValue& before, const HeldValue& now, int step,
                  const std::string& by, int at = -1);
    // The SETs of the step the switch acknowledged, in order, from what it
    // held as the step began, at the time of the step's first press (a
    // change the user makes after it, while the write is out, is later); afterwards, objects it no longer holds (a
    // row deleted) are forgotten. The values of its SETs the switch never
    // answered are kept as the user's unconfirmed choices.
    void Took(const StepOutcome& step, const AgentValues& before, const AgentValues& after, int number);
    // The window's reads of the step, answered: the objects they read are
    // shown as the switch holds them, no choice of the user's unconfirmed.
    void Read(const StepOutcome& step);
    // The fields whose shown values differ between before and after, as the
    // user changed them at the step numbered.
    void Typed(const std::vector<ShownField>& before, const std::vector<ShownField>& after, int step);
    // Whether the user changed the field after the step numbered.
    bool TypedAfter(const ShownField& shown, int step) const;
    // Whether the field still shows what the user last typed or chose there:
    // a row selected since shows the row's value in its place.
    bool ShowsTyped(const ShownField& shown) const;
    // The time on the history's clock: a press of a step notes it, so that
    // a change the user makes after it is told from one before.
    int Now() const { return Clock; }
    // Each SET of the step that puts back a value the switch held before a
    // change it took, at a part of the value (a port of a port list) or the
    // whole of it, that nobody typed since; judged in the order sent, each
    // acknowledged SET of the step a change of its own.
    std::vector<std::string> PutBack(const StepOutcome& step, const AgentValues& held, int number) const;

private:
    struct Older {
        HeldValue value;
        int step = 0;
        std::string by; // who made the change: "the window's write" or "another manager"
        int at = 0;     // when, on the history's clock
    };
    // Whether the user changed a field of the object since the time on the
    // history's clock; of a port list's or bitmap's box, that of the bit
    // (-1: any field).
    bool TypedSince(const std::string& oid, int bit, int at) const;
    // Why the binding puts back an older value, as a whole or (boxes) a
    // box of it; empty where it does not.
    std::string Undoes(const guitest::LoggedBinding& binding, const HeldValue& now, const Older& older,
                       bool boxes) const;

    std::function<bool(const std::string& oid)> WindowsOwn;
    std::map<std::string, std::vector<Older>> Earlier; // by the object's OID with its instance
    // The values of the window's SETs that the switch never answered, by the
    // object's OID with its instance.
    std::map<std::string, guitest::LoggedBinding> UnansweredSets;
    // By the column's or scalar's OID, each field's name and the last step
    // the user changed it, and when on the history's clock.
    std::map<std::string, std::map<std::string, std::pair<int, int>>> TypedAt;
    // What each field showed once typed, by object and field.
    std::map<std::string, std::map<std::string, std::string>> TypedValues;
    // Orders the user's changes and the switch's, within a step too.
    int Clock = 0;
};

} // namespace apptest
