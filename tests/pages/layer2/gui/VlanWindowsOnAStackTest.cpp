// The port-list VLAN and filtering windows on the shipped seven- and
// twelve-unit stacks: the ports of units 2 to 12 shown on their own unit's
// boxes, and a port ticked there written at its bit (64 bits to a unit)
// beside the ports the switch holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "PageFixture.h"
#include "VlanAgent.h"
#include "WindowFixture.h"
#include "gui/PageReadiness.h"
#include "gui/StackingPortUitForm.h"
#include "pages/layer2/MulticastFilterInformationForm.h"
#include "pages/layer2/NLBMulticastFDBForm.h"
#include "pages/layer2/PrivateVLANForm.h"
#include "pages/layer2/SecondaryVlanForm.h"
#include "pages/layer2/TpGroupDestinationForwardedForm.h"
#include "pages/layer2/UnicastFilterInformationForm.h"
#include "pages/layer2/VLanCurrentTableForm.h"
#include "pages/layer2/VlanStaticForm.h"

namespace vlan_windows_on_a_stack_test {

using namespace guitest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

using Texts = std::vector<std::string>;

constexpr int Slot = TStackingPortUitForm::PortsPerUnitSlot;

// The port number (from 1) of a unit's port in a port list.
constexpr int StackPort(int unit, int port) { return (unit - 1) * Slot + port; }

// A window opened on a stack of the shipped data, its units in the main
// window's unit table.
template <class Window> class StackWindowTest : public UnitWindowFixture<Window> {
protected:
    StackWindowTest(const char* file, int units, const std::string& extra = "")
        : UnitWindowFixture<Window>(SimulatorData(file, extra)) {
        for (int unit = 2; unit <= units; ++unit)
            this->main.AddUnit(std::to_string(unit), std::to_string(StackPort(unit, 1)), "slave",
                               unit % 2 ? "KSW-7430-28DE" : "KSW-7430-52Z");
    }
    TCheckBox* Box(int picker, int port) const {
        return (
            *this->form->PortPickers[static_cast<std::size_t>(picker)]->PortBoxes)[static_cast<std::size_t>(port - 1)];
    }
    void SelectRow(const std::string& caption) {
        TListItems* items = this->form->ListView1->Items();
        for (int row = 0; row < items->Count(); ++row)
            if (items->Item(row)->Caption() == caption) {
                selectItem(this->form->ListView1, row);
                return;
            }
        FAIL() << "no row " << caption;
    }
    // The ticks of a unit's box, shown where the user can tick it.
    void Tick(int picker, int port) {
        ASSERT_TRUE(Box(picker, port)->Visible()) << port;
        ASSERT_TRUE(Box(picker, port)->Enabled()) << port;
        Box(picker, port)->SetChecked(true);
    }
};

class TwelveUnitStaticVlanTest : public StackWindowTest<TVlanStaticForm> {
protected:
    TwelveUnitStaticVlanTest() : StackWindowTest("ksw7430-stack12.data", 12) {}
};

TEST_F(TwelveUnitStaticVlanTest, PortsOfUnitsTwoToTwelveAreShownAndWrittenAtTheirBits) {
    SelectRow("20");
    EXPECT_TRUE(Box(0, StackPort(2, 1))->Checked());
    EXPECT_TRUE(Box(0, StackPort(2, 2))->Checked());
    EXPECT_FALSE(Box(0, StackPort(2, 3))->Checked());
    Tick(0, StackPort(7, 3));
    Tick(0, StackPort(12, 26));
    Tick(2, StackPort(12, 1));
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const Texts written = Sets(agent, "1.3.6.1.2.1.17.7.1.4.3.1.");
    ASSERT_EQ(written.size(), 2u) << "the rest left as read";
    EXPECT_EQ(written[0], "2.20=" + Ports({3, 4, 10, 11, 12, 13, 23, 24, 25, 26, StackPort(2, 1), StackPort(2, 2),
                                           StackPort(7, 3), StackPort(12, 26)}));
    EXPECT_EQ(written[1], "4.20=" + Ports({3, 4, 10, 11, 12, 13, StackPort(2, 1), StackPort(2, 2), StackPort(12, 1)}));
    SelectRow("20");
    EXPECT_TRUE(Box(0, StackPort(12, 26))->Checked());
    EXPECT_TRUE(Box(2, StackPort(12, 1))->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("VlanStaticFormTwelveUnits")));
}

// By the keyboard alone: arrow keys down the list, Space on a box of unit
// twelve's tab, the name typed over after Tab.
TEST_F(TwelveUnitStaticVlanTest, TheKeyboardAloneSetsAPortOfUnitTwelve) {
    form->Show();
    selectItem(form->ListView1, 0);
    pressKey(form->ListView1, VK_DOWN);
    pressKey(form->ListView1, VK_DOWN);
    ASSERT_EQ(form->KeyEdit(0)->Text(), "20");
    EXPECT_TRUE(Box(0, StackPort(2, 1))->Checked());
    selectTab(form->PortPickers[0]->UnitPageControl, 11);
    TCheckBox* box = Box(0, StackPort(12, 2));
    ASSERT_TRUE(onScreen(box));
    box->SetFocus();
    pressKey(box, VK_SPACE);
    EXPECT_TRUE(box->Checked());
    auto* name = static_cast<TEdit*>(form->FieldControls[0]);
    ASSERT_TRUE(tabInto(name));
    typeOver(name, "eng-2");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const Texts written = Sets(agent, "1.3.6.1.2.1.17.7.1.4.3.1.");
    ASSERT_EQ(written.size(), 2u) << "the rest left as read";
    EXPECT_EQ(written[0], "2.20=" + Ports({3, 4, 10, 11, 12, 13, 23, 24, 25, 26, StackPort(2, 1), StackPort(2, 2),
                                           StackPort(12, 2)}));
    EXPECT_EQ(written[1], "1.20=" + Hex("eng-2"));
}

class SevenUnitPrivateVlanTest : public StackWindowTest<TPrivateVLANForm> {
protected:
    SevenUnitPrivateVlanTest() : StackWindowTest("ksw7430-stack.data", 7) {}
};

TEST_F(SevenUnitPrivateVlanTest, EditWritesPortsOfUnitsTwoToSevenAtTheirBits) {
    SelectRow("500");
    Tick(0, StackPort(2, 50));
    Tick(1, StackPort(7, 1));
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, "1.3.6.1.4.1.64223.12.69.3."),
              Texts{"1.1.3.500=" + Ports({1, StackPort(2, 50)}) + " 1.1.4.500=" + Ports({25, 26, StackPort(7, 1)}) +
                    " 1.1.5.500=1"});
}

class TwelveUnitSecondaryVlanTest : public StackWindowTest<TSecondaryVlanForm> {
protected:
    TwelveUnitSecondaryVlanTest() : StackWindowTest("ksw7430-stack12.data", 12) {}
};

TEST_F(TwelveUnitSecondaryVlanTest, EditWritesAPortOfUnitTwelveAtItsBit) {
    selectItem(form->ListView1, 1);
    ASSERT_EQ(form->KeyEdit(1)->Text(), "502");
    Tick(0, StackPort(12, 1));
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, "1.3.6.1.4.1.64223.12.69.3."),
              Texts{"2.1.3.500.502=" + Ports({6, 7, StackPort(12, 1)}) + " 2.1.4.500.502=1"});
}

class SevenUnitNlbTest : public StackWindowTest<TNLBMulticastFDBForm> {
protected:
    SevenUnitNlbTest() : StackWindowTest("ksw7430-stack.data", 7) {}
};

TEST_F(SevenUnitNlbTest, AnEntrysPortOfUnitTwoIsShownAndOneOfUnitSevenWritten) {
    SelectRow("20");
    EXPECT_TRUE(Box(0, StackPort(2, 2))->Checked());
    EXPECT_TRUE(Box(0, StackPort(2, 2))->Visible());
    Tick(0, StackPort(7, 26));
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, "1.3.6.1.4.1.64223.12.77.3.2.1."),
              Texts{"3.20.2.191.10.0.20.2=" + Ports({9, 10, StackPort(2, 2), StackPort(7, 26)})});
}

// VLAN 1 in effect on ports of units 2, 7 and 12, untagged on unit 12's.
class TwelveUnitCurrentVlanTest : public StackWindowTest<TVLanCurrentTableForm> {
protected:
    TwelveUnitCurrentVlanTest()
        : StackWindowTest("ksw7430-stack12.data", 12,
                          "1.3.6.1.2.1.17.7.1.4.2.1.4.0.1 OctetString 0x" +
                              Ports({1, StackPort(2, 1), StackPort(7, 26), StackPort(12, 3)}) +
                              "\n1.3.6.1.2.1.17.7.1.4.2.1.5.0.1 OctetString 0x" + Ports({1, StackPort(12, 3)}) + "\n") {
    }
};

TEST_F(TwelveUnitCurrentVlanTest, AVlansPortsOfUnitsTwoToTwelveAreShownAtTheirBoxes) {
    selectItem(this->form->ListView1, 0);
    EXPECT_EQ(this->form->KeyEdit(0)->Text(), "1");
    for (int port : {1, StackPort(2, 1), StackPort(7, 26), StackPort(12, 3)}) {
        SCOPED_TRACE(port);
        EXPECT_TRUE(Box(0, port)->Checked());
        EXPECT_FALSE(Box(0, port)->Enabled());
    }
    EXPECT_FALSE(Box(0, StackPort(12, 4))->Checked());
    EXPECT_TRUE(Box(1, StackPort(12, 3))->Checked());
    EXPECT_FALSE(Box(1, StackPort(7, 26))->Checked());
    EXPECT_TRUE(this->agent.Requests("set").empty());
}

// A learnt group of VLAN 1 forwarded to ports of units 2, 7 and 12, learnt
// by GMRP on unit 12's.
class TwelveUnitTpGroupTest : public StackWindowTest<TTpGroupDestinationForwardedForm> {
protected:
    TwelveUnitTpGroupTest()
        : StackWindowTest("ksw7430-stack12.data", 12,
                          "1.3.6.1.2.1.17.7.1.2.3.1.2.1.1.0.94.1.1.1 OctetString 0x" +
                              Ports({1, StackPort(2, 1), StackPort(7, 26), StackPort(12, 3)}) +
                              "\n1.3.6.1.2.1.17.7.1.2.3.1.3.1.1.0.94.1.1.1 OctetString 0x" + Ports({StackPort(12, 3)}) +
                              "\n") {}
};

TEST_F(TwelveUnitTpGroupTest, AGroupsPortsOfUnitsTwoToTwelveAreShownAtTheirBoxes) {
    selectItem(this->form->ListView1, 0);
    for (int port : {1, StackPort(2, 1), StackPort(7, 26), StackPort(12, 3)}) {
        SCOPED_TRACE(port);
        EXPECT_TRUE(Box(0, port)->Checked());
        EXPECT_FALSE(Box(0, port)->Enabled());
    }
    EXPECT_FALSE(Box(0, StackPort(12, 4))->Checked());
    EXPECT_TRUE(Box(1, StackPort(12, 3))->Checked());
    EXPECT_FALSE(Box(1, 1)->Checked());
    EXPECT_TRUE(this->agent.Requests("set").empty());
}

class TwelveUnitUnicastFilterTest : public StackWindowTest<TUnicastFilterInformationForm> {
protected:
    TwelveUnitUnicastFilterTest() : StackWindowTest("ksw7430-stack12.data", 12) {}
};

// By the keyboard alone: the keys typed after Tab, Space on a box of unit
// twelve's tab; the entry is added with that port at its bit.
TEST_F(TwelveUnitUnicastFilterTest, TheKeyboardAloneAddsAnEntryAllowedOnUnitTwelve) {
    form->Show();
    ASSERT_TRUE(tabInto(form->KeyEdit(0)));
    typeOver(form->KeyEdit(0), "30");
    ASSERT_TRUE(tabInto(form->KeyEdit(1)));
    typeOver(form->KeyEdit(1), "001B7A431004");
    selectTab(form->PortPickers[0]->UnitPageControl, 11);
    TCheckBox* box = Box(0, StackPort(12, 2));
    ASSERT_TRUE(onScreen(box));
    box->SetFocus();
    pressKey(box, VK_SPACE);
    EXPECT_TRUE(box->Checked());
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, "1.3.6.1.2.1.17.7.1.3.1.1."),
              Texts{"3.30.0.27.122.67.16.4.0=" + Ports({StackPort(12, 2)}) + " 4.30.0.27.122.67.16.4.0=3"});
}

// 300 multicast entries more, from VLAN 101, each with a port of unit
// twelve: more rows than one reply carries.
class TwelveUnitMulticastFilterTest : public StackWindowTest<TMulticastFilterInformationForm> {
protected:
    TwelveUnitMulticastFilterTest()
        : StackWindowTest("ksw7430-stack12.data", 12,
                          "rows 300 1.3.6.1.2.1.17.7.1.3.2.1 {n+100}.{n+0x01005E000000:octets=6}.0 3=0x" +
                              Ports({3, StackPort(12, 2)}) + " 5=3\n") {}
};

// The last entry of the long list shows its port of unit twelve; a port of
// that unit ticked is written beside it at the entry's own instance, and the
// entry is deleted there.
TEST_F(TwelveUnitMulticastFilterTest, TheLastOfALongListIsSetAndDeletedAtItsInstance) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 303);
    SelectRow("400");
    EXPECT_TRUE(Box(0, StackPort(12, 2))->Checked());
    Tick(0, StackPort(12, 5));
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    SelectRow("400");
    {
        MessageBoxResponder boxes;
        boxes.expect("Are you sure to delete it?");
        click(form->DeleteBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(
        Sets(agent, "1.3.6.1.2.1.17.7.1.3.2.1."),
        (Texts{"3.400.1.0.94.0.1.44.0=" + Ports({3, StackPort(12, 2), StackPort(12, 5)}), "5.400.1.0.94.0.1.44.0=2"}));
    EXPECT_EQ(form->ListView1->Items()->Count(), 302);
}

} // namespace
} // namespace vlan_windows_on_a_stack_test
