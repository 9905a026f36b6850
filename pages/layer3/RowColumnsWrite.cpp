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
    const auto unmark = [&] {
        for (int i : marked)
            list.GetVar(i)->Access &= ~ACC_INVALID;
    };
    std::vector<WriteStage> stages = {
        {.Name = name, .Columns = columns, .Adjust = std::move(adjust), .Deletes = deletes}};
    // With nothing to write the window reads again, as after a write; that
    // read starts at once, so it must not walk without the columns marked
    // here.
    if (!readiness.CheckValues(stages)) {
        unmark();
        return false;
    }
    if (!readiness.AnyToWrite(stages)) {
        unmark();
        readiness.RefuseAndRead(PageReadiness::NothingToSet);
        return false;
    }
    // The write collects its values and sends its request before it returns.
    const bool started = readiness.Write(std::move(stages), true, true);
    unmark();
    return started;
}
