#include "pages/layer3/RowColumnsWrite.h"

#include <algorithm>
#include <utility>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"

bool WriteRowColumns(PageReadiness& readiness, MxSNMPRequest2Edits* binder, const char* name,
                     const std::vector<int>& columns, std::function<void(MxSNMPVarList& list)> adjust, bool deletes) {
    MxSNMPVarList& list = binder->Request.VarList;
    std::vector<int> marked;
    for (int i = list.KeyCount; i < list.GetCount(); ++i)
        if (std::ranges::find(columns, i) == columns.end() && !(list.GetVar(i)->Access & ACC_INVALID)) {
            list.GetVar(i)->Access |= ACC_INVALID;
            marked.push_back(i);
        }
    // The write collects its values and sends its request before it returns.
    const bool started = readiness.Write(
        {{.Name = name, .Columns = columns, .Adjust = std::move(adjust), .Deletes = deletes}}, true, true);
    for (int i : marked)
        list.GetVar(i)->Access &= ~ACC_INVALID;
    return started;
}
