#include "gui/ListRowKeys.h"

#include <exception>
#include <optional>
#include <string>

#include "framework/MxIndexCoding.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"

namespace {

std::optional<std::string> InstanceOfKeys(const MxSNMPVarList& keys) {
    try {
        return BuildInstance(keys);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The list's variables with the key values of one list row.
MxSNMPVarList KeysOfListRow(const MxSNMPRequest2Edits& binder, const std::vector<int>& columns, TListItem* item) {
    MxSNMPVarList keys = binder.Request.VarList;
    int column = 0;
    for (int var : columns) {
        const int sub = column - 1;
        if (var < keys.KeyCount)
            *keys.GetVar(var)->Value = column == 0                       ? item->Caption()
                                       : sub < item->SubItems()->Count() ? item->SubItems()->Get(sub)
                                                                         : std::string();
        ++column;
    }
    return keys;
}

} // namespace

int ListRowWithKeys(const MxSNMPRequest2Edits& binder, const std::vector<int>& columns) {
    const std::optional<std::string> typed = InstanceOfKeys(binder.Request.VarList);
    if (!typed || !binder.ListView)
        return -1;
    TListItems* rows = binder.ListView->Items();
    for (int row = 0; row < rows->Count(); ++row)
        if (InstanceOfKeys(KeysOfListRow(binder, columns, rows->Item(row))) == typed)
            return row;
    return -1;
}

std::string InstanceOfListRow(const MxSNMPRequest2Edits& binder, TListItem* row) {
    return InstanceOfKeys(KeysOfListRow(binder, binder.ListedOrder(), row)).value_or(std::string());
}
