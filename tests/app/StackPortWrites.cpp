#include "StackPortWrites.h"

#include <map>

#include "WindowWrites.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/StackingPortUitForm.h"
#include "gui/UnitRows.h"
#include "vcl/ComCtrls.h"
#include "vcl/Testing.h"

namespace apptest {

namespace {

constexpr int StackUnits = 12;
constexpr int Slot = TStackingPortUitForm::PortsPerUnitSlot;

} // namespace

std::vector<int> LastUnitOfEachModel(MainServices& main) {
    std::map<std::string, int> last;
    if (TListView* units = main.UnitTable())
        for (int row = 0; row < units->Items()->Count(); ++row) {
            TListItem* item = units->Items()->Item(row);
            const std::string model = UnitText(item, UnitModuleName);
            if (!model.empty() && model != "NOT_EXIST")
                last[model] = std::stoi(item->Caption());
        }
    std::vector<int> ids;
    for (const auto& [model, unit] : last)
        ids.push_back(unit);
    return ids;
}

std::vector<StackPortList> StackPortListsOf(const TForm& window) {
    std::vector<StackPortList> lists;
    for (MxSNMPRequest2Edits* binder : BindersOf(window)) {
        const MxSNMPVarList& vars = binder->Request.VarList;
        for (const auto& binding : binder->Bindings) {
            const MxSNMPVarDef& var = *vars.GetVar(binding->VarIndex);
            if (binding->Controls.size() == StackUnits * Slot && *var.Oid != ' ' && !(var.Access & ACC_DERIVED) &&
                dynamic_cast<TCheckBox*>(binding->Controls[0]))
                lists.push_back({binder, binding.get(), var.Oid, vars.IsSettable(binding->VarIndex)});
        }
    }
    return lists;
}

TCheckBox* FirstPortBox(const StackPortList& list, int unit) {
    return dynamic_cast<TCheckBox*>(list.binding->Controls[static_cast<size_t>((unit - 1) * Slot)]);
}

TCheckBox* SecondPortBox(const StackPortList& list, int unit) {
    return dynamic_cast<TCheckBox*>(list.binding->Controls[static_cast<size_t>((unit - 1) * Slot + 1)]);
}

int FirstPortBit(const StackPortList& list, int unit) { return list.binding->ByteOffset * 8 + (unit - 1) * Slot; }

void ShowTabOf(const TControl& control) {
    for (const TControl* parent = control.Parent(); parent; parent = parent->Parent())
        if (const auto* sheet = dynamic_cast<const TTabSheet*>(parent);
            sheet && sheet->PageControl() && sheet->PageControl()->ActivePage() != sheet)
            vcl::testing::selectTab(sheet->PageControl(), sheet->PageIndex());
}

} // namespace apptest
