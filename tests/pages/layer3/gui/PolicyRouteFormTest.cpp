// The policy route window against kswsim with the Layer 3 data: the
// entries read, Add writing "createAndGo" alone at the typed name, Set
// writing the selected entry's settings (its name fixed while it is
// selected), Delete writing "destroy" alone,
// the checks of an empty name and of empty settings, and the window kept
// open, usable and whole while a write is out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Layer3Agent.h"
#include "OtherManager.h"
#include "ShownWindow.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/layer3/PolicyRouteForm.h"
#include "tests/gui/PageFixture.h"

namespace policy_route_form_test {

using namespace guitest;
using namespace layer3test;
using namespace vcl::testing;

namespace {

constexpr const char* Entry = "1.3.6.1.4.1.64223.12.32.3.1.1.";
constexpr const char* Table = "1.3.6.1.4.1.64223.12.32.3.1.1";

using Texts = std::vector<std::string>;

class PolicyRouteFormTest : public ::testing::Test {
protected:
    explicit PolicyRouteFormTest(const std::string& extra = "") : agent(Layer3Data(extra)) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TPolicyRouteForm>(nullptr);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Ready(); }, vcl::testing::ReplyLimitMs);
    }
    int Rows() const { return form->ListView1->Items()->Count(); }
    // The row of an entry, -1 when it is not listed.
    int RowOf(const std::string& name) const {
        for (int i = 0; i < Rows(); ++i)
            if (form->ListView1->Items()->Item(i)->Caption() == name)
                return i;
        return -1;
    }
    void Select(const std::string& name) {
        const int row = RowOf(name);
        ASSERT_GE(row, 0) << name;
        selectItem(form->ListView1, row);
    }
    Texts Sets() const { return agent.SetTexts(Entry); }

    PageAgent agent;
    std::unique_ptr<TPolicyRouteForm> form;
};

TEST_F(PolicyRouteFormTest, ShowsTheEntriesAndAddsOneByItsName) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_FALSE(form->SetButton->Enabled());
    EXPECT_FALSE(form->PIDEdit->Enabled());
    form->Show();
    Select("pr-guest");
    EXPECT_EQ(form->HopEdit->Text(), "192.168.10.254");
    EXPECT_EQ(form->StateComboBox->Text(), "disabled");
    EXPECT_TRUE(form->PIDEdit->Enabled());
    EXPECT_FALSE(form->AddButton->Enabled());
    EXPECT_TRUE(screenshot(form.get(), ShotPath("PolicyRouteForm")));
    form->ListView1->SetSelected(nullptr);
    typeText(form->NameEdit, "pr-video");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), Texts{"5." + StringIndex("pr-video") + "=4"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
    Select("pr-video");
    EXPECT_EQ(form->StateComboBox->Text(), "notReady");
}

TEST_F(PolicyRouteFormTest, SetWritesTheSelectedEntrysSettings) {
    Select("pr-voice");
    typeOver(form->PIDEdit, "7");
    typeOver(form->AIDEdit, "12");
    typeOver(form->HopEdit, "10.1.1.1");
    selectItem(form->StateComboBox, form->StateComboBox->Items()->IndexOf("disabled"));
    // The selected entry's name takes no typing: nothing typed is dropped.
    typeText(form->NameEdit, "x");
    EXPECT_TRUE(form->NameEdit->ReadOnly());
    EXPECT_EQ(form->NameEdit->Text(), "pr-voice");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    const std::string at = "." + StringIndex("pr-voice");
    EXPECT_EQ(Sets(), Texts{"2" + at + "=7 3" + at + "=12 4" + at + "=10.1.1.1 5" + at + "=2"});
    EXPECT_EQ(Rows(), 3);
    Select("pr-voice");
    EXPECT_EQ(form->AIDEdit->Text(), "12");
}

TEST_F(PolicyRouteFormTest, EntriesNeedANameAndCompleteSettings) {
    {
        MessageBoxResponder boxes;
        boxes.expect("Please input the Name.");
        click(form->AddButton);
    }
    const struct {
        int edit; // 0 profile, 1 access, 2 next hop
        const char* text;
        const char* message;
    } cases[] = {
        {0, "", "Please input the Profile ID."},
        {1, "", "Please input the Access ID."},
        {2, "", "Please input a valid IP."},
        {2, "10.1.1", "Please input a valid IP."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        form->ListView1->SetSelected(nullptr);
        Select("pr-backup");
        TEdit* edits[] = {form->PIDEdit, form->AIDEdit, form->HopEdit};
        typeOver(edits[c.edit], c.text);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
    }
    EXPECT_TRUE(Sets().empty());
}

TEST_F(PolicyRouteFormTest, DeleteWritesDestroyAloneWithoutAsking) {
    Select("pr-guest");
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), Texts{"5." + StringIndex("pr-guest") + "=6"});
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(RowOf("pr-guest"), -1);
}

class SlowPolicyRouteTest : public PolicyRouteFormTest {
protected:
    SlowPolicyRouteTest() : PolicyRouteFormTest(std::string("fault sethold@") + Table + "\n") {}
};

// While a write is out the buttons refuse; Close waits for the write's
// answer, then closes and frees its binder.
TEST_F(SlowPolicyRouteTest, AWriteThatIsOutRefusesTheButtonsAndClosingWaitsForIt) {
    Select("pr-guest");
    agent.Hold();
    click(form->DeleteButton);
    ASSERT_FALSE(form->Ready());
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete!");
        boxes.expect("Get data not complete");
        click(form->RefreshButton);
        click(form->SetButton);
    }
    agent.ReleaseAfter(guitest::LateReply);
    form->Close();
    agent.JoinRelease();
    EXPECT_EQ(form->Edits, nullptr);
    EXPECT_EQ(Sets(), Texts{"5." + StringIndex("pr-guest") + "=6"});
}

// Stop during a write leaves the window ready again once the write has
// ended, and closable.
TEST_F(SlowPolicyRouteTest, StopDuringAWriteLeavesTheWindowUsable) {
    Select("pr-guest");
    agent.Hold();
    click(form->DeleteButton);
    click(form->StopButton);
    EXPECT_FALSE(form->Ready()) << "the write is still out";
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), Texts{"5." + StringIndex("pr-guest") + "=6"});
    click(form->RefreshButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 2);
    EXPECT_TRUE(form->CloseQuery());
}

class SilentPolicyRouteTest : public PolicyRouteFormTest {
protected:
    SilentPolicyRouteTest() : PolicyRouteFormTest("fault drop:1\n") {}
};

TEST_F(SilentPolicyRouteTest, AnUnansweredWriteIsShownAndTheWindowStaysClosable) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Policy route: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what "
                 "it holds now.");
    EXPECT_FALSE(form->StatusBar1->Panels()->Items(0)->Text().empty()) << "the failed read is shown";
    typeText(form->NameEdit, "pr-video");
    click(form->AddButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(form->StatusBar1->Panels()->Items(0)->Text().find("Policy route: the switch did not answer "),
              std::string::npos)
        << form->StatusBar1->Panels()->Items(0)->Text();
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace policy_route_form_test

namespace policy_route_form_test {
namespace {

// Set writes the settings the user changed: an ID left as read would undo
// another manager's change since the read. With nothing changed nothing is
// sent, "Nothing to set." is said and the list read again, as after a write.
TEST_F(PolicyRouteFormTest, SetWritesTheChangesAloneAndKeepsAnotherManagersChange) {
    const std::string at = "." + StringIndex("pr-voice");
    Select("pr-voice");
    ASSERT_TRUE(WriteObjectAsAnotherManager(form.get(), Entry + std::string("2") + at, SYN_INTEGER, "9"));
    typeOver(form->HopEdit, "10.1.1.2");
    selectItem(form->StateComboBox, form->StateComboBox->Items()->IndexOf("disabled"));
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(), (Texts{"2" + at + "=9", "4" + at + "=10.1.1.2 5" + at + "=2"}));

    Select("pr-voice");
    const int walks = agent.Walks();
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(Sets().size(), 2U) << "nothing more was written";
    const std::string status = form->StatusBar1->Panels()->Items(0)->Text();
    EXPECT_NE(status.find(PageReadiness::NothingToSet), std::string::npos) << status;
    EXPECT_GT(agent.Walks(), walks) << "read again, as after a write";
}

// The keyboard alone: an arrow key in the list selects the next entry as a
// click does (its settings in the editors, Set enabled), and Set pressed by
// Space writes that entry's settings as shown.
TEST_F(PolicyRouteFormTest, AnArrowKeyInTheListSelectsTheEntrySetWrites) {
    Select("pr-guest");
    focus(form->ListView1);
    pressKeyAtFocus(VK_DOWN);
    ASSERT_NE(form->ListView1->Selected(), nullptr);
    ASSERT_EQ(form->ListView1->Selected()->Caption(), "pr-voice");
    EXPECT_EQ(form->NameEdit->Text(), "pr-voice");
    EXPECT_EQ(form->PIDEdit->Text(), "3");
    EXPECT_EQ(form->AIDEdit->Text(), "10");
    EXPECT_TRUE(form->SetButton->Enabled());
    typeOver(form->AIDEdit, "11");
    focus(form->SetButton);
    pressKeyAtFocus(VK_SPACE);
    ASSERT_TRUE(WaitReady());
    const std::string at = "." + StringIndex("pr-voice");
    EXPECT_EQ(Sets(), Texts{"3" + at + "=11"});
}

} // namespace
} // namespace policy_route_form_test

namespace policy_route_form_test {
namespace {

// An entry whose profile and access IDs the switch holds beyond what the
// edits take (three and four digits).
class WideIdsPolicyRouteTest : public PolicyRouteFormTest {
protected:
    WideIdsPolicyRouteTest()
        : PolicyRouteFormTest(std::string(Entry) + "2." + StringIndex("pr-voice") + " Integer 100\n" + Entry + "3." +
                              StringIndex("pr-voice") + " Integer 1000\n") {}
};

// The editors never show a part of what the switch holds: Set with the
// next hop changed leaves the IDs as held (a number cut short would be
// written as a change) or refuses.
TEST_F(WideIdsPolicyRouteTest, IdsHeldBeyondTheEditsAreNotCutShort) {
    Select("pr-voice");
    EXPECT_EQ(form->PIDEdit->Text(), "100");
    EXPECT_EQ(form->AIDEdit->Text(), "1000");
    typeOver(form->HopEdit, "10.90.90.2");
    MessageBoxResponder boxes;
    boxes.allow("");
    click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    for (const std::string& text : boxes.texts())
        ADD_FAILURE() << "box: " << text;
    const std::string at = "." + StringIndex("pr-voice");
    EXPECT_EQ(Sets(), Texts{"4" + at + "=10.90.90.2"});
}

} // namespace
} // namespace policy_route_form_test

namespace policy_route_form_test {
namespace {

// The switch gives no next hop for pr-voice: the editor shows the mark of
// a cell not given.
class NoNextHopPolicyRouteTest : public PolicyRouteFormTest {
protected:
    NoNextHopPolicyRouteTest()
        : PolicyRouteFormTest(std::string("fault absent@") + Entry + "4." + StringIndex("pr-voice") + "\n") {}
};

// A next hop left as the switch holds it is neither checked nor written:
// the access ID changed goes alone. A next hop typed is checked as ever.
TEST_F(NoNextHopPolicyRouteTest, ANextHopNotGivenDoesNotStopASetOfTheIds) {
    Select("pr-voice");
    ASSERT_EQ(form->HopEdit->Text(), "(NULL)");
    typeOver(form->AIDEdit, "11");
    {
        MessageBoxResponder boxes;
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
    }
    const std::string at = "." + StringIndex("pr-voice");
    EXPECT_EQ(Sets(), Texts{"3" + at + "=11"});

    Select("pr-voice");
    typeOver(form->HopEdit, "10.1.1");
    {
        MessageBoxResponder boxes;
        boxes.expect("Please input a valid IP.");
        click(form->SetButton);
        ASSERT_TRUE(WaitReady());
    }
    EXPECT_EQ(Sets().size(), 1U);
}

} // namespace
} // namespace policy_route_form_test
