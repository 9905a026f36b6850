#include "gui/PageCells.h"

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/GUIConfigForm.h"
#include "gui/SNMPListViewPanel.h"

namespace {

CellLines TableCells(const TListView& view) {
    std::vector<int> shown;
    std::vector<std::string> captions;
    TListColumns& columns = *view.Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        if (columns[i]->Width() == 0)
            continue;
        shown.push_back(i);
        captions.push_back(columns[i]->Caption());
    }
    CellLines lines{captions};
    TListItems& items = *view.Items();
    for (int row = 0; row < items.Count(); ++row) {
        TListItem* item = items.Item(row);
        std::vector<std::string> cells;
        for (int column : shown) {
            const int sub = column - 1;
            cells.push_back(column == 0                       ? item->Caption()
                            : sub < item->SubItems()->Count() ? item->SubItems()->Strings(sub)
                                                              : std::string());
        }
        lines.push_back(std::move(cells));
    }
    return lines;
}

CellLines GridCells(const TEditsPanel& grid) {
    CellLines lines;
    for (const UISnmpVar& row : grid.UIVars)
        if (row.Control->Visible())
            lines.push_back({row.Label->Caption(), row.Control->Text()});
    return lines;
}

} // namespace

CellLines PanelCells(const TSNMPEditorPanel& panel) {
    if (const auto* table = dynamic_cast<const TSNMPListViewPanel*>(&panel))
        return TableCells(*table->ListViewPanel->ListView);
    return GridCells(*panel.EditsPanel);
}

TSNMPEditorPanel* PanelOfRequest(const TConfigForm& page, size_t index) {
    if (index >= page.Requests.size())
        return nullptr;
    std::vector<const TComponent*> owners{&page};
    while (!owners.empty()) {
        const TComponent* owner = owners.back();
        owners.pop_back();
        for (int i = 0; i < owner->ComponentCount(); ++i) {
            auto* panel = dynamic_cast<TSNMPEditorPanel*>(owner->Components(i));
            if (panel && panel->EditCtrl == page.Requests[index])
                return panel;
            owners.push_back(owner->Components(i));
        }
    }
    return nullptr;
}

std::string StatusText(const TSNMPEditorPanel& panel) { return panel.MsgPanel->StatusBar->SimpleText(); }

std::string TabSeparated(const CellLines& lines) {
    std::string text;
    for (const std::vector<std::string>& line : lines) {
        for (size_t i = 0; i < line.size(); ++i)
            text += (i == 0 ? "" : "\t") + line[i];
        text += '\n';
    }
    return text;
}
