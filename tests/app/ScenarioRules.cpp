#include "ScenarioRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <system_error>

#include "BinderDataCheck.h"
#include "ComposedFields.h"
#include "WindowWrites.h"
#include "framework/MxIndexCoding.h"
#include "framework/MxOptionList.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "pages/acl/AclProfileForm.h"
#include "pages/acl/AclRuleForm.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

namespace apptest {

namespace {

// The framework's words for a value it cannot convert, which say nothing
// of the field that holds it.
constexpr const char* BadValue = "Bad value of the associated SNMP variable's (partial) data!";

// A column that makes and ends rows: its options name the row's states.
bool IsRowStatus(const MxSNMPVarDef& var) {
    if (!var.Options)
        return false;
    for (const char* state : {"createAndGo", "destroy", "valid", "invalid"})
        if (var.Options->IndexOfText(state) >= 0)
            return true;
    return false;
}

bool IsBitField(const TypedField& field) { return field.name.find(" (bit ") != std::string::npos; }

bool IsRead(const LoggedRequest& request) { return request.pdu != "set"; }

// A value as a SET carries it, made from a list's cell: an option's value,
// a port list's octets (in the brackets after its ranges), a name's octets.
guitest::LoggedBinding CellBinding(const MxSNMPVarDef& var, const std::string& cell) {
    guitest::LoggedBinding binding{var.Oid, cell, cell};
    const std::size_t open = cell.find('[');
    if (open != std::string::npos && cell.back() == ']')
        binding.Hex = cell.substr(open + 1, cell.size() - open - 2);
    else if (var.Syntax == SYN_DISPLAYSTR)
        binding.Hex = HexOf(cell);
    if (var.Options)
        if (const int item = var.Options->IndexOfText(cell); item >= 0)
            binding.Value = var.Options->GetItem(item).ValueText;
    return binding;
}

guitest::LoggedBinding HeldBinding(const std::string& oid, const HeldValue& held) {
    return {oid, held.value, held.Octets() ? held.value : std::string()};
}

// The ACL profile windows keep a protocol's greyed options over a reset of
// their entry, so that the options come back with their protocol; the ACL
// rule windows keep what the user typed into fields an action or a choice
// greys, so that it comes back with them. Greyed, nothing writes them.
bool KeptGreyedOption(const TForm& view, const StepOutcome& step, const ShownField& shown) {
    const bool profile =
        dynamic_cast<const TAclProfileForm*>(&view) && dynamic_cast<const TComboBox*>(shown.field.control);
    if (!profile && !dynamic_cast<const TAclRuleForm*>(&view))
        return false;
    return std::any_of(step.before.begin(), step.before.end(), [&](const ShownField& before) {
        return before.field.control == shown.field.control && before.value == shown.value;
    });
}

// Letters and digits alone, in small letters: a caption and an option's
// text compared.
std::string Bare(const std::string& text) {
    std::string kept;
    for (unsigned char c : text)
        if (std::isalnum(c))
            kept += static_cast<char>(std::tolower(c));
    return kept;
}

bool Unread(const std::string& value) {
    return value.find_first_not_of(' ') == std::string::npos || value == "(NOTDONE)" || value == "(NULL)";
}

// Whether the field shows the value: as it holds it, or as none where the
// value is none of a list's options or no value at all.
bool Shows(const ShownField& shown, const MxSNMPVarDef& var, const guitest::LoggedBinding& value, bool given) {
    if (!given)
        return Unread(shown.value);
    if (shown.field.holds(value, shown.value))
        return true;
    const bool list = dynamic_cast<const TComboBox*>(shown.field.control) != nullptr;
    return list && shown.value.empty() && var.Options && var.Options->IndexOfValue(value.Value) < 0;
}

// Whether the field shows the list's cell; a cell the binder writes in
// words of its own (such as "No Limit" for 0) in those words. A field the
// window greys out may show nothing.
bool ShowsCell(const MxSNMPRequest2Edits& binder, int var, const ShownField& shown, const std::string& cell) {
    const MxSNMPVarDef& def = *binder.Request.VarList.GetVar(var);
    if (Shows(shown, def, CellBinding(def, cell), !Unread(cell)))
        return true;
    // A port list the walk did not deliver ticks no port.
    if (Unread(cell) && IsBitField(shown.field) && shown.value == "cleared")
        return true;
    if (Unread(shown.value) && !shown.field.control->Enabled())
        return true;
    MxSNMPVarList texts = binder.Request.VarList;
    *texts.GetVar(var)->Value = shown.field.control->Text();
    binder.ListTexts(texts);
    return *texts.GetVar(var)->Value == cell;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Scalars that a window empties while it greys them out, whatever the
// agent holds, and why.
const std::map<std::string, const char*> EmptiedWhileGreyed = {
    {"1.3.6.1.4.1.64223.12.15.1.4", "the hello time means nothing to MSTP: the STP information window empties it while "
                                    "the version shown is mstp, and writes it only for the other versions"},
};

// The sub-identifiers of a dotted OID or instance, for comparing in OID order.
std::vector<unsigned long> SubIdentifiers(const std::string& dotted) {
    std::vector<unsigned long> numbers;
    for (std::size_t start = 0; start < dotted.size();) {
        const std::size_t dot = std::min(dotted.find('.', start), dotted.size());
        numbers.push_back(std::strtoul(dotted.substr(start, dot - start).c_str(), nullptr, 10));
        start = dot + 1;
    }
    return numbers;
}

// Whether a status line tells the user something other than a success: a
// refusal of a write, or a window's own words, never a read's line.
bool SaysRefusal(const std::string& status) {
    for (std::size_t start = 0; start <= status.size();) {
        const std::size_t end = std::min(status.find(" | ", start), status.size());
        const std::string line = status.substr(start, end - start);
        if (!line.empty() && line.find("Ok!") == std::string::npos && line.rfind("Get: ", 0) != 0)
            return true;
        start = end + 3;
    }
    return false;
}

std::string ValuesOf(const std::vector<const ShownField*>& fields) {
    std::string values;
    for (const ShownField* field : fields)
        values += (values.empty() ? "" : ", ") + Quoted(field->value);
    return values.empty() ? "nothing" : values;
}

// Where the binder's list shows the variable: its place in the binder's
// column order, where the list shows the binder's columns; -1 where the
// window lists the rows in columns of its own.
int ListColumnOf(const MxSNMPRequest2Edits& binder, int var) {
    const std::vector<int> order = binder.ColumnOrder();
    const auto position = std::find(order.begin(), order.end(), var) - order.begin();
    TListColumns& columns = *binder.ListView->Columns();
    if (position >= static_cast<long>(order.size()) || position >= columns.Count() ||
        columns.Items(static_cast<int>(position))->Caption() != binder.Request.VarList.GetVar(var)->Name)
        return -1;
    return static_cast<int>(position);
}

// The edit on the box's line that the box stands for: the nearest one.
TEdit* EditBeside(const TCheckBox& box) {
    TEdit* nearest = nullptr;
    const TWinControl* parent = box.Parent();
    for (int i = 0; parent && i < parent->ControlCount(); ++i) {
        auto* edit = dynamic_cast<TEdit*>(parent->Controls(i));
        if (edit && std::abs(edit->Top() - box.Top()) <= 8 &&
            (!nearest || std::abs(edit->Left() - box.Left()) < std::abs(nearest->Left() - box.Left())))
            nearest = edit;
    }
    return nearest;
}

// Whether the variable's boxes are all greyed and ticked: a port list that
// the window shows so stands for every port (a rule that takes every port
// of its VLAN), whatever the rows hold.
bool EveryBitGreyedAndTicked(const std::vector<ShownField>& fields, int var) {
    bool bits = false;
    for (const ShownField& shown : fields)
        if (shown.field.var == var && IsBitField(shown.field)) {
            if (shown.field.control->Enabled() || shown.value != "ticked")
                return false;
            bits = true;
        }
    return bits;
}

// Whether the field is a drop-down list showing its first option: where a
// window resets its entry, each list goes back to its first item.
bool FirstOption(const ShownField& shown) {
    const auto* list = dynamic_cast<const TComboBox*>(shown.field.control);
    return list && list->ItemIndex() == 0;
}

// Drop-down lists that keep their choice when the user lets go of a row,
// by the table entry whose columns they show, and why.
const std::map<std::string, const char*> ListsKeptAfterLetGo = {
    {"1.3.6.1.4.1.64223.12.9.2.1.1", "the ACL Ethernet profile window empties its edits only"},
    {"1.3.6.1.4.1.64223.12.9.2.2.1", "the ACL IPv4 profile window presets some lists and keeps the protocol options"},
    {"1.3.6.1.4.1.64223.12.9.2.8.1", "the ACL packet content profile window keeps the chunk states"},
    {"1.3.6.1.4.1.64223.12.89.2.1.1", "the egress Ethernet profile window empties its edits only, as its twin"},
    {"1.3.6.1.4.1.64223.12.89.2.2.1", "the egress IPv4 profile window keeps the protocol options, as its twin"},
    {"1.3.6.1.4.1.64223.12.32.3.1.1", "the policy route window empties its edits and keeps the state list"},
    {"1.3.6.1.4.1.64223.12.5.9.1", "the AAC server group window empties the addresses and keeps the protocol lists"},
    {"1.3.6.1.4.1.64223.12.5.10.1", "the AAC server information window empties its edits and keeps the protocol"},
};

// Table entries whose windows keep the entry as the user had it after a
// write, though the read after it leaves no row selected, and why.
const std::map<std::string, const char*> EntriesKeptAfterWrite = {
    {"1.3.6.1.4.1.64223.12.9.3.1.1", "the ACL Ethernet rule window keeps the edited rule in the entry"},
    {"1.3.6.1.4.1.64223.12.9.3.4.1", "the ACL IPv6 rule window keeps the edited rule in the entry"},
    {"1.3.6.1.4.1.64223.12.89.3.1.1", "the egress ACL Ethernet rule window keeps the edited rule in the entry"},
    {"1.3.6.1.4.1.64223.12.89.3.2.1", "the egress ACL IPv4 rule window keeps the edited rule in the entry"},
    {"1.3.6.1.4.1.64223.12.89.3.3.1", "the egress ACL IPv6 rule window keeps the edited rule in the entry"},
};

// Fields whose windows give a new rule what the user last typed there for
// a new rule, never the value of the row let go of, and why.
const std::map<std::string, const char*> FieldsKeptForANewRow = {
    {"1.3.6.1.4.1.64223.12.9.3.7.1.23", "the ACL packet content rule window keeps a new rule's VLAN-based ID"},
    {"1.3.6.1.4.1.64223.12.9.3.7.1.24", "the ACL packet content rule window keeps a new rule's mirror group"},
};

bool KeptAfterLetGo(const ShownField& shown) {
    const std::string& oid = shown.field.oid;
    return dynamic_cast<const TComboBox*>(shown.field.control) &&
           ListsKeptAfterLetGo.contains(oid.substr(0, oid.rfind('.')));
}

// The text as a whole number; none for any other text.
std::optional<long long> WholeNumber(const std::string& text) {
    long long number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

// A key as the list shows it and as the row's instance codes it: the same
// text, the same option, or the same digits and letters (an address
// with or without its separators).
bool SameKey(const MxSNMPVarDef& def, const std::string& coded, const std::string& cell) {
    if (coded == cell)
        return true;
    if (def.Options) {
        const int item = def.Options->IndexOfText(cell);
        if (item >= 0 && def.Options->GetItem(item).ValueText == coded)
            return true;
    }
    // Numbers differ by their sign too ("-1" is no key "1").
    if (const auto number = WholeNumber(coded), shown = WholeNumber(cell); number && shown)
        return *number == *shown;
    const auto bare = [](const std::string& text) {
        std::string kept;
        for (unsigned char c : text)
            if (std::isalnum(c))
                kept += static_cast<char>(std::toupper(c));
        return kept;
    };
    return !bare(coded).empty() && bare(coded) == bare(cell);
}

// The keys of the binder's row at the instance, as the list would show
// them (index positions); none where the instance codes no row.
std::optional<std::vector<std::string>> KeysAt(const MxSNMPRequest2Edits& binder, const std::string& instance) {
    MxSNMPVarList keys = binder.Request.VarList;
    try {
        SetRowInstance(keys, instance);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    binder.ListTexts(keys);
    std::vector<std::string> values;
    for (int k = 0; k < keys.KeyCount; ++k)
        values.push_back(*keys.GetVar(k)->Value);
    return values;
}

// Whether the keys the entry shows name the row of the keys.
bool EntryNames(const MxSNMPRequest2Edits& binder, const std::vector<std::string>& keys,
                const std::vector<std::string>& entry) {
    const MxSNMPVarList& vars = binder.Request.VarList;
    for (int k = 0; k < vars.KeyCount; ++k) {
        const std::size_t at = static_cast<std::size_t>(k);
        if (at >= keys.size() || at >= entry.size() || entry[at].empty() ||
            !SameKey(*vars.GetVar(k), keys[at], entry[at]))
            return false;
    }
    return vars.KeyCount > 0;
}

// Whether the OID is of the key's table entry with an instance that codes
// the key: a number or an address as its own arcs (leading zeros as typed
// left out), a text as its octets (after its length or not).
bool InstanceCarriesKey(const std::string& oid, const ShownField& key) {
    const std::string entry = key.field.oid.substr(0, key.field.oid.rfind('.') + 1);
    if (oid.rfind(entry, 0) != 0 || key.value.empty())
        return false;
    static const std::regex leadingZeros("(^|\\.)0+([0-9])");
    const bool numeric = key.value.find_first_not_of("0123456789.") == std::string::npos;
    std::string arcs = numeric ? std::regex_replace(key.value, leadingZeros, "$1$2") : "";
    for (unsigned char octet : numeric ? std::string() : key.value)
        arcs += (arcs.empty() ? "" : ".") + std::to_string(octet);
    const std::string column = oid.substr(entry.size());
    const std::string instance = "." + column.substr(std::min(column.size(), column.find('.') + 1)) + ".";
    return instance.find("." + arcs + ".") != std::string::npos;
}

} // namespace

bool IsConversionRefusal(const std::string& text) {
    return text.find(BadValue) != std::string::npos ||
           text.find(": Please enter a number between ") != std::string::npos;
}

std::vector<std::string> EntryKeys(const MxSNMPRequest2Edits& binder) {
    std::vector<std::string> keys(static_cast<std::size_t>(std::max(0, binder.Request.VarList.KeyCount)));
    for (const auto& binding : binder.Bindings)
        if (binding->VarIndex < binder.Request.VarList.KeyCount && !binding->Controls.empty() &&
            binding->BitNumbers.empty())
            keys[static_cast<std::size_t>(binding->VarIndex)] = binding->Controls.front()->Text();
    return keys;
}

std::vector<std::string> RowCells(TListItem& row) {
    std::vector<std::string> cells;
    for (std::size_t position = 0; position <= static_cast<std::size_t>(row.SubItems()->Count()); ++position)
        cells.push_back(ListCell(row, position));
    return cells;
}

std::vector<ShownField> ShownFields(const std::vector<MxSNMPRequest2Edits*>& binders, const TForm& view) {
    std::vector<ShownField> shown;
    std::vector<std::string> notDriven;
    std::vector<TypedField> fields = TypedFieldsOf(binders, view, notDriven, Typing::Valid, FieldControls::Shown);
    std::vector<TypedField> composed = ComposedFieldsOf(binders, view);
    fields.insert(fields.end(), composed.begin(), composed.end());
    for (TypedField& field : fields) {
        std::string value = field.shown();
        shown.push_back({std::move(field), std::move(value)});
    }
    return shown;
}

std::vector<MxSNMPRequest2Edits*> ScenarioRules::Binders() const { return BindersOf(Views); }

const MxSNMPRequest2Edits* ScenarioRules::BinderOf(const std::string& oid, int& var) const {
    for (const MxSNMPRequest2Edits* binder : Binders()) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        for (int i = 0; i < vars.GetCount(); ++i) {
            const std::string column = vars.GetVar(i)->Oid;
            // A variable may name its instance itself (a row's counters read as a group).
            if (!column.empty() && column[0] != ' ' && (oid == column || oid.rfind(column + ".", 0) == 0)) {
                var = i;
                return binder;
            }
        }
    }
    return nullptr;
}

const MxSNMPRequest2Edits* ScenarioRules::ReaderOf(const LoggedRequest& request) const {
    const MxSNMPRequest2Edits* reader = nullptr;
    for (const MxSNMPRequest2Edits* binder : Binders()) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        const auto holds = [&](const guitest::LoggedBinding& binding) {
            for (int i = 0; i < vars.GetCount(); ++i) {
                const std::string column = vars.GetVar(i)->Oid;
                if (!column.empty() && column[0] != ' ' &&
                    (binding.Oid == column || binding.Oid.rfind(column + ".", 0) == 0))
                    return true;
            }
            return false;
        };
        if (std::all_of(request.bindings.begin(), request.bindings.end(), holds) &&
            (!reader || vars.GetCount() < reader->Request.VarList.GetCount()))
            reader = binder;
    }
    return reader;
}

std::vector<ScenarioRules::SetBinding> ScenarioRules::SetBindings(const StepOutcome& step) const {
    std::vector<SetBinding> bindings;
    for (const LoggedRequest& request : step.requests) {
        if (request.pdu != "set")
            continue;
        for (const guitest::LoggedBinding& binding : request.bindings) {
            int var = 0;
            const MxSNMPRequest2Edits* binder = BinderOf(binding.Oid, var);
            bindings.push_back({binding, binder, var});
        }
    }
    return bindings;
}

bool ScenarioRules::IsWindows(const LoggedRequest& request) const {
    int var = 0;
    return std::any_of(request.bindings.begin(), request.bindings.end(),
                       [&](const guitest::LoggedBinding& binding) { return BinderOf(binding.Oid, var) != nullptr; });
}

bool ScenarioRules::ReadsFieldsShownIn(const LoggedRequest& request, const TForm& view) const {
    if (request.pdu == "set")
        return false;
    int var = 0;
    return std::any_of(request.bindings.begin(), request.bindings.end(), [&](const guitest::LoggedBinding& binding) {
        const MxSNMPRequest2Edits* reader = BinderOf(binding.Oid, var);
        for (MxSNMPRequest2Edits* binder : Binders())
            if (binder == reader && !ShownFields({binder}, view).empty())
                return true;
        return false;
    });
}

bool ScenarioRules::WritesRowState(const std::string& oid) const {
    int var = 0;
    const MxSNMPRequest2Edits* binder = BinderOf(oid, var);
    return binder && IsRowStatus(*binder->Request.VarList.GetVar(var));
}

std::vector<std::string> ScenarioRules::Subtrees() const {
    std::set<std::string> roots;
    for (const MxSNMPRequest2Edits* binder : Binders()) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        for (int i = 0; i < vars.GetCount(); ++i) {
            const std::string oid = vars.GetVar(i)->Oid;
            if (oid.empty() || oid[0] == ' ' || (vars.GetVar(i)->Access & ACC_DERIVED))
                continue;
            roots.insert(vars.IsTable() ? oid.substr(0, oid.rfind('.')) : oid);
        }
    }
    std::vector<std::string> subtrees;
    for (const std::string& root : roots)
        if (std::none_of(subtrees.begin(), subtrees.end(),
                         [&](const std::string& outer) { return root.rfind(outer + ".", 0) == 0; }))
            subtrees.push_back(root);
    return subtrees;
}

bool ScenarioRules::OnlyTheSwitchJudges(const LoggedRequest& request, const StepOutcome& step,
                                        const AgentValues& held) const {
    bool chosen = false;
    for (const guitest::LoggedBinding& binding : request.bindings) {
        const HeldValue* value = held.Find(binding.Oid);
        if (value && Carries(binding, *value))
            continue;
        int var = 0;
        const MxSNMPRequest2Edits* binder = BinderOf(binding.Oid, var);
        if (!binder)
            return false;
        const MxSNMPVarDef& def = *binder->Request.VarList.GetVar(var);
        // A row's state the list offers because the switch shows it: no
        // manager may write it, and only the switch says so.
        const bool rowState = IsRowStatus(def) && def.Options->ValueToText(binding.Value) == "notReady";
        const bool typedHex = std::any_of(step.before.begin(), step.before.end(), [&](const ShownField& field) {
            return field.field.oid == def.Oid && field.field.sizeUnknown && field.field.holds(binding, field.value);
        });
        if (!rowState && !typedHex)
            return false;
        chosen = true;
    }
    return chosen;
}

std::vector<std::string> ScenarioRules::Writes(const StepOutcome& step, const AgentValues& held) const {
    std::vector<std::string> problems;
    for (const LoggedRequest& request : step.requests) {
        if (request.pdu != "set")
            continue;
        // A value that does not fit its object is for the window's own checks
        // to refuse: an agent that answers as usual refuses no other, but a
        // value typed where the window knows no size or a row state offered
        // because the switch shows it.
        if (step.mood.Answers() && RefusedForSyntax(request.errorStatus) && !step.typedSingledOut &&
            !OnlyTheSwitchJudges(request, step, held))
            problems.push_back("the agent refused a SET with " + request.errorStatus + " for its values");
    }
    for (const SetBinding& set : SetBindings(step)) {
        const guitest::LoggedBinding& binding = set.binding;
        const MxSNMPRequest2Edits* binder = set.binder;
        const int var = set.var;
        const std::string written = binding.Oid + " = " + guitest::ReadableValue(binding);
        const HeldValue* value = held.Find(binding.Oid);
        if (!binder) {
            if (!value || !Carries(binding, *value))
                problems.push_back("a SET writes " + written + ", an object no field of the window shows");
            continue;
        }
        const MxSNMPVarList& vars = binder->Request.VarList;
        const MxSNMPVarDef& def = *vars.GetVar(var);
        const std::string instance = binding.Oid.substr(std::min(binding.Oid.size(), std::string(def.Oid).size() + 1));
        if (!step.adds && vars.IsTable()) {
            bool rowHeld = false;
            for (int i = 0; i < vars.GetCount() && !rowHeld; ++i)
                rowHeld = vars.GetVar(i)->Oid[0] != ' ' &&
                          held.Find(std::string(vars.GetVar(i)->Oid) + "." + instance) != nullptr;
            const auto entry = step.entryKeys.find(binder);
            const std::optional<std::vector<std::string>> keys = KeysAt(*binder, instance);
            const bool named = entry != step.entryKeys.end() && keys && EntryNames(*binder, *keys, entry->second);
            if (!rowHeld && !named)
                problems.push_back("a SET of \"" + std::string(def.Name) + "\" writes " + written +
                                   ", at a row the agent does not hold");
        }
        if (value && Carries(binding, *value))
            continue;
        const auto fieldsIn = [&](const std::vector<ShownField>& shownFields) {
            std::vector<const ShownField*> fields;
            for (const ShownField& shown : shownFields)
                if (shown.field.oid == def.Oid)
                    fields.push_back(&shown);
            return fields;
        };
        const auto shows = [&](const std::vector<const ShownField*>& fields) {
            const auto holds = [&](const ShownField* shown) { return shown->field.holds(binding, shown->value); };
            return !fields.empty() && (fields.front()->field.part ? std::all_of(fields.begin(), fields.end(), holds)
                                                                  : std::any_of(fields.begin(), fields.end(), holds));
        };
        const std::vector<const ShownField*> fields = fieldsIn(step.before);
        // A press earlier in the step wrote what the fields showed then.
        const bool shownValue = shows(fields) || shows(fieldsIn(step.earlier));
        // An option the user could not choose is the window's own (a row
        // status, an action), and so is a row status that Add or Delete
        // writes, whatever the field shows.
        const bool option = def.Options && def.Options->IndexOfValue(binding.Value) >= 0;
        const bool rowAction = step.adds || step.deletes;
        const bool windowsChoice = option && (fields.empty() || (rowAction && IsRowStatus(def)));
        if (shownValue || windowsChoice)
            continue;
        problems.push_back("a SET of \"" + std::string(def.Name) + "\" writes " + written + "; the agent held " +
                           (value ? Quoted(value->value) : std::string("nothing")) + " and the field showed " +
                           ValuesOf(fields));
    }
    return problems;
}

bool ScenarioRules::HeldAsShown(const ShownField& shown, const AgentValues& held) {
    for (const std::string& oid : {shown.field.oid, shown.field.oid + ".0"})
        if (const HeldValue* value = held.Find(oid); value && !shown.field.key)
            return shown.field.holds(HeldBinding(oid, *value), shown.value);
    return false;
}

std::vector<std::string> ScenarioRules::ClosedDuringWrite(const StepOutcome& step, bool open) const {
    std::vector<std::string> problems;
    if (!step.closedWhileOut || !step.boxes.empty())
        return problems;
    if (open) {
        if (step.closeButton && !SaysRefusal(step.status))
            problems.push_back("Close, pressed while a write was out, left the window open and said nothing");
        return problems;
    }
    if (!step.mood.Answers())
        return problems;
    for (const ShownField& shown : step.unwritten) {
        const bool written = std::any_of(step.requests.begin(), step.requests.end(), [&](const LoggedRequest& request) {
            return request.pdu == "set" &&
                   std::any_of(request.bindings.begin(), request.bindings.end(),
                               [&](const guitest::LoggedBinding& binding) {
                                   return shown.field.key ? InstanceCarriesKey(binding.Oid, shown)
                                                          : binding.Oid.rfind(shown.field.oid + ".", 0) == 0 &&
                                                                shown.field.holds(binding, shown.value);
                               });
        });
        if (!written)
            problems.push_back("the window closed during the write, and " + Quoted(shown.field.name) + ", changed to " +
                               Quoted(shown.value) + ", was never written, nor was anything said");
    }
    return problems;
}

std::vector<std::string> ScenarioRules::WritesAtSelectedRow(const StepOutcome& step, const AgentValues& held) const {
    std::vector<std::string> problems;
    if (step.adds)
        return problems;
    std::set<std::string> judged;
    for (const SetBinding& set : SetBindings(step)) {
        const guitest::LoggedBinding& binding = set.binding;
        const MxSNMPRequest2Edits* binder = set.binder;
        const int var = set.var;
        const auto last = binder ? step.selected.find(binder) : step.selected.end();
        if (last == step.selected.end())
            continue;
        const MxSNMPVarList& vars = binder->Request.VarList;
        const std::string column = vars.GetVar(var)->Oid;
        const std::string instance = binding.Oid.substr(std::min(binding.Oid.size(), column.size() + 1));
        if (!judged.insert(instance).second || !held.Find(binding.Oid))
            continue;
        const std::optional<std::vector<std::string>> keys = KeysAt(*binder, instance);
        if (!keys)
            continue;
        // The row selected, or the keys the entry shows.
        bool selected = !last->second.empty();
        const auto entry = step.entryKeys.find(binder);
        const bool typed = entry != step.entryKeys.end() && EntryNames(*binder, *keys, entry->second);
        std::string written;
        for (int k = 0; k < vars.KeyCount; ++k) {
            const MxSNMPVarDef& key = *vars.GetVar(k);
            written += (written.empty() ? "" : ", ") + Quoted((*keys)[static_cast<std::size_t>(k)]);
            const int position = ListColumnOf(*binder, k);
            if (selected && position >= 0 && static_cast<std::size_t>(position) < last->second.size())
                selected = selected && SameKey(key, (*keys)[static_cast<std::size_t>(k)],
                                               last->second[static_cast<std::size_t>(position)]);
        }
        if (!selected && !typed)
            problems.push_back(
                "a SET writes " + binding.Oid + " at the row of " + written + ", while " +
                (last->second.empty() ? std::string("no row") : "the row " + Quoted(last->second.front())) +
                " was selected and the entry names another");
    }
    return problems;
}

std::vector<std::string> ScenarioRules::WrittenShown(const StepOutcome& step, const TForm& view,
                                                     const AgentValues& held, const OpeningFields& opening) const {
    std::vector<std::string> problems;
    const auto lastSet = std::find_if(step.requests.rbegin(), step.requests.rend(),
                                      [](const LoggedRequest& request) { return request.pdu == "set"; });
    if (lastSet == step.requests.rend() ||
        std::any_of(step.requests.rbegin(), lastSet,
                    [this](const LoggedRequest& request) { return IsRead(request) && IsWindows(request); }))
        return problems;
    for (MxSNMPRequest2Edits* binder : Binders())
        for (const ShownField& shown : ShownFields({binder}, view)) {
            // With no row selected a table's entry is for a new row: the
            // window may empty it for the next one, or show its presets.
            const bool entry = binder->Request.VarList.IsTable() && binder->ListView && !binder->ListView->Selected();
            const bool none = Unread(shown.value) || (entry && IsBitField(shown.field) && shown.value == "cleared");
            if (none || (entry && opening.contains({shown.field.name, shown.value})))
                continue;
            std::vector<const guitest::LoggedBinding*> written;
            for (const LoggedRequest& request : step.requests)
                if (request.pdu == "set")
                    for (const guitest::LoggedBinding& binding : request.bindings)
                        if (binding.Oid.rfind(shown.field.oid + ".", 0) == 0)
                            written.push_back(&binding);
            if (written.empty())
                continue;
            const bool shows = std::any_of(written.begin(), written.end(), [&](const guitest::LoggedBinding* binding) {
                const HeldValue* value = held.Find(binding->Oid);
                return shown.field.holds(*binding, shown.value) ||
                       (value && shown.field.holds(HeldBinding(binding->Oid, *value), shown.value));
            });
            if (!shows)
                problems.push_back("after the write, with no read, \"" + shown.field.name + "\" shows " +
                                   Quoted(shown.value) + ", neither what was written (" +
                                   guitest::ReadableValue(*written.front()) + ") nor what the agent holds");
        }
    return problems;
}

std::vector<std::string> ScenarioRules::LetGoEntry(const StepOutcome& step, const TForm& view,
                                                   const OpeningFields& opening) const {
    std::vector<std::string> problems;
    if (step.changes)
        return problems;
    for (MxSNMPRequest2Edits* binder : Binders()) {
        const auto before = step.selected.find(binder);
        if (before == step.selected.end() || before->second.empty() || binder->ListView->Selected())
            continue;
        const std::vector<ShownField> fields = ShownFields({binder}, view);
        const std::string entry = binder->Request.VarList.GetVar(0)->Oid;
        // A write with nothing to send reads again as one sent does.
        const bool wrote = EntriesKeptAfterWrite.contains(entry.substr(0, entry.rfind('.'))) &&
                           (std::any_of(step.requests.begin(), step.requests.end(),
                                        [](const LoggedRequest& request) { return request.pdu == "set"; }) ||
                            step.status.find(NothingToSet) != std::string::npos);
        for (const ShownField& shown : fields) {
            const bool none = Unread(shown.value) || (IsBitField(shown.field) && shown.value == "cleared");
            // A write of such a window leaves the entry as the user had it.
            const bool kept = wrote && std::any_of(step.before.begin(), step.before.end(), [&](const ShownField& was) {
                                  return was.field.name == shown.field.name && was.value == shown.value;
                              });
            const int position = ListColumnOf(*binder, shown.field.var);
            const bool keptForANewRow = FieldsKeptForANewRow.contains(shown.field.oid) &&
                                        !(position >= 0 && static_cast<std::size_t>(position) < before->second.size() &&
                                          before->second[static_cast<std::size_t>(position)] == shown.value);
            if (none || kept || keptForANewRow || FirstOption(shown) ||
                opening.contains({shown.field.name, shown.value}) || KeptAfterLetGo(shown) ||
                EveryBitGreyedAndTicked(fields, shown.field.var))
                continue;
            problems.push_back("with the row " + Quoted(before->second.front()) + " no longer selected, \"" +
                               shown.field.name + "\" shows " + Quoted(shown.value));
        }
    }
    return problems;
}

std::vector<std::string> ScenarioRules::Told(const StepOutcome& step) const {
    bool failedWrite = false, failedRead = false, lostWrite = false;
    for (const LoggedRequest& request : step.requests) {
        const bool lost = !step.mood.Answers(request.pdu == "set");
        if (!IsWindows(request) || !(lost || request.Refused()))
            continue;
        (IsRead(request) ? failedRead : failedWrite) = true;
        lostWrite = lostWrite || (lost && !IsRead(request));
    }
    std::vector<std::string> problems;
    const std::string how = "the agent " + step.mood.Text();
    // A write the agent left unanswered may have been taken: its outcome is
    // unknown, and no word says that it was not made.
    if (lostWrite) {
        std::vector<std::string> said = {step.status};
        for (const auto& box : step.boxes)
            said.push_back(box.text);
        for (const std::string& text : said)
            if (text.find(" not written") != std::string::npos || text.find(" not deleted") != std::string::npos)
                problems.push_back(how + ", and the window says the write was not made: \"" + text + "\"");
    }
    if (failedWrite && step.boxes.empty())
        problems.push_back(how + ", and no box said that the write failed (status \"" + step.status + "\")");
    if (failedWrite && step.status.find("Set: Ok!") != std::string::npos)
        problems.push_back(how + ", yet the status line reports the write as done: \"" + step.status + "\"");
    if (failedRead && step.boxes.empty()) {
        bool said = false;
        for (std::size_t start = 0; start <= step.status.size() && !said;) {
            const std::size_t end = std::min(step.status.find(" | ", start), step.status.size());
            const std::string line = step.status.substr(start, end - start);
            said = !line.empty() && line.find("Ok!") == std::string::npos;
            start = end + 3;
        }
        if (!said)
            problems.push_back(how + ", and the window did not say that the read failed (status \"" + step.status +
                               "\")");
    }
    return problems;
}

std::vector<std::string> ScenarioRules::RefusalKeepsDialog(const StepOutcome& step) const {
    std::vector<std::string> problems;
    std::vector<std::string> said = {step.status};
    for (const auto& box : step.boxes)
        said.push_back(box.text);
    for (const std::string& text : said) {
        const std::size_t at = text.find(BadValue);
        if (at == std::string::npos)
            continue;
        const std::size_t lineStart = text.rfind(" | ", at);
        std::string before = text.substr(lineStart == std::string::npos ? 0 : lineStart + 3,
                                         at - (lineStart == std::string::npos ? 0 : lineStart + 3));
        if (before.rfind("Set:", 0) == 0 || before.rfind("Get:", 0) == 0)
            before.erase(0, 4);
        if (before.find_first_not_of(' ') == std::string::npos)
            problems.push_back("a refusal does not name the field it refuses: \"" + text + "\"");
    }
    const bool sent = std::any_of(step.requests.begin(), step.requests.end(),
                                  [](const LoggedRequest& request) { return request.pdu == "set"; });
    // A refusal in the status line, or in a box that asks nothing; not where
    // the press found nothing changed to write (the values checked first,
    // so that a box before it was an edit's own, its value put back as the
    // edit was left).
    const bool nothingToSet = step.status.find(NothingToSet) != std::string::npos;
    const bool refused =
        !nothingToSet &&
        ((step.status.find("Set: ") != std::string::npos && step.status.find("Set: Ok!") == std::string::npos) ||
         std::any_of(step.boxes.begin(), step.boxes.end(), [](const auto& box) {
             return box.buttons == "OK" && box.text.find(NothingToSet) == std::string::npos;
         }));
    if (step.writes && step.closedView && !sent && refused)
        problems.push_back("a value was refused before anything was sent, and the dialog closed with the entry: \"" +
                           step.status + "\"");
    return problems;
}

std::vector<std::string> ScenarioRules::ObjectsNamed(const StepOutcome& step) {
    std::vector<std::string> problems;
    for (const LoggedRequest& request : step.requests)
        for (const guitest::LoggedBinding& binding : request.bindings)
            if (!binding.Oid.starts_with("1.") || std::count(binding.Oid.begin(), binding.Oid.end(), '.') < 3)
                problems.push_back("a " + request.pdu + " names " + binding.Oid + ", no object of the switch");
    return problems;
}

std::vector<std::string> ScenarioRules::PressesAnswered(const StepOutcome& step) const {
    if (step.writePresses == 0)
        return {};
    const auto sets = std::count_if(step.requests.begin(), step.requests.end(), [this](const LoggedRequest& request) {
        return request.pdu == "set" && IsWindows(request);
    });
    if (sets >= step.writePresses || !step.boxes.empty() || SaysRefusal(step.status))
        return {};
    return {std::to_string(step.writePresses) + " writes were pressed, one while another request was out, " +
            std::to_string(sets) + " went out, and nothing said why (status \"" + step.status + "\")"};
}

std::vector<std::string> ScenarioRules::FreedByStop(const StepOutcome& step) const {
    if (!step.afterStop)
        return {};
    // The windows' words for a read that has not ended.
    const auto stillReading = [](const std::string& text) {
        return text.find("Get data not complet") != std::string::npos ||
               text.find("still being read") != std::string::npos;
    };
    std::vector<std::string> said;
    for (const auto& box : step.boxes)
        said.push_back(box.text);
    said.push_back(step.status);
    for (const std::string& text : said)
        if (stillReading(text))
            return {"after Stop, \"" + step.button + "\" was refused with \"" + text +
                    "\" while the read's last reply was out: Stop did not free the buttons"};
    return {};
}

std::vector<std::string> ScenarioRules::ListsReadWhole(const StepOutcome& step, const AgentValues& held) const {
    std::vector<std::string> problems;
    // A dialog open on the window may have stopped its read, to read again
    // as it closes.
    if (Views.size() > 1 || step.stopsReads || step.button == "Stop" ||
        !(step.mood.Answers() || step.mood.kind == AgentMood::RefusesSets))
        return problems;
    for (const MxSNMPRequest2Edits* binder : Binders()) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        if (!vars.IsTable())
            continue;
        // The column the OID lies in (with the list's instance), or none.
        const auto column = [&](const std::string& oid) {
            for (int i = 0; i < vars.GetCount(); ++i) {
                const std::string base =
                    std::string(vars.GetVar(i)->Oid) + (vars.Instance.empty() ? "" : "." + vars.Instance);
                if (vars.GetVar(i)->Oid[0] != ' ' && (oid == base || oid.rfind(base + ".", 0) == 0))
                    return base;
            }
            return std::string();
        };
        const LoggedRequest* last = nullptr;
        for (const LoggedRequest& request : step.requests)
            if (request.pdu == "get-next" && !request.bindings.empty() && !column(request.bindings[0].Oid).empty())
                last = &request;
        if (!last || last->Refused())
            continue;
        for (const guitest::LoggedBinding& binding : last->bindings) {
            const std::string base = column(binding.Oid);
            if (base.empty())
                continue;
            const std::vector<unsigned long> asked = binding.Oid == base
                                                         ? std::vector<unsigned long>{}
                                                         : SubIdentifiers(binding.Oid.substr(base.size() + 1));
            const std::vector<std::string> rows = held.InstancesUnder(base);
            const auto beyond = std::count_if(rows.begin(), rows.end(),
                                              [&](const std::string& row) { return SubIdentifiers(row) > asked; });
            if (beyond == 0)
                continue;
            problems.push_back("the read of " + Quoted(vars.Description.empty() ? base : vars.Description) +
                               " ended before the table's end: its last request asked for what follows " + binding.Oid +
                               ", and the agent holds " + std::to_string(beyond) + " rows after it");
            break;
        }
    }
    return problems;
}

std::vector<std::string> ScenarioRules::NoLimitBoxes(bool rowShown) {
    std::vector<std::string> problems;
    for (const TForm* view : Views)
        EachControl(*view, [&](TControl& control) {
            auto* box = dynamic_cast<TCheckBox*>(&control);
            if (!box || !box->Showing() || box->Caption() != "No Limit")
                return;
            const TEdit* edit = EditBeside(*box);
            if (!edit)
                return;
            if (!box->Checked()) {
                // A row's number that the box stands for ticks it.
                const auto number = NoLimitNumbers.find(box);
                if (rowShown && number == NoLimitNumbers.end())
                    ClearOverRows[box].insert(edit->Text());
                if (rowShown && number != NoLimitNumbers.end() && number->second == edit->Text())
                    problems.push_back("the row shown holds " + Quoted(edit->Text()) +
                                       ", the number \"No Limit\" stands for, and the box is clear");
                return;
            }
            const auto [number, first] = NoLimitNumbers.emplace(box, edit->Text());
            if (first && ClearOverRows[box].contains(edit->Text()))
                problems.push_back("a row holding " + Quoted(edit->Text()) +
                                   ", the number \"No Limit\" stands for, was shown earlier with the box clear");
            if (!first && number->second != edit->Text())
                problems.push_back("\"No Limit\" is ticked over " + Quoted(edit->Text()) + ", while it stands for " +
                                   Quoted(number->second));
        });
    return problems;
}

std::vector<std::string> ScenarioRules::LookAsOpened(const TForm& view, const OpeningLook& opening) const {
    std::vector<std::string> problems;
    // A table window's fields follow the selection as well as their values.
    const std::vector<MxSNMPRequest2Edits*> binders = Binders();
    if (std::any_of(binders.begin(), binders.end(),
                    [](const MxSNMPRequest2Edits* binder) { return binder->Request.VarList.IsTable(); }))
        return problems;
    const std::vector<ShownField> fields = ShownFields(binders, view);
    const auto same = [&](const ShownField& shown) {
        const auto was = opening.find(shown.field.name);
        return was != opening.end() && was->second.first == shown.value;
    };
    if (fields.empty() || !std::all_of(fields.begin(), fields.end(), same))
        return problems;
    for (const ShownField& shown : fields)
        if (const bool enabled = shown.field.control->Enabled(); enabled != opening.at(shown.field.name).second)
            problems.push_back("every field shows what it showed as the window opened, yet \"" + shown.field.name +
                               "\" is " + (enabled ? "enabled" : "greyed") + " where it was " +
                               (enabled ? "greyed" : "enabled"));
    return problems;
}

std::vector<std::string> ScenarioRules::SelectedRowShown(const TForm& view, bool unread) const {
    std::vector<std::string> problems;
    for (MxSNMPRequest2Edits* binder : Binders()) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        if (!vars.IsTable() || !binder->ListView || !binder->ListView->Selected())
            continue;
        TListItem& row = *binder->ListView->Selected();
        for (const ShownField& shown : ShownFields({binder}, view)) {
            const int var = shown.field.var;
            const int position = var < 0 ? -1 : ListColumnOf(*binder, var);
            if (position < 0)
                continue;
            const std::string cell = ListCell(row, static_cast<std::size_t>(position));
            const bool none = Unread(shown.value) || (IsBitField(shown.field) && shown.value == "cleared");
            if (!ShowsCell(*binder, var, shown, cell) && !(unread && none))
                problems.push_back("row " + Quoted(row.Caption()) + " is selected, and \"" + shown.field.name +
                                   "\" shows " + Quoted(shown.value) + " where the row has " + Quoted(cell));
        }
    }
    return problems;
}

std::vector<std::string> ScenarioRules::ReadShown(const StepOutcome& step, const TForm& view, const AgentValues& held,
                                                  const OpeningFields& opening) const {
    std::vector<std::string> problems;
    // The read after a write whose reply was lost is shown as any other.
    if (!step.mood.Answers() && step.mood.kind != AgentMood::LostReplies)
        return problems;
    for (MxSNMPRequest2Edits* binder : Binders()) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        const bool read = std::any_of(step.requests.begin(), step.requests.end(), [&](const LoggedRequest& request) {
            return IsRead(request) && !request.Refused() && !request.bindings.empty() && ReaderOf(request) == binder;
        });
        if (!read || binder->Busy || (vars.IsTable() && binder->ListView && binder->ListView->Selected()))
            continue;
        const std::vector<ShownField> fields = ShownFields({binder}, view);
        for (const ShownField& shown : fields) {
            const int var = shown.field.var;
            // What the window only shows may change by itself (a test's
            // status, a counter) between its read and the check's.
            if (var < 0 || shown.field.shownOnly || EveryBitGreyedAndTicked(fields, var) ||
                step.typedAfterReads.contains(shown.field.name))
                continue;
            const MxSNMPVarDef& def = *vars.GetVar(var);
            if (!vars.IsTable()) {
                const std::string instance =
                    vars.ItemType == SVT_SV ? (vars.Instance.empty() ? "" : vars.Instance + ".") + "0" : vars.Instance;
                const std::string oid = std::string(def.Oid) + "." + instance;
                const HeldValue* value = held.Find(oid);
                const bool emptied =
                    !shown.field.control->Enabled() && Unread(shown.value) && EmptiedWhileGreyed.contains(def.Oid);
                if (!emptied &&
                    !Shows(shown, def, value ? HeldBinding(oid, *value) : guitest::LoggedBinding{}, value != nullptr))
                    problems.push_back("after the read \"" + shown.field.name + "\" shows " + Quoted(shown.value) +
                                       " where the agent holds " +
                                       (value ? Quoted(value->value) : std::string("nothing")));
                continue;
            }
            // A field the user may fill is an entry for a new row: what the
            // window keeps there after a read is its own; a greyed one
            // shows a row's value or none.
            const int position = binder->ListView ? ListColumnOf(*binder, var) : -1;
            // A greyed box left clear shows no value.
            const bool none = Unread(shown.value) || (IsBitField(shown.field) && shown.value == "cleared");
            if (position < 0 || shown.field.control->Enabled() || none || KeptAfterLetGo(shown) ||
                opening.contains({shown.field.name, shown.value}) || KeptGreyedOption(view, step, shown))
                continue;
            // A read the user stopped lists some rows only: a greyed field
            // the window keeps (the rule an Edit wrote) may show a row not
            // listed yet.
            if (step.stopsReads || step.button == "Stop")
                continue;
            bool ofAColumn = false;
            for (int row = 0; row < binder->ListView->Items()->Count() && !ofAColumn; ++row)
                ofAColumn =
                    ShowsCell(*binder, var, shown,
                              ListCell(*binder->ListView->Items()->Item(row), static_cast<std::size_t>(position)));
            if (!ofAColumn)
                problems.push_back("after the read no row is selected, and \"" + shown.field.name + "\" shows " +
                                   Quoted(shown.value) + ", which no row of the list has");
        }
    }
    return problems;
}

std::vector<std::string> ScenarioRules::RowStatesWritten(const StepOutcome& step, const AgentValues& held) const {
    std::vector<std::string> problems;
    for (const SetBinding& set : SetBindings(step)) {
        const guitest::LoggedBinding& binding = set.binding;
        if (!set.binder)
            continue;
        const MxSNMPVarDef& def = *set.binder->Request.VarList.GetVar(set.var);
        if (!IsRowStatus(def) || def.Options->ValueToText(binding.Value) != "notReady")
            continue;
        // The user chose it where a field showed it over another state the agent held.
        const HeldValue* value = held.Find(binding.Oid);
        const bool heldSo = value && Carries(binding, *value);
        if (!heldSo && (step.chosen.contains("notReady") ||
                        std::any_of(step.before.begin(), step.before.end(), [&](const ShownField& shown) {
                            return shown.field.oid == def.Oid && shown.field.holds(binding, shown.value);
                        })))
            continue;
        problems.push_back("a SET writes " + binding.Oid +
                           " = notReady, a row state no manager may write, which "
                           "nobody chose (the agent held " +
                           (value ? Quoted(def.Options->ValueToText(value->value)) : std::string("no row")) + ")");
    }
    return problems;
}

std::vector<std::string> ScenarioRules::UnnamedNotTicked(const TForm& view) const {
    std::vector<std::string> problems;
    for (MxSNMPRequest2Edits* binder : Binders()) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        if (!vars.IsTable() || !binder->ListView || !binder->ListView->Selected())
            continue;
        TListItem& row = *binder->ListView->Selected();
        for (int var = vars.KeyCount; var < vars.GetCount(); ++var) {
            const MxSNMPVarDef& def = *vars.GetVar(var);
            const int position = ListColumnOf(*binder, var);
            if (!def.Options || IsRowStatus(def) || position < 0)
                continue;
            const std::string cell = ListCell(row, static_cast<std::size_t>(position));
            if (Unread(cell) || def.Options->IndexOfText(cell) >= 0)
                continue;
            std::set<std::string> named;
            for (int item = 0; item < def.Options->GetCount(); ++item)
                named.insert(Bare(def.Options->GetItem(item).Text));
            // A box beside a field says whether the field is written; a
            // radio button names a value.
            EachControl(view, [&](TControl& control) {
                const auto* radio = dynamic_cast<const TRadioButton*>(&control);
                if (radio && radio->Checked() && InView(control) && WindowOf(control) == &view &&
                    named.contains(Bare(control.Caption())))
                    problems.push_back("row " + Quoted(row.Caption()) + " holds " + Quoted(cell) + " in \"" + def.Name +
                                       "\", which its list does not name, yet " + Quoted(control.Caption()) +
                                       " is ticked");
            });
        }
    }
    return problems;
}

std::vector<std::string> ScenarioRules::HiddenWritten(const StepOutcome& step, const AgentValues& held,
                                                      const std::set<std::string>& ownValues) const {
    std::vector<std::string> problems;
    std::set<std::string> ticked;
    for (const std::string& caption : step.ticked)
        ticked.insert(Bare(caption));
    for (const SetBinding& set : SetBindings(step)) {
        const guitest::LoggedBinding& binding = set.binding;
        const MxSNMPRequest2Edits* binder = set.binder;
        const int var = set.var;
        if (!binder)
            continue;
        const MxSNMPVarDef& def = *binder->Request.VarList.GetVar(var);
        const HeldValue* value = held.Find(binding.Oid);
        // Delete (and a page's Add) writes a row's state of its own choice.
        const bool ending = (step.deletes || (step.adds && RowActionColumns.contains(def.Oid))) && def.Options &&
                            def.Options->IndexOfValue(binding.Value) >= 0;
        if (IsRowStatus(def) || ending || ownValues.contains(def.Oid) || (value && Carries(binding, *value)) ||
            std::any_of(step.before.begin(), step.before.end(),
                        [&](const ShownField& shown) { return shown.field.oid == def.Oid; }))
            continue;
        std::vector<const TControl*> controls;
        for (const auto& bound : binder->Bindings)
            if (bound->VarIndex == var)
                controls.insert(controls.end(), bound->Controls.begin(), bound->Controls.end());
        if (controls.empty() ||
            std::any_of(controls.begin(), controls.end(), [](const TControl* control) { return InView(*control); }))
            continue;
        const std::string text = def.Options ? def.Options->ValueToText(binding.Value) : std::string();
        if (!text.empty() && ticked.contains(Bare(text)))
            continue;
        problems.push_back("a SET of \"" + std::string(def.Name) + "\" writes " + binding.Oid + " = " +
                           guitest::ReadableValue(binding) + " from a control the user cannot see (\"" +
                           controls.front()->Name() + "\"); the agent held " +
                           (value ? Quoted(value->value) : std::string("nothing")) + " there");
    }
    return problems;
}

std::vector<std::string> ScenarioRules::NoFalseNumbers(const StepOutcome& step, const TForm& view,
                                                       const AgentValues& held) const {
    std::vector<std::string> problems;
    if (step.leftOut.empty())
        return problems;
    constexpr long long Lowest = 1LL << 31;
    constexpr long long Beyond = 1LL << 32;
    // How far a counter may grow over the check's polls.
    constexpr long long Growth = 1LL << 20;
    std::set<long long> given;
    const std::vector<std::string> subtrees = Subtrees();
    for (const auto& entry : held.All()) {
        const std::string& oid = entry.first;
        if (std::any_of(subtrees.begin(), subtrees.end(),
                        [&](const std::string& root) { return oid.rfind(root + ".", 0) == 0; }))
            if (const auto number = WholeNumber(entry.second.value))
                given.insert(*number);
    }
    std::vector<long long> listed;
    for (const std::string& text : step.listed)
        if (const auto number = WholeNumber(text))
            listed.push_back(*number);
    EachControl(view, [&](TControl& control) {
        auto* list = dynamic_cast<TListView*>(&control);
        if (!list || !list->Showing())
            return;
        for (int row = 0; row < list->Items()->Count(); ++row) {
            const std::vector<std::string> cells = RowCells(*list->Items()->Item(row));
            for (const std::string& cell : cells) {
                const auto number = WholeNumber(cell);
                // A counter goes on from what the agent held or the list showed.
                const auto goesOn = [&](long long from) { return from <= *number && *number - from < Growth; };
                if (!number || *number < Lowest || *number >= Beyond ||
                    std::any_of(given.begin(), given.end(), goesOn) ||
                    std::any_of(listed.begin(), listed.end(), goesOn))
                    continue;
                problems.push_back("polls left " + step.leftOut + " out of a reply, and row " +
                                   Quoted(list->Items()->Item(row)->Caption()) + " shows " + cell +
                                   ", a number the switch never gave");
            }
        }
    });
    return problems;
}

} // namespace apptest
