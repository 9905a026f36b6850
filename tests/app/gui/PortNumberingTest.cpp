// Port numbering of the stack: usable ports per model, the picker's bit
// numbers and the picker hosted with the units of the unit table.

#include "app/PortNumbering.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/MainUnit.h"
#include "gui/StackingPortUitForm.h"
#include "support/TestProcess.h"
#include "vcl/Testing.h"

namespace {

struct PortsCase {
    const char* Model;
    const char* Mode;
    int Ports;
};

TEST(PortsPerUnit, ByModelAndStackingMode) {
    const PortsCase cases[] = {
        {"KSW-7430-28DE", "enabled", 26},    {"KSW-7430-28DE", "disabled", 28},
        {"ksw-7430-28de", "disabled", 28},   {"KSW-7430-28RU-DC", "enabled", 26},
        {"KSW-7430-52R", "enabled", 50},     {"KSW-7430-52R", "disabled", 52},
        {"KSW-7430-52R", "Enabled", 52},     {"KSW-7430-52z", "ST_StackMode", 52},
        {"KSW-7430-10X", "enabled", 0},      {"", "disabled", 0},
    };
    const std::string saved = StackMode;
    for (const PortsCase& c : cases) {
        StackMode = c.Mode;
        EXPECT_EQ(PortsPerUnit(c.Model), c.Ports) << c.Model << " " << c.Mode;
    }
    StackMode = saved;
}

TEST(PortNumberList, AllBitNumbersInOrder) {
    const std::string list = PortNumberList();
    EXPECT_EQ(list.rfind("0,1,2,", 0), 0u);
    EXPECT_EQ(list.substr(list.size() - 8), ",766,767");
    EXPECT_EQ(std::count(list.begin(), list.end(), ','), 767);
    EXPECT_EQ(list.find(' '), std::string::npos);
}

// A main window (not connected) whose unit table the test fills.
class UnitTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("KSW_REGISTRY", dir_.file("registry.ini").c_str(), 1);
        TMainForm::SetCommandLine({"/I127.0.0.1"});
        form_ = std::make_unique<TMainForm>(Application);
        saved_ = StackMode;
        UnitTableView = form_->UnitListView;
    }
    void TearDown() override {
        StackMode = saved_;
        UnitTableView = nullptr;
        UnitCount = 0;
        form_.reset();
        unsetenv("KSW_REGISTRY");
    }

    void AddUnit(const std::string& id, const std::string& startPort, const std::string& mode,
                 const std::string& model) {
        TListItem* item = form_->UnitListView->Items()->Add();
        item->SetCaption(id);
        for (const std::string& text : {std::string("001B7A430100"), startPort, std::string("28"), std::string(""),
                                        mode, std::string("1.20.B008"), model, std::string("exist")})
            item->SubItems()->Add(text);
        UnitCount = form_->UnitListView->Items()->Count();
    }

    int ShownBoxes(TStackingPortUitForm& picker, int unit) const {
        int shown = 0;
        for (int k = 0; k < TStackingPortUitForm::PortsPerUnitSlot; ++k)
            shown += (*picker.PortBoxes)[(unit - 1) * TStackingPortUitForm::PortsPerUnitSlot + k]->Visible() ? 1 : 0;
        return shown;
    }

    testsupport::TempDir dir_;
    std::unique_ptr<TMainForm> form_;
    std::string saved_;
};

TEST_F(UnitTabTest, SingleSwitchShowsItsMasterAloneWithoutATab) {
    StackMode = "disabled";
    AddUnit("1", "1", "slave", "KSW-7430-52Z");
    AddUnit("3", "1", "master", "KSW-7430-28DE");
    TPageControl pages(nullptr);
    auto* picker = new TStackingPortUitForm(&pages);
    AddUnitTabPage("Ports", picker, &pages);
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
    StackMode = "enabled";
    AddUnit("1", "1", "master", "KSW-7430-52R");
    AddUnit("2", "0", "other", "NOT_EXIST");
    AddUnit("3", "1", "slave", "KSW-7430-28DE");
    TTabSheet sheet(nullptr);
    TStackingPortUitForm picker(nullptr);
    HostFormInUnitTab(&picker, &sheet);
    const std::vector<bool> tabs{true, false, true, false, false, false, false, false, false, false, false, false};
    for (int unit = 1; unit <= 12; ++unit)
        EXPECT_EQ((*picker.UnitSheets)[unit - 1]->TabVisible(), tabs[unit - 1]) << unit;
    EXPECT_EQ((*picker.UnitSheets)[0]->Caption(), "Unit1 KSW-7430-52R");
    EXPECT_EQ(ShownBoxes(picker, 1), 50);
    EXPECT_EQ(ShownBoxes(picker, 3), 26);
}

TEST_F(UnitTabTest, StartPortThatIsNotANumberRaises) {
    StackMode = "enabled";
    AddUnit("1", "(NOTDONE)", "master", "KSW-7430-52R");
    TTabSheet sheet(nullptr);
    TStackingPortUitForm picker(nullptr);
    EXPECT_THROW(HostFormInUnitTab(&picker, &sheet), Exception);
}

} // namespace
