// The IGMP and MLD group, forwarding and data-driven learning windows
// against kswsim with the switch's data: a selected row shown with its keys
// and ports fixed, a Refresh while a read runs ignored rather than starting a
// second walk, and a data-driven group cleared by Set writing its Clear Group
// alone.
#include <gtest/gtest.h>

#include <string>

#include "MulticastWindowTest.h"
#include "PageFixture.h"
#include "StatusTexts.h"
#include "gui/PageReadiness.h"
#include "pages/layer2/SnoopingDataDrivenGroupForm.h"
#include "pages/layer2/SnoopingForwardingForm.h"
#include "pages/layer2/SnoopingGroupForm.h"
#include "vcl/Testing.h"

namespace snooping_learnt_tables_test {

using namespace mcasttest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

const char* const V6Second = "255.14.0.0.0.0.0.0.0.0.0.0.0.16.0.2";

struct Family {
    const char* name;
    const PortListTableDescriptor* descriptor;
    std::string entry;
    // The second row's source address as shown (on the data-driven windows,
    // the row's instance).
    std::string source;
    const char* group;
};

void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

// The walks of a table begun: reads whose first binding is the column itself.
int WalksOf(const guitest::PageAgent& agent, const std::string& column) {
    int walks = 0;
    for (const char* pdu : {"get-next", "get-bulk"})
        for (const auto& bindings : agent.Requests(pdu))
            walks += !bindings.empty() && bindings[0].Oid == column;
    return walks;
}

template <class Window> class LearntTableTest : public MulticastWindowTest<Window, PortListTableDescriptor>,
                                                public ::testing::WithParamInterface<Family> {
protected:
    explicit LearntTableTest(const std::string& extra = "")
        : MulticastWindowTest<Window, PortListTableDescriptor>(GetParam().descriptor, extra) {}

    // A Refresh while the first one's read runs (held by the agent) starts
    // no walk of its own.
    void ExpectRefreshIgnoredWhileReading(const std::string& column) {
        const int before = WalksOf(this->agent, column);
        this->agent.Hold();
        click(this->form->RefreshBtn);
        EXPECT_FALSE(this->form->Readiness->DataComplete());
        click(this->form->RefreshBtn);
        this->agent.Release();
        ASSERT_TRUE(this->WaitReady());
        EXPECT_EQ(WalksOf(this->agent, column), before + 1);
        EXPECT_EQ(this->Rows(), 3);
    }

    // The entry only shows a row: disabled from the opening and after every
    // read until a row is selected, then shown for reading.
    void ExpectEntryDisabledUntilARowIsSelected() {
        const auto keysEnabled = [&](bool enabled) {
            for (std::size_t key = 0; key < this->form->KeyControls.size(); ++key) {
                if (TEdit* edit = this->form->KeyEdit(key)) {
                    EXPECT_EQ(edit->Enabled(), enabled) << key;
                }
            }
        };
        keysEnabled(false);
        for (TWinControl* field : this->form->FieldControls)
            EXPECT_FALSE(field->Enabled());
        selectItem(this->form->ListView1, 1);
        keysEnabled(true);
        EXPECT_TRUE(this->form->KeyEdit(0)->ReadOnly());
        click(this->form->RefreshBtn);
        ASSERT_TRUE(this->WaitReady());
        keysEnabled(false);
    }
};

// Group windows.

const Family Groups[] = {
    {"IGMP", &IGMPSnoopingGroups, "1.3.6.1.4.1.64223.12.73.2.1.2.1.", "10.1.1.5", "232.1.1.1"},
    {"MLD", &MLDSnoopingGroups, "1.3.6.1.4.1.64223.12.73.2.2.2.1.", "20010DB8000000000000000000000005",
     "FF3E0000000000000000000000000001"},
};

using GroupTest = LearntTableTest<TSnoopingGroupForm>;

TEST_P(GroupTest, ASelectedGroupShowsItsPortsAndTimersFixed) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->Counter->Caption(), "3");
    selectItem(form->ListView1, 1);
    EXPECT_EQ(form->KeyEdit(0)->Text(), GetParam().source);
    EXPECT_EQ(form->KeyEdit(1)->Text(), GetParam().group);
    EXPECT_EQ(form->KeyEdit(2)->Text(), "125");
    EXPECT_EQ(form->KeyEdit(3)->Text(), "255");
    for (std::size_t key = 0; key < 4; ++key)
        EXPECT_TRUE(form->KeyEdit(key)->ReadOnly()) << key;
    EXPECT_TRUE(Box(0, 2)->Checked());
    EXPECT_TRUE(Box(1, 5)->Checked());
    EXPECT_TRUE(Box(2, 25)->Checked());
    for (int picker = 0; picker < 3; ++picker)
        EXPECT_FALSE(Box(picker, 3)->Enabled()) << picker;
    EXPECT_FALSE(form->AddBtn->Visible());
    EXPECT_FALSE(form->SetBtn->Visible());
    EXPECT_FALSE(form->DeleteBtn->Visible());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath(std::string(GetParam().name) + "SnoopingGroupForm")));
}

TEST_P(GroupTest, TheEntryIsDisabledUntilARowIsSelected) { ExpectEntryDisabledUntilARowIsSelected(); }

INSTANTIATE_TEST_SUITE_P(Families, GroupTest, ::testing::ValuesIn(Groups),
                         [](const auto& info) { return std::string(info.param.name); });

// The agent holds the replies about the table's entries while the test
// looks at a read that is out.
class SlowGroupTest : public GroupTest {
protected:
    SlowGroupTest() : GroupTest("fault hold@" + GetParam().entry.substr(0, GetParam().entry.size() - 1) + "\n") {}
};

TEST_P(SlowGroupTest, RefreshWhileReadingIsIgnored) { ExpectRefreshIgnoredWhileReading(GetParam().entry + "3"); }

INSTANTIATE_TEST_SUITE_P(Families, SlowGroupTest, ::testing::ValuesIn(Groups),
                         [](const auto& info) { return std::string(info.param.name); });

// Forwarding windows.

const Family Forwarding[] = {
    {"IGMP", &IGMPSnoopingForwarding, "1.3.6.1.4.1.64223.12.73.2.1.1.1.", "10.1.1.5", "232.1.1.1"},
    {"MLD", &MLDSnoopingForwarding, "1.3.6.1.4.1.64223.12.73.2.2.1.1.", "20010DB8000000000000000000000005",
     "FF3E0000000000000000000000000001"},
};

using ForwardingTest = LearntTableTest<TSnoopingForwardingForm>;

TEST_P(ForwardingTest, ASelectedEntryShowsItsKeysAndMemberPortsFixed) {
    EXPECT_EQ(Rows(), 3);
    selectItem(form->ListView1, 1);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "10");
    EXPECT_EQ(form->KeyEdit(1)->Text(), GetParam().source);
    EXPECT_EQ(form->KeyEdit(2)->Text(), GetParam().group);
    EXPECT_TRUE(form->KeyEdit(2)->ReadOnly());
    EXPECT_TRUE(Box(0, 2)->Checked());
    EXPECT_TRUE(Box(0, 25)->Checked());
    EXPECT_FALSE(Box(0, 2)->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath(std::string(GetParam().name) + "SnoopingForwardingForm")));
}

TEST_P(ForwardingTest, TheEntryIsDisabledUntilARowIsSelected) { ExpectEntryDisabledUntilARowIsSelected(); }

INSTANTIATE_TEST_SUITE_P(Families, ForwardingTest, ::testing::ValuesIn(Forwarding),
                         [](const auto& info) { return std::string(info.param.name); });

class SlowForwardingTest : public ForwardingTest {
protected:
    SlowForwardingTest()
        : ForwardingTest("fault hold@" + GetParam().entry.substr(0, GetParam().entry.size() - 1) + "\n") {}
};

TEST_P(SlowForwardingTest, RefreshWhileReadingIsIgnored) { ExpectRefreshIgnoredWhileReading(GetParam().entry + "4"); }

INSTANTIATE_TEST_SUITE_P(Families, SlowForwardingTest, ::testing::ValuesIn(Forwarding),
                         [](const auto& info) { return std::string(info.param.name); });

// The arrow keys move through the entries as clicks do: each shows its
// keys and member ports.
TEST_P(ForwardingTest, TheArrowKeysShowTheNextAndTheEntryBefore) {
    selectItem(form->ListView1, 0);
    pressKey(form->ListView1, VK_DOWN);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "10");
    EXPECT_EQ(form->KeyEdit(2)->Text(), GetParam().group);
    EXPECT_TRUE(Box(0, 2)->Checked());
    EXPECT_FALSE(Box(0, 1)->Checked());
    pressKey(form->ListView1, VK_UP);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "1");
    EXPECT_FALSE(Box(0, 2)->Checked());
    EXPECT_TRUE(Box(0, 1)->Checked());
}

// Closing while the entries are read is never refused: the read stops and
// the window goes.
TEST_P(SlowForwardingTest, ClosingDuringAReadCloses) {
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_FALSE(form->Readiness->DataComplete());
    EXPECT_TRUE(form->CloseQuery());
    agent.Release();
}

// Three hundred more IGMP forwarding entries, longer than a reply: VLANs
// 101 to 400, each from source 10.1.1.9 to a group of its own, forwarded to
// port 27.
class LongForwardingTest : public MulticastWindowTest<TSnoopingForwardingForm, PortListTableDescriptor> {
protected:
    LongForwardingTest()
        : MulticastWindowTest(&IGMPSnoopingForwarding,
                              "rows 300 1.3.6.1.4.1.64223.12.73.2.1.1.1 {n+100}.10.1.1.9.239.3.{n/250}.{n%250} 4=0x" +
                                  Ports({27}) + "\n") {}
};

// Every entry is listed and counted; the last shows its own keys and port.
TEST_F(LongForwardingTest, TheLastEntryOfALongTableShowsItsKeysAndPort) {
    ASSERT_EQ(Rows(), 303);
    EXPECT_EQ(form->Counter->Caption(), "303");
    selectItem(form->ListView1, Rows() - 1);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "400");
    EXPECT_EQ(form->KeyEdit(1)->Text(), "10.1.1.9");
    EXPECT_EQ(form->KeyEdit(2)->Text(), "239.3.1.50");
    EXPECT_TRUE(Box(0, 27)->Checked());
    EXPECT_FALSE(Box(0, 1)->Checked());
}

// Data-driven learning windows.

const Family DataDriven[] = {
    {"IGMP", &IGMPDataDrivenGroups, "1.3.6.1.4.1.64223.12.73.3.1.3.1.", "10.239.10.2.2", "239.10.2.2"},
    {"MLD", &MLDDataDrivenGroups, "1.3.6.1.4.1.64223.12.73.3.2.3.1.", std::string("10.") + V6Second,
     "FF0E0000000000000000000000100002"},
};

using DataDrivenTest = LearntTableTest<TSnoopingDataDrivenGroupForm>;

TEST_P(DataDrivenTest, SetWithClearWritesTheSelectedGroupsClearGroupAlone) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_TRUE(form->StopBtn->Visible());
    selectItem(form->ListView1, 1);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "10");
    EXPECT_EQ(form->KeyEdit(1)->Text(), GetParam().group);
    EXPECT_TRUE(form->KeyEdit(1)->ReadOnly());
    EXPECT_EQ(form->KeyEdit(2)->Text(), "45");
    EXPECT_TRUE(Box(0, 26)->Checked());
    EXPECT_FALSE(Box(0, 26)->Enabled());
    auto* clear = static_cast<TComboBox*>(form->FieldControls[0]);
    EXPECT_EQ(clear->Text(), "other");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath(std::string(GetParam().name) + "DataDrivenGroupForm")));
    selectItem(clear, 1);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(GetParam().entry), Texts{"100." + GetParam().source + "=2"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 2; }));
}

TEST_P(DataDrivenTest, TheEntryIsDisabledUntilARowIsSelected) { ExpectEntryDisabledUntilARowIsSelected(); }

// The item a selected group shows is what the switch answered: Set with it
// left so, or chosen again, sends no command, says so and reads the groups
// again.
TEST_P(DataDrivenTest, SetWithTheItemTheGroupShowedWritesNothing) {
    for (const bool choseAgain : {false, true}) {
        SCOPED_TRACE(choseAgain ? "chosen again" : "left as shown");
        selectItem(form->ListView1, 1);
        auto* clear = static_cast<TComboBox*>(form->FieldControls[0]);
        ASSERT_EQ(clear->Text(), "other");
        if (choseAgain)
            selectItem(clear, 0);
        const int walks = WalksOf(agent, GetParam().entry + "2");
        click(form->SetBtn);
        ASSERT_TRUE(WaitReady());
        EXPECT_TRUE(Written(GetParam().entry).empty());
        EXPECT_EQ(guitest::TimeBlanked(Panel()), "Set: Nothing to set. Receive at [TIME].");
        EXPECT_EQ(WalksOf(agent, GetParam().entry + "2"), walks + 1);
        ASSERT_TRUE(waitUntil([&] { return Rows() == 3; }));
    }
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath(std::string(GetParam().name) + "DataDrivenNothingToSet")));
}

INSTANTIATE_TEST_SUITE_P(Families, DataDrivenTest, ::testing::ValuesIn(DataDriven),
                         [](const auto& info) { return std::string(info.param.name); });

// A group whose Clear Group the switch holds as 0, a value of no item:
// the list shows no choice, and Set writes nothing and says so.
class UnlistedClearDataDrivenTest : public DataDrivenTest {
protected:
    UnlistedClearDataDrivenTest() : DataDrivenTest(GetParam().entry + "100." + GetParam().source + " Integer 0\n") {}
};

TEST_P(UnlistedClearDataDrivenTest, AClearGroupOutsideTheListIsNotWritten) {
    selectItem(form->ListView1, 1);
    EXPECT_EQ(static_cast<TComboBox*>(form->FieldControls[0])->ItemIndex(), -1);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Written(GetParam().entry).empty());
    EXPECT_EQ(guitest::TimeBlanked(Panel()), "Set: Nothing to set. Receive at [TIME].");
}

INSTANTIATE_TEST_SUITE_P(Families, UnlistedClearDataDrivenTest, ::testing::ValuesIn(DataDriven),
                         [](const auto& info) { return std::string(info.param.name); });

class SlowDataDrivenTest : public DataDrivenTest {
protected:
    SlowDataDrivenTest()
        : DataDrivenTest("fault hold@" + GetParam().entry.substr(0, GetParam().entry.size() - 1) + "\n") {}
};

TEST_P(SlowDataDrivenTest, RefreshWhileReadingIsIgnored) { ExpectRefreshIgnoredWhileReading(GetParam().entry + "2"); }

INSTANTIATE_TEST_SUITE_P(Families, SlowDataDrivenTest, ::testing::ValuesIn(DataDriven),
                         [](const auto& info) { return std::string(info.param.name); });

// Three hundred more IGMP groups, longer than a reply, whose replies the
// agent holds after the first few while the test looks.
class LongDataDrivenTest : public MulticastWindowTest<TSnoopingDataDrivenGroupForm, PortListTableDescriptor> {
protected:
    static constexpr const char* Table = "1.3.6.1.4.1.64223.12.73.3.1.3.1";
    LongDataDrivenTest()
        : MulticastWindowTest(&IGMPDataDrivenGroups, std::string("rows 300 ") + Table + " {n+100}.239.1.1.1 2=0x" +
                                                         Ports({27}) + " 3=5 4=6 100=1\nfault hold:3@" + Table + "\n") {
    }
};

// Stop during a long read ends it with the rows read so far listed and
// counted, the window free again; Refresh then lists every group.
TEST_F(LongDataDrivenTest, StopKeepsTheGroupsReadSoFar) {
    ASSERT_EQ(Rows(), 303);
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(waitUntil([&] { return Rows() > 0; }));
    click(form->StopBtn);
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_GT(Rows(), 0);
    EXPECT_LT(Rows(), 303);
    EXPECT_EQ(form->Counter->Caption(), std::to_string(Rows()));
    EXPECT_EQ(Panel().rfind("Get: Stop, SNMP Request is not active.", 0), 0u) << Panel();
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 303);
}

} // namespace

} // namespace snooping_learnt_tables_test
