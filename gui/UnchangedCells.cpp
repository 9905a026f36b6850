#include "gui/UnchangedCells.h"

#include <algorithm>
#include <utility>

#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxText.h"
#include "vcl/Controls.h"

namespace unchanged_cells {
namespace {

// Whether a control bound to the variable is shown and takes input.
bool UserMayChoose(const MxSNMPRequest2Edits& binder, int var) {
    for (const auto& binding : binder.Bindings)
        if (binding->VarIndex == var)
            for (const TControl* control : binding->Controls)
                if (control && control->Visible() && control->Enabled())
                    return true;
    return false;
}

} // namespace
} // namespace unchanged_cells

std::function<void(MxSNMPVarList& list)> LeavingOutUnchanged(const MxSNMPRequest2Edits& binder,
                                                             std::map<int, std::string> row, int companion,
                                                             std::function<void(MxSNMPVarList& list)> adjust,
                                                             std::vector<std::vector<int>> together) {
    return [&binder, row = std::move(row), companion, adjust = std::move(adjust),
            together = std::move(together)](MxSNMPVarList& list) {
        if (adjust)
            adjust(list);
        std::map<int, bool> changed;
        for (int var = list.KeyCount; var < list.GetCount(); ++var) {
            if (var == companion || !list.IsWritten(var))
                continue;
            const auto cell = row.find(var);
            changed[var] = cell == row.end() || !binder.ListsAs(list, var, cell->second);
        }
        for (const std::vector<int>& group : together)
            if (std::ranges::any_of(group, [&](int var) { return changed.contains(var) && changed[var]; }))
                for (int var : group)
                    if (changed.contains(var))
                        changed[var] = true;
        bool any = false;
        for (const auto& [var, differs] : changed) {
            any = any || differs;
            if (!differs)
                list.GetVar(var)->Access |= ACC_INVALID;
        }
        // Nor does it go where the row holds none: a status the switch never
        // gave is no one's to write.
        const auto status = row.find(companion);
        const bool missing = status != row.end() && (status->second == NotDone || status->second == NullValueText);
        if (companion >= 0 && ((!changed.empty() && !any) || missing))
            list.GetVar(companion)->Access |= ACC_INVALID;
    };
}

std::function<void(MxSNMPVarList& list)> ChangesOfSelectedRow(const MxSNMPRequest2Edits& binder, int status,
                                                              std::function<void(MxSNMPVarList& list)> adjust,
                                                              std::vector<std::vector<int>> together) {
    std::map<int, std::string> row = binder.SelectedCells();
    if (row.empty())
        return adjust;
    // The row status is one of the changes only where the user may choose
    // it; a hidden or locked control holds it as listed, and written beside
    // another change it would put back a state another manager set since the
    // read (an entry taken out of service, say).
    const bool chosen = status >= 0 && unchanged_cells::UserMayChoose(binder, status);
    return [status, chosen,
            leaving = LeavingOutUnchanged(binder, std::move(row), -1, std::move(adjust), std::move(together))](
               MxSNMPVarList& list) {
        leaving(list);
        if (status >= 0 && !chosen)
            list.GetVar(status)->Access |= ACC_INVALID;
    };
}

bool AnyColumnWritten(const MxSNMPVarList& list) {
    for (int var = list.KeyCount; var < list.GetCount(); ++var)
        if (list.IsWritten(var))
            return true;
    return false;
}
