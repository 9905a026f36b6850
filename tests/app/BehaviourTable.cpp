#include "BehaviourTable.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "support/TestProcess.h"

namespace apptest {

namespace behaviour_table {
namespace {

// A problem on the line being read.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads one line: words, quoted texts ("..." with \" and \\), numbers,
// and the punctuation of instances.
class LineReader {
public:
    explicit LineReader(std::string line) : text(std::move(line)) {}

    bool AtEnd() {
        SkipBlanks();
        return pos >= text.size();
    }
    bool PeekText() {
        SkipBlanks();
        return pos < text.size() && text[pos] == '"';
    }
    bool PeekChar(char c) {
        SkipBlanks();
        return pos < text.size() && text[pos] == c;
    }
    // A word: letters, digits, '-', '_', '.' and ':' (OIDs, numbers, hex).
    std::string Word() {
        SkipBlanks();
        const size_t start = pos;
        while (pos < text.size() && (std::isalnum(static_cast<unsigned char>(text[pos])) ||
                                     std::string_view("-_.:").find(text[pos]) != std::string_view::npos))
            ++pos;
        if (start == pos)
            throw LineError("a word was expected at \"" + text.substr(start) + "\"");
        return text.substr(start, pos - start);
    }
    // The next word, which must be one of these.
    std::string WordOf(std::initializer_list<const char*> words) {
        const std::string word = Word();
        for (const char* allowed : words)
            if (word == allowed)
                return word;
        std::string list;
        for (const char* allowed : words)
            list += (list.empty() ? "" : ", ") + std::string(allowed);
        throw LineError("\"" + word + "\" is none of " + list);
    }
    void Expect(const std::string& word) {
        if (Word() != word)
            throw LineError("\"" + word + "\" was expected");
    }
    // The words in turn: the rest of a statement of several words.
    void ExpectWords(std::initializer_list<const char*> words) {
        for (const char* word : words)
            Expect(word);
    }
    bool Accept(const std::string& word) {
        SkipBlanks();
        const size_t saved = pos;
        if (!AtEnd() && !PeekText() && std::isalpha(static_cast<unsigned char>(text[pos])) && Word() == word)
            return true;
        pos = saved;
        return false;
    }
    bool PeekDigit() {
        SkipBlanks();
        return pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]));
    }
    std::string Number() {
        SkipBlanks();
        const size_t start = pos;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
            ++pos;
        return text.substr(start, pos - start);
    }
    bool AcceptChar(char c) {
        if (!PeekChar(c))
            return false;
        ++pos;
        return true;
    }
    void ExpectChar(char c) {
        if (!PeekChar(c))
            throw LineError(std::string("\"") + c + "\" was expected");
        ++pos;
    }
    std::string Text() {
        if (!PeekText())
            throw LineError("a text in double quotes was expected");
        ++pos;
        std::string out;
        while (pos < text.size() && text[pos] != '"') {
            if (text[pos] == '\\' && pos + 1 < text.size())
                ++pos;
            out += text[pos++];
        }
        if (pos >= text.size())
            throw LineError("a text is not closed");
        ++pos;
        return out;
    }
    // Texts up to the end of the line, at least one.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts{Text()};
        while (!AtEnd())
            texts.push_back(Text());
        return texts;
    }
    // A text, or a word (a number, 0x octets).
    std::string Value() { return PeekText() ? Text() : Word(); }
    void End() {
        if (!AtEnd())
            throw LineError("more than expected: \"" + text.substr(pos) + "\"");
    }

private:
    void SkipBlanks() {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
            ++pos;
    }
    std::string text;
    size_t pos = 0;
};

KeyCoding CodingOf(const std::string& word) {
    static const std::map<std::string, KeyCoding> codings = {
        {"int", KeyCoding::Int}, {"string", KeyCoding::String}, {"implied", KeyCoding::Implied},
        {"ip", KeyCoding::Ip},   {"mac", KeyCoding::Mac},       {"ipv6", KeyCoding::Ipv6},
        {"hex", KeyCoding::Hex}, {"inet", KeyCoding::Inet}};
    const auto coding = codings.find(word);
    if (coding == codings.end())
        throw LineError("\"" + word + "\" is no key coding (int, string, implied, ip, mac, ipv6, hex, inet)");
    return coding->second;
}

ShownValue ReadShownValue(LineReader& reader) {
    ShownValue value;
    const std::string kind = reader.WordOf({"field", "row", "ports"});
    value.kind = kind == "field" ? ShownValue::Field : kind == "row" ? ShownValue::Row : ShownValue::Ports;
    value.name = reader.Text();
    return value;
}

// at 0 | at row | at string(field "Name") | at int(row "Port").1 ...
std::vector<InstancePart> ReadInstance(LineReader& reader) {
    std::vector<InstancePart> parts;
    do {
        InstancePart part;
        if (reader.PeekDigit()) {
            part.number = reader.Number();
        } else if (reader.Accept("row")) {
            part.kind = InstancePart::Row;
        } else {
            part.kind = InstancePart::Coded;
            part.coding = CodingOf(reader.Word());
            reader.ExpectChar('(');
            part.value = ReadShownValue(reader);
            reader.ExpectChar(')');
        }
        parts.push_back(part);
    } while (reader.AcceptChar('.'));
    return parts;
}

// given | field "X" | row "X" | ticked "X" <ticked> <unticked> | ports "X" | a constant
ValueSource ReadSource(LineReader& reader) {
    ValueSource source;
    if (reader.Accept("given")) {
        source.kind = ValueSource::Given;
    } else if (reader.Accept("ticked")) {
        source.kind = ValueSource::Ticked;
        source.shown.name = reader.Text();
        source.ticked = reader.Value();
        source.unticked = reader.Value();
    } else if (reader.Accept("ports")) {
        source.kind = ValueSource::Ports;
        source.shown.name = reader.Text();
    } else if (reader.Accept("field")) {
        source.kind = ValueSource::Shown;
        source.shown.name = reader.Text();
    } else if (reader.Accept("row")) {
        source.kind = ValueSource::Shown;
        source.shown = {ShownValue::Row, reader.Text()};
    } else {
        source.constant = reader.Value();
    }
    return source;
}

// ticked "Box" | field "X" is "text" | field "X" is not "text" (also row "X")
// | changes "Object"
BindingCondition ReadCondition(LineReader& reader) {
    BindingCondition condition;
    if (reader.Accept("changes")) {
        condition.kind = BindingCondition::Changes;
        condition.object = reader.Text();
        return condition;
    }
    if (reader.Accept("ticked")) {
        condition.kind = BindingCondition::Ticked;
        condition.shown.name = reader.Text();
        return condition;
    }
    condition.shown = ReadShownValue(reader);
    reader.Expect("is");
    condition.kind = reader.Accept("not") ? BindingCondition::DoesNotShow : BindingCondition::Shows;
    condition.text = reader.Text();
    return condition;
}

// The conditions after "if" or "when": one or more, joined by "and".
std::vector<BindingCondition> ReadConditions(LineReader& reader) {
    std::vector<BindingCondition> conditions;
    do
        conditions.push_back(ReadCondition(reader));
    while (reader.Accept("and"));
    return conditions;
}

// A rule's sum: products joined by "+" and "-", each of numbers, fields
// (field "X") and sums in brackets joined by "*".
RuleExpression ReadSum(LineReader& reader);

RuleExpression ReadFactor(LineReader& reader) {
    RuleExpression factor;
    if (reader.AcceptChar('(')) {
        factor = ReadSum(reader);
        reader.ExpectChar(')');
    } else if (reader.PeekDigit()) {
        factor.number = std::stoll(reader.Number());
    } else {
        reader.Expect("field");
        factor.kind = RuleExpression::Field;
        factor.field = reader.Text();
    }
    return factor;
}

RuleExpression Joined(RuleExpression::Kind kind, RuleExpression left, RuleExpression right) {
    RuleExpression joined;
    joined.kind = kind;
    joined.operands = {std::move(left), std::move(right)};
    return joined;
}

RuleExpression ReadProduct(LineReader& reader) {
    RuleExpression product = ReadFactor(reader);
    while (reader.AcceptChar('*'))
        product = Joined(RuleExpression::Product, std::move(product), ReadFactor(reader));
    return product;
}

RuleExpression ReadSum(LineReader& reader) {
    RuleExpression sum = ReadProduct(reader);
    while (reader.PeekChar('+') || reader.PeekChar('-')) {
        const RuleExpression::Kind kind = reader.AcceptChar('+') ? RuleExpression::Sum : RuleExpression::Difference;
        if (kind == RuleExpression::Difference)
            reader.ExpectChar('-');
        sum = Joined(kind, std::move(sum), ReadProduct(reader));
    }
    return sum;
}

// <sum> <|<=|>|>= <sum> says "message" [if <conditions>]
TableRule ReadRule(LineReader& reader) {
    TableRule rule;
    rule.left = ReadSum(reader);
    for (const char c : {'<', '>'})
        if (reader.AcceptChar(c))
            rule.comparison = c;
    if (rule.comparison.empty())
        throw LineError("a comparison (<, <=, > or >=) was expected");
    if (reader.AcceptChar('='))
        rule.comparison += '=';
    rule.right = ReadSum(reader);
    reader.Expect("says");
    rule.message = reader.Text();
    if (reader.Accept("if"))
        rule.conditions = ReadConditions(reader);
    return rule;
}

class Parser {
public:
    Parser(std::string fileName, std::vector<std::string>& errorList) : file(std::move(fileName)), errors(errorList) {
        table.file = file;
    }

    void Line(const std::string& text, int number) {
        lineNumber = number;
        lineText = text;
        LineReader reader(text);
        if (reader.AtEnd())
            return;
        try {
            Statement(reader);
        } catch (const LineError& error) {
            Error(error.what());
        }
    }

    BehaviourTable Finish() {
        lineNumber = 0;
        if (table.window.empty())
            Error("no window");
        if (table.handler.empty())
            Error("no handler");
        Validate();
        return std::move(table);
    }

private:
    enum class Block { None, WithRow, WithoutRow, Button, Set, Case };

    void Error(const std::string& what) {
        errors.push_back(file + ":" + (lineNumber ? std::to_string(lineNumber) + ":" : "") + " " + what);
    }

    void Statement(LineReader& reader) {
        const std::string word = reader.Word();
        if (word == "window") {
            table.window = reader.Text();
            block = Block::None;
        } else if (word == "handler") {
            table.handler = reader.Word();
            block = Block::None;
        } else if (word == "object") {
            TableObject object{reader.Text(), reader.Word(), {}};
            if (reader.Accept("values"))
                while (!reader.AtEnd()) {
                    std::string value = reader.Word();
                    object.values.emplace_back(value, reader.Text());
                }
            table.objects.push_back(object);
            block = Block::None;
        } else if (word == "column") {
            TableColumn column{reader.Text(), {}};
            if (!reader.Accept("none"))
                column.object = reader.Text();
            table.columns.push_back(column);
            block = Block::None;
        } else if (word == "key") {
            std::string column = reader.Text();
            table.keys.push_back({column, CodingOf(reader.Word())});
            block = Block::None;
        } else if (word == "when") {
            if (reader.Accept("no")) {
                reader.Expect("row");
                block = Block::WithoutRow;
                table.withoutRow.given = true;
            } else {
                reader.Expect("row");
                reader.Expect("selected");
                block = Block::WithRow;
                table.withRow.given = true;
            }
        } else if (word == "button") {
            TableButton button;
            button.caption = reader.Text();
            button.line = lineNumber;
            if (reader.Accept("in")) {
                reader.Expect("dialog");
                button.dialog = reader.Text();
            }
            table.buttons.push_back(button);
            block = Block::Button;
        } else if (word == "case") {
            TableCase tableCase;
            tableCase.title = reader.Text();
            tableCase.line = lineNumber;
            table.cases.push_back(tableCase);
            block = Block::Case;
        } else if (block == Block::WithRow || block == Block::WithoutRow) {
            RowStatement(word, reader, block == Block::WithRow ? table.withRow : table.withoutRow);
        } else if (block == Block::Button || block == Block::Set) {
            ButtonStatement(word, reader, table.buttons.back());
        } else if (block == Block::Case) {
            CaseStatement(word, reader, table.cases.back());
        } else {
            throw LineError("\"" + word + "\" is no statement here");
        }
        reader.End();
    }

    void RowStatement(const std::string& word, LineReader& reader, RowRules& rules) {
        if (word == "shows") {
            std::string field = reader.Text();
            rules.shows.emplace_back(field, reader.Text());
        } else if (word == "enables") {
            Append(rules.enables, reader.Texts());
        } else if (word == "disables") {
            Append(rules.disables, reader.Texts());
        } else if (word == "empties") {
            Append(rules.empties, reader.Texts());
        } else {
            throw LineError("\"" + word + "\" is no statement of a row's rules");
        }
    }

    void ButtonStatement(const std::string& word, LineReader& reader, TableButton& button) {
        if (word == "write") {
            if (block != Block::Set)
                throw LineError("a write outside a set");
            TableBinding binding;
            binding.line = lineNumber;
            binding.object = reader.Text();
            reader.Expect("at");
            binding.instance = ReadInstance(reader);
            reader.Expect("from");
            binding.source = ReadSource(reader);
            if (reader.Accept("if"))
                binding.conditions = ReadConditions(reader);
            button.sets.back().bindings.push_back(binding);
            return;
        }
        block = Block::Button;
        if (word == "enabled") {
            const std::string when = reader.WordOf({"always", "with", "without"});
            if (when != "always")
                reader.Expect("row");
            button.enabled = when == "always" ? TableButton::Enabled::Always
                             : when == "with" ? TableButton::Enabled::WithRow
                                              : TableButton::Enabled::WithoutRow;
        } else if (word == "opens") {
            reader.Expect("dialog");
            button.opens = reader.Text();
        } else if (word == "reads") {
            button.reads = true;
        } else if (word == "check") {
            TableCheck check;
            check.when = reader.Text();
            reader.Expect("says");
            check.message = reader.Text();
            button.checks.push_back(check);
        } else if (word == "rule") {
            TableRule rule = ReadRule(reader);
            rule.line = lineNumber;
            rule.text = lineText.substr(lineText.find_first_not_of(" \t"));
            button.rules.push_back(rule);
        } else if (word == "notice") {
            TableCheck notice;
            notice.when = reader.Text();
            reader.Expect("says");
            notice.message = reader.Text();
            if (reader.Accept("when"))
                notice.due = ReadConditions(reader);
            button.notices.push_back(notice);
        } else if (word == "asks") {
            button.question = reader.Text();
            reader.ExpectWords({"goes", "on"});
            button.goesOn = reader.Text();
            if (reader.Accept("if")) {
                button.askedIf = reader.Text();
                if (reader.Accept("when"))
                    button.askedWhen = ReadConditions(reader);
            }
        } else if (word == "set") {
            button.sets.emplace_back();
            block = Block::Set;
        } else if (word == "then") {
            button.then.push_back(ReadFollowUp(reader));
        } else if (word == "refused") {
            reader.ExpectWords({"while", "reading"});
            button.refusedWhileReading = true;
            button.whileReading = reader.Text();
        } else if (word == "ignored") {
            reader.ExpectWords({"while", "reading"});
            button.ignoredWhileReading = true;
        } else {
            throw LineError("\"" + word + "\" is no statement of a button");
        }
    }

    FollowUp ReadFollowUp(LineReader& reader) {
        FollowUp follow;
        const std::string word =
            reader.WordOf({"reread", "close", "keeps", "lets", "empties", "status", "enables", "disables", "shows"});
        if (word == "shows") {
            follow.kind = FollowUp::Shows;
            follow.names = {reader.Text()};
            if (reader.Accept("row"))
                follow.column = reader.Text();
            else
                follow.names.push_back(reader.Text());
        } else if (word == "reread") {
            follow.kind = FollowUp::Reread;
        } else if (word == "close") {
            follow.kind = FollowUp::Close;
        } else if (word == "keeps") {
            reader.Expect("row");
            follow.kind = FollowUp::KeepsRow;
        } else if (word == "lets") {
            reader.ExpectWords({"go", "of", "row"});
            follow.kind = FollowUp::LetsGoOfRow;
        } else if (word == "status") {
            follow.kind = FollowUp::Status;
            follow.names = {reader.Text()};
        } else {
            follow.kind = word == "empties"   ? FollowUp::Empties
                          : word == "enables" ? FollowUp::Enables
                                              : FollowUp::Disables;
            follow.names = reader.Texts();
        }
        return follow;
    }

    void CaseStatement(const std::string& word, LineReader& reader, TableCase& tableCase) {
        CaseStep step;
        step.line = lineNumber;
        if (word == "select") {
            reader.Expect("row");
            step.kind = CaseStep::SelectRow;
            step.args = {reader.Value()};
            while (!reader.AtEnd())
                step.args.push_back(reader.Text());
        } else if (word == "let") {
            reader.ExpectWords({"go", "of", "row"});
            step.kind = CaseStep::LetGoOfRow;
        } else if (word == "type") {
            step.kind = CaseStep::Type;
            step.args = {reader.Text(), reader.Text()};
            if (reader.Accept("spelt")) {
                reader.Expect("otherwise");
                step.otherSpellings = true;
            }
        } else if (word == "release") {
            step.kind = CaseStep::Release;
            if (reader.Accept("late"))
                step.args = {"late"};
        } else if (word == "close") {
            step.kind = CaseStep::Close;
            reader.Expect("by");
            if (reader.PeekText())
                step.args = {"button", reader.Text()};
            else
                step.args = {reader.WordOf({"Escape", "box"})};
        } else if (word == "poll") {
            step.kind = CaseStep::Poll;
            step.args = {reader.PeekDigit() ? reader.Number() : "1"};
        } else if (word == "choose") {
            step.kind = CaseStep::Choose;
            step.args = {reader.Text(), reader.Text()};
        } else if (word == "tick" || word == "untick") {
            step.kind = word == "tick" ? CaseStep::Tick : CaseStep::Untick;
            step.args = reader.Texts();
        } else if (word == "press") {
            step.kind = CaseStep::Press;
            step.args = {reader.Text()};
        } else if (word == "double-click") {
            reader.Expect("row");
            step.kind = CaseStep::DoubleClickRow;
            step.args = {reader.Value()};
            if (reader.Accept("opens")) {
                reader.Expect("dialog");
                step.args.push_back(reader.Text());
            }
        } else if (word == "agent") {
            if (reader.Accept("answers")) {
                step.kind = CaseStep::AgentAnswers;
            } else if (reader.PeekText()) {
                step.kind = CaseStep::Agent;
                step.args = {reader.Text(), reader.Accept("at") ? reader.Text() : std::string()};
            } else {
                step.kind = reader.WordOf({"sets", "holds"}) == "sets" ? CaseStep::AgentSets : CaseStep::AgentHolds;
                step.args = {reader.Text()};
                InstancePart scalar;
                scalar.number = "0";
                step.instance = reader.Accept("at") ? ReadInstance(reader) : std::vector<InstancePart>{scalar};
                reader.Expect("to");
                step.args.push_back(reader.Value());
            }
        } else if (word == "answer") {
            tableCase.answer = reader.Text();
            return;
        } else if (word == "given") {
            std::string object = reader.Text();
            if (reader.Accept("left")) {
                reader.Expect("out");
                tableCase.leftOut.push_back(object);
            } else {
                tableCase.given[object] = reader.Value();
            }
            return;
        } else if (word == "order") {
            tableCase.order = reader.Texts();
            return;
        } else if (word == "expect") {
            tableCase.expectations.push_back(ReadExpectation(reader));
            return;
        } else {
            throw LineError("\"" + word + "\" is no step of a case");
        }
        if (!tableCase.expectations.empty())
            throw LineError("a step after the case's expectations");
        tableCase.steps.push_back(step);
    }

    CaseExpectation ReadExpectation(LineReader& reader) {
        CaseExpectation expectation;
        expectation.line = lineNumber;
        const std::string word = reader.WordOf({"writes", "refused", "nothing", "box", "status", "shows", "enabled",
                                                "disabled", "cell", "asked", "closed", "open", "chart"});
        if (word == "writes") {
            expectation.kind = CaseExpectation::Writes;
        } else if (word == "closed" || word == "open") {
            expectation.kind = word == "closed" ? CaseExpectation::Closed : CaseExpectation::Open;
        } else if (word == "chart") {
            expectation.kind = CaseExpectation::Chart;
            expectation.args = {reader.Text(), reader.Text()};
        } else if (word == "asked") {
            expectation.kind = CaseExpectation::Asked;
        } else if (word == "nothing") {
            expectation.kind = CaseExpectation::Nothing;
        } else if (word == "shows") {
            expectation.kind = CaseExpectation::Shows;
            expectation.args = {reader.Text(), reader.Text()};
        } else if (word == "cell") {
            expectation.kind = CaseExpectation::Cell;
            expectation.args = {reader.Value(), reader.Text(), reader.Text()};
        } else if (word == "enabled" || word == "disabled") {
            expectation.kind = word == "enabled" ? CaseExpectation::Enabled : CaseExpectation::Disabled;
            expectation.args = reader.Texts();
        } else {
            expectation.kind = word == "refused" ? CaseExpectation::Refused
                               : word == "box"   ? CaseExpectation::Box
                                                 : CaseExpectation::Status;
            expectation.args = {reader.Text()};
        }
        return expectation;
    }

    static void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
        to.insert(to.end(), more.begin(), more.end());
    }

    // What can be checked once the whole table is read: names that name
    // something the table declares, cases that press a button it has and
    // expect one outcome.
    void Validate() {
        for (const TableColumn& column : table.columns)
            if (!column.object.empty() && !table.Object(column.object))
                Error("the column \"" + column.caption + "\" shows the undeclared object \"" + column.object + "\"");
        for (const TableKey& key : table.keys)
            if (std::none_of(table.columns.begin(), table.columns.end(),
                             [&](const TableColumn& column) { return column.caption == key.column; }))
                Error("the key \"" + key.column + "\" is no column");
        for (const TableButton& button : table.buttons) {
            lineNumber = button.line;
            for (const TableSet& set : button.sets) {
                if (set.bindings.empty())
                    Error("an empty set of \"" + button.caption + "\"");
                for (const TableBinding& binding : set.bindings)
                    if (!table.Object(binding.object)) {
                        lineNumber = binding.line;
                        Error("the undeclared object \"" + binding.object + "\"");
                    }
            }
        }
        for (const TableButton& button : table.buttons) {
            std::vector<BindingCondition> conditions = button.askedWhen;
            for (const TableCheck& notice : button.notices)
                conditions.insert(conditions.end(), notice.due.begin(), notice.due.end());
            for (const TableSet& set : button.sets)
                for (const TableBinding& binding : set.bindings)
                    conditions.insert(conditions.end(), binding.conditions.begin(), binding.conditions.end());
            lineNumber = button.line;
            for (const BindingCondition& condition : conditions)
                if (condition.kind == BindingCondition::Changes && !table.Object(condition.object))
                    Error("the undeclared object \"" + condition.object + "\"");
        }
        for (const TableCase& tableCase : table.cases) {
            for (const CaseStep& step : tableCase.steps) {
                const bool named = step.kind == CaseStep::AgentSets || step.kind == CaseStep::AgentHolds ||
                                   (step.kind == CaseStep::Agent && !step.args[1].empty());
                const std::string& object = step.kind == CaseStep::Agent ? step.args[1] : step.args.front();
                if (named && !table.Object(object)) {
                    lineNumber = step.line;
                    Error("the undeclared object \"" + object + "\"");
                }
            }
            lineNumber = tableCase.line;
            if (tableCase.expectations.empty())
                Error("the case \"" + tableCase.title + "\" expects nothing");
            const TableButton* button = table.Pressed(tableCase);
            const bool presses = std::any_of(tableCase.steps.begin(), tableCase.steps.end(),
                                             [](const CaseStep& step) { return step.kind == CaseStep::Press; });
            if (!button) {
                // A case without a press looks at what its steps show.
                if (presses || std::any_of(tableCase.expectations.begin(), tableCase.expectations.end(),
                                           [](const CaseExpectation& expectation) { return !LooksOnly(expectation); }))
                    Error("the case \"" + tableCase.title + "\" presses no button of the table");
                continue;
            }
            for (const auto& given : tableCase.given) {
                const std::string& object = given.first;
                if (std::none_of(button->sets.begin(), button->sets.end(), [&](const TableSet& set) {
                        return std::any_of(set.bindings.begin(), set.bindings.end(),
                                           [&](const TableBinding& binding) { return binding.object == object; });
                    }))
                    Error("\"" + button->caption + "\" writes no \"" + object + "\" for the case to give");
            }
            for (const CaseExpectation& expectation : tableCase.expectations) {
                lineNumber = expectation.line;
                if (expectation.kind == CaseExpectation::Refused &&
                    std::none_of(button->checks.begin(), button->checks.end(), [&](const TableCheck& check) {
                        return MessageSays(check.message, expectation.args[0]);
                    }))
                    Error("\"" + expectation.args[0] + "\" is none of the checks of \"" + button->caption + "\"");
                if (expectation.kind == CaseExpectation::Writes)
                    for (const TableSet& set : button->sets)
                        for (const TableBinding& binding : set.bindings)
                            if (binding.source.kind == ValueSource::Given && binding.conditions.empty() &&
                                !tableCase.given.count(binding.object) &&
                                std::find(tableCase.leftOut.begin(), tableCase.leftOut.end(), binding.object) ==
                                    tableCase.leftOut.end())
                                Error("the case gives no value of \"" + binding.object + "\"");
            }
        }
    }

    std::string file;
    std::vector<std::string>& errors;
    BehaviourTable table;
    Block block = Block::None;
    int lineNumber = 0;
    std::string lineText;
};

} // namespace
} // namespace behaviour_table

const TableObject* BehaviourTable::Object(const std::string& name) const {
    for (const TableObject& object : objects)
        if (object.name == name)
            return &object;
    return nullptr;
}

const TableButton* BehaviourTable::Button(const std::string& caption, const std::string& dialog) const {
    for (const TableButton& button : buttons)
        if (button.caption == caption && button.dialog == dialog)
            return &button;
    return nullptr;
}

std::set<std::string> BehaviourTable::OwnValuesWritten(const std::string& caption) const {
    std::set<std::string> oids;
    for (const TableButton& button : buttons)
        if (button.caption == caption)
            for (const TableSet& set : button.sets)
                for (const TableBinding& binding : set.bindings)
                    if (const TableObject* object = Object(binding.object);
                        object && binding.source.kind == ValueSource::Constant)
                        oids.insert(object->oid);
    return oids;
}

const TableButton* BehaviourTable::Pressed(const TableCase& tableCase) const {
    std::string dialog;
    const TableButton* pressed = nullptr;
    for (const CaseStep& step : tableCase.steps) {
        if (step.kind != CaseStep::Press)
            continue;
        pressed = Button(step.args[0], dialog);
        if (pressed && !pressed->opens.empty())
            dialog = pressed->opens;
    }
    return pressed;
}

std::vector<const TableSet*> OrderedSets(const TableButton& button, const std::vector<std::string>& order) {
    std::vector<const TableSet*> ordered;
    for (const TableSet& set : button.sets)
        ordered.push_back(&set);
    const auto rank = [&](const TableSet* set) {
        return std::find(order.begin(), order.end(), set->bindings.front().object) - order.begin();
    };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const TableSet* a, const TableSet* b) { return rank(a) < rank(b); });
    return ordered;
}

BehaviourTable ParseBehaviourTable(const std::string& text, const std::string& file, std::vector<std::string>& errors) {
    behaviour_table::Parser parser(file, errors);
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const size_t start = line.find_first_not_of(" \t"); start != std::string::npos && line[start] == '#')
            continue;
        parser.Line(line, number);
    }
    return parser.Finish();
}

std::vector<BehaviourTable> LoadBehaviourTables(const std::string& folder, std::vector<std::string>& errors) {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".table")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<BehaviourTable> tables;
    for (const auto& path : paths) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        tables.push_back(ParseBehaviourTable(text.str(), path.lexically_relative(folder).string(), errors));
    }
    return tables;
}

const WindowTables& ProjectTables() {
    static const WindowTables read = [] {
        WindowTables tables;
        tables.tables = LoadBehaviourTables(testsupport::sourceDir() + "/tests/app/tables", tables.errors);
        return tables;
    }();
    return read;
}

bool LooksOnly(const CaseExpectation& expectation) {
    switch (expectation.kind) {
    case CaseExpectation::Shows:
    case CaseExpectation::Cell:
    case CaseExpectation::Enabled:
    case CaseExpectation::Disabled:
    case CaseExpectation::Chart:
    case CaseExpectation::Closed:
    case CaseExpectation::Open:
    case CaseExpectation::Status:
    case CaseExpectation::Box:
        return true;
    default:
        return false;
    }
}

bool MessageSays(const std::string& message, const std::string& text) {
    const std::size_t star = message.find('*');
    if (star == std::string::npos)
        return message == text;
    const std::string_view before(message.data(), star);
    const std::string_view after(message.data() + star + 1, message.size() - star - 1);
    return text.size() >= before.size() + after.size() && text.starts_with(before) && text.ends_with(after);
}

const BehaviourTable* TableOfWindow(const std::string& handler) {
    for (const BehaviourTable& table : ProjectTables().tables)
        if (table.handler == handler)
            return &table;
    return nullptr;
}

std::string CodedKey(KeyCoding coding, const std::string& value) {
    std::string coded;
    const auto add = [&coded](unsigned number) { coded += (coded.empty() ? "" : ".") + std::to_string(number); };
    switch (coding) {
    case KeyCoding::Int:
        // A number by its value: "064" is 64.
        if (!value.empty() && value.size() < 10 && std::all_of(value.begin(), value.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c)) != 0;
            }))
            return std::to_string(std::stoul(value));
        return value;
    case KeyCoding::Ip:
        // Each group as its number: "010.1.1.1" is 10.1.1.1.
        for (size_t start = 0; start <= value.size();) {
            const size_t dot = std::min(value.find('.', start), value.size());
            const std::string group = value.substr(start, dot - start);
            if (group.empty() || !std::all_of(group.begin(), group.end(), [](char c) { return std::isdigit(c) != 0; }))
                return value;
            add(static_cast<unsigned>(std::stoul(group)));
            start = dot + 1;
        }
        return coded;
    case KeyCoding::Inet: {
        // An IPv4 address as octets of a length of their own: 4 first.
        return "4." + CodedKey(KeyCoding::Ip, value);
    }
    case KeyCoding::String:
        add(static_cast<unsigned>(value.size()));
        [[fallthrough]];
    case KeyCoding::Implied:
        for (unsigned char c : value)
            add(c);
        return coded;
    case KeyCoding::Mac:
    case KeyCoding::Ipv6:
    case KeyCoding::Hex: {
        std::string hex;
        for (char c : value.starts_with("0x") ? value.substr(2) : value)
            if (std::isxdigit(static_cast<unsigned char>(c)))
                hex += c;
        // Octets of a length of their own: the count first.
        if (coding == KeyCoding::Hex)
            add(static_cast<unsigned>(hex.size() / 2));
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            add(static_cast<unsigned>(std::stoul(hex.substr(i, 2), nullptr, 16)));
        return coded;
    }
    }
    return coded;
}

} // namespace apptest
