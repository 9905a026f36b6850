#include "KeysShown.h"

#include <algorithm>
#include <optional>

#include "BinderDataCheck.h"
#include "WindowWrites.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxText.h"
#include "vcl/ComCtrls.h"

namespace apptest {

std::vector<std::string> IntegerKeysShownNegative(const TForm& window) {
    std::vector<std::string> problems;
    for (const MxSNMPRequest2Edits* binder : BindersOf(window)) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        if (!binder->ListView || !vars.IsTable())
            continue;
        const std::vector<int> order = binder->ListedOrder();
        TListItems& items = *binder->ListView->Items();
        for (int key = 0; key < vars.KeyCount; ++key) {
            const MxSNMPVarDef& var = *vars.GetVar(key);
            const auto position = std::find(order.begin(), order.end(), key) - order.begin();
            if (var.Syntax != SYN_INTEGER || position == static_cast<long>(order.size()))
                continue;
            for (int row = 0; row < items.Count(); ++row) {
                const std::string shown = ListCell(*items.Item(row), static_cast<size_t>(position));
                if (const std::optional<int64_t> number = ParseInt64(shown); number && *number < 0)
                    problems.push_back("the key \"" + std::string(var.Name ? var.Name : "") + "\" of list row " +
                                       std::to_string(row + 1) + " shows " + shown + ", which no row's instance codes");
            }
        }
    }
    return problems;
}

} // namespace apptest
