#include "gui/UnchangedCells.h"

#include <utility>

#include "framework/MxSNMPRequest2Edits.h"

std::function<void(MxSNMPVarList& list)> LeavingOutUnchanged(const MxSNMPRequest2Edits& binder,
                                                             std::map<int, std::string> row, int companion,
                                                             std::function<void(MxSNMPVarList& list)> adjust) {
    return [&binder, row = std::move(row), companion, adjust = std::move(adjust)](MxSNMPVarList& list) {
        if (adjust)
            adjust(list);
        bool compared = false;
        bool changed = false;
        for (int var = list.KeyCount; var < list.GetCount(); ++var) {
            if (var == companion || !list.IsWritten(var))
                continue;
            compared = true;
            if (const auto cell = row.find(var); cell != row.end() && binder.ListsAs(list, var, cell->second))
                list.GetVar(var)->Access |= ACC_INVALID;
            else
                changed = true;
        }
        if (compared && !changed && companion >= 0)
            list.GetVar(companion)->Access |= ACC_INVALID;
    };
}
