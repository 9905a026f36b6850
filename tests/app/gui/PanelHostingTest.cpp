// The front panels in the main window, against kswsim serving stacks of the
// tests' own making.

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "MainWindowFixture.h"
#include "StackAgent.h"
#include "app/MainUnit.h"
#include "framework/MxComponentWatch.h"
#include "framework/MxSNMPRequest2Leds.h"
#include "framework/MxTimerClock.h"
#include "netlyx/eventlist.h"
#include "netlyx/msgqueue.h"
#include "panels/PanelModelForms.h"
#include "panels/SnmpLedPoller.h"
#include "vcl/Testing.h"

namespace panel_hosting_test {

using namespace apptest;
using namespace vcl::testing;

namespace {

constexpr const char* RefreshQuestion = "Refresh panel may take a long time. Are you sure?";
constexpr const char* UnitTableOid = "1.3.6.1.4.1.64223.12.11.1.9.4";

const std::vector<StackUnit> ThreeUnits = {
    {"1", "KSW-7430-28DE"}, {"2", "KSW-7430-52R"}, {"3", "NOT_EXIST"}, {"4", "KSW-7430-28RU"}};

// The LED poll period of a hosted panel in milliseconds; 0 without a poller.
unsigned PollInterval(const TFrontPanelForm* panel) {
    auto* poller = dynamic_cast<panels::SnmpLedPoller*>(panel->Poller());
    return poller && poller->LedPoller.Polling() ? poller->LedPoller.PollClock()->Interval() : 0;
}

class PanelHostingTest : public MainWindowFixture {
protected:
    // Starts the agent, then the main window, which hosts the panels when
    // it is first shown.
    template <class Form = TMainForm> void Host(bool stacking, const std::vector<StackUnit>& units) {
        agent_ = std::make_unique<StackAgent>(stacking, units);
        ASSERT_NE(agent_->Port(), 0);
        Show<Form>(agent_->Port());
    }

    std::vector<int> Tops() const {
        std::vector<int> tops;
        for (const TFrontPanelForm* panel : form->PanelForms)
            tops.push_back(panel->Top());
        return tops;
    }

    std::vector<int> UnitNumbers() const {
        std::vector<int> units;
        for (const TFrontPanelForm* panel : form->PanelForms)
            units.push_back(panel->UnitNumber);
        return units;
    }

    // Watches on the hosted panels, to see whether they are gone.
    std::vector<std::unique_ptr<MxComponentWatch>> Watch() const {
        std::vector<std::unique_ptr<MxComponentWatch>> watches;
        for (TFrontPanelForm* panel : form->PanelForms)
            watches.push_back(std::make_unique<MxComponentWatch>(panel));
        return watches;
    }

    static bool AllGone(const std::vector<std::unique_ptr<MxComponentWatch>>& watches) {
        for (const auto& watch : watches)
            if (watch->Alive())
                return false;
        return true;
    }

    // Panel windows placed in the scroll box.
    int PanelsInScrollBox() const {
        int count = 0;
        for (int i = 0; i < form->ScrollBox1->ControlCount(); ++i)
            count += dynamic_cast<TFrontPanelForm*>(form->ScrollBox1->Controls(i)) ? 1 : 0;
        return count;
    }

    void Refresh(int answer) {
        MessageBoxResponder boxes;
        boxes.expect(RefreshQuestion, answer);
        click(form->FindMenuItem("Refresh1"));
    }

    std::unique_ptr<StackAgent> agent_;
    std::type_index PanelClass(size_t index) const {
        const TFrontPanelForm& panel = *form->PanelForms.at(index);
        return typeid(panel);
    }
};

TEST_F(PanelHostingTest, PresentUnitsStackedTopToBottomPollingEveryFiveSeconds) {
    Host(true, ThreeUnits);
    ASSERT_EQ(form->PanelForms.size(), 3u);
    EXPECT_EQ(PanelClass(0), std::type_index(typeid(TPanelKSW7430TCForm)));
    EXPECT_EQ(PanelClass(1), std::type_index(typeid(TPanelKSW743052PForm)));
    EXPECT_EQ(PanelClass(2), std::type_index(typeid(TPanelKSW7430SCForm)));
    EXPECT_EQ(Tops(), (std::vector<int>{0, 84, 168}));
    EXPECT_EQ(UnitNumbers(), (std::vector<int>{1, 2, 4}));
    for (const TFrontPanelForm* panel : form->PanelForms) {
        EXPECT_EQ(panel->Left(), 0);
        EXPECT_EQ(panel->Parent(), form->ScrollBox1);
        EXPECT_EQ(PollInterval(panel), 5000u);
    }
    EXPECT_EQ(form->LastPanel, form->PanelForms[2]);
    EXPECT_EQ(form->HostedUnits, 3);
    EXPECT_EQ(form->ClientWidth(), 765 + 3);
    EXPECT_EQ(form->ClientHeight(), 168 + 83 + 20 + 2 + 3);
    EXPECT_FALSE(form->ScrollBox1->AutoScroll());
    screenshot(form.get(), ::testing::TempDir() + "ksw7430_three_units.png");
}

TEST_F(PanelHostingTest, RefreshHostsNewPanelsInTheSamePlaces) {
    Host(true, ThreeUnits);
    const auto old = Watch();
    Refresh(mrOk);
    EXPECT_TRUE(AllGone(old));
    EXPECT_EQ(Tops(), (std::vector<int>{0, 84, 168}));
    EXPECT_EQ(PanelsInScrollBox(), 3);
    EXPECT_EQ(form->FirstInit, 0);
}

TEST_F(PanelHostingTest, RefreshAnsweredCancelChangesNothing) {
    Host(true, ThreeUnits);
    const auto panels = form->PanelForms;
    const auto watches = Watch();
    const int height = form->Height();
    Refresh(mrCancel);
    EXPECT_EQ(form->PanelForms, panels);
    for (const auto& watch : watches)
        EXPECT_TRUE(watch->Alive());
    EXPECT_EQ(form->Height(), height);
    EXPECT_EQ(form->FirstInit, 1);
}

TEST_F(PanelHostingTest, FailedUnitReadOnRefreshKeepsThePanels) {
    Host(true, ThreeUnits);
    const auto panels = form->PanelForms;
    const auto watches = Watch();
    ASSERT_TRUE(agent_->Restart(std::string("fault error:genErr@") + UnitTableOid + "\n"));
    Refresh(mrOk);
    EXPECT_EQ(UnitCount, 0);
    EXPECT_EQ(form->PanelForms, panels);
    for (const auto& watch : watches)
        EXPECT_TRUE(watch->Alive());
}

// The agent restarts on its port: one that the system hands out to no
// socket bound to port 0 while the agent is down.
TEST(StackAgentPort, IsOutsideTheSystemsRange) {
    StackAgent agent(true, ThreeUnits);
    const auto [low, high] = testsupport::systemPortRange();
    EXPECT_TRUE(agent.Port() < low || agent.Port() > high) << agent.Port() << " in " << low << " to " << high;
}

TEST_F(PanelHostingTest, FiveUnitsEnlargeTheWindowWithAScrollingArea) {
    Host(true, {{"1", "KSW-7430-28DE"},
                {"2", "KSW-7430-52R"},
                {"3", "KSW-7430-28RU"},
                {"4", "KSW-7430-52Z"},
                {"5", "KSW-7430-28DU"}});
    ASSERT_EQ(form->PanelForms.size(), 5u);
    EXPECT_EQ(form->Height(), 500);
    EXPECT_EQ(form->Top(), 20);
    EXPECT_EQ(form->ClientWidth(), 765 + 3 + 20);
    EXPECT_TRUE(form->ScrollBox1->AutoScroll());
    // The scrolling area fills the window between menu and status bar.
    EXPECT_EQ(form->ScrollBox1->Top(), 0);
    EXPECT_EQ(form->ScrollBox1->Height(), form->ClientHeight() - form->StatusBar->Height());
    screenshot(form.get(), ::testing::TempDir() + "ksw7430_five_units.png");
}

TEST_F(PanelHostingTest, SingleSwitchShowsThe28DUPanelOfItsMaster) {
    Host(false, {{"1", "KSW-7430-28DE", Slave}, {"3", "KSW-7430-52Z", Master}, {"5", "NOT_EXIST", Master}});
    ASSERT_EQ(form->PanelForms.size(), 1u);
    const TFrontPanelForm* panel = form->PanelForms[0];
    EXPECT_EQ(typeid(*panel), typeid(TPanelKSW7430PCForm));
    EXPECT_EQ(panel->UnitNumber, 3);
    EXPECT_EQ(panel->Top(), 0);
    EXPECT_EQ(PollInterval(panel), 3000u);
    EXPECT_EQ(form->HostedUnits, 0);
    EXPECT_EQ(form->ClientHeight(), 83 + 20 + 3);
}

TEST_F(PanelHostingTest, SingleSwitchWithoutAMasterShowsNoPanelAndSaysWhy) {
    Host(false, {{"1", "KSW-7430-28DU", Slave}, {"2", "NOT_EXIST", Master}});
    EXPECT_TRUE(form->PanelForms.empty());
    EXPECT_EQ(MainStatus(), "No master unit in the unit table");
}

TEST_F(PanelHostingTest, UnusableRowsAreSkippedAndTheOthersHosted) {
    Host(true, ThreeUnits);
    struct Row {
        std::string Id, StartPort, PortRange, Model;
    };
    const Row rows[] = {
        {"2", "1", "52", "KSW-7430-52R"},          // hosted
        {"13", "1", "28", "KSW-7430-28DE"},        // no unit of the stack
        {"0", "1", "28", "KSW-7430-28DE"},         // no unit of the stack
        {"x", "1", "28", "KSW-7430-28DE"},         // not a unit number
        {"5", "(NOTDONE)", "28", "KSW-7430-28DE"}, // the walk ended early
        {"6", "1", "", "KSW-7430-28DE"},           // no port range
        {"7", "1", "28", "ksw-7430-28de"},         // no such model
        {"9", "1", "28", "KSW-7430-28RU"},         // hosted
    };
    TListItems* items = form->UnitListView->Items();
    items->Clear();
    for (const Row& row : rows) {
        TListItem* item = items->Add();
        item->SetCaption(row.Id);
        for (const std::string& text :
             {std::string("001B7A430100"), row.StartPort, row.PortRange, std::string(""), std::string("slave"),
              std::string("1.20.B008"), row.Model, std::string("exist")})
            item->SubItems()->Add(text);
    }
    form->ClosePanelForms();
    form->ShowMainStatus("");
    form->HostPanelForms();
    EXPECT_EQ(UnitNumbers(), (std::vector<int>{2, 9}));
    EXPECT_EQ(Tops(), (std::vector<int>{0, 84}));
    EXPECT_FALSE(MainStatus().empty());
}

TEST_F(PanelHostingTest, PoEButtonReplacesTheWholeSetOnce) {
    Host(true, ThreeUnits);
    const auto old = Watch();
    TFrontPanelForm* poePanel = form->PanelForms[1];
    ASSERT_NE(poePanel->PoEButtonImage, nullptr);
    click(poePanel->PoEButtonImage);
    // While the new set is on its way, Refresh leaves it alone.
    Refresh(mrOk);
    ASSERT_TRUE(waitUntil([&] { return AllGone(old) && form->PanelForms.size() == 3; }));
    EXPECT_EQ(PanelsInScrollBox(), 3);
    EXPECT_EQ(Tops(), (std::vector<int>{0, 84, 168}));
    EXPECT_EQ(form->PanelForms[1]->cmbxPOE->ItemIndex(), 1);
    // The clicked unit's new panel refreshes its link pictures every second.
    EXPECT_TRUE(form->PanelForms[1]->Timer1->Enabled());
    EXPECT_FALSE(form->PanelForms[0]->Timer1->Enabled());
    EXPECT_EQ(form->FirstInit, 1);
}

// A main window whose panels cannot reach their units.
class UnreachableUnitsForm : public TMainForm {
public:
    using TMainForm::TMainForm;
    std::unique_ptr<panels::PanelDevice> CreateDevice(TForm*, int) override {
        throw Exception("Cannot reach the unit");
    }
};

TEST_F(PanelHostingTest, PanelWhoseSetupFailedIsHostedWithoutAPoller) {
    Host<UnreachableUnitsForm>(true, ThreeUnits);
    ASSERT_EQ(form->PanelForms.size(), 3u);
    for (const TFrontPanelForm* panel : form->PanelForms)
        EXPECT_FALSE(panel->HasPoller());
    EXPECT_EQ(MainStatus(), "Front panel of unit 4 not polled: Cannot reach the unit");
}

TEST_F(PanelHostingTest, CloseLeavesNoRequestBehind) {
    Host(true, ThreeUnits);
    const auto panels = Watch();
    // The panels share one poll clock: one tick reads them all, and a LED
    // read of each panel is outstanding when the window closes.
    std::vector<MxSNMPRequest2Leds*> drivers;
    for (const TFrontPanelForm* panel : form->PanelForms) {
        auto* poller = dynamic_cast<panels::SnmpLedPoller*>(panel->Poller());
        ASSERT_NE(poller, nullptr);
        drivers.push_back(&poller->LedPoller);
        ASSERT_EQ(drivers.back()->PollClock(), drivers.front()->PollClock());
    }
    drivers.front()->PollClock()->Tick();
    for (const MxSNMPRequest2Leds* driver : drivers)
        ASSERT_TRUE(driver->Busy);
    ASSERT_EQ(snmpMessageQueue().GetCount(), 3);
    form->Close();
    EXPECT_TRUE(AllGone(panels));
    EXPECT_TRUE(form->PanelForms.empty());
    EXPECT_EQ(form->UnitInfoRequest, nullptr);
    EXPECT_EQ(snmpMessageQueue().GetCount(), 0);
}

} // namespace

} // namespace panel_hosting_test
