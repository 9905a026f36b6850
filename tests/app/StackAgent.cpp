#include "StackAgent.h"

#include <chrono>

#include "panels/LedOctets.h"
#include "panels/PanelLayout.h"

namespace apptest {
namespace {

constexpr const char* UnitEntry = "1.3.6.1.4.1.64223.12.11.1.9.4.1";
constexpr const char* LedStatusOid = "1.3.6.1.4.1.64223.11.118.3.4.1.1.1.2";
constexpr const char* LedModeOid = "1.3.6.1.4.1.64223.12.24.1.11.1.5";
constexpr int StartAttempts = 3;

std::string cell(int column, const std::string& id, const std::string& typeAndValue) {
    return std::string(UnitEntry) + "." + std::to_string(column) + "." + id + " " + typeAndValue + "\n";
}

std::string unitRows(bool stacking, const StackUnit& unit) {
    const panels::ModelLayout* layout = panels::FindModelLayout(unit.Model);
    const bool present = unit.Model != "NOT_EXIST";
    const std::string leds = layout ? panels::SampleLedOctets(*layout, 0, stacking, false).ToHex() : "";
    std::string rows =
        cell(2, unit.Id, "OctetString 0x001B7A430100") + cell(3, unit.Id, present ? "Integer 1" : "Integer 0") +
        cell(4, unit.Id, "Integer " + std::to_string(layout ? layout->PortCount : 0)) +
        cell(5, unit.Id, "OctetString 0x" + leds) + cell(7, unit.Id, "Integer " + std::to_string(unit.Mode)) +
        cell(8, unit.Id, "OctetString \"1.20.B008\"") + cell(9, unit.Id, "OctetString \"" + unit.Model + "\"") +
        cell(15, unit.Id, present ? "Integer 1" : "Integer 2");
    if (!leds.empty())
        rows += std::string(LedStatusOid) + "." + unit.Id + " OctetString 0x" + leds + "\n" + LedModeOid + "." +
                unit.Id + " Integer 1 rw\n";
    return rows;
}

} // namespace

std::string StackData(bool stacking, const std::vector<StackUnit>& units, const std::string& extra) {
    std::string data = std::string("1.3.6.1.4.1.64223.12.11.1.9.6.0 Integer ") + (stacking ? "1" : "2") + " rw\n" +
                       "table " + UnitEntry + " integer\n";
    for (const auto& [column, type] : {std::pair{2, "OctetString"},
                                       {3, "Integer"},
                                       {4, "Integer"},
                                       {5, "OctetString"},
                                       {7, "Integer"},
                                       {8, "OctetString"},
                                       {9, "OctetString"},
                                       {15, "Integer"}})
        data += "column " + std::string(UnitEntry) + "." + std::to_string(column) + " " + type + " ro\n";
    for (const StackUnit& unit : units)
        data += unitRows(stacking, unit);
    return data + extra;
}

StackAgent::StackAgent(bool stacking, std::vector<StackUnit> units) : stacking_(stacking), units_(std::move(units)) {
    // A port outside the system's range, which no other socket takes while
    // the agent restarts; another of the kind, where one was taken between
    // its check and the agent's start.
    for (int attempt = 0; attempt < StartAttempts && port_ == 0; ++attempt)
        if (!start("", testsupport::keptUdpPort()))
            process_.stop();
}

bool StackAgent::Restart(const std::string& extra) {
    process_.stop();
    return start(extra, port_);
}

bool StackAgent::start(const std::string& extra, int port) {
    testsupport::writeFile(dir_.file("stack.data"), StackData(stacking_, units_, extra));
    const int listening =
        testsupport::startKswsim(process_, {"--port", std::to_string(port), "--data", dir_.file("stack.data")});
    if (listening == 0)
        return false;
    port_ = listening;
    return true;
}

} // namespace apptest
