// The IGMP and MLD proxy windows against kswsim with the switch's data: an
// upstream interface shown with its index fixed and changed by Set in one
// SET, its source address checked for the family or, left empty, not
// written; the proxy group window reading the table of the proxy its
// command names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MulticastWindowTest.h"
#include "PageFixture.h"
#include "gui/PageReadiness.h"
#include "pages/layer2/McastProxyGroupForm.h"
#include "pages/layer2/MulticastSnoopingPages.h"
#include "pages/layer2/ProxyUpstreamInterfaceForm.h"
#include "vcl/Testing.h"

namespace multicast_proxy_windows_test {

using namespace mcasttest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

constexpr int Dynamic = 0;
constexpr int Static = 1;
// The entry's fields in order.
constexpr std::size_t Vlan = 0;
constexpr std::size_t Interval = 1;
constexpr std::size_t Source = 2;

struct UpstreamFamily {
    const char* name;
    const PortListTableDescriptor* descriptor;
    std::string entry;
    const char* source;
    std::string sourceWritten;
    const char* refused;
    // The one box a refused source address gives.
    const char* checkMessage;
};

void PrintTo(const UpstreamFamily& family, std::ostream* out) { *out << family.name; }

const UpstreamFamily Upstream[] = {
    {"IGMP", &IGMPProxyUpstreamInterfaces, "1.3.6.1.4.1.64223.12.80.3.1.1.1.", "10.90.0.1", "10.90.0.1", "10.90.0.01",
     "Please input a valid IP"},
    {"MLD", &MLDProxyUpstreamInterfaces, "1.3.6.1.4.1.64223.12.80.3.2.1.1.", "20010DB8000000000000000000000001",
     "20010DB8000000000000000000000001", "2001:db8::1", "Invalid Ipv6 Address value"},
};

class UpstreamTest : public MulticastWindowTest<TProxyUpstreamInterfaceForm, PortListTableDescriptor>,
                     public ::testing::WithParamInterface<UpstreamFamily> {
protected:
    explicit UpstreamTest(const std::string& extra = "") : MulticastWindowTest(GetParam().descriptor, extra) {}
    Texts Written() const { return MulticastWindowTest::Written(GetParam().entry); }
    TEdit* Edit(std::size_t field) const { return static_cast<TEdit*>(form->FieldControls[field]); }
};

TEST_P(UpstreamTest, ASelectedInterfaceShowsItsIndexFixed) {
    EXPECT_EQ(Rows(), 2);
    EXPECT_FALSE(form->SetBtn->Enabled());
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "1");
    EXPECT_TRUE(form->KeyEdit(0)->ReadOnly());
    EXPECT_EQ(Edit(Vlan)->Text(), "1");
    EXPECT_EQ(Edit(Interval)->Text(), "10");
    EXPECT_EQ(Edit(Source)->Text(), GetParam().source);
    EXPECT_TRUE(Box(Dynamic, 25)->Checked());
    EXPECT_FALSE(Box(Dynamic, 25)->Enabled());
    EXPECT_TRUE(Box(Static, 26)->Checked());
    EXPECT_TRUE(Box(Static, 26)->Enabled());
    EXPECT_TRUE(form->SetBtn->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath(std::string(GetParam().name) + "UpstreamInterfaceForm")));
}

TEST_P(UpstreamTest, SetChangesTheSelectedInterfaceInOneSet) {
    selectItem(form->ListView1, 0);
    typeOver(Edit(Vlan), "5");
    typeOver(Edit(Interval), "20");
    Box(Static, 23)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.1=5 4.1=" + Ports({23, 26}) + " 5.1=20"}) << "the source left as read";
}

// Both families read the interfaces again after a Set and let go of the
// row: the list shows what the switch holds, never what it held before.
TEST_P(UpstreamTest, ASetIsFollowedByAReadOfTheInterfaces) {
    selectItem(form->ListView1, 1);
    typeOver(Edit(Interval), "20");
    const int walks = agent.Walks();
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(Written().size(), 1u);
    EXPECT_GT(agent.Walks(), walks);
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_EQ(Edit(Interval)->Text(), "");
    EXPECT_EQ(form->ListView1->Items()->Item(1)->SubItems()->Strings(3), "20");
}

// A keyboard user reaches the interval and the VLAN with Tab and Shift+Tab
// and types over what they show: the values typed are written, not the
// typed digit before the old value ("2" over interval 10 is no "210", "7"
// over VLAN 1 no "71").
TEST_P(UpstreamTest, ValuesTypedAfterTabReplaceTheOldOnesAndAreWritten) {
    form->Show();
    ASSERT_TRUE(waitActive(form.get()));
    selectItem(form->ListView1, 0);
    ASSERT_EQ(Edit(Vlan)->Text(), "1");
    ASSERT_EQ(Edit(Interval)->Text(), "10");
    focus(Edit(Vlan));
    pressKey(Edit(Vlan), VK_TAB);
    ASSERT_EQ(focusedControl(), Edit(Interval));
    typeText(Edit(Interval), "2");
    EXPECT_EQ(Edit(Interval)->Text(), "2");
    pressKey(Edit(Interval), VK_TAB, ssShift);
    ASSERT_EQ(focusedControl(), Edit(Vlan));
    typeText(Edit(Vlan), "7");
    EXPECT_EQ(Edit(Vlan)->Text(), "7");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.1=7 5.1=2"}) << "the ports and source left as read";
}

TEST_P(UpstreamTest, SetChecksTheSourceAddress) {
    selectItem(form->ListView1, 0);
    typeOver(Edit(Source), GetParam().refused);
    {
        MessageBoxResponder boxes;
        boxes.expect(GetParam().checkMessage);
        click(form->SetBtn);
    }
    EXPECT_TRUE(Written().empty());
}

// An emptied source address is left as the switch holds it; the rest of
// the interface that changed is written.
TEST_P(UpstreamTest, AnEmptySourceAddressIsLeftOut) {
    selectItem(form->ListView1, 0);
    Edit(Vlan)->SetText("5");
    Edit(Source)->SetFocus();
    Edit(Source)->Clear();
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.1=5"}) << Panel();
}

// An interval of 26 is refused on leaving its edit; an emptied number is
// refused with its range before anything is sent, never written as 0.
TEST_P(UpstreamTest, NumbersOutsideTheirRangeOrEmptiedAreRefused) {
    selectItem(form->ListView1, 0);
    {
        MessageBoxResponder boxes;
        boxes.expect(" Please enter a number between 1 and 25!");
        Edit(Interval)->SetFocus();
        Edit(Interval)->SelectAll();
        typeText(Edit(Interval), "26");
        exitFocus(Edit(Interval));
    }
    EXPECT_EQ(Edit(Interval)->Text(), "10");
    // The refusal names the field.
    const struct {
        std::size_t field;
        const char* range;
    } emptied[] = {
        {Vlan, "VLAN ID: Please enter a number between 1 and 4094!"},
        {Interval, "Unsolicited Report Interval: Please enter a number between 1 and 25!"},
    };
    for (const auto& c : emptied) {
        SCOPED_TRACE(c.range);
        const std::string shown = Edit(c.field)->Text();
        Edit(c.field)->SetFocus();
        Edit(c.field)->Clear();
        click(form->SetBtn);
        ASSERT_TRUE(WaitReady());
        EXPECT_TRUE(Written().empty());
        EXPECT_EQ(Panel().rfind(std::string("Set: ") + c.range, 0), 0u) << Panel();
        typeOver(Edit(c.field), shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, UpstreamTest, ::testing::ValuesIn(Upstream),
                         [](const auto& info) { return std::string(info.param.name); });

// The agent keeps its answers to SETs of the interfaces while the test looks.
class HeldUpstreamSetTest : public UpstreamTest {
protected:
    HeldUpstreamSetTest()
        : UpstreamTest("fault sethold@" + GetParam().entry.substr(0, GetParam().entry.size() - 1) + "\n") {}
};

// With no read between two Sets, the second starts from what the first
// sent: the interface shown again while its first Set is out shows the VLAN
// written then, and the second Set does not put the old one back.
TEST_P(HeldUpstreamSetTest, ASecondSetKeepsTheVlanTheFirstSent) {
    selectItem(form->ListView1, 0);
    typeOver(Edit(Vlan), "5");
    agent.Hold();
    click(form->SetBtn);
    ASSERT_TRUE(agent.Settle());
    selectItem(form->ListView1, 1);
    selectItem(form->ListView1, 0);
    EXPECT_EQ(Edit(Vlan)->Text(), "5");
    typeOver(Edit(Interval), "20");
    agent.ReleaseAfter(guitest::LateReply);
    click(form->SetBtn);
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    // The VLAN the first Set sent is listed: the second leaves it out.
    EXPECT_EQ(Written(), (Texts{"2.1=5", "5.1=20"}));
}

// Close while the Set is out waits for its answer and closes, without a word.
TEST_P(HeldUpstreamSetTest, ClosingWhileASetIsOutWaitsForItAndCloses) {
    selectItem(form->ListView1, 0);
    typeOver(Edit(Vlan), "5");
    agent.Hold();
    click(form->SetBtn);
    ASSERT_TRUE(agent.Settle());
    agent.ReleaseAfter(guitest::LateReply);
    {
        MessageBoxResponder boxes;
        click(form->CloseBtn);
    }
    agent.JoinRelease();
    EXPECT_EQ(form->Binder, nullptr) << "the window did not close";
    EXPECT_EQ(Written().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Families, HeldUpstreamSetTest, ::testing::ValuesIn(Upstream),
                         [](const auto& info) { return std::string(info.param.name); });

// The switch holds the second MLD interface without a source address.
class SourcelessUpstreamTest : public MulticastWindowTest<TProxyUpstreamInterfaceForm, PortListTableDescriptor> {
protected:
    SourcelessUpstreamTest()
        : MulticastWindowTest(&MLDProxyUpstreamInterfaces, "1.3.6.1.4.1.64223.12.80.3.2.1.1.6.2 OctetString \"\"\n") {}
};

TEST_F(SourcelessUpstreamTest, AnInterfaceWithoutASourceAddressIsChangedWithoutOne) {
    selectItem(form->ListView1, 1);
    auto* interval = static_cast<TEdit*>(form->FieldControls[Interval]);
    EXPECT_EQ(static_cast<TEdit*>(form->FieldControls[Source])->Text(), "");
    interval->SetText("5");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written("1.3.6.1.4.1.64223.12.80.3.2.1.1."), Texts{"5.2=5"}) << "the VLAN and ports left as read";
}

// The switch gives no source address for one interface: the first, whose
// cell the walk reads as "(NULL)", or the last, "(NOTDONE)".
struct UnreadSource {
    const char* name;
    int row;
};

void PrintTo(const UnreadSource& unread, std::ostream* out) { *out << unread.name; }

const UnreadSource UnreadSources[] = {
    {"First", 0},
    {"Last", 1},
};

class UnreadSourceUpstreamTest : public MulticastWindowTest<TProxyUpstreamInterfaceForm, PortListTableDescriptor>,
                                 public ::testing::WithParamInterface<std::tuple<UpstreamFamily, UnreadSource>> {
protected:
    UnreadSourceUpstreamTest()
        : MulticastWindowTest(Family().descriptor, "fault absent@" + Family().entry + "6." +
                                                       std::to_string(std::get<1>(GetParam()).row + 1) + "\n") {}
    static const UpstreamFamily& Family() { return std::get<0>(GetParam()); }
};

// The address the switch did not give is left out as an emptied one is,
// and the interval typed is written alone, the one field changed: the
// marker the edit shows is no address the user typed, to be refused.
TEST_P(UnreadSourceUpstreamTest, AnIntervalIsSetWithoutTheAddressTheSwitchDidNotGive) {
    const UnreadSource& unread = std::get<1>(GetParam());
    selectItem(form->ListView1, unread.row);
    typeOver(static_cast<TEdit*>(form->FieldControls[Interval]), "5");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const std::string instance = std::to_string(unread.row + 1);
    EXPECT_EQ(Written(Family().entry), Texts{"5." + instance + "=5"}) << Panel();
}

INSTANTIATE_TEST_SUITE_P(Families, UnreadSourceUpstreamTest,
                         ::testing::Combine(::testing::ValuesIn(Upstream), ::testing::ValuesIn(UnreadSources)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// The proxy group window made by its command.

struct GroupCommand {
    const char* handler;
    int kind;
    // The group to Downstream VLAN 20, whose port 3 is a member.
    int row;
    const char* destination;
    const char* state;
    // The entry is disabled until a row is selected, from the opening on.
    bool entryWaitsForRow;
};

void PrintTo(const GroupCommand& command, std::ostream* out) { *out << command.handler; }

const GroupCommand GroupCommands[] = {
    {"GroupTable3Click", 1, 0, "232.1.1.1", "active", false},
    {"GroupTable4Click", 2, 2, "FF3E0000000000000000000000000001", "active", true},
};

WindowMaker MakerOf(const char* handler) {
    for (const DedicatedPageEntry& entry : MulticastSnoopingPages().dedicatedPages)
        if (std::string(entry.handler) == handler)
            return entry.window;
    return {};
}

class ProxyGroupTest : public guitest::WindowFixture<TMcastProxyGroupForm>,
                       public ::testing::WithParamInterface<GroupCommand> {
protected:
    explicit ProxyGroupTest(const std::string& extra = "")
        : WindowFixture(guitest::SwitchData(extra), [this] {
              // The kind left by the other command is replaced.
              main.SetMcastProxyGroupKind(3 - GetParam().kind);
              return std::unique_ptr<TMcastProxyGroupForm>(
                  static_cast<TMcastProxyGroupForm*>(MakerOf(GetParam().handler).create(nullptr, main)));
          }) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    ~ProxyGroupTest() override {
        form.reset();
        MakerOf(GetParam().handler).forget();
    }
    FakeMainServices main;
};

TEST_P(ProxyGroupTest, ReadsTheGroupsOfTheProxyItsCommandNames) {
    EXPECT_EQ(main.McastProxyGroupKind(), GetParam().kind);
    EXPECT_EQ(McastProxyGroupForm, form.get());
    ASSERT_EQ(form->ListView1->Items()->Count(), 3);
    selectItem(form->ListView1, GetParam().row);
    EXPECT_EQ(form->KeyEdit(0)->Text(), GetParam().destination);
    EXPECT_EQ(form->KeyEdit(2)->Text(), "20");
    EXPECT_TRUE(form->KeyEdit(0)->ReadOnly());
    EXPECT_EQ(static_cast<TComboBox*>(form->KeyControls[3])->Text(), GetParam().state);
    EXPECT_TRUE((*form->PortPickers[0]->PortBoxes)[2]->Checked());
    EXPECT_FALSE((*form->PortPickers[0]->PortBoxes)[2]->Enabled());
    EXPECT_FALSE(form->SetBtn->Visible());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath(std::string(GetParam().handler) + "ProxyGroupForm")));
    EXPECT_EQ(agent.Count("set"), 0);
}

TEST_P(ProxyGroupTest, TheEntryWaitsForARowWhereTheWindowSaysSo) {
    const bool waits = GetParam().entryWaitsForRow;
    const auto entryEnabled = [&](bool enabled) {
        for (std::size_t key = 0; key < 3; ++key)
            EXPECT_EQ(form->KeyEdit(key)->Enabled(), enabled) << key;
    };
    entryEnabled(!waits);
    selectItem(form->ListView1, GetParam().row);
    EXPECT_TRUE(form->KeyEdit(0)->Enabled());
    EXPECT_TRUE(form->KeyEdit(0)->ReadOnly());
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    entryEnabled(!waits);
}

INSTANTIATE_TEST_SUITE_P(Commands, ProxyGroupTest, ::testing::ValuesIn(GroupCommands),
                         [](const auto& info) { return std::string(info.param.handler); });

// The agent holds the replies about the groups while the test looks.
class SlowProxyGroupTest : public ProxyGroupTest {
protected:
    SlowProxyGroupTest() : ProxyGroupTest("fault hold@1.3.6.1.4.1.64223.12.80.2\n") {}
};

TEST_P(SlowProxyGroupTest, RefreshWhileReadingSaysSo) {
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_FALSE(form->Readiness->DataComplete());
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete!");
        click(form->RefreshBtn);
    }
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->ListView1->Items()->Count(), 3);
}

INSTANTIATE_TEST_SUITE_P(Commands, SlowProxyGroupTest, ::testing::ValuesIn(GroupCommands),
                         [](const auto& info) { return std::string(info.param.handler); });

// The switch holds a state no option names (3) for the IGMP group
// 239.1.1.1.
class StateOutsideProxyGroupTest : public ProxyGroupTest {
protected:
    StateOutsideProxyGroupTest()
        : ProxyGroupTest("1.3.6.1.4.1.64223.12.80.2.1.1.1.5.239.1.1.1.0.0.0.0.10 Integer 3\n") {}
};

// Listed as held; the group's other values shown, the state showing no
// option it does not hold; nothing written.
TEST_P(StateOutsideProxyGroupTest, IsListedAsHeld) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 3);
    selectItem(form->ListView1, 1);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "239.1.1.1");
    EXPECT_EQ(form->ListView1->Items()->Item(1)->SubItems()->Strings(3), "3");
    EXPECT_EQ(static_cast<TComboBox*>(form->KeyControls[3])->Text(), "");
    EXPECT_EQ(agent.Count("set"), 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, StateOutsideProxyGroupTest, ::testing::Values(GroupCommands[0]),
                         [](const auto& info) { return std::string(info.param.handler); });

// 300 more IGMP groups than the switch's, their replies past the second
// held once the test says so.
class HeldLargeProxyGroupTest : public ProxyGroupTest {
protected:
    HeldLargeProxyGroupTest()
        : ProxyGroupTest("rows 300 1.3.6.1.4.1.64223.12.80.2.1.1.1 239.5.{n/256}.{n%256}.0.0.0.0.{n} 4=0x20 5=2\n"
                         "fault hold:2@1.3.6.1.4.1.64223.12.80.2\n") {}
};

// A group picked while the rest of the groups come in stays picked and
// shown once they have all come.
TEST_P(HeldLargeProxyGroupTest, AGroupPickedDuringARefreshStaysShown) {
    agent.Hold();
    click(form->RefreshBtn);
    // The agent has answered the first rows before the window has taken
    // them in: the test waits for the list to show them.
    ASSERT_TRUE(waitUntil([&] { return form->ListView1->Items()->Count() > 1; }));
    ASSERT_FALSE(form->Readiness->DataComplete());
    selectItem(form->ListView1, 1);
    const std::string destination = form->KeyEdit(0)->Text();
    const std::string vlan = form->KeyEdit(2)->Text();
    ASSERT_FALSE(destination.empty());
    agent.Release();
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(form->ListView1->Items()->Count(), 303);
    EXPECT_EQ(form->ListView1->Selected(), form->ListView1->Items()->Item(1));
    EXPECT_EQ(form->KeyEdit(0)->Text(), destination);
    EXPECT_EQ(form->KeyEdit(2)->Text(), vlan);
    EXPECT_FALSE(static_cast<TComboBox*>(form->KeyControls[3])->Text().empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, HeldLargeProxyGroupTest, ::testing::Values(GroupCommands[0]),
                         [](const auto& info) { return std::string(info.param.handler); });

// A keyboard user: the arrow keys, Home and End show each group as a click
// does; Space on Close closes the window.
TEST_P(ProxyGroupTest, TheKeysShowEachGroupAndSpaceOnCloseCloses) {
    form->Show();
    form->ListView1->SetFocus();
    TListItems* rows = form->ListView1->Items();
    pressKey(form->ListView1, VK_END);
    EXPECT_EQ(form->KeyEdit(2)->Text(), rows->Item(2)->SubItems()->Strings(1));
    pressKey(form->ListView1, VK_HOME);
    EXPECT_EQ(form->KeyEdit(0)->Text(), rows->Item(0)->Caption());
    pressKey(form->ListView1, VK_DOWN);
    EXPECT_EQ(form->KeyEdit(0)->Text(), rows->Item(1)->Caption());
    EXPECT_EQ(form->KeyEdit(1)->Text(), rows->Item(1)->SubItems()->Strings(0));
    pressKey(form->CloseBtn, VK_SPACE);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(agent.Count("set"), 0);
}

} // namespace

} // namespace multicast_proxy_windows_test
