// The list view of table pages and the driver's hooks.
#include <algorithm>
#include <exception>
#include <map>
#include <string>

#include "framework/MxIndexCoding.h"
#include "framework/MxPortList.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"

std::vector<int> MxSNMPRequest2Edits::ColumnOrder() const {
    const MxSNMPVarList& list = Request.VarList;
    std::vector<int> order;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.IsHiddenColumn(i))
            order.push_back(i);
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.IsShownColumn(i))
            order.push_back(i);
    return order;
}

void MxSNMPRequest2Edits::SetListView(TListView* view, bool enableOnSelect) {
    ListView = view;
    view->SetReadOnly(true);
    view->SetRowSelect(true);
    view->SetGridLines(true);
    view->SetHideSelection(false);
    view->SetViewStyle(vsReport);
    SavedSelectHandler = view->OnSelectItem;
    view->OnSelectItem = Events.Guard(TLVSelectItemEvent(BindMethod(this, &MxSNMPRequest2Edits::OnListSelect)));
    EnableOnSelect = enableOnSelect;
    BuildColumns();
}

void MxSNMPRequest2Edits::BuildColumns() {
    const std::vector<int> order = ColumnOrder();
    TListColumns* columns = ListView->Columns();
    if (columns->Count() >= static_cast<int>(order.size()))
        return;
    columns->BeginUpdate();
    columns->Clear();
    for (int var : order) {
        TListColumn* column = columns->Add();
        column->SetCaption(Request.VarList.GetVar(var)->Name ? Request.VarList.GetVar(var)->Name : "");
        column->SetAutoSize(false);
        column->SetWidth(Request.VarList.IsHiddenColumn(var) ? 0 : ColumnHeaderWidth);
        column->SetKey(var < Request.VarList.KeyCount);
    }
    columns->EndUpdate();
}

std::vector<int> MxSNMPRequest2Edits::ListedOrder() const {
    // The order kept by the last read holds while it fits the variables: a
    // page may have given the binder another list since.
    const int count = Request.VarList.GetCount();
    const std::vector<int> current = ColumnOrder();
    const bool fits =
        RowsOrder.size() == current.size() && std::ranges::all_of(RowsOrder, [count](int var) { return var < count; });
    return fits ? RowsOrder : current;
}

namespace {

// The cell a read lists for a variable's value.
std::string CellOf(const MxSNMPVarDef& def) {
    return def.Syntax == SYN_BITLIST && *def.Value != NotDone ? BitListToRanges(*def.Value, true) : *def.Value;
}

// A bits value's hex text without the zero octets at its end: they set no
// bit, so a value shorter by them (an agent's, sent as far as its last bit)
// names the same bits.
std::string BitsWithoutTrailingZeroOctets(std::string hex) {
    while (hex.size() >= 2 && hex.size() % 2 == 0 && hex.ends_with("00"))
        hex.resize(hex.size() - 2);
    return hex;
}

// The value a listed cell of the variable stands for.
std::string ValueOfCell(const MxSNMPVarDef& def, const std::string& cell) {
    return def.Syntax == SYN_BITLIST && cell != NotDone ? ExtractBracketedHex(cell) : cell;
}

// The text of a row's column; empty where the row has no such cell.
std::string CellAt(const TListItem& item, int column) {
    const int sub = column - 1;
    return column == 0 ? item.Caption() : sub < item.SubItems()->Count() ? item.SubItems()->Get(sub) : std::string();
}

void SetCellAt(TListItem& item, int column, const std::string& cell) {
    if (column == 0)
        item.SetCaption(cell);
    else if (column - 1 < item.SubItems()->Count())
        item.SubItems()->Put(column - 1, cell);
}

// The list column of a variable; -1 where the list does not show it.
int ColumnOf(const std::vector<int>& order, int var) {
    const auto at = std::ranges::find(order, var);
    return at == order.end() ? -1 : static_cast<int>(at - order.begin());
}

} // namespace

void MxSNMPRequest2Edits::AddListRow() {
    std::vector<std::string> cells;
    for (int var : ListedOrder())
        cells.push_back(CellOf(*Request.VarList.GetVar(var)));
    TListItem* item = ListView->Items()->Add();
    if (!cells.empty())
        item->SetTexts(cells.front(), std::vector<std::string>(cells.begin() + 1, cells.end()));
}

void MxSNMPRequest2Edits::ReadSelectedRow() {
    const TListItem* item = ListView ? ListView->Selected() : nullptr;
    if (!item)
        return;
    int column = 0;
    for (int var : ListedOrder()) {
        MxSNMPVarDef* def = Request.VarList.GetVar(var);
        *def->Value = ValueOfCell(*def, CellAt(*item, column++));
    }
}

TListItem* MxSNMPRequest2Edits::ListedRowOf(const MxSNMPVarList& values) const {
    if (!ListView || !values.IsTable())
        return nullptr;
    const std::vector<int> order = ListedOrder();
    MxSNMPVarList row = values;
    std::string instance;
    try {
        instance = BuildInstance(values);
    } catch (const std::exception&) {
        return nullptr;
    }
    for (int i = 0; i < ListView->Items()->Count(); ++i) {
        TListItem* item = ListView->Items()->Item(i);
        for (int key = 0; key < values.KeyCount; ++key) {
            const int column = ColumnOf(order, key);
            if (column < 0)
                return nullptr;
            *row.GetVar(key)->Value = ValueOfCell(*row.GetVar(key), CellAt(*item, column));
        }
        // A key compares by the instance it codes, not by its spelling.
        try {
            if (BuildInstance(row) == instance)
                return item;
        } catch (const std::exception&) {
        }
    }
    return nullptr;
}

std::map<int, std::string> MxSNMPRequest2Edits::ListValues(TListItem* item, MxSNMPVarList values,
                                                           const std::vector<int>& vars) {
    ListTexts(values);
    const std::vector<int> order = ListedOrder();
    std::map<int, std::string> replaced;
    for (int var : vars)
        if (const int column = ColumnOf(order, var); column >= 0) {
            replaced.emplace(var, CellAt(*item, column));
            SetCellAt(*item, column, CellOf(*values.GetVar(var)));
        }
    return replaced;
}

void MxSNMPRequest2Edits::SetListedCells(TListItem* item, const std::map<int, std::string>& cells) {
    const std::vector<int> order = ListedOrder();
    for (const auto& [var, cell] : cells)
        if (const int column = ColumnOf(order, var); column >= 0)
            SetCellAt(*item, column, cell);
}

std::map<int, std::string> MxSNMPRequest2Edits::SelectedCells() const {
    const TListItem* item = ListView ? ListView->Selected() : nullptr;
    return item ? CellsOf(*item) : std::map<int, std::string>{};
}

std::map<int, std::string> MxSNMPRequest2Edits::CellsOf(const TListItem& item) const {
    std::map<int, std::string> cells;
    int column = 0;
    for (int var : ListedOrder())
        cells.emplace(var, CellAt(item, column++));
    return cells;
}

bool MxSNMPRequest2Edits::ListsAs(const MxSNMPVarList& values, int var, const std::string& cell) const {
    MxSNMPVarList listed = values;
    ListTexts(listed);
    const MxSNMPVarDef& def = *listed.GetVar(var);
    const std::string text = CellOf(def);
    if (text == cell)
        return true;
    if (*def.Value == NotDone || cell == NotDone)
        return false;
    // A bits value listed as its hex (not turned into names) is compared by
    // the bits it sets, as a port list is by its ports.
    if (def.Syntax == SYN_BITSTR && *def.Value == *values.GetVar(var)->Value)
        return BitsWithoutTrailingZeroOctets(text) == BitsWithoutTrailingZeroOctets(cell);
    if (def.Syntax != SYN_BITLIST)
        return false;
    return BitListToRanges(*def.Value, false) == BitListToRanges(ExtractBracketedHex(cell), false);
}

void MxSNMPRequest2Edits::OnListSelect(TObject* sender, TListItem* item, bool selected) {
    if (SavedSelectHandler)
        SavedSelectHandler(sender, item, selected);
    if (!selected)
        return;
    if (EnableOnSelect)
        EnableControls(true);
    ReadSelectedRow();
    ShowValues(-1);
    Modified = 0;
}

void MxSNMPRequest2Edits::ShowSelectedRow() {
    if (ListView && ListView->Selected())
        OnListSelect(ListView, ListView->Selected(), true);
}

void MxSNMPRequest2Edits::BeforeGet() {
    if (ListView) {
        BuildColumns();
        ListView->Items()->Clear();
        RowsOrder = ColumnOrder();
    }
    if (BeforeGetHook)
        BeforeGetHook();
}

void MxSNMPRequest2Edits::BeforeSet() {
    if (BeforeSetHook)
        BeforeSetHook();
}

void MxSNMPRequest2Edits::ListTexts(MxSNMPVarList&) const {}

void MxSNMPRequest2Edits::OnRow() {
    if (ListView) {
        ListTexts(Request.VarList);
        AddListRow();
        // A synchronous walk lets the list repaint and the user act between
        // two rows. An asynchronous one returns to the event loop between
        // them anyway, and its completion sends the next request at once.
        if (!Asynchronous)
            Application->ProcessMessages();
    } else {
        UnknownToSwitch.clear();
        HeldBySwitch.clear();
        for (int i = 0; i < Request.VarList.GetCount(); ++i)
            HeldBySwitch.push_back(*Request.VarList.GetVar(i)->Value);
        ShowValues(-1);
    }
}

// A value left "(NOTDONE)" (a cell the walk did not deliver, a list that
// shows no choice) is not sent by the request.
void MxSNMPRequest2Edits::PrepareSet() {
    Refusals.clear();
    ValuesBeforeSet.clear();
    for (int i = 0; i < Request.VarList.GetCount(); ++i) {
        std::string& value = *Request.VarList.GetVar(i)->Value;
        ValuesBeforeSet.push_back(value);
        value.clear();
    }
    if (ListView)
        ReadSelectedRow();
    ReadControls(-1);
    ValuesBeforeSet.clear();
}

void MxSNMPRequest2Edits::AfterGet() {
    Modified = 0;
    if (ListView)
        ListView->PaintAddedRows();
    // A row the user selected while the rows came in keeps its controls
    // enabled, as its selection made them.
    if (ListView && EnableOnSelect && Request.VarList.ItemType == MVT_FMV && !ListView->Selected())
        EnableControls(false);
    if (AfterGetHook)
        AfterGetHook();
}

void MxSNMPRequest2Edits::AfterSet() {
    if (AfterSetHook)
        AfterSetHook();
}

void MxSNMPRequest2Edits::SetTaken() {
    for (const MxWrittenVar& written : Request.LastWritten()) {
        UnknownToSwitch.erase(written.Index);
        if (static_cast<std::size_t>(written.Index) < HeldBySwitch.size())
            HeldBySwitch[static_cast<std::size_t>(written.Index)] = *Request.VarList.GetVar(written.Index)->Value;
    }
}

void MxSNMPRequest2Edits::SetUnanswered() {
    for (const MxWrittenVar& written : Request.LastWritten())
        UnknownToSwitch.insert(written.Index);
}

std::string MxSNMPRequest2Edits::SwitchHolds(int var) const {
    if (var < 0 || static_cast<std::size_t>(var) >= HeldBySwitch.size())
        return {};
    return HeldBySwitch[static_cast<std::size_t>(var)];
}

void MxSNMPRequest2Edits::LeaveOutUnchanged(MxSNMPVarList& list, const std::vector<std::vector<int>>& groups) const {
    if (list.IsTable() || HeldBySwitch.size() != static_cast<std::size_t>(list.GetCount()))
        return;
    // A port list names ports: octets of no port that an agent left off its
    // end, or that the picker adds, change nothing.
    const auto changed = [&](int var) {
        if (!list.IsWritten(var))
            return false;
        const std::string& value = *list.GetVar(var)->Value;
        const std::string& held = HeldBySwitch[static_cast<std::size_t>(var)];
        if (UnknownToSwitch.contains(var))
            return true;
        if (value == held)
            return false;
        return list.GetVar(var)->Syntax != SYN_BITLIST || held.empty() || held == NotDone ||
               BitListToRanges(value, false) != BitListToRanges(held, false);
    };
    std::vector<bool> kept;
    for (int i = 0; i < list.GetCount(); ++i)
        kept.push_back(changed(i));
    for (const std::vector<int>& group : groups)
        if (std::any_of(group.begin(), group.end(), changed))
            for (int var : group)
                kept[static_cast<std::size_t>(var)] = true;
    for (int i = 0; i < list.GetCount(); ++i)
        if (!kept[static_cast<std::size_t>(i)])
            list.GetVar(i)->Access |= ACC_INVALID;
}
