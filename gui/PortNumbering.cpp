#include "gui/PortNumbering.h"

#include "gui/MainServices.h"
#include "gui/StackingPortUitForm.h"
#include "gui/TextNumbers.h"
#include "gui/UnitRows.h"

namespace {

constexpr int StackUnits = 12;
constexpr int BoxesPerRow = 12;

} // namespace

std::string PortNumberList() {
    std::string list = "0";
    for (int bit = 1; bit < StackUnits * TStackingPortUitForm::PortsPerUnitSlot; ++bit)
        list += "," + std::to_string(bit);
    return list;
}

void HostFormInUnitTab(TStackingPortUitForm* picker, TTabSheet* sheet, MainServices& main) {
    const bool stacking = main.StackMode() == "enabled";
    picker->SetParent(sheet);
    picker->SetAlign(alClient);
    picker->Show();
    constexpr int slot = TStackingPortUitForm::PortsPerUnitSlot;
    for (int unit = 1; unit <= StackUnits; ++unit)
        picker->AddUnit("Unit" + std::to_string(unit), (unit - 1) * slot + 1, slot, BoxesPerRow, false);
    TListView* units = main.UnitTable();
    if (!units)
        return;
    for (int row = 0; row < main.UnitCount() && row < units->Items()->Count(); ++row) {
        TListItem* item = units->Items()->Item(row);
        const std::string model = UnitText(item, UnitModuleName);
        if (model == "NOT_EXIST" || (!stacking && UnitText(item, UnitCurrentMode) != "master"))
            continue;
        picker->EnableUnit(item->Caption(), model, StrToInt(UnitText(item, UnitStartPort)), main.PortsPerUnit(model),
                           BoxesPerRow, stacking);
    }
}

void AddUnitTabPage(const std::string& caption, TStackingPortUitForm* picker, TPageControl* pages,
                    MainServices& main) {
    auto* sheet = new TTabSheet(pages);
    sheet->SetPageControl(pages);
    sheet->SetCaption(caption);
    sheet->SetTabVisible(true);
    sheet->SetVisible(true);
    HostFormInUnitTab(picker, sheet, main);
}
