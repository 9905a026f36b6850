// The port-list table window against kswsim: the keys are locked while a
// row is selected, Set writes the selected row's ports, Delete asks first
// and writes the row status alone, Add creates a row and leaves its ports
// to Set, a refused stage is named, and the window closes after a failure.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeMainServices.h"
#include "PageAgent.h"
#include "PageFixture.h"
#include "ShownWindow.h"
#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/PortListTableForm.h"
#include "gui/StackingPortUitForm.h"
#include "vcl/Testing.h"

namespace port_list_table_test {

namespace {

using namespace guitest;
using namespace vcl::testing;

constexpr const char* Entry = "1.3.6.1.4.1.99.7.1";

std::string AgentData(const std::string& faults = "", const std::string& rows = "") {
    // VLAN 10 holds ports 1 and 3, VLAN 20 none.
    const std::string ports10 = "A0" + std::string(190, '0');
    const std::string none(192, '0');
    return faults +
           "table 1.3.6.1.4.1.99.7.1 integer\n"
           "column 1.3.6.1.4.1.99.7.1.2 OctetString rw\n"
           "rowstatus 1.3.6.1.4.1.99.7.1.3\n"
           "1.3.6.1.4.1.99.7.1.2.10 OctetString 0x" +
           ports10 +
           "\n"
           "1.3.6.1.4.1.99.7.1.3.10 Integer 1\n"
           "1.3.6.1.4.1.99.7.1.2.20 OctetString 0x" +
           none +
           "\n"
           "1.3.6.1.4.1.99.7.1.3.20 Integer 1\n" +
           rows;
}

const MxSNMPVarDef Columns[] = {
    {" ", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.7.1.2", "Member Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.99.7.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &catalogue::Enums().Conventions.RowStatus},
    {nullptr},
};
const PortListField Keys[] = {{0, "VLAN ID", "%i{n1x4094}"}};
const PortListPickerTab Pickers[] = {{1, "Member Ports", true}};
const int StatusOnly[] = {2};
const int PortsAndStatus[] = {1, 2};
const PortListStage AddStages[] = {{"Row", StatusOnly, "createAndGo"}, {"Member Ports", PortsAndStatus, "active"}};
const PortListStage SetStages[] = {{"Member Ports", PortsAndStatus, nullptr}};
const PortListTableDescriptor Descriptor{
    .Columns = Columns,
    .ItemType = MVT_FMV,
    .KeyCount = 1,
    .StatusColumn = 2,
    .Keys = Keys,
    .Pickers = Pickers,
    .AddStages = AddStages,
    .SetStages = SetStages,
    .DeleteStatus = "destroy",
    .KeysMissing = "Please input VLAN ID.",
    .NotReady = "Get data not complete",
    .Width = 600,
    .Height = 480,
    .DeleteAsks = true,
};

// The same window closing during a read instead of refusing to.
const PortListTableDescriptor ClosingDescriptor = [] {
    PortListTableDescriptor closing = Descriptor;
    closing.NotReady = nullptr;
    return closing;
}();

class PortListTableTest : public ::testing::Test {
protected:
    explicit PortListTableTest(const std::string& faults = "", const PortListTableDescriptor& descriptor = Descriptor,
                               const std::string& rows = "")
        : agent(AgentData(faults, rows)), descriptor(descriptor) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TPortListTableForm>(nullptr, descriptor, main);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; },
                         vcl::testing::ReplyLimitMs);
    }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }
    std::vector<TCheckBox*>& Boxes() const { return *form->PortPickers[0]->PortBoxes; }
    // The instance oids and values of every logged set; the log writes octet
    // values as escaped text, so the first port octet E0 reads "\u00e0".
    std::vector<std::string> Sets() const {
        std::vector<std::string> sets;
        for (const auto& request : agent.Requests("set")) {
            std::string line;
            for (const LoggedBinding& binding : request)
                line += (line.empty() ? "" : " ") + binding.Oid.substr(std::string(Entry).size() + 1) + "=" +
                        (binding.Value.size() > 8 ? binding.Value.substr(0, 8) : binding.Value);
            sets.push_back(line);
        }
        return sets;
    }

    FakeMainServices main;
    PageAgent agent;
    const PortListTableDescriptor& descriptor;
    std::unique_ptr<TPortListTableForm> form;
};

TEST_F(PortListTableTest, ASelectedRowLocksItsKeyAndSetWritesItsPorts) {
    EXPECT_EQ(form->ListView1->Items()->Count(), 2);
    EXPECT_EQ(form->Counter->Caption(), "2");
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "10");
    EXPECT_TRUE(form->KeyEdit(0)->ReadOnly());
    EXPECT_FALSE(form->AddBtn->Enabled());
    EXPECT_TRUE(Boxes()[0]->Checked());
    EXPECT_TRUE(Boxes()[2]->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("PortListTable")));
    // A key typed over the selected row's changes nothing.
    typeText(form->KeyEdit(0), "20");
    EXPECT_EQ(form->KeyEdit(0)->Text(), "10");
    Boxes()[1]->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(Sets(), std::vector<std::string>{R"(2.10=\u00e0\u)"}) << "the column left as read stays out";
    EXPECT_FALSE(form->KeyEdit(0)->ReadOnly());
}

// Letting go of the row with the mouse (a click below the rows, Ctrl+click
// on it) empties the entry as Refresh does, so that neither Add nor a
// refused key brings the row's key back.
TEST_F(PortListTableTest, LettingGoOfTheRowEmptiesTheEntry) {
    form->Show();
    for (const bool ctrl : {false, true}) {
        SCOPED_TRACE(ctrl ? "Ctrl+click on the row" : "click below the rows");
        clickRow(form->ListView1, 0);
        ASSERT_EQ(form->KeyEdit(0)->Text(), "10");
        if (ctrl)
            clickRow(form->ListView1, 0, ssCtrl);
        else
            ASSERT_TRUE(clickBelowRows(form->ListView1));
        EXPECT_EQ(form->ListView1->Selected(), nullptr);
        EXPECT_EQ(form->KeyEdit(0)->Text(), "");
        EXPECT_FALSE(form->KeyEdit(0)->ReadOnly());
        EXPECT_FALSE(Boxes()[0]->Checked() || Boxes()[2]->Checked());
        EXPECT_TRUE(form->AddBtn->Enabled());
        EXPECT_FALSE(form->SetBtn->Enabled() || form->DeleteBtn->Enabled());
        MessageBoxResponder boxes;
        boxes.expect(" Please enter a number between 1 and 4094!");
        typeText(form->KeyEdit(0), "5000");
        exitFocus(form->KeyEdit(0));
        EXPECT_EQ(form->KeyEdit(0)->Text(), "");
        exitFocus(form->KeyEdit(0));
    }
}

// Cancel writes nothing and, as every other answer, leaves the entry
// without a row: emptied, keys writable, Add offered.
TEST_F(PortListTableTest, DeleteAsksAndWritesTheRowStatusAlone) {
    selectItem(form->ListView1, 1);
    {
        MessageBoxResponder boxes;
        boxes.expect("Are you sure to delete it?", mrCancel);
        click(form->DeleteBtn);
    }
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "");
    EXPECT_FALSE(form->KeyEdit(0)->ReadOnly());
    EXPECT_TRUE(form->AddBtn->Enabled());
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    selectItem(form->ListView1, 1);
    MessageBoxResponder boxes;
    boxes.expect("Are you sure to delete it?", mrOk);
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"3.20=6"});
    ASSERT_TRUE(waitUntil([&] { return form->ListView1->Items()->Count() == 1; }, vcl::testing::ReplyLimitMs));
}

TEST_F(PortListTableTest, AddCreatesTheRowThenWritesItsPorts) {
    typeText(form->KeyEdit(0), "30");
    Boxes()[4]->SetChecked(true);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (std::vector<std::string>{"3.30=4", R"(2.30=\u0008\u 3.30=1)"}));
    ASSERT_TRUE(waitUntil([&] { return form->ListView1->Items()->Count() == 3; }, vcl::testing::ReplyLimitMs));
}

TEST_F(PortListTableTest, AddWithoutAKeySaysSoAndSendsNothing) {
    MessageBoxResponder boxes;
    boxes.expect("Please input VLAN ID.");
    click(form->AddBtn);
    EXPECT_TRUE(Sets().empty());
}

// VLAN 40 is listed without its member ports: the agent gave none.
class RowWithoutPortsTest : public PortListTableTest {
protected:
    RowWithoutPortsTest() : PortListTableTest("", Descriptor, "1.3.6.1.4.1.99.7.1.3.40 Integer 1\n") {}
};

// The ports the switch did not give are not written as none: a Set that
// ticks nothing leaves them out; ticked ones are the user's and go out.
TEST_F(RowWithoutPortsTest, SetWritesNoPortsTheSwitchDidNotGive) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 3);
    selectItem(form->ListView1, 2);
    ASSERT_EQ(form->KeyEdit(0)->Text(), "40");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{}) << Panel();
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
    selectItem(form->ListView1, 2);
    Boxes()[1]->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (std::vector<std::string>{R"(2.40=@\u0000\)"})) << Panel();
}

class RefusingPortsTest : public PortListTableTest {
protected:
    RefusingPortsTest() : PortListTableTest("fault error:wrongValue@1.3.6.1.4.1.99.7.1.2.30\n") {}
};

TEST_F(RefusingPortsTest, ARefusedSecondStageIsNamedAndTheWindowCloses) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Member Ports not written: (SNMP) Cannot create/set variable, Wrong Value!");
    typeText(form->KeyEdit(0), "30");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets().size(), 2u);
    EXPECT_NE(Panel().find("Member Ports not written: "), std::string::npos) << Panel();
    EXPECT_TRUE(form->CloseQuery());
}

// The row's creation is answered slowly.
class SlowAddTest : public PortListTableTest {
protected:
    SlowAddTest() : PortListTableTest("fault delay:300@1.3.6.1.4.1.99.7.1.3.30\n", ClosingDescriptor) {}
};

// Closed while the row's creation is out, the window sends the member ports
// after it and then closes: dropped, they would leave a row the user did not make.
TEST_F(SlowAddTest, ClosingDuringAStagedWriteSendsEveryStageFirst) {
    typeText(form->KeyEdit(0), "30");
    click(form->AddBtn);
    ASSERT_TRUE(form->Readiness->Writing());
    form->Close();
    EXPECT_EQ(form->Binder, nullptr) << "the window did not close";
    ASSERT_TRUE(agent.Settle());
    const std::vector<std::string> sets = Sets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0], "3.30=4");
    EXPECT_EQ(sets[1].substr(0, 5), "2.30=");
}

} // namespace

} // namespace port_list_table_test
