// Port numbering of the stack: the picker's bit numbers and the picker
// hosted with the units of the main window's unit table.

#include "gui/PortNumbering.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "FakeMainServices.h"
#include "gui/StackingPortUitForm.h"
#include "vcl/SysUtils.h"

namespace port_numbering_test {

namespace {

TEST(PortNumberList, AllBitNumbersInOrder) {
    const std::string list = PortNumberList();
    EXPECT_EQ(list.rfind("0,1,2,", 0), 0u);
    EXPECT_EQ(list.substr(list.size() - 8), ",766,767");
    EXPECT_EQ(std::count(list.begin(), list.end(), ','), 767);
    EXPECT_EQ(list.find(' '), std::string::npos);
}

// The main window's unit table, filled by the test.
class UnitTabTest : public ::testing::Test {
protected:
    void AddUnit(const std::string& id, const std::string& startPort, const std::string& mode,
                 const std::string& model) {
        main_.AddUnit(id, startPort, mode, model);
    }

    int ShownBoxes(TStackingPortUitForm& picker, int unit) const {
        int shown = 0;
        for (int k = 0; k < TStackingPortUitForm::PortsPerUnitSlot; ++k)
            shown += (*picker.PortBoxes)[(unit - 1) * TStackingPortUitForm::PortsPerUnitSlot + k]->Visible() ? 1 : 0;
        return shown;
    }

    FakeMainServices main_;
};

TEST_F(UnitTabTest, SingleSwitchShowsItsMasterAloneWithoutATab) {
    main_.Mode = "disabled";
    AddUnit("1", "1", "slave", "KSW-7430-52Z");
    AddUnit("3", "1", "master", "KSW-7430-28DE");
    TPageControl pages(nullptr);
    auto* picker = new TStackingPortUitForm(&pages);
    AddUnitTabPage("Ports", picker, &pages, main_);
    ASSERT_EQ(pages.PageCount(), 1);
    EXPECT_EQ(pages.Pages(0)->Caption(), "Ports");
    EXPECT_EQ(picker->Parent(), pages.Pages(0));
    EXPECT_EQ(picker->Align(), alClient);
    ASSERT_EQ(picker->UnitSheets->size(), 12u);
    for (int unit = 1; unit <= 12; ++unit)
        EXPECT_FALSE((*picker->UnitSheets)[unit - 1]->TabVisible()) << unit;
    EXPECT_EQ(picker->UnitPageControl->ActivePage(), (*picker->UnitSheets)[2]);
    EXPECT_EQ(ShownBoxes(*picker, 3), 28);
    EXPECT_EQ(ShownBoxes(*picker, 1), 0);
}

TEST_F(UnitTabTest, StackShowsATabPerPresentUnit) {
    main_.Mode = "enabled";
    AddUnit("1", "1", "master", "KSW-7430-52R");
    AddUnit("2", "0", "other", "NOT_EXIST");
    AddUnit("3", "1", "slave", "KSW-7430-28DE");
    TTabSheet sheet(nullptr);
    TStackingPortUitForm picker(nullptr);
    HostFormInUnitTab(&picker, &sheet, main_);
    const std::vector<bool> tabs{true, false, true, false, false, false, false, false, false, false, false, false};
    for (int unit = 1; unit <= 12; ++unit)
        EXPECT_EQ((*picker.UnitSheets)[unit - 1]->TabVisible(), tabs[unit - 1]) << unit;
    EXPECT_EQ((*picker.UnitSheets)[0]->Caption(), "Unit1 KSW-7430-52R");
    EXPECT_EQ(ShownBoxes(picker, 1), 50);
    EXPECT_EQ(ShownBoxes(picker, 3), 26);
}

TEST_F(UnitTabTest, StartPortThatIsNotANumberRaises) {
    main_.Mode = "enabled";
    AddUnit("1", "(NOTDONE)", "master", "KSW-7430-52R");
    TTabSheet sheet(nullptr);
    TStackingPortUitForm picker(nullptr);
    EXPECT_THROW(HostFormInUnitTab(&picker, &sheet, main_), Exception);
}

} // namespace

} // namespace port_numbering_test
