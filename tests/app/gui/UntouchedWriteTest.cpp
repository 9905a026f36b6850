// Every dedicated window and every generic page's Edit dialog, opened from
// its menu item against kswsim serving the shipped single switch and
// variants of it for the window's own objects: an integer outside its
// option list; every port list and bitmap cut to its first octet; the
// window's first read left unanswered on all its tries; octet strings
// holding texts in Latin-1 and Shift-JIS, binary octets and overlong forms; numbers at the low end of their
// edit's range and octet strings empty; numbers at the high end and texts
// as long as their edit takes (the changed values in every row of a table
// but its first); numbers at the ends of their object's type, whatever the
// edit's range (the lowest Integer32 and -1 in every signed column, 2^31
// and 2^32-1 in every unsigned one); binary octets in every octet string
// that is no bitmap, each list cell and edit that shows them showing them in
// hexadecimal; cells that the agent's rows lack (in every row but the
// first, a column missing from a row that later rows have, and one
// missing from that row on, so that "(NULL)" and "(NOTDONE)" meet every
// binding; every other scalar missing); rows at indexes of 2^31 and more
// (every row but the first of a table whose first index is an integer),
// each integer key listed as that number, never a negative one. With
// the first row selected where there are rows, and
// then a second row with other values, each write button is pressed
// without anything typed:
// - every value of every set equals the value the agent held at its OID,
//   and the agent takes every set; no set is empty;
// - where a field the button writes holds a value (the agent's, in a
//   shown, enabled control), a set is sent, unless the window's write
//   stops on a drop-down list that shows no choice (listed per window; in
//   the generic dialogs, any ticked item left empty stops the write with
//   "Some items are empty!") or on a check of its own that a variant's data
//   breaks (listed with the window's message); then nothing is sent;
// - where nothing is sent, the window says why (a message box, or a status
//   line that reports no success).

#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <csignal>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AgentValues.h"
#include "BinaryShown.h"
#include "EveryWindowRun.h"
#include "KeysShown.h"
#include "RowVariants.h"
#include "WindowWrites.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxEditConstraint.h"
#include "framework/MxOptionList.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/CtrlBtnPanel.h"
#include "gui/GUIConfigForm.h"
#include "gui/PageCells.h"
#include "gui/SNMPListViewPanel.h"
#include "vcl/Testing.h"

namespace untouched_write_test {

namespace {

using apptest::CommandsOf;

// The time a request of the variant without answers waits for its answer,
// in hundredths of a second, and how long the test waits at least for the
// first read to give up.
constexpr int32_t UnansweredTimeout = 5;
constexpr int UnansweredReadMs = 1500;
// Beyond the tries of the window's slowest request: their completion.
constexpr int UnansweredMarginMs = 1000;

// How long the window's first read may wait for its answers over all its
// tries: a window that sets a longer time-out of its own than the
// shortened one is left unanswered until it has given up on every try.
int UnansweredWaitMs(const TForm& window) {
    int longest = UnansweredReadMs;
    for (const MxSNMPRequest2Edits* binder : apptest::BindersOf(window)) {
        const MxSNMPRequest& request = binder->Request;
        longest = std::max(longest, request.Timeout * 10 * (std::max(request.Retries, 0) + 1) + UnansweredMarginMs);
    }
    return longest;
}

enum class Variant {
    Shipped,
    OutsideOptions,
    ShortPortLists,
    FirstReadUnanswered,
    ForeignOctets,
    LowestValues,
    HighestValues,
    TypeEnds,
    BinaryOctets,
    MissingCells,
    HighIndexes
};

const std::map<Variant, std::string> VariantNames = {{Variant::Shipped, "Shipped"},
                                                     {Variant::OutsideOptions, "OutsideOptions"},
                                                     {Variant::ShortPortLists, "ShortPortLists"},
                                                     {Variant::FirstReadUnanswered, "FirstReadUnanswered"},
                                                     {Variant::ForeignOctets, "ForeignOctets"},
                                                     {Variant::LowestValues, "LowestValues"},
                                                     {Variant::HighestValues, "HighestValues"},
                                                     {Variant::TypeEnds, "TypeEnds"},
                                                     {Variant::BinaryOctets, "BinaryOctets"},
                                                     {Variant::MissingCells, "MissingCells"},
                                                     {Variant::HighIndexes, "HighIndexes"}};

// The variants whose values the agent holds before the window opens.
bool ChangesValues(Variant variant) {
    return variant != Variant::Shipped && variant != Variant::FirstReadUnanswered && variant != Variant::MissingCells &&
           variant != Variant::HighIndexes;
}

// Octets a switch may hold in a text that are not UTF-8, taken in turn:
// "L\xE4b" in Latin-1, a word in Shift-JIS, binary octets, and C0 and C1
// each followed by a continuation octet (the overlong forms of '/' and
// DEL, which no decoder may take as one character).
const std::vector<std::string> ForeignOctets = {"4CE462", "836583588367", "00017F80FF0A", "41C0AF42C1BF"};

// A test's parameter: the top-level menu and the variant, joined by "_"
// (the test's name).
std::vector<std::string> CasesOf(const std::vector<std::string>& menus, const std::vector<Variant>& variants) {
    std::vector<std::string> cases;
    for (const std::string& menu : menus)
        for (Variant variant : variants)
            cases.push_back(menu + "_" + VariantNames.at(variant));
    return cases;
}

std::string MenuOf(const std::string& param) { return param.substr(0, param.rfind('_')); }

Variant VariantOf(const std::string& param) {
    const std::string name = param.substr(param.rfind('_') + 1);
    for (const auto& [variant, variantName] : VariantNames)
        if (variantName == name)
            return variant;
    return Variant::Shipped;
}

// The instances of a variable the agent holds: the scalar's, or every row's.
std::vector<std::string> InstancesOf(const MxSNMPVarList& vars, const MxSNMPVarDef& var,
                                     const apptest::AgentValues& held) {
    if (vars.ItemType == SVT_SV)
        return {(vars.Instance.empty() ? "" : vars.Instance + ".") + "0"};
    if (vars.IsTable())
        return held.InstancesUnder(var.Oid);
    return {vars.Instance};
}

// A value that a real switch may hold and that is none of the options.
std::string OutsideOf(const MxOptionList& options) {
    if (options.IndexOfValue("0") < 0)
        return "0";
    int highest = 0;
    for (int i = 0; i < options.GetCount(); ++i)
        highest = std::max(highest, options.GetItem(i).Value);
    return std::to_string(highest + 1);
}

bool IsBitmap(const MxSNMPVarDef& var, const apptest::HeldValue& held) {
    return held.Octets() && held.value.size() > 2 &&
           (var.Syntax == SYN_BITLIST || var.Syntax == SYN_BITSTR ||
            (var.Syntax == SYN_OCTETSTR && held.value.size() >= 2 * 64));
}

// The constraint of the edit that shows the whole of the binder's
// variable; none where no edit shows it alone.
const _EditConstraint_s* EditConstraintOf(const MxSNMPRequest2Edits& binder, int varIndex) {
    for (const auto& binding : binder.Bindings)
        if (binding->VarIndex == varIndex && binding->ByteOffset == 0 && binding->Controls.size() == 1)
            if (const auto* edit = dynamic_cast<const TEdit*>(binding->Controls[0]))
                return FindConstraint(binder.Constraints.get(), edit);
    return nullptr;
}

bool IsNumber(const apptest::HeldValue& held) { return held.type == "INTEGER" || held.type == "Gauge32"; }

// An end of an edit's range as a number of the type ('i' or 'u'): an
// edit may allow more than the type holds.
std::string RangeEnd(double end, char type) {
    const double low = type == 'u' ? 0.0 : static_cast<double>(std::numeric_limits<int32_t>::min());
    const double high = type == 'u' ? static_cast<double>(std::numeric_limits<uint32_t>::max())
                                    : static_cast<double>(std::numeric_limits<int32_t>::max());
    return std::to_string(static_cast<long long>(std::clamp(end, low, high)));
}

// The ends of a number's type, in turn: the lowest Integer32 and -1 of a
// signed one, 2^31 and 2^32-1 of an unsigned one.
std::string TypeEnd(char type, int turn) {
    if (type == 'u')
        return turn % 2 ? "4294967295" : "2147483648";
    return turn % 2 ? "-1" : "-2147483648";
}

// Binary octets of the held value's length (three where it holds none),
// each one a control or beyond ASCII as an OUI's are, C0 and C1 before a
// continuation octet among them: no text of any character set.
std::string BinaryOctetsOf(size_t octets) {
    static const std::string pattern = "001BC0AF7A80C1BFFF0A";
    std::string hex;
    for (size_t i = 0; i < std::max<size_t>(octets, 3); ++i)
        hex += pattern.substr((2 * i) % pattern.size(), 2);
    return hex;
}

// A text of the length of W's, in hex.
std::string LongestText(int length) {
    std::string hex;
    for (int i = 0; i < length; ++i)
        hex += "57";
    return hex;
}

// The value of the variable under the variant, in snmpset's terms; none
// where the variant leaves it alone. count tells the octet strings
// changed so far, so that they take the foreign texts in turn.
std::optional<apptest::AgentChange> VariantChange(Variant variant, const MxSNMPVarDef& var,
                                                  const _EditConstraint_s* edit, const std::string& oid,
                                                  const apptest::HeldValue& value, int& count) {
    const char numberType = value.type == "Gauge32" ? 'u' : 'i';
    const bool ranged = edit && edit->Max > edit->Min && !var.Options;
    const bool text = value.Octets() && !IsBitmap(var, value);
    switch (variant) {
    case Variant::OutsideOptions:
        if (var.Options && var.Options->Kind == MxOptionList::IntegerValues && value.type == "INTEGER")
            return apptest::AgentChange{oid, 'i', OutsideOf(*var.Options)};
        break;
    case Variant::ShortPortLists:
        if (IsBitmap(var, value))
            return apptest::AgentChange{oid, 'x', value.value.substr(0, 2)};
        break;
    case Variant::ForeignOctets:
        if (text)
            return apptest::AgentChange{oid, 'x', ForeignOctets[static_cast<size_t>(count++) % ForeignOctets.size()]};
        break;
    case Variant::LowestValues:
        if (IsNumber(value) && ranged)
            return apptest::AgentChange{oid, numberType, RangeEnd(edit->Min, numberType)};
        if (text)
            return apptest::AgentChange{oid, 'x', ""};
        break;
    case Variant::HighestValues:
        if (IsNumber(value) && ranged)
            return apptest::AgentChange{oid, numberType, RangeEnd(edit->Max, numberType)};
        if (text && edit && edit->MaxLength > 0)
            return apptest::AgentChange{oid, 'x', LongestText(edit->MaxLength)};
        break;
    case Variant::TypeEnds:
        if (IsNumber(value) && !var.Options)
            return apptest::AgentChange{oid, numberType, TypeEnd(numberType, count++)};
        break;
    case Variant::BinaryOctets:
        if (text)
            return apptest::AgentChange{oid, 'x', BinaryOctetsOf(value.value.size() / 2)};
        break;
    default:
        break;
    }
    return std::nullopt;
}

// The changes of the variant to the objects the binders read and write.
std::vector<apptest::AgentChange> VariantChanges(Variant variant, const std::vector<MxSNMPRequest2Edits*>& binders,
                                                 const apptest::AgentValues& held) {
    std::vector<apptest::AgentChange> changes;
    int count = 0;
    for (const MxSNMPRequest2Edits* binder : binders) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        for (int i = 0; i < vars.GetCount(); ++i) {
            const MxSNMPVarDef& var = *vars.GetVar(i);
            if (*var.Oid == ' ' || (var.Access & ACC_DERIVED) || (var.Access & ACC_WRITEONLY) == 0)
                continue;
            const _EditConstraint_s* edit = EditConstraintOf(*binder, i);
            const std::vector<std::string> instances = InstancesOf(vars, var, held);
            // A table's first row keeps the shipped values: the check selects
            // the second row after it, which must not show what the first did.
            for (size_t row = vars.IsTable() ? 1 : 0; row < instances.size(); ++row) {
                const std::string oid = std::string(var.Oid) + "." + instances[row];
                if (const apptest::HeldValue* value = held.Find(oid))
                    if (auto change = VariantChange(variant, var, edit, oid, *value, count))
                        changes.push_back(std::move(*change));
            }
        }
    }
    return changes;
}

// The cells the agent's rows lack under the variant: in every table row but
// the first, every other column misses that row alone (a later row has it,
// so that the window's walk reads "(NULL)" there, or "(NOTDONE)" in the last
// row), and the rest miss it and every row after it ("(NOTDONE)"); every
// other scalar is missing ("(NULL)").
std::vector<std::string> MissingCells(const std::vector<MxSNMPRequest2Edits*>& binders,
                                      const apptest::AgentValues& held) {
    std::vector<std::string> missing;
    int turn = 0;
    for (const MxSNMPRequest2Edits* binder : binders) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        for (int i = 0; i < vars.GetCount(); ++i) {
            const MxSNMPVarDef& var = *vars.GetVar(i);
            if (*var.Oid == ' ' || !*var.Oid || (var.Access & ACC_DERIVED) || (var.Access & ACC_READONLY) == 0)
                continue;
            const std::vector<std::string> instances = InstancesOf(vars, var, held);
            const bool alone = turn++ % 2 == 0;
            if (!vars.IsTable()) {
                if (alone && !instances.empty() && held.Find(std::string(var.Oid) + "." + instances[0]))
                    missing.push_back(std::string(var.Oid) + "." + instances[0]);
                continue;
            }
            for (size_t row = 1; row < instances.size() && (row == 1 || !alone); ++row)
                missing.push_back(std::string(var.Oid) + "." + instances[row]);
        }
    }
    return missing;
}

// Windows that write what nobody chose under a variant, until their
// mends land.
const std::map<std::pair<std::string, Variant>, std::string> KnownFaults = {
    {{"PIMInformationManagement1Click", Variant::MissingCells},
     "a suppression time the agent did not give is refused with the number conversion's message"},
};

// Windows the check cannot drive under a variant, and why.
const std::map<std::pair<std::string, Variant>, std::string> NotDriven = {
    {{"GlobalSettings10Click", Variant::FirstReadUnanswered},
     "its read waits 40 s for an answer, too long to leave unanswered here"},
};

// Windows that write only the fields the user changed since they read the
// switch: pressed untouched, they send nothing and say so.
const std::set<std::string> WriteChangesAlone = {
    "Information2Click",
    "Test1Click",
    "ProbeBasicInformation1Click",
    "Option611Click",
    "Option821Click",
    "GlobalSettings10Click",
    "ProtectControl1Click",
    "SummerTime1Click",
    "SSLManagement1Click",
    "GlobalSettings3Click",
    "SpanningTreeAlgorithm1Click",
    "SystemLogSaveControl1Click",
    "GlobalSettings9Click",
    "ControlTable2Click",
    "ACLCounterTable1Click",
    "CounterTable1Click",
    // The ACL rule windows' Edit.
    "RuleOfEthernetInformation1Click",
    "IPRule1Click",
    "PayloadRule1Click",
    "IPv6Rule1Click",
    "EthernetRule1Click",
    "IPv4Rule1Click",
    "IPv6Rule2Click",
    "EthernetRuleCPUFilter1Click",
    "IPRuleCPUFilter1Click",
    "PacketContentRuleCPUFilter1Click",
    "IPv6RuleCPUFilter1Click",
    // The windows on the shared port-list table window, and the 802.1X guest VLAN.
    "ARPSpoofingPrevent1Click",
    "AddressConfig1Click",
    "AggreatorPortTable1Click",
    "BindingTable1Click",
    "DataDrivenLearningGroupTable2Click",
    "DataDrivenlearningGroupTable1Click",
    "EnableMethodControl1Click",
    "GuestVLAN1Click",
    "GuestVLANTable1Click",
    "IGMPMulticastVLANTable1Click",
    "IPV6Table2Click",
    "LoginMethodControl1Click",
    "MulticastForwardingInformation1Click",
    "MulticastInformation1Click",
    "MulticastVLANTable1Click",
    "NLB1Click",
    "PermitTable1Click",
    "PortConfig1Click",
    "PortConfigTable1Click",
    "PortGroup1Click",
    "PortMirrorTable1Click",
    "PortsInfo1Click",
    "Protocol1Click",
    "ProtocolVLAN2Click",
    "RSPANTable1Click",
    "RouterPorts2Click",
    "RouterPorts3Click",
    "ServerInformation1Click",
    "StaticForm1Click",
    "StaticGroupTable1Click",
    "StaticGroupTable2Click",
    "TrafficSegmentationTable1Click",
    "UpstreamInterfaceTable1Click",
    "UpstreamInterfaceTable2Click",
    "VLANName1Click",
    "VLANOnPort1Click",
    "VLANTable6Click",
    "mniPrivateVLANSettings1Click",
    "mniSecondaryVlanSettings1Click",
    // The table windows with a Set of their own.
    "GVRP1Click",
    "IPControlTable1Click",
    "InstanceInformation1Click",
    "PolicyRoute1Click",
    "PortStateInformation1Click",
    "PortTrunk2Click",
    "RouteRedistributionTable1Click",
    "SystemLogServerTable1Click",
    "TimeRange1Click",
};
constexpr const char* NothingChanged = "Nothing to set.";

// Windows whose write stops, saying why, while one of these drop-down lists
// shows no choice (the switch holds a value outside it): by handler, the
// lists' OIDs.
const std::map<std::string, std::vector<std::string>> StoppedByAnUnchosenList = {
    // The version decides which of the bridge settings go.
    {"Information2Click", {"1.3.6.1.4.1.64223.12.15.1.2"}},
    // "You should choose Trap Log State."
    {"GlobalSettings9Click", {"1.3.6.1.4.1.64223.12.63.1.1"}},
    // "Some items are empty."
    {"SSLManagement1Click", {"1.3.6.1.4.1.64223.12.7.1.1"}},
    // "Please selecct VLAN Type."
    {"mniSecondaryVlanSettings1Click", {"1.3.6.1.4.1.64223.12.69.3.2.1.2"}},
};

// Windows whose write stops on a check of their own that the variant's
// data breaks, by handler, variant and pressed button: the window's message.
struct VariantStop {
    std::string handler;
    Variant variant;
    std::string button;
    auto operator<=>(const VariantStop&) const = default;
};

const std::map<VariantStop, std::string> StoppedByTheVariant = {
    // A trunk's members cut to the first octet leave out its master port.
    {{"PortTrunk2Click", Variant::ShortPortLists, "Set"}, "Master port must be checked."},
    // A master port at an end of its edit's range is no port of a unit.
    {{"PortTrunk2Click", Variant::LowestValues, "Set"}, "set valid master port"},
    {{"PortTrunk2Click", Variant::HighestValues, "Set"}, "set valid master port"},
    // A server's address in foreign octets is no IPv4 address; a port at
    // an end of the edit's range is neither 514 nor 6000 to 65535.
    {{"SystemLogServerTable1Click", Variant::ForeignOctets, "Edit, write button 1"}, "Please input a valid IP."},
    {{"SystemLogServerTable1Click", Variant::LowestValues, "Edit, write button 1"},
     "The range of UDP Port for syslog is 514 or 6000-65535."},
    {{"SystemLogServerTable1Click", Variant::HighestValues, "Edit, write button 1"},
     "The range of UDP Port for syslog is 514 or 6000-65535."},
    // Weekdays in foreign octets name no day.
    {{"TimeRange1Click", Variant::ForeignOctets, "Edit, write button 1"}, "Please input the weekdays"},
    // A rate at the high end of its edit's range is above the queue's highest.
    {{"CoSBandwidthControlSettings1Click", Variant::HighestValues, "Edit, write button 1"},
     "Please input a number between 64 and 10240000."},
    // Numbers at the ends of their type lie outside what the window's own
    // checks take: a syslog port, a master port, a rate.
    {{"SystemLogServerTable1Click", Variant::TypeEnds, "Edit, write button 1"},
     "The range of UDP Port for syslog is 514 or 6000-65535."},
    {{"PortTrunk2Click", Variant::TypeEnds, "Set"}, "set valid master port"},
    {{"CoSBandwidthControlSettings1Click", Variant::TypeEnds, "Edit, write button 1"},
     "Please input a number between 64 and 10240000."},
    // Binary octets name no weekday and no moment.
    {{"TimeRange1Click", Variant::BinaryOctets, "Edit, write button 1"}, "Please input the weekdays"},
    {{"Time1Click", Variant::BinaryOctets, "Set"}, ""},
    // A server's index of 2^31 or more is none the window's list of indexes offers.
    {{"SystemLogServerTable1Click", Variant::HighIndexes, "Edit, write button 1"}, "Index is needed."},
    // A cell the row lacks leaves a field the window's own check wants.
    {{"TimeRange1Click", Variant::MissingCells, "Edit, write button 1"},
     "Please input the daily start time as hh:mm:ss"},
};

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "\"" : ", \"") + name + "\"";
    return text;
}

// What the window said of a press that sent nothing.
std::string Said(const apptest::WritePress& press) {
    std::string said;
    for (const std::string& box : press.boxes)
        said += "box \"" + box + "\"; ";
    return said + "status \"" + press.status + "\"";
}

// What the presses of one check found.
struct Tally {
    int windows = 0;
    int presses = 0;
    int sets = 0;
    int refusals = 0;
    int unpressed = 0;
    int changed = 0;
    std::vector<std::string> withoutButton;
    std::vector<std::string> known;
    std::vector<std::string> notDriven;
};

class UntouchedWrite : public apptest::EveryWindowRun {
protected:
    // Opens the item's window with the variant's changes made for its
    // objects (and taken back afterwards); look runs once its reads ended.
    void OpenVaried(const std::string& item, const std::function<void(TForm&)>& look) {
        const Variant variant = VariantOf(GetParam());
        std::vector<apptest::AgentChange> back;
        std::vector<std::string> missing;
        if (ChangesValues(variant) || variant == Variant::MissingCells) {
            bool writes = false;
            std::vector<apptest::AgentChange> changes;
            Open(item, [&](TForm& window) {
                apptest::WaitQuiet(window);
                apptest::SelectFirstRows(window);
                apptest::WaitQuiet(window);
                writes = !apptest::WriteButtons(window).empty() || !apptest::EditButtons(window).empty();
                if (!writes)
                    return;
                if (!held)
                    held.emplace(port);
                if (variant == Variant::MissingCells)
                    missing = MissingCells(apptest::BindersOf(window), *held);
                else
                    changes = VariantChanges(variant, apptest::BindersOf(window), *held);
            });
            // A window without a button that writes has nothing to press.
            if (!writes)
                return;
            LeaveOut(missing);
            const std::vector<apptest::AgentChange> taken = apptest::ChangeAgent(port, changes);
            for (const apptest::AgentChange& change : taken)
                back.push_back(apptest::ChangeBack(change.oid, *held->Find(change.oid)));
            held->Take(taken);
            tally.changed += static_cast<int>(taken.size());
        }
        const int32_t timeout = DeviceSettings.Timeout;
        if (variant == Variant::FirstReadUnanswered) {
            DeviceSettings.Timeout = UnansweredTimeout;
            apptest::ToggleAnswers(agent);
        }
        Open(item, [&](TForm& window) {
            if (variant == Variant::FirstReadUnanswered) {
                // A window that waits longer for its read than the
                // shortened time meets no answer on any of its tries either.
                apptest::WaitQuiet(window, UnansweredWaitMs(window));
                apptest::ToggleAnswers(agent);
                // Only the first read goes unanswered: what the window and
                // its dialogs send from now on waits as long as ever, however
                // loaded the machine.
                DeviceSettings.Timeout = timeout;
                for (MxSNMPRequest2Edits* binder : apptest::BindersOf(window))
                    if (binder->Request.Timeout == UnansweredTimeout)
                        binder->Request.Timeout = timeout;
            }
            if (!apptest::WaitQuiet(window))
                problems.push_back("the window's reads did not end");
            if (variant == Variant::BinaryOctets)
                ExpectBinaryShownInHex(window);
            if (variant == Variant::HighIndexes)
                for (std::string& problem : apptest::IntegerKeysShownNegative(window))
                    problems.push_back(std::move(problem));
            look(window);
        });
        DeviceSettings.Timeout = timeout;
        // The agent's next windows meet whole rows again; what the walk of
        // the agent's values knows of the cells left out stays out of date.
        if (!missing.empty()) {
            LeaveOut({});
            held.reset();
        }
        const std::vector<apptest::AgentChange> restored = apptest::ChangeAgent(port, back);
        if (held)
            held->Take(restored);
    }

    // Every list cell and edit of the window whose octets are no text shows
    // them in hexadecimal.
    void ExpectBinaryShownInHex(const TForm& window) {
        for (std::string& problem : apptest::BinaryNotShownInHex(window))
            problems.push_back(std::move(problem));
    }

    void SyntaxRefused(const apptest::LoggedSet& set) override {
        problems.push_back("the agent refused a set for its syntax, which the window should have refused: " +
                           set.Text());
    }

    // Presses the control and checks what went to the agent. A press may
    // find no write button to press (a dialog without one enabled): it says
    // so through pressed. Where the press opens a dialog, it tells the
    // fields of the dialog's button it pressed.
    void ExpectUntouchedWrite(TForm& window, TControl* button, const std::string& name,
                              const std::function<void(bool& pressed, apptest::ButtonFields& fields)>& press = {},
                              bool emptyStops = false) {
        SCOPED_TRACE("button " + name);
        if (!held)
            held.emplace(port);
        bool pressed = true;
        apptest::ButtonFields fields;
        if (!press)
            fields = apptest::FieldsOfButton(apptest::BindersOf(window), window, *button);
        const apptest::WritePress result = apptest::Press(
            LogFile(), window, button, press ? std::function<void()>([&] { press(pressed, fields); }) : nullptr);
        Compare(result, pressed, name, WhatStops(name, fields, emptyStops), fields);
        // What the agent took, it holds from now on.
        for (const apptest::LoggedSet& set : result.logged) {
            pressSets += set.Taken() ? 1 : 0;
            if (held && !held->Apply(set))
                held.reset();
        }
    }

    // What stops a window's write, and the message it stops with (empty:
    // any).
    struct Stop {
        std::string why;
        std::string message;
    };

    void Compare(const apptest::WritePress& result, bool pressed, const std::string& name, const Stop& stop,
                 const apptest::ButtonFields& fields) {
        if (!pressed) {
            ++tally.unpressed;
            return;
        }
        ++tally.presses;
        if (result.sets.empty()) {
            const bool nothingChanged =
                WriteChangesAlone.contains(visitedHandler) && result.status.find(NothingChanged) != std::string::npos;
            if (!result.SaidWhy())
                problems.push_back(name + ": nothing was sent, and the window did not say why (status \"" +
                                   result.status + "\")");
            else if (stop.why.empty() && !fields.filled.empty() && !nothingChanged &&
                     VariantOf(GetParam()) != Variant::FirstReadUnanswered)
                problems.push_back(name + ": nothing was sent, though " + Joined(fields.filled) +
                                   " held values to write (" + Said(result) + ")");
            else if (!stop.message.empty() &&
                     std::find(result.boxes.begin(), result.boxes.end(), stop.message) == result.boxes.end())
                problems.push_back(name + ": with " + stop.why + ", the window did not say \"" + stop.message + "\" (" +
                                   Said(result) + ")");
            ++tally.refusals;
            return;
        }
        if (!stop.why.empty())
            problems.push_back(name + ": with " + stop.why + ", which stops the window's write, it wrote");
        for (size_t i = 0; i < result.sets.size(); ++i) {
            const auto& set = result.sets[i];
            ++tally.sets;
            if (set.empty())
                problems.push_back(name + ": an empty set was sent");
            // A refusal for the value's syntax is reported once, as such.
            if (const apptest::LoggedSet& logged = result.logged[i]; !logged.Taken() && !logged.RefusedForSyntax())
                problems.push_back(name + ": the agent refused the set of " + logged.Text());
            for (const guitest::LoggedBinding& binding : set) {
                const apptest::HeldValue* value = held->Find(binding.Oid);
                if (!value || !apptest::Carries(binding, *value))
                    problems.push_back(name + ": the set of " + apptest::BindingsText(set) + " writes " + binding.Oid +
                                       " = " + guitest::ReadableValue(binding) + ", the agent held " +
                                       (value ? value->type + " " + value->value : std::string("nothing")));
            }
        }
    }

    // What stops the visited window's write of the button's fields: an item
    // left empty in a generic dialog, a drop-down list of the window's that
    // shows no choice, or a check of the window's that the variant's data
    // breaks.
    Stop WhatStops(const std::string& button, const apptest::ButtonFields& fields, bool emptyStops) const {
        if (emptyStops && !fields.empty.empty())
            return {Joined(fields.empty) + " empty", "Some items are empty!"};
        if (const auto stops = StoppedByAnUnchosenList.find(visitedHandler); stops != StoppedByAnUnchosenList.end())
            for (const std::string& oid : fields.unchosen)
                if (std::find(stops->second.begin(), stops->second.end(), oid) != stops->second.end())
                    return {"the list of " + oid + " showing no choice", ""};
        if (const auto stops = StoppedByTheVariant.find({visitedHandler, VariantOf(GetParam()), button});
            stops != StoppedByTheVariant.end())
            return {"the variant's data", stops->second};
        return {};
    }

    // Visits the item's window: the problems found there fail the test,
    // unless the window is listed with a fault under the variant.
    void Visit(const std::string& handler, const std::string& item, const std::function<void(TForm&)>& look) {
        if (const auto skipped = NotDriven.find({handler, VariantOf(GetParam())}); skipped != NotDriven.end()) {
            tally.notDriven.push_back(handler + ": " + skipped->second);
            return;
        }
        problems.clear();
        pressSets = 0;
        visitedHandler = handler;
        vcl::testing::MessageBoxResponder boxes([&](const std::string& problem) { problems.push_back(problem); });
        OpenVaried(item, look);
        // A window that wrote other than by the presses leaves the agent
        // holding what only a new walk knows.
        const auto& visited = VisitSets();
        if (std::count_if(visited.begin(), visited.end(), [](const auto& set) { return set.Taken(); }) > pressSets)
            held.reset();
        const auto known = KnownFaults.find({handler, VariantOf(GetParam())});
        if (known == KnownFaults.end()) {
            for (const std::string& problem : problems)
                ADD_FAILURE() << problem;
            return;
        }
        EXPECT_FALSE(problems.empty()) << "listed with a fault (" << known->second
                                       << "), yet it writes what the agent holds: take it off the list";
        tally.known.push_back(handler + " (" + known->second + "): " + std::to_string(problems.size()) +
                              " problems, the first: " + (problems.empty() ? "" : problems[0]));
    }

    // The agent of a variant that holds values outside the options takes
    // them: it is newer than the catalogue. One that leaves cells out of its
    // rows reads the cells to leave out from its control file; one that
    // holds rows at indexes of 2^31 and more serves them after its data.
    void StartVariantAgent() {
        apptest::AgentData data;
        data.enumerations = VariantOf(GetParam()) != Variant::OutsideOptions;
        if (VariantOf(GetParam()) == Variant::MissingCells) {
            StartAgent({"--control", ControlFile()}, data);
        } else if (VariantOf(GetParam()) == Variant::HighIndexes) {
            const std::string rows = dir.file("high-indexes.data");
            testsupport::writeFile(rows, apptest::HighIndexRows(data.file));
            StartAgent({"--data", rows}, data);
        } else {
            StartAgent({}, data);
        }
    }

    std::string ControlFile() const { return dir.file("control"); }

    // The agent's reads find none of the cells from now on (none: every cell again).
    void LeaveOut(const std::vector<std::string>& cells) {
        std::string lines;
        for (const std::string& cell : cells)
            lines += "absent@" + cell + "\n";
        testsupport::writeFile(ControlFile(), lines);
        agent.signal(SIGRTMIN + 2);
        if (held)
            held->Forget(cells);
        tally.changed += static_cast<int>(cells.size());
    }

    void Report(const char* what) const {
        std::printf("%s %s: %d %s, %d presses of write buttons, %d sets compared, %d refusals, %d dialogs without "
                    "an enabled write button; %d agent values changed for the variant\n",
                    MenuOf(GetParam()).c_str(), VariantNames.at(VariantOf(GetParam())).c_str(), tally.windows, what,
                    tally.presses, tally.sets, tally.refusals, tally.unpressed, tally.changed);
        for (const std::string& window : tally.withoutButton)
            std::printf("  no write button shown: %s\n", window.c_str());
        for (const std::string& window : tally.notDriven)
            std::printf("  not driven: %s\n", window.c_str());
        for (const std::string& window : tally.known)
            std::printf("  known fault: %s\n", window.c_str());
    }

    Tally tally;
    std::vector<std::string> problems; // of the window visited
    std::string visitedHandler;        // its handler
    // What the agent holds, walked when first needed and kept up to date
    // with the sets it takes.
    std::optional<apptest::AgentValues> held;
    int pressSets = 0; // sets the agent took from the presses of the window visited
};

using UntouchedWriteInDedicatedWindows = UntouchedWrite;
using UntouchedWriteInEditDialogs = UntouchedWrite;

TEST_P(UntouchedWriteInDedicatedWindows, WritesWhatTheAgentHolds) {
    const auto commands = CommandsOf<DedicatedPageEntry>(MenuOf(GetParam()), &apptest::DedicatedOf);
    StartVariantAgent();
    ASSERT_NE(port, 0);
    for (const auto& [entry, item] : commands) {
        SCOPED_TRACE(entry->handler);
        Visit(entry->handler, item, [&, entry = entry](TForm& window) {
            apptest::SelectSecondRows(window);
            if (VariantOf(GetParam()) == Variant::BinaryOctets)
                ExpectBinaryShownInHex(window);
            const std::vector<TButton*> buttons = apptest::WriteButtons(window);
            if (buttons.empty() && apptest::EditButtons(window).empty())
                tally.withoutButton.push_back(entry->handler);
            for (size_t i = 0; i < buttons.size(); ++i) {
                // A press may change which buttons show; each is pressed
                // while it is shown and enabled.
                const std::vector<TButton*> now = apptest::WriteButtons(window);
                if (std::find(now.begin(), now.end(), buttons[i]) != now.end())
                    ExpectUntouchedWrite(window, buttons[i], buttons[i]->Caption());
            }
            for (TButton* edit : apptest::EditButtons(window)) {
                size_t count = 1;
                for (size_t i = 0; i < count; ++i)
                    ExpectUntouchedWrite(window, edit, "Edit, write button " + std::to_string(i + 1),
                                         [&](bool& pressed, apptest::ButtonFields& fields) {
                                             count = apptest::PressEdit(*edit, i, pressed, &fields);
                                         });
            }
        });
        ++tally.windows;
    }
    Report("dedicated windows");
}

TEST_P(UntouchedWriteInEditDialogs, WritesWhatTheAgentHolds) {
    const auto commands = CommandsOf<GenericPageEntry>(MenuOf(GetParam()), &apptest::GenericOf);
    StartVariantAgent();
    ASSERT_NE(port, 0);
    for (const auto& [entry, item] : commands) {
        SCOPED_TRACE(std::string(entry->title) + " (" + entry->handler + ")");
        bool edited = false;
        Visit(entry->handler, item, [&](TForm& window) {
            auto& page = static_cast<TConfigForm&>(window);
            for (size_t index = 0; index < page.Requests.size(); ++index) {
                auto* table = dynamic_cast<TSNMPListViewPanel*>(PanelOfRequest(page, index));
                if (!table || !table->CtrlBtnPanel->EditBtn->Showing())
                    continue;
                apptest::SelectSecondRow(window, table->ListViewPanel->ListView);
                if (!table->CtrlBtnPanel->EditBtn->Enabled())
                    continue;
                edited = true;
                // An empty item in a ticked row stops the dialog's write.
                ExpectUntouchedWrite(
                    window, table->CtrlBtnPanel->EditBtn, "Edit, Set",
                    [&](bool& pressed, apptest::ButtonFields& fields) {
                        apptest::PressEdit(*table->CtrlBtnPanel->EditBtn, 0, pressed, &fields);
                    },
                    true);
            }
        });
        if (edited)
            ++tally.windows;
    }
    Report("Edit dialogs");
}

INSTANTIATE_TEST_SUITE_P(Menu, UntouchedWriteInDedicatedWindows,
                         ::testing::ValuesIn(CasesOf(apptest::MenusWith(&apptest::HasDedicatedWindows),
                                                     {Variant::Shipped, Variant::OutsideOptions,
                                                      Variant::ShortPortLists, Variant::FirstReadUnanswered,
                                                      Variant::ForeignOctets, Variant::LowestValues,
                                                      Variant::HighestValues, Variant::TypeEnds, Variant::BinaryOctets,
                                                      Variant::MissingCells, Variant::HighIndexes})),
                         &apptest::MenuName);
// A generic table whose first read went unanswered shows no row to edit.
INSTANTIATE_TEST_SUITE_P(Menu, UntouchedWriteInEditDialogs,
                         ::testing::ValuesIn(CasesOf(
                             apptest::MenusWith(&apptest::HasGenericPages),
                             {Variant::Shipped, Variant::OutsideOptions, Variant::ShortPortLists,
                              Variant::ForeignOctets, Variant::LowestValues, Variant::HighestValues, Variant::TypeEnds,
                              Variant::BinaryOctets, Variant::MissingCells, Variant::HighIndexes})),
                         &apptest::MenuName);

} // namespace

} // namespace untouched_write_test
