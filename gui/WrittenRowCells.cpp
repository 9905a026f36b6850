#include "gui/WrittenRowCells.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarList.h"

namespace {

// The row status actions: written to make or remove a row, never held by one.
constexpr const char* RowActions[] = {"createAndGo", "createAndWait", "destroy"};

} // namespace

WrittenRowCells::WrittenRowCells(MxSNMPRequest2Controls* binder) : Binder(dynamic_cast<MxSNMPRequest2Edits*>(binder)) {}

WrittenRowCells::~WrittenRowCells() = default;

bool WrittenRowCells::IsRowAction(const MxSNMPVarList& list, int var) {
    const MxSNMPVarDef* def = list.GetVar(var);
    if (!def->Options || def->Options->IndexOfText(RowActions[0]) < 0)
        return false;
    const std::string text = def->Options->ValueToText(*def->Value);
    return std::ranges::any_of(RowActions, [&](const char* action) { return text == action; });
}

void WrittenRowCells::Show(std::vector<StageValues> stages) {
    End();
    Stages = std::move(stages);
    MayHold.assign(Stages.size(), false);
    if (!Binder)
        return;
    const MxSNMPVarList& values = Binder->Request.VarList;
    TListItem* item = Binder->ListedRowOf(values);
    if (!item)
        return;
    MxSNMPVarList listed = values;
    std::vector<int> vars;
    for (const StageValues& stage : Stages)
        for (const auto& [var, value] : stage) {
            *listed.GetVar(var)->Value = value;
            vars.push_back(var);
        }
    try {
        Before = Binder->ListValues(item, std::move(listed), vars);
    } catch (const std::exception&) {
        // A value the list cannot show as a read would: the row stays as read.
        return;
    }
    Row = std::make_unique<MxSNMPVarList>(values);
}

void WrittenRowCells::StageEnded(std::size_t stage, bool mayHold) {
    if (stage < MayHold.size())
        MayHold[stage] = mayHold;
}

void WrittenRowCells::End() {
    if (Row) {
        std::map<int, std::string> notHeld;
        for (const auto& [var, cell] : Before) {
            bool held = false;
            for (std::size_t stage = 0; stage < Stages.size(); ++stage)
                held = held || (MayHold[stage] && Stages[stage].contains(var));
            if (!held)
                notHeld.emplace(var, cell);
        }
        if (TListItem* item = Binder->ListedRowOf(*Row))
            Binder->SetListedCells(item, notHeld);
    }
    Row.reset();
    Stages.clear();
    MayHold.clear();
    Before.clear();
}
