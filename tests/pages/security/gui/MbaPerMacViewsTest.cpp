// The MBA per-MAC diagnostics and frame statistics views against kswsim
// with the switch's data: every (MAC address, port) row with its counters
// under "Sample", the list filling the window, nothing written, and a failed
// read shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeMainServices.h"
#include "PageFixture.h"
#include "StatusTexts.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/TableViewForm.h"
#include "pages/security/MbaPerMacViews.h"
#include "vcl/Testing.h"

namespace mba_per_mac_views_test {

namespace {

using namespace guitest;
using namespace vcl::testing;

class PerMacViewTest : public WindowFixture<TTableViewForm> {
protected:
    PerMacViewTest(const PortListTableDescriptor& view, const std::string& extra = "")
        : WindowFixture(SwitchData(extra),
                        [this, &view] { return std::make_unique<TTableViewForm>(nullptr, main, &view); }) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    ~PerMacViewTest() override { form.reset(); }
    int Rows() const { return form->ListView1->Items()->Count(); }
    std::string Cell(int row, int column) const {
        TListItem* item = form->ListView1->Items()->Item(row);
        return column == 0 ? item->Caption() : item->SubItems()->Strings(column - 1);
    }

    // The label above the row counter: the one that stands at its left edge, above it.
    std::string CounterLabel() const {
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* label = dynamic_cast<TLabel*>(form->Components(i));
                label && label->Left() == form->Counter->Left() && label->Top() < form->Counter->Top())
                return label->Caption();
        return "";
    }

    FakeMainServices main;
};

class DiagnosticsViewTest : public PerMacViewTest {
protected:
    DiagnosticsViewTest() : PerMacViewTest(MbaDiagnosticsInformation) {}
};

TEST_F(DiagnosticsViewTest, EveryMacAndPortIsListedWithItsCounters) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->Counter->Caption(), "3");
    EXPECT_EQ(CounterLabel(), "Sample");
    EXPECT_EQ(Cell(1, 1), "3");
    EXPECT_EQ(Cell(1, 2), "18");
    EXPECT_EQ(Cell(2, 19), "1");
    EXPECT_FALSE(form->PageControl1->Visible());
    EXPECT_GT(form->ListView1->Height(), form->ClientHeight() / 2);
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("MbaDiagnosticsInformation")));
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(agent.Count("set"), 0);
}

class StatisticsViewTest : public PerMacViewTest {
protected:
    StatisticsViewTest() : PerMacViewTest(MbaFrameStatistics) {}
};

TEST_F(StatisticsViewTest, TheLastFrameSourceIsShownAsAnAddress) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Cell(0, 13), "0021CC5E019A");
    EXPECT_EQ(CounterLabel(), "Sample");
    // Twelve hex digits need more than the caption "MAC Address".
    EXPECT_GE(form->ListView1->Columns()->Items(0)->Width(), 110);
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("MbaFrameStatistics")));
}

class SilentStatisticsViewTest : public PerMacViewTest {
protected:
    SilentStatisticsViewTest() : PerMacViewTest(MbaFrameStatistics, "fault drop:1\n") {}
};

TEST_F(SilentStatisticsViewTest, AFailedReadIsShownAndTheCounterSaysNoRows) {
    EXPECT_EQ(form->Counter->Caption(), "0");
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadTimedOut);
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace mba_per_mac_views_test
