#include "ComposedFields.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "WindowWrites.h"
#include "framework/MxBitsText.h"
#include "framework/MxFieldCaption.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "vcl/StdCtrls.h"

namespace apptest {

namespace {

// How the window shows the value: a BITS value as one "disabled"/"enabled"
// list per bit, bit 0 first, each list found by the words beside it; a
// text of names joined by commas as one box per name, each box found by
// its caption; or a BITS value as the names of its set bits (bit 0 first)
// joined by commas in the edit bound to it.
enum class Shape { ListPerBit, BoxPerName, NamesInEdit };

struct Part {
    const char* words; // beside the list, the box's caption, or the bit's name
    const char* name;  // the name a ticked box puts in the text
};

struct Composed {
    const char* oid;
    Shape shape;
    std::vector<Part> parts;
};

const Composed ComposedObjects[] = {
    // SSL cipher suites
    {"1.3.6.1.4.1.64223.12.7.1.2",
     Shape::ListPerBit,
     {{"RSA-with-RC4-128-MD5", ""},
      {"RSA-with-3DES-EDE-CBC-SHA", ""},
      {"DHE-DSS-with-3DES-EDE-CBC-SHA", ""},
      {"RSA-EXPORT-with-RC4-40-MD5", ""}}},
    // a time range's week days
    {"1.3.6.1.4.1.64223.12.50.3.1.1.2",
     Shape::BoxPerName,
     {{"Monday", "Mon"},
      {"Tuesday", "Tue"},
      {"Wednesday", "Wed"},
      {"Thursday", "Thu"},
      {"Friday", "Fri"},
      {"Saturday", "Sat"},
      {"Sunday", "Sun"}}},
    // the LLDP TLVs a port sends
    {"1.0.8802.1.1.2.1.1.6.1.4",
     Shape::NamesInEdit,
     {{"Port Description", ""}, {"System Name", ""}, {"System Description", ""}, {"System Capabilities", ""}}},
    // the IEEE 802.3 LLDP TLVs a port sends
    {"1.0.8802.1.1.2.1.5.4623.1.1.1.1.1",
     Shape::NamesInEdit,
     {{"macPhyConfigStatus", ""}, {"powerViaMDI", ""}, {"linkAggregation", ""}, {"maxFrameSize", ""}}},
};

// The control of the kind that the view shows with the words: beside it,
// or as its caption.
template <class Control> Control* ControlOf(const TForm& view, const std::string& words) {
    Control* found = nullptr;
    EachControl(view, [&](TControl& control) {
        auto* typed = dynamic_cast<Control*>(&control);
        if (typed && !found && InView(*typed) && WindowOf(*typed) == &view &&
            (FieldCaption(*typed) == words || typed->Caption() == words))
            found = typed;
    });
    return found;
}

// The names of a text of names joined by commas, blanks around them left out.
std::set<std::string> NamesOf(const std::string& text) {
    std::set<std::string> names;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::size_t first = text.find_first_not_of(' ', start);
        if (first < comma)
            names.insert(text.substr(first, text.find_last_not_of(' ', comma - 1) + 1 - first));
        start = comma + 1;
    }
    return names;
}

std::string TextOfHex(const std::string& hex) {
    std::string text;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
        text += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    return text;
}

TypedField FieldOf(const MxSNMPVarDef& var, int index, TControl* first) {
    TypedField field;
    field.name = var.Name;
    field.oid = var.Oid;
    field.var = index;
    field.control = first;
    field.typed = std::make_shared<const std::string>();
    return field;
}

// The bits' field: its value one digit per bit, "1" for "enabled", empty
// while a list shows no choice.
TypedField BitsField(const MxSNMPVarDef& var, int index, const std::vector<TControl*>& controls) {
    TypedField field = FieldOf(var, index, controls.front());
    field.shown = [controls] {
        std::string bits;
        for (const TControl* control : controls) {
            const auto* list = static_cast<const TComboBox*>(control);
            if (list->ItemIndex() < 0)
                return std::string();
            bits += list->Text() == "enabled" ? '1' : '0';
        }
        return bits;
    };
    field.holds = [](const guitest::LoggedBinding& binding, const std::string& bits) {
        for (std::size_t bit = 0; bit < bits.size(); ++bit)
            if (BitSet(binding.Hex, static_cast<int>(bit)) != (bits[bit] == '1'))
                return false;
        return !bits.empty();
    };
    return field;
}

// The names' field: the names of the ticked boxes joined by commas, in the
// boxes' order; a binding holds it with the same names in any order.
TypedField NamesField(const MxSNMPVarDef& var, int index, const std::vector<TControl*>& controls,
                      const std::vector<Part>& parts) {
    TypedField field = FieldOf(var, index, controls.front());
    field.shown = [controls, parts] {
        std::string names;
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (static_cast<const TCheckBox*>(controls[i])->Checked())
                names += (names.empty() ? "" : ",") + std::string(parts[i].name);
        return names;
    };
    field.holds = [](const guitest::LoggedBinding& binding, const std::string& names) {
        return NamesOf(TextOfHex(binding.Hex)) == NamesOf(names);
    };
    return field;
}

// The bits' field of an edit of names: the edit's text; a binding holds it
// where its set bits are the names (a list's cell shows the names already).
TypedField NamedBitsField(const MxSNMPVarDef& var, int index, TEdit* edit, const std::vector<Part>& parts) {
    TypedField field = FieldOf(var, index, edit);
    field.shown = [edit] { return edit->Text(); };
    std::vector<const char*> names;
    for (const Part& part : parts)
        names.push_back(part.words);
    field.holds = [names](const guitest::LoggedBinding& binding, const std::string& text) {
        const bool octets =
            !binding.Hex.empty() && binding.Hex.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
        return NamesOf(octets ? BitsToNames(binding.Hex, names) : binding.Value) == NamesOf(text);
    };
    return field;
}

// The edit bound to the whole variable that the view shows.
TEdit* BoundEdit(const MxSNMPRequest2Edits& binder, int var, const TForm& view) {
    for (const auto& binding : binder.Bindings)
        if (binding->VarIndex == var && binding->Controls.size() == 1)
            if (auto* edit = dynamic_cast<TEdit*>(binding->Controls[0]);
                edit && InView(*edit) && WindowOf(*edit) == &view)
                return edit;
    return nullptr;
}

} // namespace

std::vector<TypedField> ComposedFieldsOf(const std::vector<MxSNMPRequest2Edits*>& binders, const TForm& view) {
    std::vector<TypedField> fields;
    for (const MxSNMPRequest2Edits* binder : binders) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        for (int i = 0; i < vars.GetCount(); ++i)
            for (const Composed& composed : ComposedObjects) {
                if (std::string(vars.GetVar(i)->Oid) != composed.oid)
                    continue;
                if (composed.shape == Shape::NamesInEdit) {
                    if (TEdit* edit = BoundEdit(*binder, i, view))
                        fields.push_back(NamedBitsField(*vars.GetVar(i), i, edit, composed.parts));
                    continue;
                }
                std::vector<TControl*> controls;
                for (const Part& part : composed.parts)
                    if (TControl* control = composed.shape == Shape::ListPerBit
                                                ? static_cast<TControl*>(ControlOf<TComboBox>(view, part.words))
                                                : ControlOf<TCheckBox>(view, part.words))
                        controls.push_back(control);
                if (controls.size() != composed.parts.size())
                    continue;
                fields.push_back(composed.shape == Shape::ListPerBit
                                     ? BitsField(*vars.GetVar(i), i, controls)
                                     : NamesField(*vars.GetVar(i), i, controls, composed.parts));
            }
    }
    return fields;
}

} // namespace apptest
