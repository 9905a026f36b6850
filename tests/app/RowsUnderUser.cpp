#include "RowsUnderUser.h"

#include <algorithm>
#include <cstdint>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/ListRowKeys.h"
#include "vcl/ComCtrls.h"

namespace apptest {

namespace {

// How far below the selected row's last index arc a free place is looked for.
constexpr uint32_t PlacesBefore = 8;

std::vector<uint32_t> Arcs(const std::string& instance) {
    std::vector<uint32_t> arcs;
    for (std::size_t start = 0; start < instance.size();) {
        const std::size_t dot = std::min(instance.find('.', start), instance.size());
        arcs.push_back(static_cast<uint32_t>(std::stoull(instance.substr(start, dot - start))));
        start = dot + 1;
    }
    return arcs;
}

std::string Dotted(const std::vector<uint32_t>& arcs) {
    std::string text;
    for (uint32_t arc : arcs)
        text += (text.empty() ? "" : ".") + std::to_string(arc);
    return text;
}

// Whether the switch holds a cell of the binder's columns at the instance.
bool Held(const MxSNMPRequest2Edits& binder, const AgentValues& held, const std::string& instance) {
    const MxSNMPVarList& vars = binder.Request.VarList;
    for (int i = 0; i < vars.GetCount(); ++i)
        if (held.Find(std::string(vars.GetVar(i)->Oid) + "." + instance))
            return true;
    return false;
}

// A free place with the selected row's index arcs but a lower last one.
std::optional<std::string> PlaceBefore(const MxSNMPRequest2Edits& binder, const AgentValues& held,
                                       const std::string& instance) {
    std::vector<uint32_t> arcs = Arcs(instance);
    const uint32_t last = arcs.back();
    for (uint32_t below = 1; below <= PlacesBefore && below <= last; ++below) {
        arcs.back() = last - below;
        if (!Held(binder, held, Dotted(arcs)))
            return Dotted(arcs);
    }
    return std::nullopt;
}

// A free place past the last row: its index arcs with the last one higher.
std::optional<std::string> PlaceAfter(const MxSNMPRequest2Edits& binder, const AgentValues& held,
                                      const std::string& instance) {
    std::vector<uint32_t> arcs = Arcs(instance);
    if (arcs.back() == UINT32_MAX)
        return std::nullopt;
    ++arcs.back();
    return Held(binder, held, Dotted(arcs)) ? std::nullopt : std::optional<std::string>(Dotted(arcs));
}

} // namespace

bool CellOfRow(const std::string& oid, const std::string& entry, const std::string& instance) {
    if (oid.rfind(entry + ".", 0) != 0 || oid.size() <= entry.size() + 1 + instance.size())
        return false;
    const std::size_t dot = oid.find('.', entry.size() + 1);
    return dot != std::string::npos && oid.substr(dot + 1) == instance;
}

std::optional<RowsChange> ChangeOfRows(const MxSNMPRequest2Edits& binder, const AgentValues& held,
                                       std::mt19937_64& random) {
    TListView* list = binder.ListView;
    const MxSNMPVarList& vars = binder.Request.VarList;
    if (!list || !list->Selected())
        return std::nullopt;
    const std::string selected = InstanceOfListRow(binder, list->Selected());
    // The table of the first column the switch holds at the selected row (an
    // index column may be of no table the switch answers for).
    std::string entry;
    for (int i = 0; i < vars.GetCount() && entry.empty() && !selected.empty(); ++i)
        if (const std::string column = vars.GetVar(i)->Oid; held.Find(column + "." + selected))
            entry = column.substr(0, column.rfind('.'));
    if (entry.empty())
        return std::nullopt;
    const std::string selectedName = "\"" + list->Selected()->Caption() + "\"";
    std::vector<RowsChange> changes;
    if (const auto before = PlaceBefore(binder, held, selected))
        changes.push_back({"put a row before the selected row " + selectedName + " (at " + *before + ")",
                           {"copy " + entry + " " + selected + " " + *before},
                           entry,
                           ""});
    changes.push_back(
        {"removed the selected row " + selectedName, {"remove " + entry + " " + selected}, entry, selected});
    const int rows = list->Items()->Count();
    const std::string first = InstanceOfListRow(binder, list->Items()->Item(0));
    const std::string last = InstanceOfListRow(binder, list->Items()->Item(rows - 1));
    if (list->Selected()->Index() > 0 && !first.empty() && !last.empty() && Held(binder, held, first))
        if (const auto after = PlaceAfter(binder, held, last))
            changes.push_back(
                {"moved the first row \"" + list->Items()->Item(0)->Caption() + "\" past the last (to " + *after + ")",
                 {"copy " + entry + " " + first + " " + *after, "remove " + entry + " " + first},
                 entry,
                 ""});
    return changes[std::uniform_int_distribution<std::size_t>(0, changes.size() - 1)(random)];
}

} // namespace apptest
