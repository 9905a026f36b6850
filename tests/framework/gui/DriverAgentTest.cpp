// The request-to-controls driver against kswsim: asynchronous walks with
// their hooks and status lines, stopping, writes and their reports.
#include <gtest/gtest.h>

#include <cstdio>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "KswsimAgent.h"
#include "TestTables.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Controls.h"
#include "vcl/Testing.h"

namespace driver_agent_test {

namespace {

using namespace fwtest;
using vcl::testing::MessageBoxResponder;
using vcl::testing::waitUntil;

// A driver that records its hooks and the rows it accepts.
class RecordingDriver : public MxSNMPRequest2Controls {
public:
    using MxSNMPRequest2Controls::MxSNMPRequest2Controls;

    void BeforeGet() override { Hooks.push_back("BeforeGet"); }
    void AfterGet() override { Hooks.push_back(Busy ? "AfterGet busy" : "AfterGet"); }
    void AfterSet() override { Hooks.push_back(Busy ? "AfterSet busy" : "AfterSet"); }
    void OnRow() override {
        std::string row;
        for (int i = 0; i < Request.VarList.GetCount(); ++i)
            row += (i ? "|" : "") + *Request.VarList.GetVar(i)->Value;
        Rows.push_back(row);
        if (StopAfterRow == static_cast<int>(Rows.size()))
            Request.Active = 0;
        if (DuringRow)
            DuringRow(static_cast<int>(Rows.size()));
    }

    std::vector<std::string> Hooks;
    std::vector<std::string> Rows;
    int StopAfterRow = 0;
    std::function<void(int row)> DuringRow;
};

class DriverAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        UseAgent(agent.Port(), 1);
        status = std::make_unique<TMemo>(nullptr);
    }

    std::unique_ptr<RecordingDriver> DriverFor(const MxSNMPVarDef* table, uint8_t itemType, int keys,
                                               const std::string& description) {
        auto driver = std::make_unique<RecordingDriver>(nullptr);
        driver->Request.VarList = MxSNMPVarList(table, itemType, keys);
        driver->Request.VarList.Description = description;
        driver->SetStatusControl(status.get());
        return driver;
    }

    std::string LastStatus() const {
        TStrings* lines = status->Lines();
        return lines->Count() ? lines->Strings(lines->Count() - 1) : "";
    }

    static bool WaitIdle(const MxSNMPRequest2Controls& driver) {
        return waitUntil([&] { return !driver.Busy; }, vcl::testing::ReplyLimitMs);
    }

    KswsimAgent agent{AgentData()};
    std::unique_ptr<TMemo> status;
};

TEST_F(DriverAgentTest, AnAsynchronousWalkOfThreeRowsIsFourGetNextsAndOneOkLine) {
    auto driver = DriverFor(PortTable, MVT_FMV, 1, "Port Table");
    ASSERT_TRUE(driver->GetValues());
    EXPECT_TRUE(driver->Busy);
    ASSERT_TRUE(WaitIdle(*driver));
    EXPECT_EQ(driver->Rows, (std::vector<std::string>{"1|one|10", "2|two|20", "3|three|30"}));
    EXPECT_EQ(driver->RowCount, 3);
    EXPECT_EQ(driver->Hooks, (std::vector<std::string>{"BeforeGet", "AfterGet"}));
    EXPECT_EQ(agent.Count("get-next"), 4);
    EXPECT_TRUE(
        std::regex_match(LastStatus(), std::regex(R"(Get: Ok! Request:Port Table\. Receive at \d\d:\d\d:\d\d\.)")))
        << LastStatus();
}

TEST_F(DriverAgentTest, StoppingAWalkEndsItAfterTheCurrentRow) {
    auto driver = DriverFor(TenRowTable, MVT_FMV, 1, "");
    driver->StopAfterRow = 2;
    MxSNMPError told;
    int complete = 0;
    driver->OnGetComplete = [&](MxSNMPRequest2Controls*, const MxSNMPError& error) {
        ++complete;
        told = error;
    };
    ASSERT_TRUE(driver->GetValues());
    ASSERT_TRUE(WaitIdle(*driver));
    EXPECT_EQ(driver->Rows, (std::vector<std::string>{"1|11", "2|22"}));
    EXPECT_EQ(agent.Count("get-next"), 2);
    EXPECT_EQ(driver->Hooks, (std::vector<std::string>{"BeforeGet", "AfterGet"}));
    EXPECT_TRUE(std::regex_match(LastStatus(),
                                 std::regex(R"(Get: Stop, SNMP Request is not active\. Receive at \d\d:\d\d:\d\d\.)")))
        << LastStatus();
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(told.Code, 0);
}

TEST_F(DriverAgentTest, AWalkStoppedWithoutAStatusLineTellsNobody) {
    auto driver = DriverFor(TenRowTable, MVT_FMV, 1, "");
    driver->SetStatusTarget(nullptr);
    driver->StopAfterRow = 2;
    int complete = 0;
    driver->OnGetComplete = [&](MxSNMPRequest2Controls*, const MxSNMPError&) { ++complete; };
    ASSERT_TRUE(driver->GetValues());
    ASSERT_TRUE(WaitIdle(*driver));
    EXPECT_EQ(driver->Rows.size(), 2u);
    EXPECT_EQ(driver->Hooks, (std::vector<std::string>{"BeforeGet", "AfterGet"}));
    EXPECT_EQ(complete, 0);
    EXPECT_EQ(status->Lines()->Count(), 0);
}

TEST_F(DriverAgentTest, ARowFilterThatRejectsEveryRowStillEndsWithTheOkLine) {
    auto driver = DriverFor(PortTable, MVT_FMV, 1, "");
    driver->Request.RowFilter = "$1 = \"none\"";
    ASSERT_TRUE(driver->GetValues());
    ASSERT_TRUE(WaitIdle(*driver));
    EXPECT_TRUE(driver->Rows.empty());
    EXPECT_EQ(driver->RowCount, 0);
    EXPECT_TRUE(std::regex_match(LastStatus(), std::regex(R"(Get: Ok! Receive at \d\d:\d\d:\d\d\.)"))) << LastStatus();
}

TEST_F(DriverAgentTest, AStatusBarPanelShowsTheLineOfTheRead) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 520, 120);
    auto* bar = new TStatusBar(&form);
    bar->SetParent(&form);
    bar->Panels()->Add()->SetWidth(500);
    auto driver = DriverFor(SystemGroup, SVT_SV, 0, "System Information");
    driver->SetStatusTarget(bar->Panels()->Items(0));
    ASSERT_TRUE(driver->GetValues());
    ASSERT_TRUE(WaitIdle(*driver));
    const std::string line = bar->Panels()->Items(0)->Text();
    EXPECT_EQ(line.rfind("Get: Ok! Request:System Information. Receive at ", 0), 0u) << line;
    form.Show();
    Application->ProcessMessages();
    const std::string shot = ::testing::TempDir() + "framework_status_panel.png";
    EXPECT_TRUE(vcl::testing::screenshot(&form, shot));
    std::printf("screenshot: %s\n", shot.c_str());
}

TEST_F(DriverAgentTest, AStatusBarFreedDuringAWalkIsNotWrittenTo) {
    auto form = std::make_unique<TForm>(nullptr);
    auto* bar = new TStatusBar(form.get());
    bar->Panels()->Add();
    auto driver = DriverFor(PortTable, MVT_FMV, 1, "Ports");
    driver->SetStatusTarget(bar->Panels()->Items(0));
    int complete = 0;
    driver->OnGetComplete = [&](MxSNMPRequest2Controls*, const MxSNMPError&) { ++complete; };
    ASSERT_TRUE(driver->GetValues());
    form.reset();
    ASSERT_TRUE(WaitIdle(*driver));
    EXPECT_EQ(driver->Rows.size(), 3u);
    EXPECT_EQ(driver->Hooks.back(), "AfterGet");
    EXPECT_EQ(complete, 0) << "the walk ends as one without a status line, telling nobody";
    // Given a status line again, the driver reports there.
    driver->SetStatusControl(status.get());
    ASSERT_TRUE(driver->GetValues());
    ASSERT_TRUE(WaitIdle(*driver));
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(LastStatus().rfind("Get: Ok! Request:Ports. Receive at ", 0), 0u) << LastStatus();
}

TEST_F(DriverAgentTest, AnInactiveRequestSendsNothingAndIsNoSuccess) {
    auto driver = DriverFor(PortTable, MVT_FMV, 1, "");
    driver->Request.Active = 0;
    EXPECT_FALSE(driver->GetValues());
    EXPECT_FALSE(driver->Busy);
    EXPECT_FALSE(driver->SetValues(false, false));
    EXPECT_FALSE(driver->Busy);
    EXPECT_TRUE(agent.Log().empty());
}

TEST_F(DriverAgentTest, AFailedAsynchronousReadGoesToOnGetCompleteAlone) {
    KswsimAgent failing(AgentData(), {"--fault", "error:genErr@1.3.6.1.2.1.1.1"});
    UseAgent(failing.Port(), 1);
    auto driver = DriverFor(SystemGroup, SVT_SV, 0, "System");
    MxSNMPError told;
    driver->OnGetComplete = [&](MxSNMPRequest2Controls* sender, const MxSNMPError& error) {
        EXPECT_EQ(sender, driver.get());
        EXPECT_FALSE(sender->Busy);
        told = error;
    };
    ASSERT_TRUE(driver->GetValues());
    ASSERT_TRUE(WaitIdle(*driver));
    EXPECT_EQ(told.Code, -105);
    EXPECT_EQ(status->Lines()->Count(), 0);
    EXPECT_EQ(driver->Hooks, std::vector<std::string>{"BeforeGet"});
}

TEST_F(DriverAgentTest, ASynchronousWriteOfATableShowsItsLineAndReadsTheTableAgain) {
    auto driver = DriverFor(PortTable, MVT_FMV, 1, "Port Table");
    driver->Asynchronous = 0;
    *driver->Request.VarList.GetVar(0)->Value = "3";
    *driver->Request.VarList.GetVar(1)->Value = "edge";
    *driver->Request.VarList.GetVar(2)->Value = "31";
    EXPECT_TRUE(driver->SetValues(true, false));
    EXPECT_FALSE(driver->Busy);
    ASSERT_GE(status->Lines()->Count(), 2);
    EXPECT_EQ(status->Lines()->Strings(0).rfind("Set: Ok! Request:Port Table.", 0), 0u) << status->Lines()->Strings(0);
    EXPECT_EQ(LastStatus().rfind("Get: Ok! Request:Port Table.", 0), 0u) << LastStatus();
    EXPECT_EQ(driver->Rows, (std::vector<std::string>{"1|one|10", "2|two|20", "3|edge|31"}));
    EXPECT_EQ(driver->Hooks, (std::vector<std::string>{"AfterSet", "BeforeGet", "AfterGet"}));
}

TEST_F(DriverAgentTest, ASynchronousWriteReadsTheTableAgainUnlessItSucceededWithoutAStatusLine) {
    const struct {
        const char* Name;
        bool StatusLine;
        bool Refused;
        int GetNexts;
        std::vector<std::string> Hooks;
    } cases[] = {
        {"succeeded without status line", false, false, 0, {"AfterSet"}},
        {"refused with status line", true, true, 4, {"AfterSet", "BeforeGet", "AfterGet"}},
        {"refused without status line", false, true, 4, {"AfterSet", "BeforeGet", "AfterGet"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        status->Lines()->Clear();
        auto driver = DriverFor(PortTable, MVT_FMV, 1, "Port Table");
        if (!c.StatusLine)
            driver->SetStatusTarget(nullptr);
        driver->Asynchronous = 0;
        *driver->Request.VarList.GetVar(0)->Value = "3";
        *driver->Request.VarList.GetVar(1)->Value = "edge";
        *driver->Request.VarList.GetVar(2)->Value = c.Refused ? "not a number" : "31";
        if (c.Refused)
            driver->Request.VarList.GetVar(2)->Syntax = SYN_DISPLAYSTR; // the agent refuses the wrong type
        MessageBoxResponder boxes;
        if (c.Refused)
            boxes.expect("(SNMP) Cannot create/modify variable, Wrong Type!");
        const int getNexts = agent.Count("get-next");
        EXPECT_EQ(driver->SetValues(true, false), !c.Refused);
        EXPECT_FALSE(driver->Busy);
        EXPECT_EQ(agent.Count("get-next") - getNexts, c.GetNexts);
        EXPECT_EQ(driver->Hooks, c.Hooks);
        EXPECT_EQ(status->Lines()->Count(), c.StatusLine ? 1 : 0) << "only the line of the read again";
    }
}

TEST_F(DriverAgentTest, AFailedAsynchronousWriteIsAMessageBoxWithoutReRead) {
    auto driver = DriverFor(PortTable, MVT_FMV, 1, "Port Table");
    *driver->Request.VarList.GetVar(0)->Value = "1";
    *driver->Request.VarList.GetVar(1)->Value = "x";
    *driver->Request.VarList.GetVar(2)->Value = "not a number";
    driver->Request.VarList.GetVar(2)->Syntax = SYN_DISPLAYSTR; // the agent refuses the wrong type
    MessageBoxResponder boxes;
    boxes.expect("(SNMP) Cannot create/modify variable, Wrong Type!");
    ASSERT_TRUE(driver->SetValues(true, false));
    ASSERT_TRUE(WaitIdle(*driver));
    EXPECT_TRUE(waitUntil([&] { return boxes.count() == 1; }));
    EXPECT_EQ(agent.Count("get-next"), 0);
    EXPECT_TRUE(driver->Hooks.empty());
}

TEST_F(DriverAgentTest, AnAsynchronousWriteReportsThroughOnSetCompleteAfterAfterSet) {
    auto driver = DriverFor(SystemGroup, SVT_SV, 0, "System");
    *driver->Request.VarList.GetVar(1)->Value = "core-1";
    int told = 0;
    driver->OnSetComplete = [&](MxSNMPRequest2Controls* sender, const MxSNMPError& error) {
        EXPECT_EQ(error.Code, 0);
        EXPECT_FALSE(sender->Busy);
        EXPECT_EQ(static_cast<RecordingDriver*>(sender)->Hooks, std::vector<std::string>{"AfterSet"});
        ++told;
    };
    ASSERT_TRUE(driver->SetValues(false, false));
    ASSERT_TRUE(WaitIdle(*driver));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(agent.Oids("set"), (std::vector<std::vector<std::string>>{{"1.3.6.1.2.1.1.5.0"}}));
}

TEST_F(DriverAgentTest, ACloseClickedWhileACompletionPumpsMessagesWaitsForTheModalLoop) {
    TForm page(nullptr);
    auto* close = new TButton(&page);
    close->SetParent(&page);
    close->OnClick = [&](TObject*) { page.Close(); };
    auto driver = DriverFor(TenRowTable, MVT_FMV, 1, "");
    std::vector<std::string> log;
    driver->DuringRow = [&](int row) {
        if (row != 2)
            return;
        vcl::testing::click(close);
        Application->ProcessMessages();
        log.push_back(page.Visible() ? "open after the click" : "closed inside the completion");
    };
    page.OnClose = [&](TObject*, TCloseAction&) {
        driver->Request.Active = 0;
        log.push_back(WaitIdle(*driver) ? "closed idle" : "closed busy");
    };
    vcl::testing::whenModal([&](TForm&) { ASSERT_TRUE(driver->GetValues()); });
    EXPECT_EQ(page.ShowModal(), mrCancel);
    EXPECT_EQ(log, (std::vector<std::string>{"open after the click", "closed idle"}));
    EXPECT_FALSE(driver->Busy);
}

TEST_F(DriverAgentTest, ADriverDestroyedInItsOwnCompletionIsSafe) {
    RecordingDriver* driver = DriverFor(PortTable, MVT_FMV, 1, "Port Table").release();
    bool deleted = false;
    // The closure dies with the driver: nothing of it may run after the delete.
    driver->OnGetComplete = [driver, &deleted](MxSNMPRequest2Controls*, const MxSNMPError&) {
        deleted = true;
        delete driver;
    };
    ASSERT_TRUE(driver->GetValues());
    EXPECT_TRUE(waitUntil([&] { return deleted; }, vcl::testing::ReplyLimitMs));
    EXPECT_EQ(agent.Count("get-next"), 4);
}

} // namespace

} // namespace driver_agent_test
