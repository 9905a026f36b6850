// The private and secondary VLAN windows against kswsim with the switch's
// data: a private VLAN created by ID and name without ports, its ports
// written by Edit, a secondary VLAN created with its type and ports, the
// entry checks in their order, and Delete asking first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "PageFixture.h"
#include "SwitchWindowTest.h"
#include "VlanAgent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/StackingPortUitForm.h"
#include "pages/layer2/PrivateVLANForm.h"
#include "pages/layer2/SecondaryVlanForm.h"

namespace private_vlan_forms_test {

using namespace guitest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

using Texts = std::vector<std::string>;

template <class Window> class PrivateWindowTest : public SwitchWindowTest<Window> {
protected:
    explicit PrivateWindowTest(const std::string& extra = "") : SwitchWindowTest<Window>(extra) {}
    Texts Written() const { return Sets(this->agent, "1.3.6.1.4.1.64223.12.69.3."); }
};

using PrivateVlanTest = PrivateWindowTest<TPrivateVLANForm>;

TEST_F(PrivateVlanTest, ANewPrivateVlanHasNoPortsUntilEdited) {
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(form->SetBtn->Caption(), "Edit");
    EXPECT_FALSE(Box(0, 1)->Enabled());
    selectItem(form->ListView1, 0);
    // A private VLAN keeps the ID and the name it was created with.
    EXPECT_FALSE(form->KeyEdit(0)->Enabled());
    EXPECT_FALSE(form->FieldControls[0]->Enabled());
    EXPECT_TRUE(Box(1, 25)->Checked());
    EXPECT_TRUE(Box(1, 25)->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("PrivateVLANForm")));
    Box(1, 24)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_FALSE(Box(0, 1)->Enabled());
    typeText(form->KeyEdit(0), "300");
    typeText(static_cast<TEdit*>(form->FieldControls[0]), "lab");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    // Edit writes the ports the user ticked, with the row status; the name
    // and the other list, left as read, stay out.
    EXPECT_EQ(Written(),
              (Texts{"1.1.4.500=" + Ports({24, 25, 26}) + " 1.1.5.500=1", "1.1.2.300=" + Hex("lab") + " 1.1.5.300=4"}));
    ASSERT_TRUE(waitUntil([&] { return Rows() == 3; }));
}

// The note under the entry stands out in bold.
TEST_F(PrivateVlanTest, TheNoteIsBold) {
    TLabel* note = nullptr;
    for (int i = 0; i < form->ControlCount(); ++i)
        if (auto* label = dynamic_cast<TLabel*>(form->Controls(i));
            label && label->Caption() == "Note:24 private VLANs maximum support")
            note = label;
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(shownFont(note).bold);
}

TEST_F(PrivateVlanTest, AddNeedsAnIdAndAName) {
    {
        MessageBoxResponder boxes;
        boxes.expect("Please input VLAN ID first.");
        click(form->AddBtn);
    }
    typeText(form->KeyEdit(0), "300");
    MessageBoxResponder boxes;
    boxes.expect("Please input VLAN Name.");
    click(form->AddBtn);
    EXPECT_TRUE(Written().empty());
}

TEST_F(PrivateVlanTest, DeleteWritesDestroyWithoutAQuestion) {
    selectItem(form->ListView1, 1);
    MessageBoxResponder boxes;
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"1.1.5.600=6"});
}

// Private VLANs named in Latin-1, in Shift-JIS and in binary octets, as a
// switch may hold them.
class OctetNamesPrivateVlanTest : public PrivateWindowTest<TPrivateVLANForm> {
protected:
    OctetNamesPrivateVlanTest()
        : PrivateWindowTest("1.3.6.1.4.1.64223.12.69.3.1.1.2.500 OctetString 0x42FC726F\n"
                            "1.3.6.1.4.1.64223.12.69.3.1.1.2.600 OctetString 0x836583588367\n"
                            "1.3.6.1.4.1.64223.12.69.3.1.1.2.700 OctetString 0x00FF01\n"
                            "1.3.6.1.4.1.64223.12.69.3.1.1.3.700 OctetString 0x00\n"
                            "1.3.6.1.4.1.64223.12.69.3.1.1.4.700 OctetString 0x00\n"
                            "1.3.6.1.4.1.64223.12.69.3.1.1.5.700 Integer 1\n") {}
};

// The list shows each name without losing an octet, and Edit of the ports
// leaves the name as the agent holds it: shown, it reads back as held.
TEST_F(OctetNamesPrivateVlanTest, EditLeavesTheNameAsTheAgentHoldsIt) {
    const struct {
        int row;
        std::string vlan;
        std::string name;
        const char* shown;
    } cases[] = {
        {0, "500", "42FC726F", "B\u00FCro"},
        {1, "600", "836583588367",
         "\u0192"
         "e\u0192X\u0192g"},
        {2, "700", "00FF01", "00FF01"},
    };
    selectItem(form->ListView1, 0);
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("PrivateVLANFormOctets")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vlan);
        EXPECT_EQ(paintedCellText(form->ListView1, c.row, 1), c.shown);
        selectItem(form->ListView1, c.row);
        EXPECT_EQ(shownText(form->FieldControls[0]), c.shown);
        Box(1, 26)->SetChecked(!Box(1, 26)->Checked());
        click(form->SetBtn);
        ASSERT_TRUE(WaitReady());
        const Texts written = Written();
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.back().find("1.1.2."), std::string::npos) << written.back() << " for " << c.name;
    }
}

// The switch holds private VLAN 600 without a name.
class NamelessPrivateVlanTest : public PrivateWindowTest<TPrivateVLANForm> {
protected:
    NamelessPrivateVlanTest() : PrivateWindowTest("1.3.6.1.4.1.64223.12.69.3.1.1.2.600 OctetString \"\"\n") {}
};

// Edit asks nothing of the name, which only Add gives: the ports of a
// private VLAN without a name are edited like any other's.
TEST_F(NamelessPrivateVlanTest, EditWritesThePortsOfAVlanWithoutAName) {
    selectItem(form->ListView1, 1);
    EXPECT_EQ(form->FieldControls[0]->Text(), "");
    Box(0, 3)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"1.1.3.600=" + Ports({2, 3}) + " 1.1.5.600=1"}) << "the rest left as read";
}

// The switch holds private VLAN 600 with a name longer than the 32
// characters the name edit takes.
class LongNamePrivateVlanTest : public PrivateWindowTest<TPrivateVLANForm> {
protected:
    LongNamePrivateVlanTest()
        : PrivateWindowTest("1.3.6.1.4.1.64223.12.69.3.1.1.2.600 OctetString \"" + std::string(LongName) + "\"\n") {}
    static constexpr const char* LongName = "pvlan-guests-of-the-third-floor-east-wing";
};

// Edit of the ports leaves the name the switch holds, every character of it,
// as it is: never cut to what the edit takes.
TEST_F(LongNamePrivateVlanTest, EditLeavesALongNameWhole) {
    selectItem(form->ListView1, 1);
    Box(0, 3)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"1.1.3.600=" + Ports({2, 3}) + " 1.1.5.600=1"});
}

using SecondaryVlanTest = PrivateWindowTest<TSecondaryVlanForm>;

TEST_F(SecondaryVlanTest, AddChecksInOrderThenWritesTypeAndPorts) {
    EXPECT_EQ(Rows(), 3);
    auto* type = static_cast<TComboBox*>(form->FieldControls[0]);
    const struct {
        const char* key;
        const char* message;
    } steps[] = {
        {"500", "Please input Private VLAN ID first."},
        {"503", "Please input Second VLAN ID."},
        {nullptr, "Please selecct VLAN Type."},
    };
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        MessageBoxResponder boxes;
        boxes.expect(steps[step].message);
        click(form->AddBtn);
        if (steps[step].key)
            typeText(form->KeyEdit(step), steps[step].key);
    }
    EXPECT_TRUE(Written().empty());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("SecondaryVlanForm")));
    selectItem(type, 1);
    Box(0, 10)->SetChecked(true);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.1.2.500.503=2 2.1.3.500.503=" + Ports({10}) + " 2.1.4.500.503=4"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
}

// Edit writes the selected secondary VLAN's type, ports and "active" in one
// SET; its two VLAN IDs stay fixed.
TEST_F(SecondaryVlanTest, EditWritesTheSelectedVlansTypeAndPorts) {
    selectItem(form->ListView1, 0);
    EXPECT_FALSE(form->KeyEdit(0)->Enabled());
    EXPECT_FALSE(form->KeyEdit(1)->Enabled());
    EXPECT_TRUE(Box(0, 3)->Checked());
    selectItem(static_cast<TComboBox*>(form->FieldControls[0]), 1);
    Box(0, 6)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.1.2.500.501=2 2.1.3.500.501=" + Ports({3, 4, 5, 6}) + " 2.1.4.500.501=1"});
}

// The keyboard alone: the arrow keys select the first secondary VLAN as a
// click does, another arrow key changes its type, Space presses Edit.
TEST_F(SecondaryVlanTest, TheKeyboardAloneEditsASecondaryVlansType) {
    auto* type = static_cast<TComboBox*>(form->FieldControls[0]);
    focus(form->ListView1);
    pressKey(form->ListView1, VK_DOWN);
    pressKey(form->ListView1, VK_UP);
    ASSERT_EQ(form->ListView1->Selected(), form->ListView1->Items()->Item(0));
    ASSERT_EQ(type->Text(), "isolated");
    EXPECT_FALSE(form->KeyEdit(0)->Enabled());
    EXPECT_TRUE(form->SetBtn->Enabled());
    pressKey(type, VK_DOWN);
    ASSERT_EQ(type->Text(), "community");
    pressKey(form->SetBtn, VK_SPACE);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.1.2.500.501=2 2.1.4.500.501=1"});
    EXPECT_EQ(type->ItemIndex(), -1);
    EXPECT_TRUE(form->KeyEdit(0)->Text().empty());
}

// While the agent holds, the replies of a walk of the secondary VLANs after
// its first wait for the test, so that the walk is still out.
class SlowPrivateVlanTest : public PrivateWindowTest<TPrivateVLANForm> {
protected:
    SlowPrivateVlanTest() : PrivateWindowTest("fault hold:1@1.3.6.1.4.1.64223.12.69.3.1.1.2\n") {}
};

// Refresh during a read leaves a new entry as it does at any other time:
// the VLAN ID, name and ports typed meanwhile are emptied.
TEST_F(SlowPrivateVlanTest, RefreshDuringAReadEmptiesTheEntryAndLeavesTheRead) {
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(agent.Settle());
    ASSERT_FALSE(form->Readiness->DataComplete()) << "the walk is no longer out";
    typeText(form->KeyEdit(0), "700");
    typeText(static_cast<TEdit*>(form->FieldControls[0]), "lab");
    Box(0, 7)->SetChecked(true);
    click(form->RefreshBtn);
    EXPECT_TRUE(form->KeyEdit(0)->Text().empty());
    EXPECT_TRUE(static_cast<TEdit*>(form->FieldControls[0])->Text().empty());
    EXPECT_FALSE(Box(0, 7)->Checked());
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Written().empty());
}

class SlowSecondaryVlanTest : public PrivateWindowTest<TSecondaryVlanForm> {
protected:
    SlowSecondaryVlanTest() : PrivateWindowTest("fault hold:1@1.3.6.1.4.1.64223.12.69.3.2.1.2\n") {}
};

// Refresh during a read leaves a new entry as it does at any other time:
// the VLAN IDs, type and ports typed meanwhile are emptied.
TEST_F(SlowSecondaryVlanTest, RefreshDuringAReadEmptiesTheEntryAndLeavesTheRead) {
    auto* type = static_cast<TComboBox*>(form->FieldControls[0]);
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(agent.Settle());
    ASSERT_FALSE(form->Readiness->DataComplete()) << "the walk is no longer out";
    typeText(form->KeyEdit(0), "700");
    typeText(form->KeyEdit(1), "701");
    selectItem(type, 1);
    Box(0, 7)->SetChecked(true);
    click(form->RefreshBtn);
    EXPECT_TRUE(form->KeyEdit(0)->Text().empty());
    EXPECT_TRUE(form->KeyEdit(1)->Text().empty());
    EXPECT_EQ(type->ItemIndex(), -1);
    EXPECT_FALSE(Box(0, 7)->Checked());
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 3);
    EXPECT_TRUE(Written().empty());
}

} // namespace

} // namespace private_vlan_forms_test
