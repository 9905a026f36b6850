#pragma once
// A dedicated window's behaviour table: what its list shows, what a row
// click shows and enables, what each button checks, asks, writes and does
// afterwards, what Refresh empties and what is refused while a read runs;
// and the cases that play it as a user does. Written as plain text (see
// tests/app/tables/README.md), one file per window, parsed here.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace apptest {

// How a key's value is coded in a row's instance.
enum class KeyCoding { Int, String, Implied, Ip, Mac, Ipv6, Hex, Inet };

// Something the window shows: a field (an edit, a drop-down list, a box, by
// the caption beside it or on it), a cell of the selected row (by its
// column's caption) or the ticked boxes of a port picker (by its tab).
struct ShownValue {
    enum Kind { Field, Row, Ports };
    Kind kind = Field;
    std::string name;
};

struct TableObject {
    std::string name;
    std::string oid;
    // The object's values and their texts, as the window shows them.
    std::vector<std::pair<std::string, std::string>> values;
};

struct TableColumn {
    std::string caption;
    std::string object; // empty: the column shows no object of its own
};

struct TableKey {
    std::string column;
    KeyCoding coding = KeyCoding::Int;
};

// One part of an instance: a number, the selected row's keys, or a shown
// value coded as a key.
struct InstancePart {
    enum Kind { Number, Row, Coded };
    Kind kind = Number;
    std::string number;
    KeyCoding coding = KeyCoding::Int;
    ShownValue value;
};

// Where a written value comes from.
struct ValueSource {
    enum Kind { Constant, Shown, Ticked, Given, Ports };
    Kind kind = Constant;
    // A number, a text, octets as 0x and hex digits, or a port list as
    // "ports:" and the ports ("ports:1,3-5").
    std::string constant;
    // Shown; Ticked (a box: the ticked and unticked values); Ports (the
    // tab or group of a port picker: its ticked ports).
    ShownValue shown;
    std::string ticked;
    std::string unticked;
};

// When a binding goes into its SET, or a notice or question is due:
// always, while a box is ticked, while a field shows (or does not show) a
// text, or where the press writes an object a value other than the one the
// switch holds as it is pressed.
struct BindingCondition {
    enum Kind { Always, Ticked, Shows, DoesNotShow, Changes };
    Kind kind = Always;
    ShownValue shown;
    std::string text;
    std::string object; // Changes: the object written
};

struct TableBinding {
    std::string object;
    std::vector<InstancePart> instance;
    ValueSource source;
    std::vector<BindingCondition> conditions; // all must hold
    int line = 0;
};

struct TableSet {
    std::vector<TableBinding> bindings;
};

// What follows a press that wrote, or a read; of a button that opens a
// dialog, what the dialog shows and enables as it opens.
struct FollowUp {
    enum Kind { Reread, Close, KeepsRow, LetsGoOfRow, Empties, Status, Enables, Disables, Shows };
    Kind kind = Reread;
    std::vector<std::string> names; // fields or buttons; the status text; Shows: the field and its text
    // Shows: the text is the cell of this column of the row selected as the
    // button was pressed.
    std::string column;
};

struct TableCheck {
    std::string when;
    std::string message;
    // Where given, when the notice is due, as the press finds the window
    // and the switch (all must hold); a notice without is due as its words
    // say, which only the table's own cases tell.
    std::vector<BindingCondition> due;
};

// A sum of products of fields' numbers and whole numbers, as a rule
// between fields writes it.
struct RuleExpression {
    enum Kind { Number, Field, Sum, Difference, Product };
    Kind kind = Number;
    long long number = 0;
    std::string field;
    std::vector<RuleExpression> operands; // of a sum, difference or product: two
};

// A rule a button checks before it writes: the left side compared with the
// right (<, <=, > or >=) holds, else the press is refused with the message
// and writes nothing; it applies while its conditions hold.
struct TableRule {
    RuleExpression left;
    std::string comparison;
    RuleExpression right;
    std::string message;
    std::vector<BindingCondition> conditions;
    std::string text; // as the table writes it
    int line = 0;
};

// A table's message stands for a box's text to the letter; a "*" in it
// stands for what the user typed (a message quoting the typed text).
bool MessageSays(const std::string& message, const std::string& text);

struct TableButton {
    std::string caption;
    std::string dialog; // a button of the dialog with this caption; empty: of the window
    enum class Enabled { Always, WithRow, WithoutRow };
    Enabled enabled = Enabled::Always;
    std::string opens; // the caption of the dialog the button opens
    bool reads = false;
    std::vector<TableCheck> checks;
    // The rules between fields it checks, in the order it checks them.
    std::vector<TableRule> rules;
    // Messages that tell the user something and let the press go on.
    std::vector<TableCheck> notices;
    std::string question;
    std::string goesOn;  // the answer that goes on
    std::string askedIf; // the condition of a question not always asked, in words
    // Where given, when such a question is due (all must hold).
    std::vector<BindingCondition> askedWhen;
    std::vector<TableSet> sets;
    std::vector<FollowUp> then;
    bool refusedWhileReading = false;
    bool ignoredWhileReading = false;
    std::string whileReading; // the refusal's text
    int line = 0;
};

// What the window shows with a row selected, or with none.
struct RowRules {
    std::vector<std::pair<std::string, std::string>> shows; // field, column
    std::vector<std::string> enables;
    std::vector<std::string> disables;
    std::vector<std::string> empties;
    bool given = false;
};

struct CaseStep {
    enum Kind {
        SelectRow,
        LetGoOfRow,
        Type,
        Choose,
        Tick,
        Untick,
        Press,
        DoubleClickRow,
        Agent,
        // The agent's faults of the case end here: it answers as usual.
        AgentAnswers,
        // Another manager writes the object at the instance (args: the
        // object, the value), between the window's read and the user's
        // next step.
        AgentSets,
        // The switch comes to hold a value no manager may write (a row
        // notReady): the object and the value.
        AgentHolds,
        // The replies the agent keeps go out: now, or (args {"late"}) from
        // another thread a moment after the next step began, later than
        // any wait of the window's own, for a step that waits for them.
        Release,
        // The user closes the form the steps play in: args {"button", its
        // caption}, {"Escape"} or {"box"}.
        Close,
        // The window's timers fire (args: how many times), each poll waited for.
        Poll
    };
    Kind kind = Press;
    // DoubleClickRow: the row, and the dialog the double-click opens, if
    // it opens one. Agent: the agent's fault from this step to the case's end, and the
    // object it touches (empty: every request).
    std::vector<std::string> args;
    // AgentSets, AgentHolds: where.
    std::vector<InstancePart> instance;
    // Type: the case is played again for each other spelling of the text
    // (a part with leading zeros, another letter case), judged alike.
    bool otherSpellings = false;
    int line = 0;
};

struct CaseExpectation {
    // Says and SaysNot only come with the cases made of a button's rules:
    // the message in a box or the status line, or in neither (Says: or a
    // box naming the field its second text names, one the switch held past
    // its range).
    enum Kind {
        Writes,
        Refused,
        Nothing,
        Box,
        Status,
        Shows,
        Enabled,
        Disabled,
        Cell,
        Asked,
        Closed,
        Open,
        Chart,
        Says,
        SaysNot
    };
    Kind kind = Writes;
    std::vector<std::string> args;
    int line = 0;
};

// Whether the expectation only looks at the window (what a case without a
// press may expect): a field, a list cell, a chart, what takes input,
// whether the window closed, the status line, a box the steps brought up.
bool LooksOnly(const CaseExpectation& expectation);

struct TableCase {
    std::string title;
    std::vector<CaseStep> steps;
    std::string answer; // to the pressed button's question; empty: the one that goes on
    std::vector<CaseExpectation> expectations;
    // The values of "given" bindings; of another binding, the value the
    // case knows the press must write where the window shows otherwise (a
    // second write with no read between starts from what the first left).
    std::map<std::string, std::string> given; // object, value
    std::vector<std::string> leftOut;         // objects of "given" bindings the case leaves out
    // The order of the button's SETs in this case, by the first object each
    // writes, where the button's order depends on what the switch holds.
    std::vector<std::string> order;
    int line = 0;
};

struct BehaviourTable {
    std::string file;
    std::string window;
    std::string handler;
    std::vector<TableObject> objects;
    std::vector<TableColumn> columns;
    std::vector<TableKey> keys;
    RowRules withRow;
    RowRules withoutRow;
    std::vector<TableButton> buttons;
    std::vector<TableCase> cases;

    const TableObject* Object(const std::string& name) const;
    const TableButton* Button(const std::string& caption, const std::string& dialog = {}) const;
    // The button a case presses last: the one whose outcome it expects.
    const TableButton* Pressed(const TableCase& tableCase) const;
    // The OIDs of the objects a button of the caption (of the window or a
    // dialog) writes a value of its own to, not one the window shows: an
    // Add's "add" beside the row it makes.
    std::set<std::string> OwnValuesWritten(const std::string& caption) const;
};

// The button's SETs in the order a case states, by the first object each
// writes (those it does not name after them, as the table lists them);
// with no order stated, as the table lists them.
std::vector<const TableSet*> OrderedSets(const TableButton& button, const std::vector<std::string>& order);

// Parses a table; each problem goes to errors as "file:line: what".
BehaviourTable ParseBehaviourTable(const std::string& text, const std::string& file, std::vector<std::string>& errors);

// Every table (*.table) below the folder, in the order of their paths.
std::vector<BehaviourTable> LoadBehaviourTables(const std::string& folder, std::vector<std::string>& errors);

// The project's tables (tests/app/tables below KSW_SOURCE_DIR), read once,
// with the problems found reading them.
struct WindowTables {
    std::vector<BehaviourTable> tables;
    std::vector<std::string> errors;
};
const WindowTables& ProjectTables();
// The table of the window the menu command opens; none where it has none.
const BehaviourTable* TableOfWindow(const std::string& handler);

// The instance text of a key's value: "3.97.98.99" for the string "abc".
std::string CodedKey(KeyCoding coding, const std::string& value);

} // namespace apptest
