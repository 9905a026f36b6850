#include "RowVariants.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "catalogue/Catalogue.h"
#include "framework/MxOptionList.h"
#include "simulator/DataFile.h"
#include "simulator/MibStore.h"
#include "simulator/SetEffects.h"
#include "simulator/TableDecl.h"
#include "support/TestProcess.h"

namespace apptest {

namespace {

constexpr uint32_t LowestHigh = 2147483648u;
constexpr uint32_t Highest = 4294967295u;
// Octet strings this long or longer are port lists and bitmaps.
constexpr size_t BitmapOctets = 64;

using Rows = std::map<kswsim::Oid, std::vector<kswsim::Binding>>;

// The objects of each row of the table, by instance, in walk order.
Rows RowsOf(kswsim::MibStore& store, const kswsim::Oid& entry) {
    Rows rows;
    for (auto next = store.next(entry, false); next && kswsim::startsWith(next->oid, entry);
         next = store.next(next->oid, false)) {
        const kswsim::Oid instance(next->oid.begin() + static_cast<long>(entry.size()) + 1, next->oid.end());
        rows[instance].push_back(*next);
    }
    return rows;
}

std::string Line(const kswsim::Oid& oid, const kswsim::SimValue& value) {
    return kswsim::oidText(oid) + " " + kswsim::smiTypeName(value.type) + " " + kswsim::valueText(value) + "\n";
}

// Binary octets as long as the value, each one a control or beyond ASCII,
// among them C0 and C1 each followed by a continuation octet: the overlong
// forms of '/' and DEL, which no decoder may take as one character.
std::string BinaryOctets(size_t count) {
    static const std::string pattern = {'\x00', '\xC0', '\xAF', '\x1B', '\x7A', '\xC1', '\xBF', '\x80', '\xFF', '\x0A'};
    std::string octets;
    for (size_t i = 0; i < count; ++i)
        octets += pattern[i % pattern.size()];
    return octets;
}

// A number the list does not name: one past the highest it names; none
// where the list names no number.
std::optional<int64_t> UnnamedBy(const MxOptionList& options) {
    std::optional<int64_t> highest;
    for (int i = 0; i < options.GetCount(); ++i) {
        const std::string text = options.GetItem(i).ValueText;
        char* end = nullptr;
        const long long number = std::strtoll(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0')
            return std::nullopt;
        highest = std::max(highest.value_or(number), static_cast<int64_t>(number));
    }
    return highest ? std::optional<int64_t>(*highest + 1) : std::nullopt;
}

// Whether the column holds, in every row, one of the row's index values
// (at the same place).
bool RepeatsIndex(const Rows& rows, const kswsim::Oid& column) {
    const auto cell = [&](const Rows::value_type& row) -> std::optional<int64_t> {
        for (const kswsim::Binding& object : row.second)
            if (kswsim::startsWith(object.oid, column) && object.oid.size() == column.size() + row.first.size())
                return object.value.number;
        return std::nullopt;
    };
    for (std::size_t place = 0; place < rows.begin()->first.size(); ++place)
        if (std::all_of(rows.begin(), rows.end(), [&](const Rows::value_type& row) {
                const auto value = cell(row);
                return value && *value == row.first[place];
            }))
            return true;
    return false;
}

// The lowest number the list names; none where it names no number.
std::optional<int64_t> LowestNamed(const MxOptionList& options) {
    const std::optional<int64_t> past = UnnamedBy(options);
    if (!past)
        return std::nullopt;
    std::optional<int64_t> lowest;
    for (int i = 0; i < options.GetCount(); ++i) {
        const int64_t number = std::strtoll(options.GetItem(i).ValueText.c_str(), nullptr, 10);
        lowest = std::min(lowest.value_or(number), number);
    }
    return lowest;
}

// The options of the column or scalar, where it has a list of them.
const MxOptionList* OptionsOf(const kswsim::Oid& object) {
    const MxOptionList* options = catalogue::OptionListOf(kswsim::oidText(object));
    return options && options->GetCount() > 1 ? options : nullptr;
}

// Whether the table's states are those of a RowStatus: createAndGo (4)
// makes a row, destroy (6) ends one.
bool HasRowStatus(const kswsim::TableDecl& table) {
    const auto role = [&](int32_t value) {
        const auto state = table.states.find(value);
        return state == table.states.end() ? std::nullopt : std::optional(state->second.role);
    };
    return role(4) == kswsim::StateRole::Create || role(6) == kswsim::StateRole::Delete;
}

// The state of an active row that no manager made so; none for a row that
// is not active or a table whose states are not a RowStatus's.
std::optional<kswsim::SimValue> HeldState(const kswsim::Binding& status, const kswsim::TableDecl& table,
                                          const char* state) {
    const MxOptionList& states = catalogue::Enums().Conventions.RowStatus;
    const int item = states.IndexOfText(state);
    if (!HasRowStatus(table) || status.value.type != kswsim::SmiType::Integer || status.value.number != 1 || item < 0)
        return std::nullopt;
    kswsim::SimValue value = status.value;
    value.number = std::strtoll(states.GetItem(item).ValueText.c_str(), nullptr, 10);
    return value;
}

// Where the value is a number the object's options do not name, the
// agent's syntax of it widened to take it: the switch is newer than the
// catalogue, and takes its own value back.
std::string Widened(const kswsim::Oid& object, const kswsim::SimValue& value, const char* instance = "") {
    const MxOptionList* options = OptionsOf(object);
    if (!options || value.type != kswsim::SmiType::Integer)
        return "";
    std::string values;
    for (int i = 0; i < options->GetCount(); ++i)
        values += options->GetItem(i).ValueText + ",";
    return "syntax " + kswsim::oidText(object) + instance + " values=" + values + std::to_string(value.number) + "\n";
}

// A text longer than any edit of a name takes: the value's own characters
// (or letters) over and over, to the longest an octet string's index holds.
std::string LongText(const std::string& octets) {
    constexpr size_t Longest = 255;
    const std::string seed = octets.empty() ? std::string("W") : octets;
    std::string text;
    while (text.size() < Longest)
        text += seed;
    text.resize(Longest);
    return text;
}

// The ends of the types a value takes in turn: a row's cells and scalars
// are varied differently.
struct TypeEnds {
    int64_t integerOnOddTurns; // the other turns take the lowest Integer32
    int64_t gaugeOnEvenTurns;  // the odd turns take the highest Gauge32
    bool longTexts;            // a long text on odd turns and for an empty one
};
constexpr TypeEnds CellEnds{-1, LowestHigh, false};
constexpr TypeEnds ScalarEnds{INT32_MAX, 0, true};

// The object's value at an end of its type, in turn, one its list does not
// name, a text longer than its edit takes or binary octets; nothing where
// its type has no such value.
std::optional<kswsim::SimValue> TypeEnd(kswsim::SimValue value, const kswsim::Oid& object, int turn,
                                        const TypeEnds& ends) {
    switch (value.type) {
    case kswsim::SmiType::Integer:
        if (const MxOptionList* options = OptionsOf(object)) {
            const std::optional<int64_t> unnamed = UnnamedBy(*options);
            if (!unnamed || *unnamed > INT32_MAX)
                return std::nullopt;
            value.number = *unnamed;
            return value;
        }
        value.number = turn % 2 ? ends.integerOnOddTurns : INT32_MIN;
        return value;
    case kswsim::SmiType::Gauge32:
        value.number = turn % 2 ? Highest : ends.gaugeOnEvenTurns;
        return value;
    case kswsim::SmiType::OctetString:
        if (value.octets.size() >= BitmapOctets)
            return std::nullopt;
        if (ends.longTexts && (turn % 2 || value.octets.empty()))
            value.octets = LongText(value.octets);
        else if (value.octets.empty())
            return std::nullopt;
        else
            value.octets = BinaryOctets(value.octets.size());
        return value;
    default:
        return std::nullopt;
    }
}

// Objects the agent's own declarations judge or change (syntaxes, rules,
// actions, cycles): a value outside them is no switch's.
std::vector<kswsim::Oid> JudgedObjects(const kswsim::MibData& data) {
    std::vector<kswsim::Oid> judged;
    for (const auto& [oid, syntax] : data.syntaxes)
        judged.push_back(oid);
    for (const kswsim::CycleDecl& cycle : data.cycles)
        judged.push_back(cycle.oid);
    for (const kswsim::ActionDecl& action : data.actions)
        judged.push_back(action.oid);
    for (const kswsim::RuleDecl& rule : data.rules) {
        judged.push_back(rule.left.oid);
        judged.push_back(rule.right.oid);
    }
    return judged;
}

bool IsJudged(const std::vector<kswsim::Oid>& judged, const kswsim::Oid& oid) {
    return std::any_of(judged.begin(), judged.end(), [&](const kswsim::Oid& object) {
        return kswsim::startsWith(oid, object) || kswsim::startsWith(object, oid);
    });
}

// Visits each table with its rows, and the objects the agent judges.
template <class Visit> void EachTable(const std::string& dataFile, const Visit& visit) {
    kswsim::MibData data;
    kswsim::loadDataFile(testsupport::sourceDir() + "/simulator/data/" + dataFile, data);
    kswsim::MibStore store(data);
    const std::vector<kswsim::Oid> judged = JudgedObjects(data);
    for (const kswsim::TableDecl& table : data.tables)
        if constexpr (std::is_invocable_v<Visit, const kswsim::TableDecl&, const Rows&>)
            visit(table, RowsOf(store, table.entry));
        else
            visit(table, RowsOf(store, table.entry), judged);
}

} // namespace

std::string HighIndexRows(const std::string& dataFile, size_t kept) {
    std::string lines;
    EachTable(dataFile, [&](const kswsim::TableDecl& table, const Rows& rows) {
        if (table.index.empty() || table.index.front() != kswsim::IndexForm::Integer)
            return;
        size_t row = 0;
        for (const auto& [instance, objects] : rows) {
            const bool last = ++row == rows.size();
            if (row <= kept || instance.front() >= LowestHigh)
                continue;
            kswsim::Oid moved = instance;
            moved.front() = last ? Highest : LowestHigh + instance.front();
            for (const kswsim::Binding& object : objects) {
                kswsim::Oid oid(object.oid.begin(), object.oid.end() - static_cast<long>(instance.size()));
                lines += "fault absent@" + kswsim::oidText(object.oid) + "\n";
                oid.insert(oid.end(), moved.begin(), moved.end());
                lines += Line(oid, object.value);
            }
        }
    });
    return lines;
}

std::string MoreRows(const std::string& dataFile, size_t count) {
    std::string lines;
    EachTable(dataFile, [&](const kswsim::TableDecl& table, const Rows& rows) {
        if (table.index.empty() || table.index.front() != kswsim::IndexForm::Integer || rows.empty())
            return;
        const auto& [instance, objects] = *rows.rbegin();
        if (instance.front() > Highest - count)
            return;
        for (uint32_t added = 1; added <= count; ++added)
            for (const kswsim::Binding& object : objects) {
                kswsim::Oid oid(object.oid.begin(), object.oid.end() - static_cast<long>(instance.size()));
                kswsim::Oid copy = instance;
                copy.front() += added;
                oid.insert(oid.end(), copy.begin(), copy.end());
                lines += Line(oid, object.value);
            }
    });
    return lines;
}

namespace {

// The octets of an address made `length` long: its first ones, then
// octets that go on counting from its last.
std::string AtLength(const std::string& octets, size_t length) {
    std::string made = octets.substr(0, std::min(length, octets.size()));
    while (made.size() < length)
        made += static_cast<char>(static_cast<unsigned char>(made.empty() ? 1 : made.back()) + 1);
    return made;
}

// In every table with an index of octets (length first) that holds four or
// sixteen octets in each row, copies of its last row at the instances where
// each such index holds its octets made as long as lengthsOf(octets held)
// says, one copy for each length it gives (as many for either); the cells
// that repeat an address index hold the address so made.
std::string AddressRowsAtLengths(const std::string& dataFile,
                                 const std::function<std::vector<size_t>(size_t held)>& lengthsOf) {
    std::string lines;
    EachTable(dataFile, [&](const kswsim::TableDecl& table, const Rows& rows) {
        const auto isAddress = [&](size_t position) {
            return table.index[position] == kswsim::IndexForm::String &&
                   std::all_of(rows.begin(), rows.end(), [&](const Rows::value_type& row) {
                       const auto from = kswsim::indexOffset(table.index, row.first, position);
                       return from && *from < row.first.size() && (row.first[*from] == 4 || row.first[*from] == 16);
                   });
        };
        if (rows.empty())
            return;
        const auto& [instance, objects] = *rows.rbegin();
        const size_t copies = lengthsOf(4).size();
        for (size_t copy = 0; copy < copies; ++copy) {
            kswsim::Oid made;
            // The octets of each address index and what they become, for the
            // cells that repeat them.
            std::map<std::string, std::string> repeated;
            for (size_t position = 0; position < table.index.size(); ++position) {
                const auto from = kswsim::indexOffset(table.index, instance, position);
                const auto to = kswsim::indexOffset(table.index, instance, position + 1);
                if (!from || !to)
                    return;
                const auto begin = instance.begin() + static_cast<long>(*from);
                const auto end = instance.begin() + static_cast<long>(*to);
                if (isAddress(position)) {
                    const std::string octets(begin + 1, end);
                    const std::string changed = AtLength(octets, lengthsOf(octets.size())[copy]);
                    made.push_back(static_cast<uint32_t>(changed.size()));
                    for (unsigned char octet : changed)
                        made.push_back(octet);
                    repeated[octets] = changed;
                } else {
                    made.insert(made.end(), begin, end);
                }
            }
            if (repeated.empty())
                return;
            for (const kswsim::Binding& object : objects) {
                kswsim::Oid oid(object.oid.begin(), object.oid.end() - static_cast<long>(instance.size()));
                oid.insert(oid.end(), made.begin(), made.end());
                kswsim::SimValue value = object.value;
                if (const auto cell = repeated.find(value.octets);
                    value.type == kswsim::SmiType::OctetString && cell != repeated.end())
                    value.octets = cell->second;
                lines += Line(oid, value);
            }
        }
    });
    return lines;
}

} // namespace

std::string ShortAddressRows(const std::string& dataFile) {
    return AddressRowsAtLengths(dataFile, [](size_t held) { return std::vector<size_t>{held - 1, held - 2}; });
}

std::string AddressKeysOfEveryLength(const std::string& dataFile) {
    return AddressRowsAtLengths(dataFile, [](size_t held) {
        return std::vector<size_t>{5, held == 16 ? size_t{17} : size_t{16}, 20};
    });
}

std::string VariedSecondRows(const std::string& dataFile) {
    std::string lines;
    int turn = 0;
    EachTable(dataFile, [&](const kswsim::TableDecl& table, const Rows& rows, const std::vector<kswsim::Oid>& judged) {
        if (rows.size() < 2)
            return;
        const auto& [instance, objects] = *std::next(rows.begin());
        for (const kswsim::Binding& object : objects) {
            const kswsim::Oid column(object.oid.begin(), object.oid.end() - static_cast<long>(instance.size()));
            if (column.back() == table.rowStatusColumn)
                continue;
            if (turn++ % 3 == 0)
                lines += "fault absent@" + kswsim::oidText(object.oid) + "\n";
            else if (const auto value = IsJudged(judged, column) && OptionsOf(column)
                                            ? std::nullopt
                                            : TypeEnd(object.value, column, turn, CellEnds))
                lines += Line(object.oid, *value) + Widened(column, *value);
        }
    });
    return lines;
}

std::string VariedScalars(const std::string& dataFile) {
    kswsim::MibData data;
    kswsim::loadDataFile(testsupport::sourceDir() + "/simulator/data/" + dataFile, data);
    const std::vector<kswsim::Oid> judged = JudgedObjects(data);
    std::string lines;
    int turn = 0;
    for (const kswsim::ObjectDecl& object : data.objects) {
        if (data.tableOf(object.oid) || object.oid.empty() || object.oid.back() != 0 || IsJudged(judged, object.oid))
            continue;
        const kswsim::Oid scalar(object.oid.begin(), object.oid.end() - 1);
        if (const auto value = TypeEnd(object.value, scalar, turn++, ScalarEnds)) {
            std::string line = Line(object.oid, *value);
            if (object.writable)
                line.insert(line.size() - 1, " rw");
            lines += line + Widened(scalar, *value, ".0");
        }
    }
    return lines;
}

std::string FirstPortOfEachUnit(const std::string& dataFile) {
    constexpr size_t StackOctets = 96;
    constexpr size_t UnitOctets = 8;
    kswsim::MibData data;
    kswsim::loadDataFile(testsupport::sourceDir() + "/simulator/data/" + dataFile, data);
    const auto stackList = [](const kswsim::ObjectDecl& object) {
        return object.value.type == kswsim::SmiType::OctetString && object.value.octets.size() == StackOctets;
    };
    // A table column's cells are port lists when one of them is a stack's:
    // its rows held shorter, as agents send them, hold the ports too.
    const auto columnOf = [&data](const kswsim::ObjectDecl& object) -> std::optional<kswsim::Oid> {
        const kswsim::TableDecl* table = data.tableOf(object.oid);
        if (!table || object.oid.size() <= table->entry.size())
            return std::nullopt;
        return kswsim::Oid(object.oid.begin(), object.oid.begin() + static_cast<long>(table->entry.size()) + 1);
    };
    std::set<kswsim::Oid> portListColumns;
    for (const kswsim::ObjectDecl& object : data.objects)
        if (stackList(object))
            if (const std::optional<kswsim::Oid> column = columnOf(object))
                portListColumns.insert(*column);
    std::string lines;
    for (const kswsim::ObjectDecl& object : data.objects) {
        const std::optional<kswsim::Oid> column = columnOf(object);
        if (!stackList(object) &&
            (object.value.type != kswsim::SmiType::OctetString || !column || !portListColumns.contains(*column)))
            continue;
        kswsim::SimValue value = object.value;
        value.octets.assign(StackOctets, '\0');
        for (size_t unit = 0; unit < StackOctets / UnitOctets; ++unit)
            value.octets[unit * UnitOctets] = '\x80';
        std::string line = Line(object.oid, value);
        if (object.writable)
            line.insert(line.size() - 1, " rw");
        lines += line;
    }
    return lines;
}

std::string HeldStatesAndOptions(const std::string& dataFile, size_t kept) {
    std::string lines;
    EachTable(dataFile, [&](const kswsim::TableDecl& table, const Rows& rows, const std::vector<kswsim::Oid>& judged) {
        if (rows.size() < 2)
            return;
        // The row's cells at the instance HighIndexRows moves it to.
        const auto vary = [&](const Rows::value_type& row, bool moved, const char* state) {
            kswsim::Oid instance = row.first;
            if (moved)
                instance.front() = Highest;
            for (const kswsim::Binding& object : row.second) {
                kswsim::Oid oid(object.oid.begin(), object.oid.end() - static_cast<long>(row.first.size()));
                const kswsim::Oid column = oid;
                oid.insert(oid.end(), instance.begin(), instance.end());
                if (column.back() == table.rowStatusColumn) {
                    if (const auto value = HeldState(object, table, state))
                        lines += Line(oid, *value);
                    continue;
                }
                if (!moved || object.value.type != kswsim::SmiType::Integer || RepeatsIndex(rows, column) ||
                    IsJudged(judged, column))
                    continue;
                if (const MxOptionList* options = OptionsOf(column))
                    if (const auto lowest = LowestNamed(*options); lowest && *lowest != object.value.number) {
                        kswsim::SimValue value = object.value;
                        value.number = *lowest;
                        lines += Line(oid, value);
                    }
            }
        };
        vary(*std::next(rows.begin()), false, "notReady");
        const Rows::value_type& last = *rows.rbegin();
        if (rows.size() >= 3 && !table.index.empty() && table.index.front() == kswsim::IndexForm::Integer &&
            rows.size() > kept && last.first.front() < LowestHigh)
            vary(last, true, "notInService");
    });
    return lines;
}

} // namespace apptest
