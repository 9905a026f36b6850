#include "GivenUpDialogs.h"

#include <algorithm>

#include "WindowControls.h"
#include "WindowWrites.h"
#include "vcl/ComCtrls.h"

namespace apptest {

namespace {

std::string CellsInLine(const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& cell : cells)
        line += (line.empty() ? "" : " | ") + cell;
    return QuoteText(line);
}

std::string ListRowText(const ViewLook& look, std::size_t list, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= look.rows[list].size())
        return "none";
    return "row " + std::to_string(row + 1) + " " + CellsInLine(look.rows[list][static_cast<std::size_t>(row)]);
}

} // namespace

ViewLook LookOf(const TForm& view, const std::vector<ShownField>& fields) {
    ViewLook look;
    EachControl(view, [&](TControl& control) {
        auto* list = dynamic_cast<TListView*>(&control);
        if (!list || !list->Showing() || WindowOf(*list) != &view)
            return;
        std::vector<std::vector<std::string>> rows;
        for (int row = 0; row < list->Items()->Count(); ++row)
            rows.push_back(RowCells(*list->Items()->Item(row)));
        look.rows.push_back(std::move(rows));
        look.selected.push_back(list->Selected() ? list->Selected()->Index() : -1);
    });
    for (const ShownField& shown : fields)
        look.fields.emplace_back(shown.field.name, shown.value);
    return look;
}

std::vector<std::string> NothingWrittenOnGivingUp(const GivenUpDialog& given,
                                                  const std::vector<LoggedRequest>& requests) {
    std::vector<std::string> problems;
    for (const LoggedRequest& request : requests)
        if (request.pdu == "set")
            for (const guitest::LoggedBinding& binding : request.bindings)
                problems.push_back("the dialog " + QuoteText(given.dialog) +
                                   (given.left ? " was given up" : " has no default button and met Enter") +
                                   ", yet a SET wrote " + binding.Oid + " = " + guitest::ReadableValue(binding));
    return problems;
}

std::vector<std::string> LookAsBeforeDialog(const GivenUpDialog& given, const ViewLook& after) {
    std::vector<std::string> problems;
    const std::string since = "since the dialog " + QuoteText(given.dialog) + " opened and was given up, ";
    const ViewLook& before = given.before;
    if (after.rows.size() != before.rows.size())
        return {since + "the view shows " + std::to_string(after.rows.size()) + " lists instead of " +
                std::to_string(before.rows.size())};
    for (std::size_t list = 0; list < before.rows.size(); ++list) {
        const std::string which = before.rows.size() > 1 ? "list " + std::to_string(list + 1) + " " : "the list ";
        if (after.rows[list] != before.rows[list]) {
            std::size_t row = 0;
            while (row < before.rows[list].size() && row < after.rows[list].size() &&
                   before.rows[list][row] == after.rows[list][row])
                ++row;
            problems.push_back(since + which + "shows " + std::to_string(after.rows[list].size()) + " rows (" +
                               std::to_string(before.rows[list].size()) + " before); row " + std::to_string(row + 1) +
                               " was " + ListRowText(before, list, static_cast<int>(row)) + ", is " +
                               ListRowText(after, list, static_cast<int>(row)));
        } else if (after.selected[list] != before.selected[list] && after.selected[list] >= 0)
            problems.push_back(since + which + "has " + ListRowText(after, list, after.selected[list]) +
                               " selected instead of " + ListRowText(before, list, before.selected[list]));
    }
    // A window whose dialog showed the entry of its list may let go of the
    // row as the dialog closes: the rules of an entry let go of judge it.
    if (after.selected != before.selected)
        return problems;
    for (const auto& [name, value] : before.fields) {
        const std::string& shownName = name;
        const auto now = std::find_if(after.fields.begin(), after.fields.end(),
                                      [&](const auto& field) { return field.first == shownName; });
        if (now == after.fields.end())
            problems.push_back(since + QuoteText(name) + " is no longer shown (it showed " + QuoteText(value) + ")");
        else if (now->second != value)
            problems.push_back(since + QuoteText(name) + " shows " + QuoteText(now->second) + " instead of " +
                               QuoteText(value));
    }
    return problems;
}

} // namespace apptest
