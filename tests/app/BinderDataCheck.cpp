#include "BinderDataCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <map>
#include <set>

#include "AgentColumnReads.h"
#include "CaptionObjects.h"
#include "catalogue/Catalogue.h"
#include "framework/MxIndexCoding.h"
#include "framework/MxOptionList.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"

namespace apptest {

namespace {

// The type words net-snmp prints for values of the syntax; none: any.
std::vector<std::string> AgentTypesOfSyntax(int32_t syntax) {
    switch (syntax) {
    case SYN_BOOLEAN:
    case SYN_INTEGER:
        return {"INTEGER"};
    case SYN_COUNTER:
        return {"Counter32"};
    case SYN_GUAGE:
    case SYN_UINTEGER:
        return {"Gauge32"};
    case SYN_TIMETICKS:
        return {"Timeticks"};
    case SYN_COUNTER64:
        return {"Counter64"};
    case SYN_IPADDRESS:
        return {"IpAddress"};
    case SYN_OBJECTID:
        return {"OID"};
    case SYN_BITSTR:
    case SYN_OCTETSTR:
    case SYN_DISPLAYSTR:
    case SYN_MACADDRESS:
    case SYN_IPV6ADDRESS:
    case SYN_BITLIST:
    case SYN_DATETIME:
    case SYN_BCDATETIME:
    case SYN_DOUBLE:
    case SYN_INETADDRESS:
        return {"STRING", "Hex-STRING"};
    default:
        return {};
    }
}

// Table entries that pages read side by side, as their MIBs join them: a
// table and one that augments it or shares its port index. Of the first
// the page reads the column that holds the port, the index they share.
struct JoinedEntries {
    std::string base;
    std::string joined;
    std::string portColumn;
};
const JoinedEntries JoinedTableEntries[] = {
    // bridge ports and their high-capacity counters
    {"1.3.6.1.2.1.17.4.4.1", "1.3.6.1.2.1.17.4.5.1", "1.3.6.1.2.1.17.4.4.1.1"},
    // bridge ports and their counter overflows
    {"1.3.6.1.2.1.17.4.4.1", "1.3.6.1.2.1.17.4.6.1", "1.3.6.1.2.1.17.4.4.1.1"},
    // bridge ports and their VLAN settings
    {"1.3.6.1.2.1.17.1.4.1", "1.3.6.1.2.1.17.7.1.4.5.1", "1.3.6.1.2.1.17.1.4.1.1"},
};

bool IsUnread(const std::string& value) { return value.empty() || value == "(NOTDONE)" || value == "(NULL)"; }

std::string Joined(const std::vector<std::string>& cells) {
    std::string text;
    for (const std::string& cell : cells)
        text += (text.empty() ? "" : " | ") + cell;
    return text;
}

// The values of a list of options, as one text.
std::string OptionValuesOf(const MxOptionList* list) {
    if (!list)
        return "none";
    std::string values;
    for (int i = 0; i < list->GetCount(); ++i)
        values += (i == 0 ? "" : ", ") + list->GetItem(i).ValueText;
    return values;
}

} // namespace

std::vector<int> AgentVariables(const MxSNMPVarList& vars) {
    std::vector<int> positions;
    for (int i = 0; i < vars.GetCount(); ++i) {
        const MxSNMPVarDef& var = *vars.GetVar(i);
        if (*var.Oid != ' ' && *var.Oid != '\0' && (var.Access & ACC_READONLY) && !(var.Access & ACC_DERIVED))
            positions.push_back(i);
    }
    return positions;
}

std::string ListCell(TListItem& item, size_t position) {
    if (position == 0)
        return item.Caption();
    const int sub = static_cast<int>(position) - 1;
    return sub < item.SubItems()->Count() ? item.SubItems()->Strings(sub) : std::string();
}

void BinderDataCheck::ExpectDistinctObjects(const MxSNMPVarList& vars) const {
    std::map<std::string, std::string> nameOf;
    for (int position : AgentVariables(vars)) {
        const MxSNMPVarDef& var = *vars.GetVar(position);
        const auto [first, added] = nameOf.emplace(var.Oid, var.Name);
        EXPECT_TRUE(added) << "\"" << var.Name << "\" reads " << var.Oid << " as \"" << first->second << "\" does";
    }
}

void BinderDataCheck::ExpectOneTableEntry(const MxSNMPVarList& vars) {
    std::map<std::string, std::vector<std::string>> columnsOf; // entry OID to the columns read there
    std::string entries;
    for (int position : AgentVariables(vars)) {
        const std::string oid = vars.GetVar(position)->Oid;
        std::vector<std::string>& columns = columnsOf[oid.substr(0, oid.rfind('.'))];
        if (columns.empty())
            entries += " " + oid.substr(0, oid.rfind('.')) + " (\"" + vars.GetVar(position)->Name + "\")";
        columns.push_back(oid);
    }
    if (columnsOf.size() <= 1)
        return;
    const auto join =
        std::find_if(std::begin(JoinedTableEntries), std::end(JoinedTableEntries), [&](const JoinedEntries& joined) {
            return columnsOf.size() == 2 && columnsOf.contains(joined.base) && columnsOf.contains(joined.joined);
        });
    ASSERT_NE(join, std::end(JoinedTableEntries)) << "the columns belong to the table entries" << entries;
    for (const std::string& column : columnsOf.at(join->base))
        EXPECT_EQ(column, join->portColumn)
            << "of the table " << join->base << " the page reads the port the rows share, no other column";
}

void BinderDataCheck::ExpectObjectFits(const MxSNMPVarDef& var, const std::string& oid) const {
    const AgentObject* object = agent_.Find(oid);
    if (!object)
        return;
    const std::vector<std::string> types = AgentTypesOfSyntax(var.Syntax);
    EXPECT_TRUE(types.empty() || std::find(types.begin(), types.end(), object->type) != types.end())
        << "\"" << var.Name << "\" (syntax " << var.Syntax << ") reads " << oid << ", a " << object->type;
    // A list of one item names a special value of a number (such as "-"
    // for -1); the number's other values are shown as they are.
    if (var.Options && var.Options->Kind == MxOptionList::IntegerValues && var.Options->GetCount() > 1 &&
        object->type == "INTEGER") {
        EXPECT_GE(var.Options->IndexOfValue(object->value), 0)
            << "\"" << var.Name << "\" reads " << oid << ", whose value " << object->value << " is none of its options";
    }
}

void BinderDataCheck::ExpectCatalogueOptions(const MxSNMPVarDef& var) {
    const MxOptionList* listed = catalogue::OptionListOf(var.Oid);
    if (!listed || var.Syntax != SYN_INTEGER)
        return;
    EXPECT_EQ(OptionValuesOf(var.Options), OptionValuesOf(listed))
        << "\"" << var.Name << "\" reads " << var.Oid << ", whose options the catalogue lists";
}

void BinderDataCheck::ExpectKeysNameTheRow(const MxSNMPVarList& vars, const std::string& instance) {
    if (!vars.IsTable() || vars.KeyCount == 0 || !vars.Instance.empty())
        return;
    MxSNMPVarList keys = vars;
    std::string coded;
    try {
        SetRowInstance(keys, instance);
        coded = BuildInstance(keys);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the keys of the agent's row " << instance << " are not taken: " << error.what();
        return;
    }
    const bool same =
        instance.rfind(coded, 0) == 0 && (coded.size() == instance.size() || instance[coded.size()] == '.');
    EXPECT_TRUE(same) << "the agent's row " << instance << " is shown by keys that name the row " << coded;
}

int BinderDataCheck::ExpectShowsAgentData(const MxSNMPRequest2Edits& binder) const {
    const MxSNMPVarList& vars = binder.Request.VarList;
    SCOPED_TRACE("binder of \"" + vars.Description + "\"");
    ExpectDistinctObjects(vars);
    const std::vector<int> agentVars = AgentVariables(vars);
    for (int position : agentVars) {
        ExpectCatalogueOptions(*vars.GetVar(position));
        if (vars.IsTable()) {
            EXPECT_EQ(CaptionMismatch(*vars.GetVar(position)), "");
        }
    }
    if (agentVars.empty())
        return 0;
    if (vars.IsTable())
        ExpectOneTableEntry(vars);
    return vars.IsTable() ? ExpectRowsHeld(binder, agentVars) : ExpectScalarsHeld(binder, agentVars);
}

int BinderDataCheck::ExpectRowsHeld(const MxSNMPRequest2Edits& binder, const std::vector<int>& agentVars) const {
    const MxSNMPVarList& vars = binder.Request.VarList;
    const std::string prefix = vars.Instance.empty() ? "" : vars.Instance + ".";
    std::vector<std::string> bases;
    std::vector<const MxSNMPVarDef*> columns;
    for (int position : agentVars) {
        columns.push_back(vars.GetVar(position));
        bases.push_back(prefix.empty() ? vars.GetVar(position)->Oid
                                       : vars.GetVar(position)->Oid + ("." + vars.Instance));
    }
    // The agent's rows as the list would show them.
    std::vector<std::vector<std::string>> held;
    for (const std::string& instance : agent_.InstancesUnder(bases)) {
        ExpectKeysNameTheRow(vars, instance);
        const std::vector<std::string> values = ReadColumnsAt(binder.Request, columns, prefix + instance);
        if (values.size() != columns.size())
            continue;
        MxSNMPVarList texts = vars;
        for (size_t c = 0; c < columns.size(); ++c)
            *texts.GetVar(agentVars[c])->Value = values[c];
        binder.ListTexts(texts);
        std::vector<std::string> row;
        for (size_t c = 0; c < columns.size(); ++c) {
            const std::string oid = bases[c] + "." + instance;
            ExpectObjectFits(*columns[c], oid);
            row.push_back(agent_.Find(oid) ? ListCellText(*columns[c], *texts.GetVar(agentVars[c])->Value)
                                           : std::string());
        }
        held.push_back(row);
    }
    if (!binder.ListView)
        return 0;
    const std::vector<int> order = binder.ColumnOrder();
    TListItems& items = *binder.ListView->Items();
    int compared = 0;
    for (int row = 0; row < items.Count(); ++row) {
        std::vector<std::string> shown;
        for (int position : agentVars)
            shown.push_back(
                ListCell(*items.Item(row), std::find(order.begin(), order.end(), position) - order.begin()));
        // A cell the agent does not hold for the row is not compared.
        const bool found = std::any_of(held.begin(), held.end(), [&](const std::vector<std::string>& agentRow) {
            for (size_t c = 0; c < shown.size(); ++c)
                if (!agentRow[c].empty() && agentRow[c] != shown[c])
                    return false;
            return true;
        });
        EXPECT_TRUE(found) << "row " << row << " shows " << Joined(shown) << ", a row the agent does not hold";
        compared += static_cast<int>(shown.size());
    }
    return compared;
}

int BinderDataCheck::ExpectScalarsHeld(const MxSNMPRequest2Edits& binder, const std::vector<int>& agentVars) const {
    const MxSNMPVarList& vars = binder.Request.VarList;
    const std::string instance =
        vars.ItemType == SVT_SV ? (vars.Instance.empty() ? "" : vars.Instance + ".") + "0" : vars.Instance;
    int compared = 0;
    for (int position : agentVars) {
        const MxSNMPVarDef& var = *vars.GetVar(position);
        const std::string oid = instance.empty() ? var.Oid : std::string(var.Oid) + "." + instance;
        if (!agent_.Find(oid) || IsUnread(*var.Value))
            continue;
        ExpectObjectFits(var, oid);
        const std::vector<std::string> values = ReadColumnsAt(binder.Request, {&var}, instance);
        EXPECT_EQ(values.size(), 1U) << oid << " could not be read";
        if (values.size() != 1)
            continue;
        EXPECT_EQ(*var.Value, values[0]) << "\"" << var.Name << "\" (" << oid << ")";
        ++compared;
    }
    return compared;
}

} // namespace apptest
