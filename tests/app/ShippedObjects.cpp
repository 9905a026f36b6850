#include "ShippedObjects.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "PagesWithoutData.h"
#include "app/PageGroups.h"
#include "gui/PageGroup.h"
#include "simulator/DataFile.h"
#include "simulator/MibStore.h"
#include "simulator/ValueText.h"
#include "support/TestProcess.h"

namespace apptest {

using kswsim::Oid;
using kswsim::SimValue;

ShippedObjects::ShippedObjects(const std::string& file) {
    kswsim::MibData data;
    kswsim::loadDataFile(testsupport::sourceDir() + "/simulator/data/" + file, data);
    kswsim::MibStore store(data);
    for (auto next = store.next({}, false); next; next = store.next(next->oid, false))
        objects_.emplace(next->oid, next->value);
    tables_ = data.tables;
    for (const kswsim::TableDecl& table : data.tables) {
        entries_.push_back(table.entry);
        if (table.rowStatusColumn)
            statusColumns_.emplace_back(
                kswsim::oidText(table.entry) + "." + std::to_string(table.rowStatusColumn) + ".", table.states);
    }
    for (const kswsim::ActionDecl& action : data.actions) {
        actions_.emplace(kswsim::oidText(action.oid), action.value);
        if (action.readsBack)
            doneValues_.emplace(action.oid, *action.readsBack);
    }
}

const kswsim::TableDecl* ShippedObjects::TableAt(const Oid& entry) const {
    const auto table = std::find_if(tables_.begin(), tables_.end(),
                                    [&](const kswsim::TableDecl& declared) { return declared.entry == entry; });
    return table == tables_.end() ? nullptr : &*table;
}

bool ShippedObjects::ChangesOthers(const std::string& oid, const std::string& value) const {
    const std::optional<int32_t> number = kswsim::parseNumber<int32_t>(value);
    if (!number)
        return false;
    for (auto [action, end] = actions_.equal_range(oid); action != end; ++action)
        if (action->second == *number)
            return true;
    for (const auto& [column, states] : statusColumns_) {
        if (!oid.starts_with(column))
            continue;
        const auto state = states.find(*number);
        if (state == states.end())
            return false;
        const bool keepsRow =
            state->second.role == kswsim::StateRole::Change || state->second.role == kswsim::StateRole::Put;
        return !keepsRow || state->second.stored != *number;
    }
    return false;
}

std::map<Oid, SimValue> ShippedObjects::Under(const Oid& prefix) const {
    std::map<Oid, SimValue> found;
    for (auto it = objects_.upper_bound(prefix); it != objects_.end() && kswsim::startsWith(it->first, prefix); ++it)
        found.emplace(Oid(it->first.begin() + static_cast<long>(prefix.size()), it->first.end()), it->second);
    return found;
}

const SimValue* ShippedObjects::Find(const Oid& oid) const {
    const auto found = objects_.find(oid);
    return found == objects_.end() ? nullptr : &found->second;
}

const SimValue* ShippedObjects::Find(const std::string& oid) const { return Find(ParsedOid(oid)); }

std::pair<Oid, Oid> ShippedObjects::RowOf(const Oid& oid) const {
    for (const Oid& entry : entries_)
        if (oid.size() > entry.size() + 1 && kswsim::startsWith(oid, entry))
            return {entry, Oid(oid.begin() + static_cast<long>(entry.size()) + 1, oid.end())};
    return {Oid(oid.begin(), oid.end() - std::min<long>(2, static_cast<long>(oid.size()))), {}};
}

std::map<uint32_t, int64_t> ShippedObjects::PresentUnits() const {
    const std::string unitEntry = "1.3.6.1.4.1.64223.12.11.1.9.4.1.";
    std::map<uint32_t, int64_t> units;
    for (const auto& [instance, model] : Under(ParsedOid(unitEntry + "9")))
        if (model.octets != "NOT_EXIST")
            if (const SimValue* ports = Find(Joined(ParsedOid(unitEntry + "4"), instance)))
                units[instance.at(0)] = ports->number;
    return units;
}

bool ShippedObjects::LinkUp(uint32_t port) const {
    constexpr int64_t IfOperUp = 1;
    const SimValue* status = Find(Joined(ParsedOid("1.3.6.1.2.1.2.2.1.8"), {port}));
    return status && status->number == IfOperUp;
}

std::set<uint32_t> ShippedObjects::StackingLinks() const {
    constexpr int64_t StackingEnabled = 1;
    constexpr uint32_t PortsPerUnit = 64;
    const SimValue* mode = Find("1.3.6.1.4.1.64223.12.11.1.9.6.0");
    std::set<uint32_t> links;
    if (!mode || mode->number != StackingEnabled)
        return links;
    for (const auto& [unit, ports] : PresentUnits())
        for (const int64_t port : {ports - 1, ports})
            links.insert((unit - 1) * PortsPerUnit + static_cast<uint32_t>(port));
    return links;
}

std::string ShippedFileTestName(const std::string& file) {
    std::string name = file.substr(0, file.find('.'));
    std::erase(name, '-');
    return name;
}

const ShippedObjects& Shipped(const std::string& file) {
    static std::map<std::string, ShippedObjects> loaded;
    return loaded.try_emplace(file, file).first->second;
}

Oid ParsedOid(const std::string& text) { return kswsim::parseOid(text).value(); }

std::vector<uint32_t> PortsOfList(const std::string& octets) {
    std::vector<uint32_t> ports;
    for (size_t bit = 0; bit < octets.size() * 8; ++bit)
        if (static_cast<uint8_t>(octets[bit / 8]) & (0x80 >> (bit % 8)))
            ports.push_back(static_cast<uint32_t>(bit + 1));
    return ports;
}

std::set<uint32_t> VlansListing(const ShippedObjects& objects, const std::string& column, uint32_t port) {
    std::set<uint32_t> vlans;
    for (const auto& [instance, list] : objects.Under(ParsedOid(column))) {
        const std::vector<uint32_t> ports = PortsOfList(list.octets);
        if (std::find(ports.begin(), ports.end(), port) != ports.end())
            vlans.insert(instance.back());
    }
    return vlans;
}

std::string NumbersText(const std::vector<uint32_t>& numbers) {
    std::string text;
    for (const uint32_t number : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

std::string NumbersText(const std::set<uint32_t>& numbers) {
    return NumbersText(std::vector<uint32_t>(numbers.begin(), numbers.end()));
}

namespace {

int DateOctet(const std::string& octets, size_t index) {
    return index < octets.size() ? static_cast<uint8_t>(octets[index]) : 0;
}

} // namespace

int64_t UtcSeconds(const std::string& dateAndTime) {
    using namespace std::chrono;
    const auto& d = dateAndTime;
    const year_month_day date{year{DateOctet(d, 0) << 8 | DateOctet(d, 1)},
                              month{static_cast<unsigned>(DateOctet(d, 2))},
                              day{static_cast<unsigned>(DateOctet(d, 3))}};
    int64_t seconds = duration_cast<std::chrono::seconds>(sys_days{date}.time_since_epoch()).count() +
                      (DateOctet(d, 4) * 60 + DateOctet(d, 5)) * 60 + DateOctet(d, 6);
    const int64_t zone = (DateOctet(d, 9) * 60 + DateOctet(d, 10)) * 60;
    if (d.size() >= 11)
        seconds += d[8] == '-' ? zone : -zone;
    return seconds;
}

std::string DateAndTimeText(const std::string& dateAndTime) {
    const auto& d = dateAndTime;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", DateOctet(d, 0) << 8 | DateOctet(d, 1),
                  DateOctet(d, 2), DateOctet(d, 3), DateOctet(d, 4), DateOctet(d, 5), DateOctet(d, 6));
    std::string result = text;
    if (d.size() >= 11) {
        std::snprintf(text, sizeof text, " %c%02d:%02d", d[8], DateOctet(d, 9), DateOctet(d, 10));
        result += text;
    }
    return result;
}

Oid Joined(const Oid& a, const Oid& b) {
    Oid joined = a;
    joined.insert(joined.end(), b.begin(), b.end());
    return joined;
}

std::vector<PagePanel> PanelsWithData() {
    const auto withoutData = PagesWithoutData();
    std::vector<PagePanel> panels;
    for (const PageGroup& group : PageGroups())
        for (const GenericPageEntry& page : group.genericPages) {
            if (withoutData.contains(page.handler))
                continue;
            if (page.tabs.empty())
                panels.push_back({&page, &page.panel});
            for (const PanelEntry& tab : page.tabs)
                panels.push_back({&page, &tab});
        }
    return panels;
}

std::vector<const MxSNMPVarDef*> AgentColumns(const PanelEntry& panel) {
    std::vector<const MxSNMPVarDef*> columns;
    for (MxSNMPVarTable column = panel.columns; column && column->Oid; ++column)
        if (*column->Oid != ' ' && (column->Access & ACC_READONLY) && !(column->Access & ACC_DERIVED))
            columns.push_back(column);
    return columns;
}

} // namespace apptest
