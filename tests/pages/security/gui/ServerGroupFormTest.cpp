// The AAA server group and server settings windows against kswsim with the
// Security data: groups read with their slots, added by name and deleted
// except the built-in ones, and a server added to or removed from a group,
// each with exactly the row status or row state written; a refused or
// unanswered server setting shown with the window still usable.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SecurityWindowTest.h"
#include "ShownWindow.h"
#include "StatusTexts.h"
#include "gui/PageReadiness.h"
#include "pages/security/AAASrvCtrlForm.h"
#include "pages/security/ServerGroupForm.h"
#include "tests/gui/PageFixture.h"

namespace server_group_form_test {

namespace {

using namespace vcl::testing;

const std::string GroupEntry = "1.3.6.1.4.1.64223.12.5.9.1";
const std::string ServerEntry = "1.3.6.1.4.1.64223.12.5.12.1";

// The name's instance: its length, then its characters.
std::string Instance(const std::string& name) {
    std::string instance = std::to_string(name.size());
    for (char c : name)
        instance += "." + std::to_string(static_cast<unsigned char>(c));
    return instance;
}

class ServerGroupTest : public securitytest::WindowTest<TServerGroupForm> {
protected:
    ServerGroupTest() : WindowTest(GroupEntry) {}
};

TEST_F(ServerGroupTest, TheGroupsWithTheirSlots) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 6);
    EXPECT_EQ(form->Counter->Caption(), "6");
    EXPECT_FALSE(form->SetBtn->Visible());
    TListItem* radius = form->ListView1->Items()->Item(Row("radius"));
    EXPECT_EQ(radius->SubItems()->Strings(0), "10.90.90.20");
    EXPECT_EQ(radius->SubItems()->Strings(1), "radius");
    EXPECT_EQ(radius->SubItems()->Strings(2), "10.90.90.21");
    EXPECT_EQ(radius->SubItems()->Strings(4), "0.0.0.0");
    EXPECT_EQ(radius->SubItems()->Strings(5), "none");
    // The selected group's slots are shown below the name and never edited.
    Select(Row("radius"));
    EXPECT_EQ(form->edtIP[0]->Text(), "10.90.90.20");
    EXPECT_EQ(form->cbxProt[0]->Text(), "radius");
    EXPECT_EQ(form->edtIP[2]->Text(), "0.0.0.0");
    EXPECT_EQ(form->cbxProt[2]->Text(), "none");
    for (std::size_t slot = 0; slot < TServerGroupForm::Slots; ++slot) {
        EXPECT_FALSE(form->edtIP[slot]->Enabled()) << slot;
        EXPECT_FALSE(form->cbxProt[slot]->Enabled()) << slot;
    }
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath("ServerGroup")));
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->edtIP[0]->Text(), "");
}

// The eight slots fit between the list and the status line of the window's
// designed height.
TEST_F(ServerGroupTest, TheSlotsFitUnderTheListInTheDesignedHeight) {
    form->Show();
    EXPECT_EQ(form->Height(), 440);
    const int listBottom = form->ListView1->Top() + form->ListView1->Height();
    EXPECT_GE(form->edtIP.front()->Top(), listBottom);
    const TEdit* last = form->edtIP.back();
    EXPECT_LE(last->Top() + last->Height(), form->StatusBar1->Top());
}

TEST_F(ServerGroupTest, AddWritesTheRowStatusOfTheNewName) {
    {
        MessageBoxResponder boxes;
        boxes.expect("Server Group Name can not be null.");
        click(form->AddBtn);
    }
    typeOver(form->edtServerName, "tac-ops");
    {
        MessageBoxResponder boxes;
        boxes.expect("Has already a record with the same Server Group Name. Please change it.");
        click(form->AddBtn);
    }
    // The same name in other letters is another group.
    typeOver(form->edtServerName, "TAC-OPS");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"18." + Instance("TAC-OPS") + "=4"});
    EXPECT_EQ(form->ListView1->Items()->Count(), 7);
}

TEST_F(ServerGroupTest, BuiltInGroupsAreKeptOthersDeletedWithoutAQuestion) {
    for (const char* name : {"radius", "tacacs+", "xtacacs"}) {
        Select(Row(name));
        MessageBoxResponder boxes;
        boxes.expect("Default Server Group can not be deleted.");
        click(form->DeleteBtn);
    }
    EXPECT_TRUE(Sets().empty());
    Select(Row("rad-east"));
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"18." + Instance("rad-east") + "=6"});
    EXPECT_EQ(form->ListView1->Items()->Count(), 5);
}

// Groups whose names are built-in ones in other letters, and one that only
// begins with one: the first kept, the second deleted.
class CasedServerGroupTest : public securitytest::WindowTest<TServerGroupForm> {
protected:
    CasedServerGroupTest()
        : WindowTest(GroupEntry, GroupEntry + ".18.6.82.65.68.73.85.83 Integer 1\n" + GroupEntry +
                                     ".18.7.114.97.100.105.117.115.49 Integer 1\n") {}
};

TEST_F(CasedServerGroupTest, ABuiltInNameInCapitalsIsKeptALongerNameDeleted) {
    Select(Row("RADIUS"));
    {
        MessageBoxResponder boxes;
        boxes.expect("Default Server Group can not be deleted.");
        click(form->DeleteBtn);
    }
    EXPECT_TRUE(Sets().empty());
    Select(Row("radius1"));
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"18." + Instance("radius1") + "=6"});
}

// The keyboard alone: the arrow keys in the list show the row they come to
// and Delete takes that row.
TEST_F(ServerGroupTest, ArrowKeysChooseTheRowDeleteTakes) {
    Select(Row("xtacacs"));
    pressKey(form->ListView1, VK_DOWN);
    TListItem* selected = form->ListView1->Selected();
    ASSERT_NE(selected, nullptr);
    const std::string name = selected->Caption();
    EXPECT_EQ(form->edtServerName->Text(), name);
    EXPECT_TRUE(form->DeleteBtn->Enabled());
    EXPECT_FALSE(form->AddBtn->Enabled());
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"18." + Instance(name) + "=6"});
}

// The agent keeps its answers to SETs of the row status while the test holds.
class LateServerGroupTest : public securitytest::WindowTest<TServerGroupForm> {
protected:
    LateServerGroupTest() : WindowTest(GroupEntry, "fault sethold@" + GroupEntry + ".18\n") {}
};

// Add and Delete let go of the entry as they are pressed: a second press
// while the first write is out has no name to create again and no row to
// destroy again.
TEST_F(LateServerGroupTest, ASecondPressWhileTheWriteIsOutWritesNothingMore) {
    agent.Hold();
    typeOver(form->edtServerName, "grp-new");
    click(form->AddBtn);
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(form->edtServerName->Text(), "");
    EXPECT_TRUE(form->edtServerName->Enabled());
    EXPECT_TRUE(form->AddBtn->Enabled());
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    {
        MessageBoxResponder boxes;
        boxes.expect("Server Group Name can not be null.");
        click(form->AddBtn);
    }
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"18." + Instance("grp-new") + "=4"});

    agent.Hold();
    Select(Row("rad-east"));
    click(form->DeleteBtn);
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    click(form->DeleteBtn);
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(),
              (std::vector<std::string>{"18." + Instance("grp-new") + "=4", "18." + Instance("rad-east") + "=6"}));
}

class ServerSettingsTest : public ::testing::Test {
protected:
    explicit ServerSettingsTest(const std::string& extra = "") : agent(guitest::SwitchData(extra)) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TAAASrvCtrlForm>(nullptr);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; },
                         vcl::testing::ReplyLimitMs);
    }
    void Fill(const std::string& group, const std::string& ip, int protocol, int operate) {
        typeOver(form->edtSrvGrpName, group);
        typeOver(form->edtSrvIP, ip);
        form->cbxAuthPtcl->SetItemIndex(protocol);
        form->cbxOper->SetItemIndex(operate);
    }
    std::vector<std::string> Sets() const { return securitytest::Sets(agent, ServerEntry); }

    guitest::PageAgent agent;
    std::unique_ptr<TAAASrvCtrlForm> form;
};

struct MissingCase {
    std::string group;
    std::string ip;
    int protocol;
    int operate;
    std::string message;
};

// The rows stay unseen; the status line shows how the read went.
TEST_F(ServerSettingsTest, OpeningReadsTheTable) {
    bool walked = false;
    for (const char* pdu : {"get-next", "get-bulk"})
        for (const auto& request : agent.Requests(pdu))
            for (const guitest::LoggedBinding& binding : request)
                walked = walked || binding.Oid.rfind(ServerEntry, 0) == 0;
    EXPECT_TRUE(walked);
    EXPECT_EQ(form->ListView1->Items()->Count(), 8);
    EXPECT_FALSE(form->ListView1->Visible());
    EXPECT_FALSE(form->stbResult->Panels()->Items(0)->Text().empty());
}

TEST_F(ServerSettingsTest, EachMissingValueIsNamedAndNothingSent) {
    const MissingCase cases[] = {
        {"", "10.1.1.7", 2, 0, "Please input Server Group Name."},
        {"tac-ops", "", 2, 0, "Please input Server IP Address."},
        {"tac-ops", "10.1.1.7", -1, 0, "Please choose Server Authentication Protocol."},
        {"tac-ops", "10.1.1.7", 2, -1, "Please choose Operate."},
        // the address is checked before it is written
        {"tac-ops", "10.1.1", 2, 0, "Please input a valid IP."},
        {"tac-ops", "10.1.1.300", 2, 0, "Please input a valid IP."},
    };
    for (const MissingCase& c : cases) {
        Fill(c.group, c.ip, c.protocol, c.operate);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        click(form->btnSet);
    }
    EXPECT_TRUE(Sets().empty());
}

TEST_F(ServerSettingsTest, SetWritesTheRowStateOfGroupAddressAndProtocol) {
    Fill("tac-ops", "10.1.1.7", 2, 0);
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    Fill("tac-ops", "10.1.1.5", 2, 1);
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    const std::string group = Instance("tac-ops");
    EXPECT_EQ(Sets(), (std::vector<std::string>{"4." + group + ".10.1.1.7.3=1", "4." + group + ".10.1.1.5.3=2"}));
    EXPECT_NE(form->stbResult->Panels()->Items(0)->Text().find("Ok"), std::string::npos)
        << form->stbResult->Panels()->Items(0)->Text();
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath("ServerSettings")));
}

// Addresses typed with leading zeros name the server they show: the row
// state goes to the address's own numbers, never to another server.
TEST_F(ServerSettingsTest, AnAddressWithLeadingZerosIsWrittenAtItsNumbers) {
    Fill("tac-ops", "010.001.001.008", 2, 0);
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    const std::string group = Instance("tac-ops");
    const std::vector<std::string> sets = Sets();
    EXPECT_EQ(sets, std::vector<std::string>{"4." + group + ".10.1.1.8.3=1"});
}

// A group name longer than the switch keeps stops at fifteen characters
// as it is typed; what reaches the switch is the name the edit shows.
TEST_F(ServerSettingsTest, ALongGroupNameIsWrittenAsShown) {
    Fill("abcdefghijklmnopq", "10.1.1.7", 2, 0);
    const std::string shown = form->edtSrvGrpName->Text();
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    const std::vector<std::string> sets = Sets();
    EXPECT_EQ(shown, "abcdefghijklmno");
    EXPECT_EQ(sets, std::vector<std::string>{"4." + Instance(shown) + ".10.1.1.7.3=1"});
}

// The keyboard alone: Tab into each edit and type over it, Set by Space.
TEST_F(ServerSettingsTest, TheKeyboardAloneSetsAServer) {
    ASSERT_TRUE(tabInto(form->edtSrvGrpName));
    typeOver(form->edtSrvGrpName, "tac-ops");
    ASSERT_TRUE(tabInto(form->edtSrvIP));
    typeOver(form->edtSrvIP, "10.1.1.9");
    form->cbxAuthPtcl->SetFocus();
    pressKey(form->cbxAuthPtcl, VK_DOWN);
    form->cbxOper->SetFocus();
    pressKey(form->cbxOper, VK_DOWN);
    EXPECT_EQ(form->cbxAuthPtcl->ItemIndex(), 0);
    EXPECT_EQ(form->cbxOper->ItemIndex(), 0);
    form->btnSet->SetFocus();
    pressKey(form->btnSet, VK_SPACE);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"4." + Instance("tac-ops") + ".10.1.1.9.1=1"});
}

// The agent keeps its answers to SETs of the row state while the test holds.
class LateServerSettingsTest : public ServerSettingsTest {
protected:
    LateServerSettingsTest() : ServerSettingsTest("fault sethold@" + ServerEntry + ".4\n") {}
};

// A second Set pressed while the first is out, whose answer comes later
// than a second: it waits for that answer and is sent after it.
TEST_F(LateServerSettingsTest, ASecondSetWhileTheFirstIsOutIsSentAfterIt) {
    agent.Hold();
    Fill("tac-ops", "10.1.1.7", 2, 0);
    click(form->btnSet);
    ASSERT_TRUE(agent.Settle());
    agent.ReleaseAfter(guitest::LateReply);
    Fill("tac-ops", "10.1.1.5", 2, 0);
    click(form->btnSet);
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    const std::string group = Instance("tac-ops");
    EXPECT_EQ(Sets(), (std::vector<std::string>{"4." + group + ".10.1.1.7.3=1", "4." + group + ".10.1.1.5.3=1"}));
}

class RefusingServerSettingsTest : public ServerSettingsTest {
protected:
    RefusingServerSettingsTest() : ServerSettingsTest("fault error:noCreation@" + ServerEntry + ".4\n") {}
};

TEST_F(RefusingServerSettingsTest, ARefusedSetIsShownAndTheWindowStaysUsable) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Server not written: (SNMP) Cannot create variable, Creation Not Allowed!");
    Fill("tac-ops", "10.1.1.7", 2, 0);
    click(form->btnSet);
    ASSERT_TRUE(WaitReady());
    const std::string shown = form->stbResult->Panels()->Items(0)->Text();
    EXPECT_NE(shown.find("Server not written: "), std::string::npos) << shown;
    EXPECT_EQ(form->edtSrvGrpName->Text(), "tac-ops");
    EXPECT_TRUE(form->btnSet->Enabled());
    EXPECT_TRUE(form->CloseQuery());
}

class SilentServerSettingsTest : public ServerSettingsTest {
protected:
    SilentServerSettingsTest() : ServerSettingsTest("fault drop:1\n") {}
};

TEST_F(SilentServerSettingsTest, AnUnansweredReadIsShownAndTheWindowCloses) {
    EXPECT_EQ(guitest::TimeBlanked(form->stbResult->Panels()->Items(0)->Text()), guitest::ReadTimedOut);
    EXPECT_TRUE(form->CloseQuery());
}

// Groups the switch holds under names longer than the name edit takes and
// of octets that are not UTF-8: each deleted at its own instance.
std::string Held(const std::string& name) { return GroupEntry + ".18." + Instance(name) + " Integer 1\n"; }

const std::string LongName = "abcdefghijklmnopqrst";
const std::string RawName = std::string("grp\xE9") + "x";

class OddNamesServerGroupTest : public securitytest::WindowTest<TServerGroupForm> {
protected:
    OddNamesServerGroupTest() : WindowTest(GroupEntry, Held(LongName) + Held(RawName)) {}
    int RowOf(const std::string& prefix) const {
        for (int i = 0; i < form->ListView1->Items()->Count(); ++i)
            if (form->ListView1->Items()->Item(i)->Caption().rfind(prefix, 0) == 0)
                return i;
        ADD_FAILURE() << "no row " << prefix;
        return -1;
    }
};

TEST_F(OddNamesServerGroupTest, ALongNameIsDeletedAtItsOwnInstance) {
    Select(RowOf("abcdefghij"));
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"18." + Instance(LongName) + "=6"});
}

TEST_F(OddNamesServerGroupTest, ANameOfOctetsNotUtf8IsDeletedAtItsOwnInstance) {
    Select(RowOf("grp"));
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), std::vector<std::string>{"18." + Instance(RawName) + "=6"});
}

// A group the switch holds under an empty name: Delete asks for the name
// it lacks and writes nothing.
class EmptyNameServerGroupTest : public securitytest::WindowTest<TServerGroupForm> {
protected:
    EmptyNameServerGroupTest() : WindowTest(GroupEntry, GroupEntry + ".18.0 Integer 1\n") {}
};

TEST_F(EmptyNameServerGroupTest, DeleteOfAGroupWithoutANameAsksForTheName) {
    Select(Row(""));
    ASSERT_TRUE(form->DeleteBtn->Enabled());
    {
        MessageBoxResponder boxes;
        boxes.expect("Server Group Name can not be null.");
        click(form->DeleteBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Sets().empty());
}

} // namespace

} // namespace server_group_form_test
