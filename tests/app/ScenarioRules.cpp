#include "ScenarioRules.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "BinderDataCheck.h"
#include "WindowWrites.h"
#include "framework/MxOptionList.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "pages/acl/AclProfileForm.h"
#include "vcl/StdCtrls.h"

namespace apptest {

namespace {

// The framework's words for a value it cannot convert, which say nothing
// of the field that holds it.
constexpr const char* BadValue = "Bad value of the associated SNMP variable's (partial) data!";
constexpr const char* NothingToSet = "Nothing to set.";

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
// their entry, so that the options come back with their protocol; greyed,
// nothing writes them.
bool KeptGreyedOption(const TForm& view, const StepOutcome& step, const ShownField& shown) {
    if (!dynamic_cast<const TAclProfileForm*>(&view) || !dynamic_cast<const TComboBox*>(shown.field.control))
        return false;
    return std::any_of(step.before.begin(), step.before.end(), [&](const ShownField& before) {
        return before.field.control == shown.field.control && before.value == shown.value;
    });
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
    if (Unread(shown.value) && !shown.field.control->Enabled())
        return true;
    MxSNMPVarList texts = binder.Request.VarList;
    *texts.GetVar(var)->Value = shown.field.control->Text();
    binder.ListTexts(texts);
    return *texts.GetVar(var)->Value == cell;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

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

} // namespace

std::vector<ShownField> ShownFields(const std::vector<MxSNMPRequest2Edits*>& binders, const TForm& view) {
    std::vector<ShownField> shown;
    std::vector<std::string> notDriven;
    for (TypedField& field : TypedFieldsOf(binders, view, notDriven, Typing::Valid, FieldControls::Shown)) {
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
            if (!column.empty() && column[0] != ' ' && oid.rfind(column + ".", 0) == 0) {
                var = i;
                return binder;
            }
        }
    }
    return nullptr;
}

bool ScenarioRules::IsWindows(const LoggedRequest& request) const {
    int var = 0;
    return std::any_of(request.bindings.begin(), request.bindings.end(),
                       [&](const guitest::LoggedBinding& binding) { return BinderOf(binding.Oid, var) != nullptr; });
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

std::vector<std::string> ScenarioRules::Writes(const StepOutcome& step, const AgentValues& held) const {
    std::vector<std::string> problems;
    for (const LoggedRequest& request : step.requests) {
        if (request.pdu != "set")
            continue;
        // A value that does not fit its object is for the window's own checks
        // to refuse: an agent that answers as usual refuses no other.
        if (step.mood.Answers() && RefusedForSyntax(request.errorStatus))
            problems.push_back("the agent refused a SET with " + request.errorStatus + " for its values");
        for (const guitest::LoggedBinding& binding : request.bindings) {
            const std::string written = binding.Oid + " = " + guitest::ReadableValue(binding);
            const HeldValue* value = held.Find(binding.Oid);
            int var = 0;
            const MxSNMPRequest2Edits* binder = BinderOf(binding.Oid, var);
            if (!binder) {
                if (!value || !Carries(binding, *value))
                    problems.push_back("a SET writes " + written + ", an object no field of the window shows");
                continue;
            }
            const MxSNMPVarList& vars = binder->Request.VarList;
            const MxSNMPVarDef& def = *vars.GetVar(var);
            const std::string instance = binding.Oid.substr(std::string(def.Oid).size() + 1);
            if (!step.adds && vars.IsTable()) {
                bool rowHeld = false;
                for (int i = 0; i < vars.GetCount() && !rowHeld; ++i)
                    rowHeld = vars.GetVar(i)->Oid[0] != ' ' &&
                              held.Find(std::string(vars.GetVar(i)->Oid) + "." + instance) != nullptr;
                if (!rowHeld)
                    problems.push_back("a SET of \"" + std::string(def.Name) + "\" writes " + written +
                                       ", at a row the agent does not hold");
            }
            if (value && Carries(binding, *value))
                continue;
            std::vector<const ShownField*> fields;
            for (const ShownField& shown : step.before)
                if (shown.field.oid == def.Oid)
                    fields.push_back(&shown);
            const bool shownValue =
                !fields.empty() &&
                (IsBitField(fields.front()->field)
                     ? std::all_of(fields.begin(), fields.end(),
                                   [&](const ShownField* shown) { return shown->field.holds(binding, shown->value); })
                     : std::any_of(fields.begin(), fields.end(),
                                   [&](const ShownField* shown) { return shown->field.holds(binding, shown->value); }));
            // An option the user could not choose is the window's own (a row
            // status, an action), and so is a row status that Add or Delete
            // writes, whatever the field shows.
            const bool option = def.Options && def.Options->IndexOfValue(binding.Value) >= 0;
            const bool rowAction = step.adds || step.button.find("Del") != std::string::npos;
            const bool windowsChoice = option && (fields.empty() || (rowAction && IsRowStatus(def)));
            if (shownValue || windowsChoice)
                continue;
            problems.push_back("a SET of \"" + std::string(def.Name) + "\" writes " + written + "; the agent held " +
                               (value ? Quoted(value->value) : std::string("nothing")) + " and the field showed " +
                               ValuesOf(fields));
        }
    }
    return problems;
}

std::vector<std::string> ScenarioRules::Told(const StepOutcome& step) const {
    bool failedWrite = false, failedRead = false;
    for (const LoggedRequest& request : step.requests) {
        if (!IsWindows(request) || !(step.mood.kind == AgentMood::Silent || request.Refused()))
            continue;
        (IsRead(request) ? failedRead : failedWrite) = true;
    }
    std::vector<std::string> problems;
    const std::string how = "the agent " + step.mood.Text();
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
    const bool refused = step.status.find("Set: ") != std::string::npos &&
                         step.status.find("Set: Ok!") == std::string::npos &&
                         step.status.find(NothingToSet) == std::string::npos;
    if (step.writes && step.closedView && !sent && refused)
        problems.push_back("a value was refused before anything was sent, and the dialog closed with the entry: \"" +
                           step.status + "\"");
    return problems;
}

std::vector<std::string> ScenarioRules::NoLimitBoxes() {
    std::vector<std::string> problems;
    for (const TForm* view : Views)
        EachControl(*view, [&](TControl& control) {
            auto* box = dynamic_cast<TCheckBox*>(&control);
            if (!box || !box->Showing() || box->Caption() != "No Limit" || !box->Checked())
                return;
            const TEdit* edit = EditBeside(*box);
            if (!edit)
                return;
            const auto [number, first] = NoLimitNumbers.emplace(box, edit->Text());
            if (!first && number->second != edit->Text())
                problems.push_back("\"No Limit\" is ticked over " + Quoted(edit->Text()) + ", while it stands for " +
                                   Quoted(number->second));
        });
    return problems;
}

std::vector<std::string> ScenarioRules::SelectedRowShown(const TForm& view) const {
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
            if (!ShowsCell(*binder, var, shown, cell))
                problems.push_back("row " + Quoted(row.Caption()) + " is selected, and \"" + shown.field.name +
                                   "\" shows " + Quoted(shown.value) + " where the row has " + Quoted(cell));
        }
    }
    return problems;
}

std::vector<std::string> ScenarioRules::ReadShown(const StepOutcome& step, const TForm& view, const AgentValues& held,
                                                  const std::set<std::pair<std::string, std::string>>& opening) const {
    std::vector<std::string> problems;
    if (!step.mood.Answers())
        return problems;
    for (MxSNMPRequest2Edits* binder : Binders()) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        const bool read = std::any_of(step.requests.begin(), step.requests.end(), [&](const LoggedRequest& request) {
            int var = 0;
            return IsRead(request) && !request.Refused() && !request.bindings.empty() &&
                   BinderOf(request.bindings[0].Oid, var) == binder;
        });
        if (!read || binder->Busy || (vars.IsTable() && binder->ListView && binder->ListView->Selected()))
            continue;
        for (const ShownField& shown : ShownFields({binder}, view)) {
            const int var = shown.field.var;
            if (var < 0)
                continue;
            const MxSNMPVarDef& def = *vars.GetVar(var);
            if (!vars.IsTable()) {
                const std::string instance =
                    vars.ItemType == SVT_SV ? (vars.Instance.empty() ? "" : vars.Instance + ".") + "0" : vars.Instance;
                const std::string oid = std::string(def.Oid) + "." + instance;
                const HeldValue* value = held.Find(oid);
                if (!Shows(shown, def, value ? HeldBinding(oid, *value) : guitest::LoggedBinding{}, value != nullptr))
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
            if (position < 0 || shown.field.control->Enabled() || none ||
                opening.contains({shown.field.name, shown.value}) || KeptGreyedOption(view, step, shown))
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

} // namespace apptest
