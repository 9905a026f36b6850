#pragma once
// The objects of a shipped agent data file as the agent serves them, and
// the generic page panels that show them, for checks of the data itself.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gui/GenericPageEntry.h"
#include "simulator/SimValue.h"
#include "simulator/TableDecl.h"

namespace apptest {

class ShippedObjects {
public:
    // A file below simulator/data of the source tree, with its includes.
    explicit ShippedObjects(const std::string& file);

    // The objects under the prefix, by their OID after it.
    std::map<kswsim::Oid, kswsim::SimValue> Under(const kswsim::Oid& prefix) const;
    const kswsim::SimValue* Find(const kswsim::Oid& oid) const;
    const kswsim::SimValue* Find(const std::string& oid) const;
    const std::map<kswsim::Oid, kswsim::SimValue>& All() const { return objects_; }
    // The table declared at the entry, or none.
    const kswsim::TableDecl* TableAt(const kswsim::Oid& entry) const;
    // The row an object belongs to: its table entry and instance, or the
    // group of a scalar and no instance.
    std::pair<kswsim::Oid, kswsim::Oid> RowOf(const kswsim::Oid& oid) const;
    // The units the unit table holds (its model is not "NOT_EXIST"), with
    // their port counts.
    std::map<uint32_t, int64_t> PresentUnits() const;
    // The interface of the port (numbered as interfaces are, 64 to a unit)
    // has its link up.
    bool LinkUp(uint32_t port) const;
    // The ports (numbered as interfaces are) that link the units of a stack:
    // with stacking on, the last two ports of each present unit; none with
    // it off.
    std::set<uint32_t> StackingLinks() const;
    // The objects that read back a value of their own once the action a
    // set starts is done, with that value.
    const std::map<kswsim::Oid, kswsim::SimValue>& DoneValues() const { return doneValues_; }
    // A set of the value into the object changes other objects, or reads
    // back otherwise: the value starts an action, or makes or ends a row.
    bool ChangesOthers(const std::string& oid, const std::string& value) const;

private:
    std::map<kswsim::Oid, kswsim::SimValue> objects_;
    std::vector<kswsim::Oid> entries_;
    std::vector<kswsim::TableDecl> tables_;
    std::map<kswsim::Oid, kswsim::SimValue> doneValues_;
    std::multimap<std::string, int32_t> actions_; // the values that start them
    // The status columns (dotted, a "." after each) and the values a set
    // may write into them.
    std::vector<std::pair<std::string, std::map<int32_t, kswsim::StateValue>>> statusColumns_;
};

// The single switch, the stack of seven units and the stack of twelve.
inline constexpr const char* ShippedFiles[] = {"ksw7430-28du.data", "ksw7430-stack.data", "ksw7430-stack12.data"};
// A test name for a shipped file: "ksw743028du" for "ksw7430-28du.data".
std::string ShippedFileTestName(const std::string& file);

// The shipped file by name, loaded once.
const ShippedObjects& Shipped(const std::string& file);

kswsim::Oid ParsedOid(const std::string& text);
// "1,5,25": ports or VLANs as the checks' messages name them.
std::string NumbersText(const std::vector<uint32_t>& numbers);
std::string NumbersText(const std::set<uint32_t>& numbers);
// The ports a port list names: bit 0 of the first octet is port 1, and a
// unit has 64 bits.
std::vector<uint32_t> PortsOfList(const std::string& octets);
// The VLANs whose port list in the column names the port: the VLAN is the
// last index of the column's rows.
std::set<uint32_t> VlansListing(const ShippedObjects& objects, const std::string& column, uint32_t port);
// A DateAndTime (year in two octets, month, day, hour, minutes, seconds,
// deciseconds, and its zone: '+' or '-', hours, minutes) as seconds since
// 1970 in UTC; a value without a zone is taken as UTC.
int64_t UtcSeconds(const std::string& dateAndTime);
// "2026-12-08 09:30:00 +01:00"
std::string DateAndTimeText(const std::string& dateAndTime);

kswsim::Oid Joined(const kswsim::Oid& a, const kswsim::Oid& b);

// A panel of a generic page whose data the agent holds.
struct PagePanel {
    const GenericPageEntry* page;
    const PanelEntry* panel;
};
std::vector<PagePanel> PanelsWithData();
// The columns of a panel that the agent serves, in column order.
std::vector<const MxSNMPVarDef*> AgentColumns(const PanelEntry& panel);

} // namespace apptest
