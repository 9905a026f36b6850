#include "simulator/DataFile.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "simulator/Faults.h"

namespace kswsim {

namespace {

// Splits a line into words; a quoted string is one word that keeps its
// quotes (escapes still in it), and '#' outside quotes ends the line.
std::vector<std::string> splitWords(const std::string& line, bool& unterminated) {
    std::vector<std::string> words;
    unterminated = false;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        size_t start = i;
        if (c == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') i += line[i] == '\\' ? 2 : 1;
            if (i >= line.size()) {
                unterminated = true;
                return words;
            }
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        }
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

template <typename T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::string> parseHex(std::string_view text) {
    if (text.size() % 2) return std::nullopt;
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        if (ec != std::errc() || end != text.data() + i + 2) return std::nullopt;
        bytes += static_cast<char>(value);
    }
    return bytes;
}

std::optional<std::string> parseQuoted(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    text = text.substr(1, text.size() - 2);
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        if (++i >= text.size()) return std::nullopt;
        switch (text[i]) {
        case 'n': bytes += '\n'; break;
        case 't': bytes += '\t'; break;
        case 'x': {
            auto byte = i + 2 < text.size() ? parseHex(text.substr(i + 1, 2)) : std::nullopt;
            if (!byte) return std::nullopt;
            bytes += *byte;
            i += 2;
            break;
        }
        default: bytes += text[i];
        }
    }
    return bytes;
}

std::optional<std::string> parseOctets(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) return parseHex(text.substr(2));
    return parseQuoted(text);
}

std::optional<std::string> parseIpAddress(std::string_view text) {
    auto parts = parseOid(text);
    if (!parts || parts->size() != 4) return std::nullopt;
    std::string bytes;
    for (uint32_t part : *parts) {
        if (part > 255) return std::nullopt;
        bytes += static_cast<char>(part);
    }
    return bytes;
}

constexpr int kMaxIncludeDepth = 8;

void parseLines(const std::string& text, const std::string& fileName, MibData& data, int depth);

class LineParser {
public:
    LineParser(const std::string& fileName, int line, MibData& data, int depth)
        : fileName_(fileName), line_(line), data_(data), depth_(depth) {}

    void parse(const std::vector<std::string>& words) {
        const std::string& head = words[0];
        if (head == "table") return table(words);
        if (head == "column") return column(words);
        if (head == "rowstatus") return rowStatus(words);
        if (head == "fault") return fault(words);
        if (head == "cycle") return cycle(words);
        if (head == "include") return include(words);
        object(words);
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw DataFileError(fileName_ + ":" + std::to_string(line_) + ": " + what);
    }

    Oid oidWord(const std::string& word) const {
        auto oid = parseOid(word);
        if (!oid || oid->size() < 2) fail("bad object identifier '" + word + "'");
        return *oid;
    }

    SmiType typeWord(const std::string& word) const {
        auto type = smiTypeByName(word);
        if (!type || static_cast<uint8_t>(*type) >= 128) fail("unknown type '" + word + "'");
        return *type;
    }

    SimValue valueWord(SmiType type, const std::string& word) const {
        auto value = parseValue(type, word);
        if (!value) fail("bad " + smiTypeName(type) + " value '" + word + "'");
        return *value;
    }

    bool accessWord(const std::string& word) const {
        if (word == "rw") return true;
        if (word == "ro") return false;
        fail("expected ro or rw, not '" + word + "'");
    }

    // The table that declares `oid` as a column (ENTRY.N), and N.
    std::pair<TableDecl*, uint32_t> columnOf(const Oid& oid) const {
        for (auto& table : data_.tables)
            if (oid.size() == table.entry.size() + 1 && startsWith(oid, table.entry))
                return {&table, oid.back()};
        fail("no table declared for column " + oidText(oid));
    }

    void table(const std::vector<std::string>& words) {
        if (words.size() != 3) fail("expected: table ENTRY-OID FORM[,FORM...]");
        TableDecl table;
        table.entry = oidWord(words[1]);
        std::stringstream forms(words[2]);
        for (std::string name; std::getline(forms, name, ',');) {
            auto form = indexFormByName(name);
            if (!form) fail("unknown index form '" + name + "'");
            table.index.push_back(*form);
        }
        if (data_.tableOf(table.entry)) fail("table " + words[1] + " lies inside another table");
        data_.tables.push_back(std::move(table));
    }

    void column(const std::vector<std::string>& words) {
        if (words.size() < 4 || words.size() > 5) fail("expected: column ENTRY-OID.N TYPE ro|rw [DEFAULT]");
        auto [table, number] = columnOf(oidWord(words[1]));
        ColumnDecl column;
        column.type = typeWord(words[2]);
        column.writable = accessWord(words[3]);
        if (words.size() == 5) column.defaultValue = valueWord(column.type, words[4]);
        table->columns[number] = column;
    }

    void rowStatus(const std::vector<std::string>& words) {
        if (words.size() < 2) fail("expected: rowstatus ENTRY-OID.N [allow=...] [require=...]");
        auto [table, number] = columnOf(oidWord(words[1]));
        table->rowStatusColumn = number;
        table->columns[number] = ColumnDecl{SmiType::Integer, true, std::nullopt};
        table->allowed = {Active, NotInService, CreateAndGo, CreateAndWait, Destroy};
        for (size_t i = 2; i < words.size(); ++i) {
            std::stringstream list(words[i].substr(words[i].find('=') + 1));
            if (words[i].starts_with("allow=")) {
                table->allowed.clear();
                for (std::string name; std::getline(list, name, ',');) {
                    auto status = rowStatusByName(name);
                    if (!status || *status == NotReady) fail("unknown row status '" + name + "'");
                    table->allowed.push_back(*status);
                }
            } else if (words[i].starts_with("require=")) {
                for (std::string item; std::getline(list, item, ',');) {
                    auto column = parseNumber<uint32_t>(item);
                    if (!column) fail("bad column number '" + item + "'");
                    if (!table->columns.count(*column))
                        fail("required column " + item + " is not declared in table " + oidText(table->entry));
                    table->required.push_back(*column);
                }
            } else {
                fail("unknown rowstatus option '" + words[i] + "'");
            }
        }
    }

    void cycle(const std::vector<std::string>& words) {
        if (words.size() < 6) fail("expected: cycle MS OID TYPE VALUE VALUE...");
        auto period = parseNumber<uint32_t>(words[1]);
        if (!period || *period == 0) fail("bad period '" + words[1] + "'");
        CycleDecl cycle{oidWord(words[2]), std::chrono::milliseconds(*period), {}};
        SmiType type = typeWord(words[3]);
        for (size_t i = 4; i < words.size(); ++i) cycle.values.push_back(valueWord(type, words[i]));
        auto declared = std::find_if(data_.objects.rbegin(), data_.objects.rend(),
                                     [&](const ObjectDecl& object) { return object.oid == cycle.oid; });
        if (declared == data_.objects.rend()) fail("cycle of an undeclared object " + words[2]);
        if (declared->value.type != type) fail("the object holds " + smiTypeName(declared->value.type) + " values");
        data_.cycles.push_back(std::move(cycle));
    }

    void fault(const std::vector<std::string>& words) {
        if (words.size() != 2) fail("expected: fault SPEC");
        try {
            Faults{}.add(words[1]);
        } catch (const FaultSpecError& error) {
            fail(error.what());
        }
        data_.faults.push_back(words[1]);
    }

    void include(const std::vector<std::string>& words) {
        if (words.size() != 2) fail("expected: include FILE");
        if (depth_ >= kMaxIncludeDepth) fail("includes nest too deep");
        std::filesystem::path path = words[1];
        if (path.is_relative()) path = std::filesystem::path(fileName_).parent_path() / path;
        std::ifstream file(path, std::ios::binary);
        if (!file) fail("cannot read included file " + path.string());
        std::stringstream text;
        text << file.rdbuf();
        parseLines(text.str(), path.string(), data_, depth_ + 1);
    }

    void object(const std::vector<std::string>& words) {
        if (words.size() < 2 || words.size() > 4) fail("expected: OID TYPE VALUE [ro|rw]");
        ObjectDecl object;
        object.oid = oidWord(words[0]);
        SmiType type = typeWord(words[1]);
        if (words.size() == 2 && type != SmiType::Null) fail("missing value");
        object.value = words.size() >= 3 ? valueWord(type, words[2]) : SimValue{};
        if (words.size() == 4) object.writable = accessWord(words[3]);
        if (const TableDecl* table = data_.tableOf(object.oid)) checkCell(*table, object);
        data_.objects.push_back(std::move(object));
    }

    void checkCell(const TableDecl& table, ObjectDecl& cell) const {
        uint32_t number = cell.oid[table.entry.size()];
        auto column = table.columns.find(number);
        if (column == table.columns.end())
            fail("column " + std::to_string(number) + " is not declared in table " + oidText(table.entry));
        if (column->second.type != cell.value.type)
            fail("column " + std::to_string(number) + " holds " + smiTypeName(column->second.type) +
                 " values");
        Oid instance(cell.oid.begin() + table.entry.size() + 1, cell.oid.end());
        if (!instanceMatches(table.index, instance))
            fail("instance " + oidText(instance) + " does not match the table's index");
        cell.writable = column->second.writable;
    }

    const std::string& fileName_;
    int line_;
    MibData& data_;
    int depth_;
};

}  // namespace

std::optional<SimValue> parseValue(SmiType type, std::string_view text) {
    SimValue value{type, 0, {}, {}};
    switch (type) {
    case SmiType::Integer: {
        auto number = parseNumber<int32_t>(text);
        if (!number) return std::nullopt;
        value.number = *number;
        return value;
    }
    case SmiType::Counter32:
    case SmiType::Gauge32:
    case SmiType::TimeTicks: {
        auto number = parseNumber<uint32_t>(text);
        if (!number) return std::nullopt;
        value.number = *number;
        return value;
    }
    case SmiType::Counter64: {
        auto number = parseNumber<uint64_t>(text);
        if (!number) return std::nullopt;
        value.number = static_cast<int64_t>(*number);
        return value;
    }
    case SmiType::OctetString:
    case SmiType::Opaque: {
        auto octets = parseOctets(text);
        if (!octets) return std::nullopt;
        value.octets = *octets;
        return value;
    }
    case SmiType::IpAddress: {
        auto octets = parseIpAddress(text);
        if (!octets) return std::nullopt;
        value.octets = *octets;
        return value;
    }
    case SmiType::ObjectId: {
        auto oid = parseOid(text);
        if (!oid) return std::nullopt;
        value.oid = *oid;
        return value;
    }
    case SmiType::Null:
        return value;
    default:
        return std::nullopt;
    }
}

namespace {

void parseLines(const std::string& text, const std::string& fileName, MibData& data, int depth) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        bool unterminated = false;
        auto words = splitWords(line, unterminated);
        if (unterminated)
            throw DataFileError(fileName + ":" + std::to_string(number) + ": unterminated string");
        if (!words.empty()) LineParser(fileName, number, data, depth).parse(words);
    }
}

}  // namespace

void parseDataText(const std::string& text, const std::string& fileName, MibData& data) {
    parseLines(text, fileName, data, 0);
}

void loadDataFile(const std::string& path, MibData& data) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw DataFileError(path + ": cannot be read");
    std::stringstream text;
    text << file.rdbuf();
    parseDataText(text.str(), path, data);
}

}  // namespace kswsim
