// The protocol VLAN group window against kswsim with the switch's data: a
// selected group shown with nothing to type into, a group added by frame
// type, a protocol value of exactly four hex digits and a group ID, the
// checks in their order, Delete without a question.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "PageFixture.h"
#include "ShownWindow.h"
#include "VlanAgent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/layer2/ProtocolVLANGroupForm.h"

namespace protocol_vlan_group_form_test {

using namespace guitest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

constexpr const char* Entry = "1.3.6.1.2.1.17.7.1.5.1.1.";

using Texts = std::vector<std::string>;

class ProtocolVlanGroupTest : public ::testing::Test {
protected:
    explicit ProtocolVlanGroupTest(const std::string& extra = "") : agent(SwitchData(extra)) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TProtocolVLANGroupForm>(nullptr, main);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; },
                         vcl::testing::ReplyLimitMs);
    }
    int Rows() const { return form->ListView1->Items()->Count(); }
    TComboBox* FrameType() const { return static_cast<TComboBox*>(form->KeyControls[0]); }
    TEdit* Group() const { return static_cast<TEdit*>(form->FieldControls[0]); }
    Texts Written() const { return Sets(agent, Entry); }

    FakeMainServices main;
    PageAgent agent;
    std::unique_ptr<TProtocolVLANGroupForm> form;
};

TEST_F(ProtocolVlanGroupTest, ASelectedGroupShowsItsTemplateFixed) {
    EXPECT_EQ(Rows(), 3);
    selectItem(form->ListView1, 1);
    EXPECT_EQ(FrameType()->Text(), "ethernet");
    EXPECT_EQ(form->KeyEdit(1)->Text(), "86DD");
    EXPECT_FALSE(FrameType()->Enabled());
    EXPECT_FALSE(form->KeyEdit(1)->Enabled());
    // No button writes the group of an existing template: it is shown only.
    EXPECT_EQ(Group()->Text(), "2");
    EXPECT_FALSE(Group()->Enabled());
    // Letting go of the row gives the entry back to a new group.
    form->ListView1->SetSelected(nullptr);
    EXPECT_TRUE(FrameType()->Enabled() && form->KeyEdit(1)->Enabled() && Group()->Enabled());
    EXPECT_EQ(Group()->Text(), "");
    selectItem(form->ListView1, 1);
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("ProtocolVLANGroupForm")));
}

TEST_F(ProtocolVlanGroupTest, AddChecksThenWritesTheGroupAndCreateAndGo) {
    const struct {
        int frame;
        const char* value;
        const char* group;
        const char* message;
    } cases[] = {
        {-1, "0806", "4", "Template Frame Type must be set."},
        {1, "", "4", "Template Protocol Value must be set."},
        {1, "0806", "", "Group ID must be set."},
        {1, "806", "4", "Template Protocol Value must be four hex digits."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        FrameType()->SetItemIndex(c.frame);
        form->KeyEdit(1)->Clear();
        typeText(form->KeyEdit(1), c.value);
        Group()->Clear();
        typeText(Group(), c.group);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        form->AddBtnClick(nullptr);
    }
    EXPECT_TRUE(Written().empty());
    form->KeyEdit(1)->Clear();
    typeText(form->KeyEdit(1), "0806");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.2.2.8.6=4 4.2.2.8.6=4"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
}

TEST_F(ProtocolVlanGroupTest, DeleteWritesDestroyAloneWithoutAQuestion) {
    selectItem(form->ListView1, 1);
    MessageBoxResponder boxes;
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"4.1.2.134.221=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 2; }));
}

// The switch holds a template of five octets (a SNAP header of another
// frame type than the list names) beside those of two.
class SnapTemplateTest : public ProtocolVlanGroupTest {
protected:
    SnapTemplateTest()
        : ProtocolVlanGroupTest("1.3.6.1.2.1.17.7.1.5.1.1.3.4.5.0.0.12.32.0 Integer 5\n"
                                "1.3.6.1.2.1.17.7.1.5.1.1.4.4.5.0.0.12.32.0 Integer 1\n") {}
};

// The template is shown with its five octets and deleted at its own row.
TEST_F(SnapTemplateTest, AFiveOctetTemplateIsShownWholeAndDeletedAtItsRow) {
    ASSERT_EQ(Rows(), 4);
    selectItem(form->ListView1, 3);
    EXPECT_EQ(form->KeyEdit(1)->Text(), "00000C2000");
    EXPECT_EQ(Group()->Text(), "5");
    MessageBoxResponder boxes;
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"4.4.5.0.0.12.32.0=6"});
}

} // namespace

} // namespace protocol_vlan_group_form_test
