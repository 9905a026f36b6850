#include "tools/pagedata/PageData.h"

#include <map>
#include <vector>

#include "framework/MxSNMPVarDef.h"
#include "gui/GenericPageEntry.h"
#include "tools/pagedata/DraftValues.h"

namespace {

bool FromAgent(const MxSNMPVarDef& column) {
    return column.Oid && *column.Oid != ' ' && (column.Access & (ACC_READONLY | ACC_WRITEONLY)) &&
           !(column.Access & ACC_DERIVED);
}

std::string Access(const MxSNMPVarDef& column) { return (column.Access & ACC_WRITEONLY) ? "rw" : "ro"; }

std::string EntryOf(const std::string& oid) { return oid.substr(0, oid.rfind('.')); }

std::string Line(const std::string& oid, const MxSNMPVarDef& column, const std::string& value) {
    return oid + " " + AgentType(column) + " " + value + "\n";
}

} // namespace

std::string PageDataDraft::Page(const GenericPageEntry& page) {
    std::string text = std::string("\n# ") + page.title + " (" + page.handler + ")\n";
    const std::span<const PanelEntry> panels =
        page.tabs.empty() ? std::span<const PanelEntry>(&page.panel, 1) : page.tabs;
    for (const PanelEntry& panel : panels) {
        if (!page.tabs.empty())
            text += std::string("# tab \"") + panel.caption + "\"\n";
        text += panel.kind == PanelKind::Table ? Tables(panel) : Scalars(panel);
    }
    return text;
}

std::string PageDataDraft::Scalars(const PanelEntry& panel) {
    std::string text;
    for (MxSNMPVarTable column = panel.columns; column->Oid; ++column) {
        if (!FromAgent(*column))
            continue;
        const std::string oid = std::string(column->Oid) + (panel.mode == SVT_SV ? ".0" : "");
        if (!declared_.insert(oid).second)
            continue;
        const std::string access = Access(*column);
        text += oid + " " + AgentType(*column) + " " + DraftValue(*column, 1) + (access == "rw" ? " rw" : "") + "\n";
    }
    return text;
}

std::string PageDataDraft::Tables(const PanelEntry& panel) {
    std::vector<const MxSNMPVarDef*> keys;
    std::map<std::string, std::vector<std::pair<int, const MxSNMPVarDef*>>> entries;
    int position = 0;
    for (MxSNMPVarTable column = panel.columns; column->Oid; ++column, ++position) {
        if (position < panel.keys)
            keys.push_back(column);
        if (FromAgent(*column))
            entries[EntryOf(column->Oid)].push_back({position, column});
    }
    std::string forms;
    for (const MxSNMPVarDef* key : keys)
        forms += (forms.empty() ? "" : ",") + IndexForm(*key);
    if (forms.empty())
        forms = "integer";

    std::string text;
    const bool rowStatus = panel.add.value && std::string(panel.add.value) == "createAndGo";
    for (const auto& [entry, columns] : entries) {
        if (!declared_.insert("table " + entry).second)
            continue;
        text += "table " + entry + " " + forms + "\n";
        for (const auto& [at, column] : columns) {
            if (rowStatus && at == panel.add.position)
                text += std::string("rowstatus ") + column->Oid + "\n";
            else
                text += std::string("column ") + column->Oid + " " + AgentType(*column) + " " + Access(*column) + "\n";
            if (panel.add.value && !rowStatus && at == panel.add.position)
                text += std::string("# Add writes \"") + panel.add.value + "\" into " + column->Oid +
                        ": give the table its status rule\n";
        }
        for (int row = 1; row <= rows_; ++row) {
            std::string instance;
            for (const MxSNMPVarDef* key : keys)
                instance += (instance.empty() ? "" : ".") + IndexInstance(*key, row);
            if (instance.empty())
                instance = std::to_string(row);
            for (const auto& [at, column] : columns) {
                const std::string oid = std::string(column->Oid) + "." + instance;
                if (rowStatus && at == panel.add.position)
                    text += oid + " Integer 1\n";
                else
                    text += Line(oid, *column, at < panel.keys ? IndexValue(*column, row) : DraftValue(*column, row));
            }
        }
    }
    return text;
}
