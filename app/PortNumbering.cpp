#include "app/PortNumbering.h"

#include "app/MainUnit.h"
#include "app/UnitRows.h"
#include "gui/StackingPortUitForm.h"
#include "gui/TextNumbers.h"
#include "panels/PanelLayout.h"

namespace {

constexpr int StackUnits = 12;
constexpr int BoxesPerRow = 12;
// The two uplinks that carry the stack when stacking is enabled.
constexpr int StackingUplinks = 2;

bool Stacking() { return StackMode == "enabled"; }

} // namespace

int PortsPerUnit(const std::string& model) {
    for (const panels::ModelLayout& layout : panels::ModelLayouts())
        if (SameText(model, layout.ModelText))
            return layout.PortCount - (Stacking() ? StackingUplinks : 0);
    return 0;
}

std::string PortNumberList() {
    std::string list = "0";
    for (int bit = 1; bit < StackUnits * TStackingPortUitForm::PortsPerUnitSlot; ++bit)
        list += "," + std::to_string(bit);
    return list;
}

void HostFormInUnitTab(TStackingPortUitForm* picker, TTabSheet* sheet) {
    const bool stacking = Stacking();
    picker->SetParent(sheet);
    picker->SetAlign(alClient);
    picker->Show();
    constexpr int slot = TStackingPortUitForm::PortsPerUnitSlot;
    for (int unit = 1; unit <= StackUnits; ++unit)
        picker->AddUnit("Unit" + std::to_string(unit), (unit - 1) * slot + 1, slot, BoxesPerRow, false);
    if (!UnitTableView)
        return;
    for (int row = 0; row < UnitCount && row < UnitTableView->Items()->Count(); ++row) {
        TListItem* item = UnitTableView->Items()->Item(row);
        const std::string model = UnitText(item, UnitModuleName);
        if (model == "NOT_EXIST" || (!stacking && UnitText(item, UnitCurrentMode) != "master"))
            continue;
        picker->EnableUnit(item->Caption(), model, StrToInt(UnitText(item, UnitStartPort)), PortsPerUnit(model), BoxesPerRow);
    }
}

void AddUnitTabPage(const std::string& caption, TStackingPortUitForm* picker, TPageControl* pages) {
    auto* sheet = new TTabSheet(pages);
    sheet->SetPageControl(pages);
    sheet->SetCaption(caption);
    sheet->SetTabVisible(true);
    sheet->SetVisible(true);
    HostFormInUnitTab(picker, sheet);
}
