// The MBA per-MAC diagnostics and frame statistics views against kswsim
// with the switch's data: every (MAC address, port) row with its counters
// under "Sample", the list filling the window, nothing written, and a failed
// read shown.
#include <gtest/gtest.h>

#include <cstdio>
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

// More rows than one reply holds: 120 more MAC addresses, each at its own
// port, every counter of a row its own number.
std::string ManyDiagnosticsRows() {
    std::string lines;
    for (int row = 1; row <= 120; ++row)
        for (int counter = 1; counter <= 18; ++counter)
            lines += "1.3.6.1.4.1.64223.12.3.6.3.1." + std::to_string(counter) + ".2.0.0.0.0." + std::to_string(row) +
                     "." + std::to_string(row) + " Counter32 " + std::to_string(row * 100 + counter) + "\n";
    return lines;
}

class ManyDiagnosticsViewTest : public PerMacViewTest {
protected:
    ManyDiagnosticsViewTest() : PerMacViewTest(MbaDiagnosticsInformation, ManyDiagnosticsRows()) {}
};

TEST_F(ManyDiagnosticsViewTest, EveryRowIsListedToTheLast) {
    ASSERT_EQ(Rows(), 123);
    EXPECT_EQ(form->Counter->Caption(), "123");
    int found = 0;
    for (int row = 0; row < Rows(); ++row) {
        if (Cell(row, 0).rfind("0200000000", 0) != 0)
            continue;
        ++found;
        const int number = std::stoi(Cell(row, 1));
        EXPECT_EQ(
            Cell(row, 0).substr(10), (number < 16 ? "0" : "") + [&] {
                char hex[8];
                std::snprintf(hex, sizeof hex, "%X", number);
                return std::string(hex);
            }());
        EXPECT_EQ(Cell(row, 2), std::to_string(number * 100 + 1));
        EXPECT_EQ(Cell(row, 19), std::to_string(number * 100 + 18));
    }
    EXPECT_EQ(found, 120);
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 123);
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

// Counters past 2^31, the version a gauge at its top, and a row that lacks
// its last frame's source: each shown as the switch holds it.
class HeldStatisticsViewTest : public PerMacViewTest {
protected:
    static std::string Row(int column, const std::string& value) {
        return "1.3.6.1.4.1.64223.12.3.6.2.1." + std::to_string(column) + ".2.0.0.0.0.1.9 " + value + "\n";
    }
    HeldStatisticsViewTest()
        : PerMacViewTest(MbaFrameStatistics, Row(1, "Counter32 4294967295") + Row(2, "Counter32 2147483648") +
                                                 Row(11, "Gauge32 4294967295")) {}
};

TEST_F(HeldStatisticsViewTest, LargeCountersAreShownAsHeld) {
    ASSERT_EQ(Rows(), 4);
    int row = 0;
    while (row < Rows() && Cell(row, 0) != "020000000001")
        ++row;
    ASSERT_LT(row, Rows());
    EXPECT_EQ(Cell(row, 1), "9");
    EXPECT_EQ(Cell(row, 2), "4294967295");
    EXPECT_EQ(Cell(row, 3), "2147483648");
    EXPECT_EQ(Cell(row, 12), "4294967295");
    EXPECT_EQ(form->Counter->Caption(), "4");
}

// A row that lacks a counter in its middle and its last frame's source
// (each read as no value),
// and a row whose source is not six octets long: every other cell stays
// under its own caption, and each source is shown as held.
class GappedStatisticsViewTest : public PerMacViewTest {
protected:
    static std::string Cell(const std::string& row, int column, const std::string& value) {
        return "1.3.6.1.4.1.64223.12.3.6.2.1." + std::to_string(column) + "." + row + " " + value + "\n";
    }
    GappedStatisticsViewTest()
        : PerMacViewTest(MbaFrameStatistics,
                         Cell("2.0.0.0.0.1.9", 1, "Counter32 5") + Cell("2.0.0.0.0.1.9", 7, "Counter32 7") +
                             Cell("2.0.0.0.0.1.9", 11, "Gauge32 3") + Cell("2.0.0.0.0.2.10", 1, "Counter32 6") +
                             Cell("2.0.0.0.0.2.10", 12, "OctetString 0x0102030405060708")) {}
    int RowOf(const std::string& mac) const {
        for (int row = 0; row < Rows(); ++row)
            if (PerMacViewTest::Cell(row, 0) == mac)
                return row;
        return -1;
    }
};

TEST_F(GappedStatisticsViewTest, MissingCellsLeaveTheOthersUnderTheirCaptions) {
    ASSERT_EQ(Rows(), 5);
    const int gapped = RowOf("020000000001");
    ASSERT_GE(gapped, 0);
    EXPECT_EQ(PerMacViewTest::Cell(gapped, 1), "9");
    EXPECT_EQ(PerMacViewTest::Cell(gapped, 2), "5");
    EXPECT_EQ(PerMacViewTest::Cell(gapped, 3), "(NULL)");
    EXPECT_EQ(PerMacViewTest::Cell(gapped, 8), "7");
    EXPECT_EQ(PerMacViewTest::Cell(gapped, 12), "3");
    EXPECT_EQ(PerMacViewTest::Cell(gapped, 13), "(NULL)");
    const int longSource = RowOf("020000000002");
    ASSERT_GE(longSource, 0);
    EXPECT_EQ(PerMacViewTest::Cell(longSource, 1), "10");
    EXPECT_EQ(PerMacViewTest::Cell(longSource, 13), "0102030405060708");
    EXPECT_EQ(PerMacViewTest::Cell(RowOf("0021CC5E019A"), 13), "0021CC5E019A");
}

// A port number of 2^31 or more in a row's key: shown as that number, its
// counters in its own row.
class HighPortStatisticsViewTest : public PerMacViewTest {
protected:
    HighPortStatisticsViewTest()
        : PerMacViewTest(MbaFrameStatistics, "1.3.6.1.4.1.64223.12.3.6.2.1.1.255.255.255.255.255.255.2147483652 "
                                             "Counter32 41\n"
                                             "1.3.6.1.4.1.64223.12.3.6.2.1.12.255.255.255.255.255.255.2147483652 "
                                             "OctetString 0xFFFFFFFFFFFF\n") {}
};

TEST_F(HighPortStatisticsViewTest, IsShownAsThatNumberWithItsOwnCounters) {
    ASSERT_EQ(Rows(), 4);
    EXPECT_EQ(Cell(3, 0), "FFFFFFFFFFFF");
    EXPECT_EQ(Cell(3, 1), "2147483652");
    EXPECT_EQ(Cell(3, 2), "41");
    EXPECT_EQ(Cell(3, 13), "FFFFFFFFFFFF");
    EXPECT_EQ(Cell(2, 2), "179");
}

// Over SNMPv3 the rows are read as over v2c; a wrong password is said as
// such and lists nothing.
class V3StatisticsViewTest : public WindowFixture<TTableViewForm> {
protected:
    explicit V3StatisticsViewTest(const std::string& password = "authentic8")
        : WindowFixture(
              SwitchData(),
              [this, password] {
                  guitest::UseV3User(password);
                  return std::make_unique<TTableViewForm>(nullptr, main, &MbaFrameStatistics);
              },
              guitest::V3UserArguments) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    ~V3StatisticsViewTest() override { form.reset(); }
    FakeMainServices main;
};

TEST_F(V3StatisticsViewTest, TheRowsAreReadAsOverV2c) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 3);
    EXPECT_EQ(form->Counter->Caption(), "3");
    EXPECT_EQ(form->ListView1->Items()->Item(0)->SubItems()->Strings(12), "0021CC5E019A");
}

class WrongPasswordStatisticsViewTest : public V3StatisticsViewTest {
protected:
    WrongPasswordStatisticsViewTest() : V3StatisticsViewTest("not-the-password") {}
};

TEST_F(WrongPasswordStatisticsViewTest, IsSaidAsSuch) {
    EXPECT_NE(Panel().find("(SNMPv3USM) Authentication failure!"), std::string::npos) << Panel();
    EXPECT_EQ(form->ListView1->Items()->Count(), 0);
    EXPECT_EQ(form->Counter->Caption(), "0");
}

// A double click or the keys on a row of a list that is only shown
// open nothing and write nothing.
TEST_F(StatisticsViewTest, ADoubleClickOrTheKeysOnARowWriteNothing) {
    MessageBoxResponder boxes;
    clickRow(form->ListView1, 1);
    doubleClick(form->ListView1);
    pressKey(form->ListView1, VK_DOWN);
    pressKey(form->ListView1, VK_RETURN);
    pressKey(form->ListView1, VK_SPACE);
    EXPECT_EQ(pendingModalActions(), 0u);
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(agent.Count("set"), 0);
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
