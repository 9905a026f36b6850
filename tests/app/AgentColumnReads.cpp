#include "AgentColumnReads.h"

#include "framework/MxPortList.h"
#include "framework/MxSNMPRequest.h"

namespace apptest {

std::vector<std::string> ReadColumnsAt(const MxSNMPRequest& settings, const std::vector<const MxSNMPVarDef*>& columns,
                                       const std::string& instance) {
    std::vector<MxSNMPVarDef> table;
    for (const MxSNMPVarDef* column : columns)
        table.push_back({column->Oid, column->Name, column->Syntax, ACC_READONLY, column->Options});
    table.push_back({});
    MxSNMPRequest request;
    request.Device = settings.Device;
    request.Scope = settings.Scope;
    request.Security = settings.Security;
    request.Timeout = settings.Timeout;
    request.Retries = settings.Retries;
    request.VarList = MxSNMPVarList(table.data(), MVT_SV, 0);
    request.VarList.Instance = instance;
    bool ok = true;
    request.Read(ok, true);
    if (!ok)
        return {};
    std::vector<std::string> values;
    for (int i = 0; i < request.VarList.GetCount(); ++i)
        values.push_back(*request.VarList.GetVar(i)->Value);
    return values;
}

std::string ListCellText(const MxSNMPVarDef& column, const std::string& value) {
    return column.Syntax == SYN_BITLIST && value != "(NOTDONE)" ? BitListToRanges(value, true) : value;
}

} // namespace apptest
