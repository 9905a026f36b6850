#include "simulator/DataFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "simulator/Faults.h"
#include "simulator/RowPattern.h"
#include "simulator/ValueText.h"

namespace kswsim {

namespace {

// Splits a line into words; a quoted string is part of one word and keeps
// its quotes (escapes still in it), and '#' outside quotes ends the line. The
// words replace those of the line before, whose room they reuse.
void splitWords(const std::string& line, std::vector<std::string>& words, bool& unterminated) {
    words.clear();
    unterminated = false;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#')
            break;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            if (line[i++] != '"')
                continue;
            while (i < line.size() && line[i] != '"')
                i += line[i] == '\\' ? 2 : 1;
            if (i >= line.size()) {
                unterminated = true;
                return;
            }
            ++i;
        }
        words.emplace_back(line, start, i - start);
    }
}

// The items of the list after the first `start` in `word`, split at `separator`.
std::vector<std::string> listAfter(const std::string& word, char start, char separator) {
    std::vector<std::string> items;
    size_t at = word.find(start);
    if (at == std::string::npos)
        return items;
    std::stringstream list(word.substr(at + 1));
    for (std::string item; std::getline(list, item, separator);)
        items.push_back(item);
    return items;
}

constexpr int kMaxIncludeDepth = 8;

// The whole text of a file, read in one piece; nothing when it cannot be read.
std::optional<std::string> fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size < 0)
        return std::nullopt;
    std::string text(static_cast<size_t>(size), '\0');
    file.seekg(0);
    if (!file.read(text.data(), static_cast<std::streamsize>(text.size())))
        return std::nullopt;
    return text;
}

void parseLines(const std::string& text, const std::string& fileName, MibData& data, int depth);

class LineParser {
public:
    LineParser(const std::string& fileName, int line, MibData& data, int depth)
        : fileName_(fileName), line_(line), data_(data), depth_(depth) {}

    void parse(const std::vector<std::string>& words) {
        const std::string& head = words[0];
        if (head == "table")
            return table(words);
        if (head == "column")
            return column(words);
        if (head == "rowstatus")
            return rowStatus(words);
        if (head == "rowstate")
            return rowState(words);
        if (head == "autoindex")
            return autoIndex(words);
        if (head == "action")
            return action(words);
        if (head == "rule")
            return rule(words);
        if (head == "syntax")
            return syntax(words);
        if (head == "fault")
            return fault(words);
        if (head == "cycle")
            return cycle(words);
        if (head == "include")
            return include(words);
        if (head == "rows")
            return rows(words);
        object(words);
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw DataFileError(fileName_ + ":" + std::to_string(line_) + ": " + what);
    }

    Oid oidWord(const std::string& word) const {
        auto oid = parseOid(word);
        if (!oid || oid->size() < 2)
            fail("bad object identifier '" + word + "'");
        return *oid;
    }

    SmiType typeWord(const std::string& word) const {
        auto type = smiTypeByName(word);
        if (!type || static_cast<uint8_t>(*type) >= 128)
            fail("unknown type '" + word + "'");
        return *type;
    }

    SimValue valueWord(SmiType type, const std::string& word) const {
        auto value = parseValue(type, word);
        if (!value)
            fail("bad " + smiTypeName(type) + " value '" + word + "'");
        return *value;
    }

    bool accessWord(const std::string& word) const {
        if (word == "rw")
            return true;
        if (word == "ro")
            return false;
        fail("expected ro or rw, not '" + word + "'");
    }

    // The table that declares `oid` as a column (ENTRY.N), and N.
    std::pair<TableDecl*, uint32_t> columnOf(const Oid& oid) const {
        if (!oid.empty())
            if (TableDecl* table = data_.tableWithEntry(std::span<const uint32_t>(oid).first(oid.size() - 1)))
                return {table, oid.back()};
        fail("no table declared for column " + oidText(oid));
    }

    // The table of the status column ENTRY-OID.N, which the column now is; a
    // new declaration replaces the table's earlier status values and required columns.
    TableDecl& statusColumn(const std::string& word) const {
        auto [table, number] = columnOf(oidWord(word));
        table->rowStatusColumn = number;
        table->states.clear();
        table->required.clear();
        table->columns[number] =
            ColumnDecl{SmiType::Integer, true, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
        return *table;
    }

    // A require=N,... option adds required columns to the table.
    bool requireOption(TableDecl& table, const std::string& word) const {
        if (!word.starts_with("require="))
            return false;
        for (const std::string& item : listAfter(word, '=', ',')) {
            auto column = parseNumber<uint32_t>(item);
            if (!column)
                fail("bad column number '" + item + "'");
            if (!table.columns.count(*column))
                fail("required column " + item + " is not declared in table " + oidText(table.entry));
            table.required.push_back(*column);
        }
        return true;
    }

    // The last declaration of the object at `oid`; `what` names the declaration that needs it.
    const ObjectDecl& declaredObject(const Oid& oid, const std::string& what) const {
        auto declared = std::find_if(data_.objects.rbegin(), data_.objects.rend(),
                                     [&](const ObjectDecl& object) { return object.oid == oid; });
        if (declared == data_.objects.rend())
            fail(what + " of an undeclared object " + oidText(oid));
        return *declared;
    }

    // [N*]OID[+M|-M]
    RuleTerm ruleTerm(const std::string& word) const {
        RuleTerm term;
        size_t star = word.find('*');
        if (star != std::string::npos) {
            auto factor = parseNumber<int32_t>(word.substr(0, star));
            if (!factor)
                fail("bad factor in '" + word + "'");
            term.factor = *factor;
        }
        const size_t start = star == std::string::npos ? 0 : star + 1;
        const size_t sign = word.find_first_of("+-", start);
        if (sign != std::string::npos) {
            auto offset = parseNumber<int32_t>(word.substr(sign + 1));
            if (!offset)
                fail("bad offset in '" + word + "'");
            term.offset = word[sign] == '-' ? -int64_t{*offset} : *offset;
        }
        term.oid = oidWord(word.substr(start, sign == std::string::npos ? std::string::npos : sign - start));
        return term;
    }

    void table(const std::vector<std::string>& words) {
        if (words.size() != 3)
            fail("expected: table ENTRY-OID FORM[,FORM...]");
        TableDecl table;
        table.entry = oidWord(words[1]);
        std::stringstream forms(words[2]);
        for (std::string name; std::getline(forms, name, ',');) {
            auto form = indexFormByName(name);
            if (!form)
                fail("unknown index form '" + name + "'");
            table.index.push_back(*form);
        }
        if (data_.tableOf(table.entry))
            fail("table " + words[1] + " lies inside another table");
        data_.addTable(std::move(table));
    }

    void column(const std::vector<std::string>& words) {
        if (words.size() < 4 || words.size() > 5)
            fail("expected: column ENTRY-OID.N TYPE ro|rw [DEFAULT|free=LOW-HIGH|index=N[:PREFIX]]");
        auto [table, number] = columnOf(oidWord(words[1]));
        ColumnDecl column;
        column.type = typeWord(words[2]);
        column.writable = accessWord(words[3]);
        if (words.size() == 5 && words[4].starts_with("free=")) {
            if (column.type != SmiType::Integer)
                fail("a column of free values holds Integer values");
            column.freeValue = rangeWord(words[4].substr(5));
        } else if (words.size() == 5 && words[4].starts_with("index=")) {
            const std::string value = words[4].substr(6);
            const size_t colon = value.find(':');
            auto position = parseNumber<size_t>(value.substr(0, colon));
            if (colon != std::string::npos) {
                column.indexPrefix = valueWord(SmiType::OctetString, value.substr(colon + 1)).octets;
                if (!position || *position < 1 || *position > table->index.size() ||
                    table->index[*position - 1] != IndexForm::Integer || column.type != SmiType::OctetString)
                    fail("an octet after a prefix needs an integer index value and an OctetString column");
            } else if (!position || *position < 1 || *position > table->index.size() ||
                       !indexFormGives(table->index[*position - 1], column.type)) {
                fail("index value " + value + " of table " + oidText(table->entry) + " gives no " +
                     smiTypeName(column.type) + " value");
            }
            column.indexValue = *position - 1;
        } else if (words.size() == 5) {
            column.defaultValue = valueWord(column.type, words[4]);
        }
        table->columns[number] = column;
    }

    // "LOW-HIGH", with 1 <= LOW <= HIGH.
    ValueRange rangeWord(const std::string& word) {
        size_t dash = word.find('-');
        auto low = parseNumber<int32_t>(word.substr(0, dash));
        auto high = dash == std::string::npos ? std::nullopt : parseNumber<int32_t>(word.substr(dash + 1));
        if (!low || !high || *low < 1 || *high < *low)
            fail("bad range '" + word + "'");
        return ValueRange{*low, *high};
    }

    void rowStatus(const std::vector<std::string>& words) {
        if (words.size() < 2)
            fail("expected: rowstatus ENTRY-OID.N [allow=...] [require=...]");
        TableDecl& table = statusColumn(words[1]);
        std::vector<RowStatus> allowed{Active, NotInService, CreateAndGo, CreateAndWait, Destroy};
        for (size_t i = 2; i < words.size(); ++i) {
            if (words[i].starts_with("allow=")) {
                allowed.clear();
                for (const std::string& name : listAfter(words[i], '=', ',')) {
                    auto status = rowStatusByName(name);
                    if (!status || *status == NotReady)
                        fail("unknown row status '" + name + "'");
                    allowed.push_back(*status);
                }
            } else if (!requireOption(table, words[i])) {
                fail("unknown rowstatus option '" + words[i] + "'");
            }
        }
        table.states = rowStatusStates(allowed);
    }

    void rowState(const std::vector<std::string>& words) {
        if (words.size() < 3)
            fail("expected: rowstate ENTRY-OID.N VALUE:ROLE[=STORED]... [require=...]");
        TableDecl& table = statusColumn(words[1]);
        for (size_t i = 2; i < words.size(); ++i) {
            if (requireOption(table, words[i]))
                continue;
            size_t colon = words[i].find(':'), equals = words[i].find('=');
            auto value = parseNumber<int32_t>(words[i].substr(0, colon));
            auto role = colon == std::string::npos ? std::nullopt
                                                   : stateRoleByName(words[i].substr(colon + 1, equals - colon - 1));
            auto stored = equals == std::string::npos ? value : parseNumber<int32_t>(words[i].substr(equals + 1));
            if (!value || !role || !stored)
                fail("expected VALUE:ROLE[=STORED], not '" + words[i] + "'");
            table.states[*value] = StateValue{*role, *stored};
        }
        if (table.states.empty())
            fail("no status values in table " + oidText(table.entry));
    }

    void autoIndex(const std::vector<std::string>& words) {
        if (words.size() != 4)
            fail("expected: autoindex ENTRY-OID POSITION LOW-HIGH");
        Oid entry = oidWord(words[1]);
        TableDecl* table = data_.tableWithEntry(entry);
        if (table == nullptr)
            fail("no table declared at " + words[1]);
        auto position = parseNumber<size_t>(words[2]);
        if (!position || *position < 1 || *position > table->index.size() ||
            table->index[*position - 1] != IndexForm::Integer)
            fail("index value " + words[2] + " of table " + words[1] + " is no integer");
        const ValueRange range = rangeWord(words[3]);
        table->autoIndex =
            AutoIndex{*position - 1, static_cast<uint32_t>(range.low), static_cast<uint32_t>(range.high)};
    }

    void action(const std::vector<std::string>& words) {
        if (words.size() < 4)
            fail("expected: action OID VALUE EFFECT...");
        ActionDecl action;
        action.oid = oidWord(words[1]);
        action.value = static_cast<int32_t>(valueWord(SmiType::Integer, words[2]).number);
        for (size_t i = 3; i < words.size(); ++i) {
            const std::string& effect = words[i];
            std::string argument = effect.substr(effect.find('=') + 1);
            if (effect.starts_with("empty=")) {
                action.empties.push_back(oidWord(argument));
            } else if (effect.starts_with("zero=")) {
                action.zeroes.push_back(oidWord(argument));
            } else if (effect.starts_with("blank=")) {
                action.blanks.push_back(oidWord(argument));
            } else if (effect.starts_with("reads=")) {
                action.readsBack = valueWord(SmiType::Integer, argument);
            } else if (effect.starts_with("steps=")) {
                auto values = listAfter(argument, ':', ',');
                Oid target = oidWord(argument.substr(0, argument.find(':')));
                if (values.empty())
                    fail("expected steps=OID:VALUE,...");
                SmiType type = declaredObject(target, "steps").value.type;
                action.steps.emplace(target, std::vector<SimValue>{});
                for (const std::string& value : values)
                    action.steps->second.push_back(valueWord(type, value));
            } else {
                fail("unknown action effect '" + effect + "'");
            }
        }
        if (declaredObject(action.oid, "action").value.type != SmiType::Integer)
            fail("an action object holds Integer values");
        data_.actions.push_back(std::move(action));
    }

    void rule(const std::vector<std::string>& words) {
        if (words.size() != 4)
            fail("expected: rule [N*]OID[+M] OP [N*]OID[+M]");
        auto comparison = comparisonByName(words[2]);
        if (!comparison)
            fail("unknown comparison '" + words[2] + "'");
        data_.rules.push_back(RuleDecl{ruleTerm(words[1]), *comparison, ruleTerm(words[3])});
    }

    // A column's values are of its declared type, a scalar's of its object's.
    SmiType declaredType(const Oid& oid) const {
        if (const TableDecl* table = data_.tableOf(oid)) {
            auto column = table->columns.find(oid[table->entry.size()]);
            if (oid.size() != table->entry.size() + 1 || column == table->columns.end())
                fail("no column declared at " + oidText(oid));
            return column->second.type;
        }
        return declaredObject(oid, "syntax").value.type;
    }

    void syntax(const std::vector<std::string>& words) {
        if (words.size() < 2)
            fail("expected: syntax OID [size=N[-M],...] [values=N[-M],...]");
        const Oid oid = oidWord(words[1]);
        const SmiType type = declaredType(oid);
        ValueSyntax syntax;
        for (size_t i = 2; i < words.size(); ++i) {
            const bool size = words[i].starts_with("size=");
            if (!size && !words[i].starts_with("values="))
                fail("unknown syntax option '" + words[i] + "'");
            if (size ? !holdsOctets(type) : !holdsNumber(type))
                fail("a column or object of " + smiTypeName(type) + " values has no " + (size ? "size" : "values"));
            auto bounds = parseBoundsList(words[i].substr(words[i].find('=') + 1));
            if (!bounds)
                fail("bad list of values or ranges '" + words[i] + "'");
            (size ? syntax.sizes : syntax.values) = std::move(*bounds);
        }
        data_.syntaxes[oid] = std::move(syntax);
    }

    void cycle(const std::vector<std::string>& words) {
        if (words.size() < 6)
            fail("expected: cycle MS OID TYPE VALUE VALUE...");
        auto period = parseNumber<uint32_t>(words[1]);
        if (!period || *period == 0)
            fail("bad period '" + words[1] + "'");
        CycleDecl cycle{oidWord(words[2]), std::chrono::milliseconds(*period), {}};
        SmiType type = typeWord(words[3]);
        for (size_t i = 4; i < words.size(); ++i)
            cycle.values.push_back(valueWord(type, words[i]));
        const ObjectDecl& declared = declaredObject(cycle.oid, "cycle");
        if (declared.value.type != type)
            fail("the object holds " + smiTypeName(declared.value.type) + " values");
        data_.cycles.push_back(std::move(cycle));
    }

    void fault(const std::vector<std::string>& words) {
        if (words.size() != 2)
            fail("expected: fault SPEC");
        try {
            Faults{}.add(words[1]);
        } catch (const FaultSpecError& error) {
            fail(error.what());
        }
        data_.faults.push_back(words[1]);
    }

    void include(const std::vector<std::string>& words) {
        if (words.size() != 2)
            fail("expected: include FILE");
        if (depth_ >= kMaxIncludeDepth)
            fail("includes nest too deep");
        std::filesystem::path path = words[1];
        if (path.is_relative())
            path = std::filesystem::path(fileName_).parent_path() / path;
        const auto text = fileText(path);
        if (!text)
            fail("cannot read included file " + path.string());
        parseLines(*text, path.string(), data_, depth_ + 1);
    }

    RowPattern patternWord(const std::string& word) const {
        auto pattern = RowPattern::parse(word);
        if (!pattern)
            fail("bad row pattern '" + word + "'");
        return *pattern;
    }

    // rows N ENTRY-OID INSTANCE COLUMN=VALUE...: N rows of a declared table,
    // each cell an object of its column's type, words by RowPattern.
    void rows(const std::vector<std::string>& words) {
        constexpr int64_t MaxRows = 1 << 20;
        if (words.size() < 5)
            fail("expected: rows N ENTRY-OID INSTANCE COLUMN=VALUE...");
        const auto count = parseNumber<int64_t>(words[1]);
        if (!count || *count < 1 || *count > MaxRows)
            fail("bad number of rows '" + words[1] + "'");
        const TableDecl* table = data_.tableWithEntry(oidWord(words[2]));
        if (table == nullptr)
            fail("no table declared at " + words[2]);
        const RowPattern instance = patternWord(words[3]);
        struct Cell {
            std::string column;
            std::string type;
            RowPattern value;
        };
        std::vector<Cell> cells;
        for (size_t i = 4; i < words.size(); ++i) {
            const size_t equals = words[i].find('=');
            const auto number = parseNumber<uint32_t>(std::string_view(words[i]).substr(0, equals));
            const auto column = number ? table->columns.find(*number) : table->columns.end();
            if (equals == std::string::npos || column == table->columns.end())
                fail("expected a declared COLUMN=VALUE, not '" + words[i] + "'");
            cells.push_back({words[2] + "." + std::to_string(*number), smiTypeName(column->second.type),
                             patternWord(words[i].substr(equals + 1))});
        }
        for (int64_t n = 1; n <= *count; ++n) {
            const auto index = instance.row(n);
            if (!index)
                fail("row " + std::to_string(n) + " has no instance '" + words[3] + "'");
            for (const Cell& cell : cells) {
                const auto value = cell.value.row(n);
                if (!value)
                    fail("row " + std::to_string(n) + " has no value for column " + cell.column);
                object({cell.column + "." + *index, cell.type, *value});
            }
        }
    }

    void object(const std::vector<std::string>& words) {
        if (words.size() < 2 || words.size() > 4)
            fail("expected: OID TYPE VALUE [ro|rw]");
        ObjectDecl object;
        object.oid = oidWord(words[0]);
        SmiType type = typeWord(words[1]);
        if (words.size() == 2 && type != SmiType::Null)
            fail("missing value");
        object.value = words.size() >= 3 ? valueWord(type, words[2]) : SimValue{};
        if (words.size() == 4)
            object.writable = accessWord(words[3]);
        if (const TableDecl* table = data_.tableOf(object.oid))
            checkCell(*table, object);
        data_.objects.push_back(std::move(object));
    }

    void checkCell(const TableDecl& table, ObjectDecl& cell) const {
        uint32_t number = cell.oid[table.entry.size()];
        auto column = table.columns.find(number);
        if (column == table.columns.end())
            fail("column " + std::to_string(number) + " is not declared in table " + oidText(table.entry));
        if (column->second.type != cell.value.type)
            fail("column " + std::to_string(number) + " holds " + smiTypeName(column->second.type) + " values");
        const auto instance = std::span<const uint32_t>(cell.oid).subspan(table.entry.size() + 1);
        if (!instanceMatches(table.index, instance))
            fail("instance " + oidText(Oid(instance.begin(), instance.end())) + " does not match the table's index");
        cell.writable = column->second.writable;
    }

    const std::string& fileName_;
    int line_;
    MibData& data_;
    int depth_;
};

} // namespace

namespace {

void parseLines(const std::string& text, const std::string& fileName, MibData& data, int depth) {
    int number = 0;
    std::string line;
    std::vector<std::string> words;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        line.assign(text, start, end - start);
        start = end + 1;
        ++number;
        bool unterminated = false;
        splitWords(line, words, unterminated);
        if (unterminated)
            throw DataFileError(fileName + ":" + std::to_string(number) + ": unterminated string");
        if (!words.empty())
            LineParser(fileName, number, data, depth).parse(words);
    }
}

} // namespace

void parseDataText(const std::string& text, const std::string& fileName, MibData& data) {
    parseLines(text, fileName, data, 0);
}

void loadDataFile(const std::string& path, MibData& data) {
    const auto text = fileText(path);
    if (!text)
        throw DataFileError(path + ": cannot be read");
    parseDataText(*text, path, data);
}

} // namespace kswsim
