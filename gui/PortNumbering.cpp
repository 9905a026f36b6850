#include "gui/PortNumbering.h"

#include <algorithm>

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

void HostPicker(TStackingPortUitForm* picker, TWinControl* host, int perRow, MainServices& main) {
    const bool stacking = main.StackMode() == "enabled";
    picker->SetParent(host);
    picker->SetAlign(alClient);
    picker->Show();
    constexpr int slot = TStackingPortUitForm::PortsPerUnitSlot;
    for (int unit = 1; unit <= StackUnits; ++unit)
        picker->AddUnit("Unit" + std::to_string(unit), (unit - 1) * slot + 1, slot, perRow, false);
    TListView* units = main.UnitTable();
    if (!units)
        return;
    const int rows = std::min({main.UnitCount(), units->Items()->Count(), StackUnits});
    for (int row = 0; row < rows; ++row) {
        TListItem* item = units->Items()->Item(row);
        const std::string model = UnitText(item, UnitModuleName);
        if (model == "NOT_EXIST" || (!stacking && UnitText(item, UnitCurrentMode) != "master"))
            continue;
        picker->EnableUnit(item->Caption(), model, StrToInt(UnitText(item, UnitStartPort)), main.PortsPerUnit(model),
                           perRow, stacking);
    }
}

void HostFormInUnitTab(TStackingPortUitForm* picker, TTabSheet* sheet, MainServices& main) {
    HostPicker(picker, sheet, BoxesPerRow, main);
}

void AddUnitTabPage(const std::string& caption, TStackingPortUitForm* picker, TPageControl* pages, MainServices& main) {
    auto* sheet = new TTabSheet(pages);
    sheet->SetPageControl(pages);
    sheet->SetCaption(caption);
    sheet->SetTabVisible(true);
    sheet->SetVisible(true);
    HostFormInUnitTab(picker, sheet, main);
    // The page shown stays the one that was, the first one added: only its
    // sheet is visible.
    pages->SetActivePage(pages->ActivePage() ? pages->ActivePage() : pages->Pages(0));
}
