#include "PageColumnReadings.h"

#include <algorithm>

#include "app/PageGroups.h"
#include "framework/MxOptionList.h"
#include "gui/PageGroup.h"

namespace apptest {

namespace {

std::map<std::string, std::vector<PageColumn>> CollectPageColumns() {
    std::map<std::string, std::vector<PageColumn>> columns;
    for (const PageGroup& group : PageGroups())
        for (const GenericPageEntry& entry : group.genericPages) {
            std::vector<const PanelEntry*> panels;
            if (entry.tabs.empty())
                panels.push_back(&entry.panel);
            for (const PanelEntry& tab : entry.tabs)
                panels.push_back(&tab);
            for (const PanelEntry* panel : panels)
                for (MxSNMPVarTable column = panel->columns; column && column->Oid; ++column)
                    if (*column->Oid != ' ' && (column->Access & ACC_READONLY) && !(column->Access & ACC_DERIVED))
                        columns[column->Oid].push_back({entry.handler, column, panel->kind == PanelKind::Table});
        }
    return columns;
}

} // namespace

const std::map<std::string, std::vector<PageColumn>>& GenericPageColumns() {
    static const std::map<std::string, std::vector<PageColumn>> columns = CollectPageColumns();
    return columns;
}

std::string ColumnReading(const MxSNMPVarDef& column) {
    std::string reading = "syntax " + std::to_string(column.Syntax) + ", ";
    if (!column.Options)
        return reading + "no options";
    reading += "options";
    for (int i = 0; i < column.Options->GetCount(); ++i)
        reading += (i == 0 ? " " : ", ") + column.Options->GetItem(i).ValueText;
    return reading;
}

const std::set<std::pair<std::string, std::string>>& OwnNameReadings() {
    static const std::set<std::pair<std::string, std::string>> readings = {
        // The hidden 802.1p user priority page lists the schedule profile
        // table's entry as ports and class numbers.
        {"N8021pUserPriorityTable1Click", "1.3.6.1.4.1.64223.12.61.3.10.1.3"},
    };
    return readings;
}

bool ReadsUnderItsOwnName(const PageColumn& use) { return OwnNameReadings().contains({use.handler, use.column->Oid}); }

std::string PagesReading(const std::string& oid) {
    const auto uses = GenericPageColumns().find(oid);
    if (uses == GenericPageColumns().end())
        return "";
    const auto use = std::find_if(uses->second.begin(), uses->second.end(),
                                  [](const PageColumn& u) { return !ReadsUnderItsOwnName(u); });
    return use == uses->second.end() ? "" : ColumnReading(*use->column);
}

} // namespace apptest
