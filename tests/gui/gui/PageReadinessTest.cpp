// The ready state and the staged writes of a window against kswsim: every
// end of a request makes the window ready, a refused stage stops the write
// and is named in a box captioned with the application title and in the
// status line, the read after a write follows its completion, nothing is
// sent when nothing is to be written, failures show on a one-panel bar, a
// refusal before sending stays in the status line over the end of a request
// still out, and a read that empties the list lets go of the selected row.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "PageAgent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Testing.h"

namespace page_readiness_test {

namespace {

using namespace guitest;
using vcl::testing::waitUntil;

const char LevelOid[] = "1.3.6.1.4.1.99.10.1";

// A binder whose rows, or the collection of a write, can be made to fail.
class RowBinder : public MxSNMPRequest2Edits {
public:
    using MxSNMPRequest2Edits::MxSNMPRequest2Edits;
    void OnRow() override {
        if (FailRows)
            throw std::runtime_error("row refused");
        MxSNMPRequest2Edits::OnRow();
    }
    void PrepareSet() override {
        if (FailCollection)
            throw std::runtime_error(CollectionRefused);
        MxSNMPRequest2Edits::PrepareSet();
    }
    bool FailRows = false;
    bool FailCollection = false;
    static constexpr const char* CollectionRefused = "Name: refused";
};

class PageReadinessTest : public ::testing::Test {
protected:
    explicit PageReadinessTest(const std::string& data = "") : agent(data) {}

    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TForm>(nullptr);
        bar = new TStatusBar(form.get());
        bar->Panels()->Add()->SetWidth(400);
        binder = std::make_unique<RowBinder>(form.get());
        binder->Request.VarList = MxSNMPVarList(SettingsGroup, SVT_SV, 0);
        readiness = std::make_unique<PageReadiness>(binder.get(), bar);
    }

    std::string Panel() const { return bar->Panels()->Items(0)->Text(); }
    bool WaitReady() const {
        return waitUntil([&] { return readiness->DataComplete() && !binder->Busy; }, vcl::testing::ReplyLimitMs);
    }
    // The oids of each logged set, in order.
    std::vector<std::string> SetOids() const {
        std::vector<std::string> oids;
        for (const auto& request : agent.Requests("set")) {
            std::string line;
            for (const LoggedBinding& binding : request)
                line += (line.empty() ? "" : " ") + binding.Oid;
            oids.push_back(line);
        }
        return oids;
    }
    void Value(int column, const std::string& text) { *binder->Request.VarList.GetVar(column)->Value = text; }

    PageAgent agent;
    std::unique_ptr<TForm> form;
    TStatusBar* bar = nullptr;
    std::unique_ptr<RowBinder> binder;
    std::unique_ptr<PageReadiness> readiness;
};

// The level reads but refuses every write.
class RefusingAgentTest : public PageReadinessTest {
protected:
    RefusingAgentTest() : PageReadinessTest(std::string(LevelOid) + ".0 Integer 5\n") {}
};

std::vector<WriteStage> ThreeStages() {
    return {{"Name", {1}, nullptr}, {"Level", {2}, nullptr}, {"State", {3}, nullptr}};
}

TEST_F(RefusingAgentTest, ARefusedSecondSetStopsTheWriteNamesTheStageAndTheWindowReadsWhatTheAgentHolds) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Level not written: (SNMP) Cannot create/set variable, Not Writable!");
    Value(1, "edge-1");
    Value(2, "7");
    Value(3, "enabled");
    MxSNMPError result;
    result.Code = 1;
    int getsWhenWriteEnded = -1;
    readiness->OnWriteDone = [&](const MxSNMPError& error) {
        result = error;
        getsWhenWriteEnded = agent.Count("get");
    };
    bool read = false;
    readiness->OnReadDone = [&](const MxSNMPError&) { read = true; };
    ASSERT_TRUE(readiness->Write(ThreeStages(), false, true));
    EXPECT_FALSE(readiness->DataComplete());
    ASSERT_TRUE(waitUntil([&] { return read; }, vcl::testing::ReplyLimitMs));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(SetOids(), (std::vector<std::string>{"1.3.6.1.2.1.1.5.0", std::string(LevelOid) + ".0"}));
    EXPECT_NE(result.Code, 0);
    // The read follows the refusal, shows the level the agent kept, and
    // leaves the refusal in the status line.
    EXPECT_EQ(getsWhenWriteEnded, 0);
    EXPECT_EQ(agent.Count("get"), 1);
    EXPECT_EQ(*binder->Request.VarList.GetVar(1)->Value, "edge-1");
    EXPECT_EQ(*binder->Request.VarList.GetVar(2)->Value, "5");
    EXPECT_EQ(Panel().rfind("Set: Level not written: ", 0), 0u) << Panel();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().caption, Application->Title());
    EXPECT_EQ(boxes.last().buttons, "OK");
    for (int i = 0; i < binder->Request.VarList.GetCount(); ++i)
        EXPECT_EQ(binder->Request.VarList.GetVar(i)->Access, SettingsGroup[i].Access) << i;
}

// Stages that do not depend on one another: the refused one is named, the
// others are sent all the same, and the refusal stays after the read.
TEST_F(RefusingAgentTest, ARefusedStageThatLetsTheOthersGoOnIsNamedAndTheNextIsSent) {
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Level not written: (SNMP) Cannot create/set variable, Not Writable!");
    Value(1, "edge-1");
    Value(2, "7");
    Value(3, "enabled");
    std::vector<WriteStage> stages = ThreeStages();
    for (WriteStage& stage : stages)
        stage.GoesOnAfterRefusal = true;
    MxSNMPError result;
    readiness->OnWriteDone = [&](const MxSNMPError& error) { result = error; };
    bool read = false;
    readiness->OnReadDone = [&](const MxSNMPError&) { read = true; };
    ASSERT_TRUE(readiness->Write(stages, false, true));
    ASSERT_TRUE(waitUntil([&] { return read; }, vcl::testing::ReplyLimitMs));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(SetOids(),
              (std::vector<std::string>{"1.3.6.1.2.1.1.5.0", std::string(LevelOid) + ".0", "1.3.6.1.4.1.99.10.2.0"}));
    EXPECT_NE(result.Code, 0);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(Panel().rfind("Set: Level not written: ", 0), 0u) << Panel();
}

TEST_F(RefusingAgentTest, ARefusedDeleteSaysTheRowWasNotDeleted) {
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Level not deleted: (SNMP) Cannot create/set variable, Not Writable!");
    Value(2, "7");
    ASSERT_TRUE(readiness->Write({{.Name = "Level", .Columns = {2}, .Deletes = true}}, false, false));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Panel().rfind("Set: Level not deleted: ", 0), 0u) << Panel();
}

TEST_F(PageReadinessTest, StagesGoOneAfterAnotherAndTheReadFollowsTheLast) {
    Value(1, "edge-1");
    Value(2, "7");
    Value(3, "disabled");
    std::vector<int> setsSeenByRead;
    readiness->OnReadDone = [&](const MxSNMPError&) { setsSeenByRead.push_back(agent.Count("set")); };
    int setsWhenWriteEnded = -1;
    readiness->OnWriteDone = [&](const MxSNMPError&) {
        setsWhenWriteEnded = agent.Count("set");
        EXPECT_EQ(agent.Count("get"), 0);
    };
    ASSERT_TRUE(readiness->Write(ThreeStages(), false, true));
    ASSERT_TRUE(waitUntil([&] { return !setsSeenByRead.empty(); }, vcl::testing::ReplyLimitMs));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(SetOids(),
              (std::vector<std::string>{"1.3.6.1.2.1.1.5.0", std::string(LevelOid) + ".0", "1.3.6.1.4.1.99.10.2.0"}));
    EXPECT_EQ(setsWhenWriteEnded, 3);
    EXPECT_EQ(setsSeenByRead, std::vector<int>{3});
    EXPECT_EQ(agent.Count("get"), 1);
    EXPECT_EQ(*binder->Request.VarList.GetVar(1)->Value, "edge-1");
    EXPECT_EQ(Panel().rfind("Get: ", 0), 0u) << Panel();
}

TEST_F(PageReadinessTest, AnEmptiedNumberRefusesTheWholeWriteBeforeItsFirstSet) {
    auto* level = new TEdit(form.get());
    level->SetParent(form.get());
    binder->BindEdits(2, "%i{n1x100l3}", level);
    auto* name = new TEdit(form.get());
    name->SetParent(form.get());
    binder->BindEdits(1, "%s", name);
    vcl::testing::typeOver(name, "edge-1");
    vcl::testing::typeOver(level, "");
    const std::vector<WriteStage> stages = {{"Name", {1}, nullptr}, {"Level", {2}, nullptr}};
    EXPECT_FALSE(readiness->Write(stages, true, true));
    EXPECT_TRUE(readiness->DataComplete());
    EXPECT_EQ(Panel().rfind("Set: Level: Please enter a number between 1 and 100! ", 0), 0u) << Panel();
    vcl::testing::typeOver(level, "7");
    ASSERT_TRUE(readiness->Write(stages, true, false));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.SetTexts("1.3.6.1."), (std::vector<std::string>{"2.1.1.5.0=edge-1", "4.1.99.10.1.0=7"}));
}

TEST_F(PageReadinessTest, NothingToWriteSendsNoSet) {
    struct Case {
        const char* what;
        std::vector<WriteStage> stages;
    };
    const Case cases[] = {
        {"read-only columns only", {{"Description", {0}, nullptr}, {"Hits", {5}, nullptr}}},
        {"every column left out by the page",
         {{"All",
           {},
           [](MxSNMPVarList& list) {
               for (int i = 0; i < list.GetCount(); ++i)
                   list.GetVar(i)->Access |= ACC_INVALID;
           }}}},
    };
    for (const Case& c : cases) {
        bar->Panels()->Items(0)->SetText("");
        EXPECT_FALSE(readiness->Write(c.stages, false, false)) << c.what;
        EXPECT_TRUE(readiness->DataComplete()) << c.what;
        EXPECT_NE(Panel().find("Nothing to set."), std::string::npos) << c.what << ": " << Panel();
    }
    EXPECT_EQ(agent.Count("set"), 0);
    EXPECT_EQ(agent.Count("get"), 0);
}

// A window that reads after a write reads after a Set with nothing to write
// as well: it shows no value another manager has changed since its read,
// and the read does not hide "Nothing to set.".
TEST_F(PageReadinessTest, NothingToWriteReadsAgainWhereAWriteWould) {
    int reads = 0;
    readiness->OnReadDone = [&](const MxSNMPError&) { ++reads; };
    EXPECT_FALSE(readiness->Write({{"Description", {0}, nullptr}}, false, true));
    ASSERT_TRUE(waitUntil([&] { return reads == 1; }, vcl::testing::ReplyLimitMs));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.Count("set"), 0);
    EXPECT_EQ(agent.Count("get"), 1);
    EXPECT_EQ(Panel().rfind("Set: Nothing to set.", 0), 0u) << Panel();
}

TEST_F(PageReadinessTest, AFailedReadLeavesTheWindowReadyWithItsMessage) {
    struct Case {
        const char* what;
        void (*prepare)(RowBinder& binder);
        const char* message;
    };
    const Case cases[] = {
        {"an address that is none", [](RowBinder& b) { b.Request.Device.Address = ""; },
         "Invalid IP Address or DNS name!"},
        {"a row the window refuses", [](RowBinder& b) { b.FailRows = true; }, "row refused"},
        {"a silent agent",
         [](RowBinder& b) {
             b.Request.Device.Port = 9;
             b.Request.Timeout = 10;
         },
         "Get: "},
    };
    for (const Case& c : cases) {
        RowBinder probe(form.get());
        probe.Request.VarList = MxSNMPVarList(SettingsGroup, SVT_SV, 0);
        PageReadiness ready(&probe, bar);
        c.prepare(probe);
        bar->Panels()->Items(0)->SetText("");
        int reads = 0;
        ready.OnReadDone = [&](const MxSNMPError&) { ++reads; };
        ready.Read();
        ASSERT_TRUE(waitUntil([&] { return ready.DataComplete() && !probe.Busy; }, vcl::testing::ReplyLimitMs))
            << c.what;
        EXPECT_NE(Panel().find(c.message), std::string::npos) << c.what << ": " << Panel();
        EXPECT_TRUE(bar->SimpleText().empty()) << c.what;
    }
}

// The agent holds the replies about the names while the test looks.
class SlowAgentTest : public PageReadinessTest {
protected:
    SlowAgentTest() : PageReadinessTest("fault hold@1.3.6.1.4.1.99.4.1.2\n") {}
};

WriteStage Rename() {
    return {"Name", {1}, [](MxSNMPVarList& list) {
                *list.GetVar(0)->Value = "2";
                *list.GetVar(1)->Value = "renamed";
            }};
}

TEST_F(SlowAgentTest, AWalkIsStoppedAndWaitedForBeforeAWriteAndReadAgainAfterIt) {
    binder->Request.VarList = MxSNMPVarList(EntryTable, MVT_FMV, 1);
    std::vector<int> setsWhenReadsEnded;
    readiness->OnReadDone = [&](const MxSNMPError&) { setsWhenReadsEnded.push_back(agent.Count("set")); };
    agent.Hold();
    ASSERT_TRUE(readiness->Read());
    ASSERT_TRUE(agent.Settle());
    ASSERT_TRUE(binder->Busy);
    // The reply comes while the write waits for the walk it stops.
    agent.Release();
    ASSERT_TRUE(readiness->Write({Rename()}, false, false));
    ASSERT_TRUE(WaitReady());
    // The walk the write stopped is read again after it, whole.
    EXPECT_EQ(setsWhenReadsEnded, (std::vector<int>{0, 1}));
    EXPECT_EQ(binder->RowCount, 2);
    EXPECT_EQ(agent.SetTexts("1.3.6.1.4.1.99.4.1."), std::vector<std::string>{"2.2=renamed"});
}

// A press while a request is out whose reply comes later than a second:
// it waits for that reply, as long as the request may take, and goes out
// after it; nothing is refused or lost.
TEST_F(SlowAgentTest, AWriteWaitsForAReadWhoseReplyIsLate) {
    binder->Request.VarList = MxSNMPVarList(EntryTable, MVT_FMV, 1);
    agent.Hold();
    ASSERT_TRUE(readiness->Read());
    ASSERT_TRUE(agent.Settle());
    agent.ReleaseAfter(LateReply);
    EXPECT_TRUE(readiness->Write({Rename()}, false, false));
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.SetTexts("1.3.6.1.4.1.99.4.1."), std::vector<std::string>{"2.2=renamed"});
    EXPECT_EQ(binder->RowCount, 2);
    EXPECT_EQ(Panel().rfind("Get: Ok!", 0), 0u) << Panel();
}

TEST_F(SlowAgentTest, AReadAfterStopStartsAtOnceAndEndsWhole) {
    binder->Request.VarList = MxSNMPVarList(EntryTable, MVT_FMV, 1);
    agent.Hold();
    ASSERT_TRUE(readiness->Read());
    ASSERT_TRUE(agent.Settle());
    readiness->Stop();
    // Stop frees the window at once: the reply still out holds nothing back.
    EXPECT_TRUE(readiness->DataComplete());
    agent.ReleaseAfter(LateReply);
    EXPECT_TRUE(readiness->Read());
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(binder->RowCount, 2);
    EXPECT_EQ(Panel().rfind("Get: Ok!", 0), 0u) << Panel();
}

// A write refused as it is collected, while a read is out: the read goes on,
// and its end leaves the refusal in the status line.
TEST_F(SlowAgentTest, ARefusalWhileAReadIsOutStaysOverTheEndOfTheRead) {
    binder->Request.VarList = MxSNMPVarList(EntryTable, MVT_FMV, 1);
    agent.Hold();
    ASSERT_TRUE(readiness->Read());
    ASSERT_TRUE(agent.Settle());
    binder->FailCollection = true;
    EXPECT_FALSE(readiness->Write({Rename()}, true, true));
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(binder->RowCount, 2);
    EXPECT_EQ(Panel().rfind(std::string("Set: ") + RowBinder::CollectionRefused, 0), 0u) << Panel();
    EXPECT_EQ(agent.Count("set"), 0);
}

// A write refused before sending, once it had stopped a walk: the walk is
// read again, the refusal stays in the status line after it, and the
// window can still say it in a box over the dialog that keeps the entry.
TEST_F(SlowAgentTest, ARefusalAfterStoppingAWalkIsSaidOnceTheListIsReadAgain) {
    binder->Request.VarList = MxSNMPVarList(EntryTable, MVT_FMV, 1);
    agent.Hold();
    ASSERT_TRUE(readiness->Read());
    ASSERT_TRUE(agent.Settle());
    agent.Release();
    const WriteStage refused = {"Name", {1}, [](MxSNMPVarList&) { throw std::runtime_error("Name: out of range"); }};
    EXPECT_FALSE(readiness->Write({refused}, false, true));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(binder->RowCount, 2);
    EXPECT_EQ(Panel().rfind("Set: Name: out of range", 0), 0u) << Panel();
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Name: out of range");
    EXPECT_TRUE(readiness->ShowUnsent());
    EXPECT_EQ(agent.Count("set"), 0);
}

// A read that empties a list the user had selected a row of lets go of the
// row as a click beside the rows does: the window's buttons of the row,
// which follow the selection, are not left offered with no row to act on.
TEST_F(SlowAgentTest, AReadThatEmptiesTheListLetsGoOfTheSelectedRowAndItsButtons) {
    binder->Request.VarList = MxSNMPVarList(EntryTable, MVT_FMV, 1);
    auto* list = new TListView(form.get());
    list->SetParent(form.get());
    binder->SetListView(list, true);
    auto* edit = new TButton(form.get());
    edit->SetParent(form.get());
    edit->SetEnabled(false);
    const TLVSelectItemEvent shown = list->OnSelectItem;
    list->OnSelectItem = [&](TObject* sender, TListItem* item, bool selected) {
        shown(sender, item, selected);
        edit->SetEnabled(list->Selected() != nullptr);
    };
    form->Show();
    ASSERT_TRUE(readiness->Read());
    ASSERT_TRUE(WaitReady());
    vcl::testing::selectItem(list, 1);
    ASSERT_TRUE(edit->Enabled());
    agent.Hold();
    ASSERT_TRUE(readiness->Read());
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(list->Items()->Count(), 0);
    EXPECT_EQ(list->Selected(), nullptr);
    EXPECT_FALSE(edit->Enabled());
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(list->Items()->Count(), 2);
    EXPECT_FALSE(edit->Enabled());
}

// The agent holds the answers to SETs of the level while the test looks.
class SlowWriteAgentTest : public PageReadinessTest {
protected:
    SlowWriteAgentTest() : PageReadinessTest(std::string("fault sethold@") + LevelOid + "\n") {}
};

TEST_F(SlowWriteAgentTest, ASecondWriteWaitsForTheFirstAndIsSentAfterIt) {
    Value(2, "7");
    agent.Hold();
    ASSERT_TRUE(readiness->Write({{"Level", {2}, nullptr}}, false, false));
    ASSERT_TRUE(agent.Settle());
    agent.ReleaseAfter(LateReply);
    Value(2, "8");
    EXPECT_TRUE(readiness->Write({{"Level", {2}, nullptr}}, false, false));
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.SetTexts("1.3.6.1.4.1.99.10."), (std::vector<std::string>{"1.0=7", "1.0=8"}));
}

// A write refused as it is collected, while another write is out: the
// end of that write does not put its "Ok!" over the refusal.
TEST_F(SlowWriteAgentTest, ARefusalWhileAWriteIsOutIsSaidAfterItsEnd) {
    Value(2, "7");
    agent.Hold();
    ASSERT_TRUE(readiness->Write({{"Level", {2}, nullptr}}, false, false));
    ASSERT_TRUE(agent.Settle());
    binder->FailCollection = true;
    EXPECT_FALSE(readiness->Write({{"Level", {2}, nullptr}}, true, false));
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.SetTexts("1.3.6.1.4.1.99.10."), std::vector<std::string>{"1.0=7"});
    EXPECT_EQ(Panel().rfind(std::string("Set: ") + RowBinder::CollectionRefused, 0), 0u) << Panel();
}

// A write whose reply is lost may have been done all the same: the window
// reads again what the agent holds.
TEST_F(SlowWriteAgentTest, AWriteWhoseReplyIsLostIsFollowedByARead) {
    const std::string unanswered =
        "Level: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what it holds now.";
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect(unanswered);
    binder->Request.Timeout = 10;
    Value(2, "7");
    bool read = false;
    readiness->OnReadDone = [&](const MxSNMPError&) { read = true; };
    agent.Hold();
    ASSERT_TRUE(readiness->Write({{"Level", {2}, nullptr}}, false, true));
    ASSERT_TRUE(waitUntil([&] { return read; }, vcl::testing::ReplyLimitMs));
    ASSERT_TRUE(WaitReady());
    agent.Release();
    EXPECT_EQ(agent.Count("get"), 1);
    EXPECT_EQ(boxes.count(), 1);
    // The read does not hide the failure.
    EXPECT_EQ(Panel().rfind("Set: " + unanswered, 0), 0u) << Panel();
}

// Without a read after it, the window does not say that it shows what the
// switch holds.
TEST_F(SlowWriteAgentTest, AWriteWhoseReplyIsLostWithoutAReadIsSaidAsUnknown) {
    const std::string unanswered =
        "Level: the switch did not answer ((SNMPClass) SNMP request timed out!); whether it took the write is unknown.";
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect(unanswered);
    binder->Request.Timeout = 10;
    Value(2, "7");
    agent.Hold();
    ASSERT_TRUE(readiness->Write({{"Level", {2}, nullptr}}, false, false));
    ASSERT_TRUE(WaitReady());
    agent.Release();
    EXPECT_EQ(agent.Count("get"), 0);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(Panel().rfind("Set: " + unanswered, 0), 0u) << Panel();
}

// A window closing while a stage is out waits for its reply; a reply
// lost, the stage is said as of unknown outcome, not as unwritten, and no
// read follows.
TEST_F(SlowWriteAgentTest, AStageUnansweredWhenTheWindowClosesIsSaidAsUnknown) {
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Level: the switch did not answer ((SNMPClass) SNMP request timed out!); whether it took the write is "
                 "unknown.");
    binder->Request.Timeout = 10;
    Value(2, "7");
    agent.Hold();
    ASSERT_TRUE(readiness->Write({{"Level", {2}, nullptr}}, false, true));
    ASSERT_TRUE(agent.Settle());
    readiness.reset();
    agent.Release();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(agent.Count("get"), 0);
}

TEST(StatusBarLine, AOnePanelBarShowsTheLineInItsPanel) {
    TForm form(nullptr);
    auto* panels = new TStatusBar(&form);
    panels->Panels()->Add();
    auto* simple = new TStatusBar(&form);
    MxSNMPRequest2Edits binder(&form);
    binder.SetStatusControl(panels);
    binder.ShowStatus("agent refused");
    EXPECT_NE(panels->Panels()->Items(0)->Text().find("agent refused"), std::string::npos);
    EXPECT_TRUE(panels->SimpleText().empty());
    binder.SetStatusControl(simple);
    binder.ShowStatus("agent refused");
    EXPECT_NE(simple->SimpleText().find("agent refused"), std::string::npos);
}

// The entries listed in the window, shown by the binder; the agent keeps
// its answers to SETs of the names while the test looks.
class ListedEntriesTest : public PageReadinessTest {
protected:
    explicit ListedEntriesTest(const std::string& data = "fault sethold@1.3.6.1.4.1.99.4.1.2\n")
        : PageReadinessTest(data) {}
    void SetUp() override {
        PageReadinessTest::SetUp();
        binder->Request.VarList = MxSNMPVarList(EntryTable, MVT_FMV, 1);
        list = new TListView(form.get());
        list->SetParent(form.get());
        binder->SetListView(list, true);
        form->Show();
        ASSERT_TRUE(readiness->Read());
        ASSERT_TRUE(WaitReady());
        ASSERT_EQ(list->Items()->Count(), 2);
    }
    // The cell of a variable in a listed row.
    std::string Cell(int row, int var) const {
        const std::vector<int> order = binder->ListedOrder();
        const auto column = std::find(order.begin(), order.end(), var) - order.begin();
        TListItem* item = list->Items()->Item(row);
        return column == 0 ? item->Caption() : item->SubItems()->Strings(static_cast<int>(column - 1));
    }
    // The second entry selected and renamed, as the user leaves it before a write.
    void RenameSecond() {
        vcl::testing::selectItem(list, 1);
        Value(1, "renamed");
    }
    static constexpr int Name = 1;
    TListView* list = nullptr;
};

// With no read between two writes, the second starts from what the first
// sent: the row lists the name sent while its write is out, so that showing
// it again shows that name, and keeps it once the agent has taken it.
TEST_F(ListedEntriesTest, ARowListsWhatItsWriteSentWhileTheReplyIsOut) {
    RenameSecond();
    agent.Hold();
    ASSERT_TRUE(readiness->Write({{"Name", {Name}, nullptr}}, false, false));
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(Cell(1, Name), "renamed");
    EXPECT_EQ(Cell(0, Name), "first");
    vcl::testing::selectItem(list, 0);
    vcl::testing::selectItem(list, 1);
    EXPECT_EQ(*binder->Request.VarList.GetVar(Name)->Value, "renamed");
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Cell(1, Name), "renamed");
    EXPECT_EQ(agent.SetTexts("1.3.6.1.4.1.99.4.1."), std::vector<std::string>{"2.2=renamed"});
}

// A row selected while a write of several SETs is out does not change what
// the later SETs write, nor where.
TEST_F(ListedEntriesTest, ARowSelectedDuringAStagedWriteLeavesItsLaterStagesAlone) {
    RenameSecond();
    agent.Hold();
    ASSERT_TRUE(readiness->Write({{"Name", {Name}, nullptr}, {"Status", {2}, nullptr}}, false, false));
    ASSERT_TRUE(agent.Settle());
    vcl::testing::selectItem(list, 0);
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.SetTexts("1.3.6.1.4.1.99.4.1."), (std::vector<std::string>{"2.2=renamed", "3.2=1"}));
}

// The agent refuses the second entry's name.
class RefusedNameTest : public ListedEntriesTest {
protected:
    RefusedNameTest() : ListedEntriesTest("fault error:wrongValue@1.3.6.1.4.1.99.4.1.2.2\n") {}
};

// A refused write leaves the switch as it was: the row lists what it holds.
TEST_F(RefusedNameTest, ARefusedWriteListsTheRowAsTheAgentHoldsIt) {
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Name not written: (SNMP) Cannot create/set variable, Wrong Value!");
    RenameSecond();
    ASSERT_TRUE(readiness->Write({{"Name", {Name}, nullptr}}, false, false));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Cell(1, Name), "second");
}

} // namespace

} // namespace page_readiness_test
