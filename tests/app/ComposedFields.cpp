#include "ComposedFields.h"

#include <algorithm>
#include <memory>
#include <string>

#include "WindowWrites.h"
#include "framework/MxFieldCaption.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "vcl/StdCtrls.h"

namespace apptest {

namespace {

// A BITS value shown as one "disabled"/"enabled" list per named bit, each
// list found by the words beside it, bit 0 first.
struct ChoicesOfBits {
    const char* oid;
    std::vector<const char*> bits;
};

const ChoicesOfBits BitsChoices[] = {
    // SSL cipher suites
    {"1.3.6.1.4.1.64223.12.7.1.2",
     {"RSA-with-RC4-128-MD5", "RSA-with-3DES-EDE-CBC-SHA", "DHE-DSS-with-3DES-EDE-CBC-SHA",
      "RSA-EXPORT-with-RC4-40-MD5"}},
};

// The list that the view shows beside the words.
TComboBox* ListBeside(const TForm& view, const std::string& words) {
    TComboBox* found = nullptr;
    EachControl(view, [&](TControl& control) {
        auto* combo = dynamic_cast<TComboBox*>(&control);
        if (combo && !found && InView(*combo) && WindowOf(*combo) == &view && FieldCaption(*combo) == words)
            found = combo;
    });
    return found;
}

// The field of the bits: its value one digit per bit, "1" for "enabled",
// empty while a list shows no choice.
TypedField BitsField(const MxSNMPVarDef& var, int index, std::vector<TComboBox*> lists) {
    TypedField field;
    field.name = var.Name;
    field.oid = var.Oid;
    field.var = index;
    field.control = lists.front();
    field.typed = std::make_shared<const std::string>();
    field.shown = [lists] {
        std::string bits;
        for (const TComboBox* list : lists) {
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

} // namespace

std::vector<TypedField> ComposedFieldsOf(const std::vector<MxSNMPRequest2Edits*>& binders, const TForm& view) {
    std::vector<TypedField> fields;
    for (const MxSNMPRequest2Edits* binder : binders) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        for (int i = 0; i < vars.GetCount(); ++i)
            for (const ChoicesOfBits& composed : BitsChoices) {
                if (std::string(vars.GetVar(i)->Oid) != composed.oid)
                    continue;
                std::vector<TComboBox*> lists;
                for (const char* bit : composed.bits)
                    if (TComboBox* list = ListBeside(view, bit))
                        lists.push_back(list);
                if (lists.size() == composed.bits.size())
                    fields.push_back(BitsField(*vars.GetVar(i), i, lists));
            }
    }
    return fields;
}

} // namespace apptest
