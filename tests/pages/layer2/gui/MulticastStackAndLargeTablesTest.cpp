// The multicast group, VLAN, router ports and forwarding windows on a stack and on tables
// longer than one reply: ports of the second unit shown and written at
// their own bit, a row far down the list written at its own instance, rows
// at VLANs the entry's edit does not take written where they are, values
// held beyond the edits written back as held, a chain of Add, Set and
// Delete, what Refresh and deleting every row leave, and the proxy's groups
// closed during a read.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "FakeMainServices.h"
#include "PageFixture.h"
#include "VlanAgent.h"
#include "WindowFixture.h"
#include "gui/PortListTableForm.h"
#include "gui/StackingPortUitForm.h"
#include "pages/layer2/McastProxyGroupForm.h"
#include "pages/layer2/MulticastForwardingInformationForm.h"
#include "pages/layer2/SnoopingMulticastVlanForm.h"
#include "pages/layer2/SnoopingRouterPortsForm.h"
#include "pages/layer2/SnoopingStaticGroupForm.h"
#include "vcl/Testing.h"

namespace multicast_stack_and_large_tables_test {

using namespace vlantest;
using namespace vcl::testing;
using Texts = std::vector<std::string>;

namespace {

// A window of the second unit's ports: the stack's master at port 1 and a
// second unit from port 65 (bit 64 of a port list).
template <class Window> class StackWindowTest : public guitest::WindowFixture<Window> {
protected:
    StackWindowTest(const std::string& extra, std::function<std::unique_ptr<Window>(FakeMainServices&)> make)
        : guitest::WindowFixture<Window>(guitest::SwitchData(extra), [this, make] { return make(main); }) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
        main.AddUnit("2", "65", "slave", "KSW-7430-28DU");
    }
    ~StackWindowTest() override { this->form.reset(); }
    int Rows() const { return this->form->ListView1->Items()->Count(); }
    TCheckBox* Box(int picker, int port) const {
        return (*this->form->PortPickers.at(static_cast<std::size_t>(picker))
                     ->PortBoxes)[static_cast<std::size_t>(port - 1)];
    }
    // The row whose first column shows the text, selected as a click does.
    void SelectRow(const std::string& caption, const std::string& second = "") {
        TListItems* items = this->form->ListView1->Items();
        for (int row = 0; row < items->Count(); ++row)
            if (items->Item(row)->Caption() == caption &&
                (second.empty() || items->Item(row)->SubItems()->Strings(0) == second)) {
                selectItem(this->form->ListView1, row);
                return;
            }
        ADD_FAILURE() << "no row " << caption << " " << second;
    }

    FakeMainServices main;
};

// The static groups: the single switch's three, one on VLAN 40 with a port
// of the second unit, and 300 more on VLANs 101 to 400, longer than a reply.
struct StaticFamily {
    const char* name;
    const PortListTableDescriptor* descriptor;
    std::string entry;
    // A group address as shown and as an instance.
    const char* address;
    std::string instance;
};

void PrintTo(const StaticFamily& family, std::ostream* out) { *out << family.name; }

const StaticFamily StaticFamilies[] = {
    {"IGMP", &IGMPStaticGroups, "1.3.6.1.4.1.64223.12.73.3.1.2.1.", "224.4.4.4", "224.4.4.4"},
    {"MLD", &MLDStaticGroups, "1.3.6.1.4.1.64223.12.73.3.2.2.1.", "FF0E0000000000000000000000400004",
     "255.14.0.0.0.0.0.0.0.0.0.0.0.64.0.4"},
};

std::string StaticData(const StaticFamily& family) {
    const std::string table = family.entry.substr(0, family.entry.size() - 1);
    return family.entry + "2.40." + family.instance + " OctetString 0x" + Ports({2, 66}) + "\n" + family.entry +
           "100.40." + family.instance + " Integer 1\n" + "rows 300 " + table + " {n+100}." + family.instance +
           " 2=0x" + Ports({67}) + " 100=1\n";
}

class StaticGroupOnAStackTest : public StackWindowTest<TSnoopingStaticGroupForm>,
                                public ::testing::WithParamInterface<StaticFamily> {
protected:
    StaticGroupOnAStackTest()
        : StackWindowTest(StaticData(GetParam()), [](FakeMainServices& main) {
              return std::make_unique<TSnoopingStaticGroupForm>(nullptr, main, GetParam().descriptor);
          }) {}
    Texts Written() const { return Sets(agent, GetParam().entry); }
};

TEST_P(StaticGroupOnAStackTest, ASecondUnitsPortIsShownAndWrittenAtItsBit) {
    SelectRow("40");
    EXPECT_TRUE(Box(0, 2)->Checked());
    EXPECT_TRUE(Box(0, 66)->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath(std::string(GetParam().name) + "StaticGroupFormOnAStack")));
    EXPECT_FALSE(Box(0, 67)->Checked());
    Box(0, 67)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const std::string row = "40." + GetParam().instance;
    EXPECT_EQ(Written(), Texts{"2." + row + "=" + Ports({2, 66, 67}) + " 100." + row + "=1"});
}

TEST_P(StaticGroupOnAStackTest, EveryRowOfALongTableIsListedAndTheLastIsDeletedAtItsInstance) {
    ASSERT_EQ(Rows(), 304);
    EXPECT_EQ(form->Counter->Caption(), "304");
    SelectRow("400");
    EXPECT_EQ(form->KeyEdit(0)->Text(), "400");
    EXPECT_EQ(form->KeyEdit(1)->Text(), GetParam().address);
    EXPECT_TRUE(Box(0, 67)->Checked());
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"100.400." + GetParam().instance + "=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 303; }));
}

INSTANTIATE_TEST_SUITE_P(Families, StaticGroupOnAStackTest, ::testing::ValuesIn(StaticFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

// A twelve-unit stack, each unit in its slot of 64 bits: the last unit's
// ports are the last of a port list.
class TwelveUnitStaticGroupTest : public StackWindowTest<TSnoopingStaticGroupForm>,
                                  public ::testing::WithParamInterface<StaticFamily> {
protected:
    TwelveUnitStaticGroupTest()
        : StackWindowTest(GetParam().entry + "2.40." + GetParam().instance + " OctetString 0x" + Ports({705, 730}) +
                              "\n" + GetParam().entry + "100.40." + GetParam().instance + " Integer 1\n",
                          [](FakeMainServices& main) {
                              for (int unit = 3; unit <= 12; ++unit)
                                  main.AddUnit(std::to_string(unit), std::to_string((unit - 1) * 64 + 1), "slave",
                                               "KSW-7430-28DU");
                              return std::make_unique<TSnoopingStaticGroupForm>(nullptr, main, GetParam().descriptor);
                          }) {}
};

TEST_P(TwelveUnitStaticGroupTest, TheLastUnitsPortsAreShownAndWrittenAtTheirBits) {
    SelectRow("40");
    EXPECT_TRUE(Box(0, 705)->Checked());
    EXPECT_TRUE(Box(0, 730)->Checked());
    EXPECT_TRUE(Box(0, 706)->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath(std::string(GetParam().name) + "StaticGroupFormOn12Units")));
    Box(0, 706)->SetChecked(true);
    Box(0, 730)->SetChecked(false);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const std::string row = "40." + GetParam().instance;
    EXPECT_EQ(Sets(agent, GetParam().entry), Texts{"2." + row + "=" + Ports({705, 706}) + " 100." + row + "=1"});
}

INSTANTIATE_TEST_SUITE_P(Families, TwelveUnitStaticGroupTest, ::testing::ValuesIn(StaticFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

// The router ports of VLAN 40 on a twelve-unit stack: a static port and a
// forbidden port of the last unit, and a dynamic one of the eleventh.
struct RouterFamily {
    const char* name;
    const PortListTableDescriptor* descriptor;
    std::string entry;
};

void PrintTo(const RouterFamily& family, std::ostream* out) { *out << family.name; }

const RouterFamily RouterFamilies[] = {
    {"IGMP", &IGMPRouterPorts, "1.3.6.1.4.1.64223.12.73.3.1.4.1."},
    {"MLD", &MLDRouterPorts, "1.3.6.1.4.1.64223.12.73.3.2.4.1."},
};

constexpr int StaticPorts = 0;
constexpr int ForbiddenPorts = 1;
constexpr int DynamicPorts = 2;

class TwelveUnitRouterPortsTest : public StackWindowTest<TSnoopingRouterPortsForm>,
                                  public ::testing::WithParamInterface<RouterFamily> {
protected:
    TwelveUnitRouterPortsTest()
        : StackWindowTest(GetParam().entry + "5.40 OctetString 0x" + Ports({705}) + "\n" + GetParam().entry +
                              "10.40 OctetString 0x" + Ports({641}) + "\n" + GetParam().entry + "15.40 OctetString 0x" +
                              Ports({730}) + "\n",
                          [](FakeMainServices& main) {
                              for (int unit = 3; unit <= 12; ++unit)
                                  main.AddUnit(std::to_string(unit), std::to_string((unit - 1) * 64 + 1), "slave",
                                               "KSW-7430-28DU");
                              return std::make_unique<TSnoopingRouterPortsForm>(nullptr, main, GetParam().descriptor);
                          }) {}
};

// By the keyboard alone: a static and a forbidden port of the last unit
// ticked with Space are written at their bits, the dynamic port of the
// eleventh unit shown and never written.
TEST_P(TwelveUnitRouterPortsTest, TheLastUnitsPortsAreShownAndWrittenAtTheirBits) {
    SelectRow("40");
    EXPECT_TRUE(Box(StaticPorts, 705)->Checked());
    EXPECT_TRUE(Box(ForbiddenPorts, 730)->Checked());
    EXPECT_TRUE(Box(DynamicPorts, 641)->Checked());
    EXPECT_FALSE(Box(DynamicPorts, 641)->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath(std::string(GetParam().name) + "RouterPortsFormOn12Units")));
    pressKey(Box(StaticPorts, 706), VK_SPACE);
    pressKey(Box(ForbiddenPorts, 730), VK_SPACE);
    pressKey(Box(ForbiddenPorts, 731), VK_SPACE);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, GetParam().entry), Texts{"5.40=" + Ports({705, 706}) + " 15.40=" + Ports({731})});
}

INSTANTIATE_TEST_SUITE_P(Families, TwelveUnitRouterPortsTest, ::testing::ValuesIn(RouterFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

// The proxy's groups: the single switch's three, one to VLAN 40 with a port
// of the second unit, and 300 more.
const std::string ProxyEntry = "1.3.6.1.4.1.64223.12.80.2.1.1.1.";
const std::string ProxyData = ProxyEntry + "4.239.4.4.4.0.0.0.0.40 OctetString 0x" + Ports({66}) + "\n" + ProxyEntry +
                              "5.239.4.4.4.0.0.0.0.40 Integer 1\n" + "rows 300 1.3.6.1.4.1.64223.12.80.2.1.1.1 " +
                              "239.5.{n/256}.{n%256}.0.0.0.0.{n} 4=0x" + Ports({67}) + " 5=1\n";

class ProxyGroupOnAStackTest : public StackWindowTest<TMcastProxyGroupForm> {
protected:
    ProxyGroupOnAStackTest()
        : StackWindowTest(ProxyData, [](FakeMainServices& main) {
              main.SetMcastProxyGroupKind(1);
              return std::make_unique<TMcastProxyGroupForm>(nullptr, main);
          }) {}
};

TEST_F(ProxyGroupOnAStackTest, ASecondUnitsPortIsShownAtItsBitAndEveryGroupListed) {
    ASSERT_EQ(Rows(), 304);
    EXPECT_EQ(form->Counter->Caption(), "304");
    SelectRow("239.4.4.4");
    EXPECT_EQ(form->KeyEdit(2)->Text(), "40");
    EXPECT_TRUE(Box(0, 66)->Checked());
    EXPECT_FALSE(Box(0, 2)->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath("ProxyGroupFormOnAStack")));
    SelectRow("239.5.1.44");
    EXPECT_EQ(form->KeyEdit(2)->Text(), "300");
    EXPECT_TRUE(Box(0, 67)->Checked());
    EXPECT_FALSE(Box(0, 66)->Checked());
    EXPECT_EQ(agent.Count("set"), 0);
}

// The multicast VLANs: the switch's three, 2100 with a source port of the
// second unit, and 300 more from VLAN 3001.
const std::string VlanEntry = "1.3.6.1.4.1.64223.12.64.3.1.1.";
const std::string VlanData = VlanEntry + "3.2100 OctetString 0x" + Ports({1, 66}) + "\n" +
                             "rows 300 1.3.6.1.4.1.64223.12.64.3.1.1 {n+3000} 2=\"mv{n}\" 4=0x" + Ports({67}) +
                             " 7=1 13=1\n";

class MulticastVlanOnAStackTest : public StackWindowTest<TSnoopingMulticastVlanForm> {
protected:
    MulticastVlanOnAStackTest()
        : StackWindowTest(VlanData, [](FakeMainServices& main) {
              return std::make_unique<TSnoopingMulticastVlanForm>(nullptr, main, &IGMPMulticastVlans);
          }) {}
    Texts Written() const { return Sets(agent, VlanEntry); }
};

TEST_F(MulticastVlanOnAStackTest, ASecondUnitsPortIsShownAndWrittenAtItsBit) {
    SelectRow("2100");
    EXPECT_TRUE(Box(0, 66)->Checked());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath("MulticastVlanFormOnAStack")));
    Box(1, 68)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const Texts written = Written();
    // The ports of the other list, left as read, stay out; the row status goes with the change.
    EXPECT_EQ(written, Texts{"4.2100=" + Ports({3, 4, 5, 68}) + " 13.2100=1"});
}

TEST_F(MulticastVlanOnAStackTest, EveryVlanOfALongTableIsListedAndTheLastIsDeletedAtItsInstance) {
    ASSERT_EQ(Rows(), 303);
    SelectRow("3300");
    EXPECT_TRUE(Box(1, 67)->Checked());
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"13.3300=6"});
}

// A VLAN holding what its edits would not take: a name longer than 32, a
// remap priority beyond 7, a profile list that is not UTF-8.
const std::string HeldBeyondTheEdits = VlanEntry + "2.2100 OctetString \"abcdefghijklmnopqrstuvwxyz0123456789ABCD\"\n" +
                                       VlanEntry + "10.2100 Integer 9\n" + VlanEntry +
                                       "12.2100 OctetString 0x93FA967B\n";

class HeldBeyondTheEditsTest : public StackWindowTest<TSnoopingMulticastVlanForm> {
protected:
    HeldBeyondTheEditsTest()
        : StackWindowTest(HeldBeyondTheEdits, [](FakeMainServices& main) {
              return std::make_unique<TSnoopingMulticastVlanForm>(nullptr, main, &IGMPMulticastVlans);
          }) {}
};

// Left as read, they are not written: the switch keeps them as it holds them.
TEST_F(HeldBeyondTheEditsTest, SetLeavesThemAsHeld) {
    SelectRow("2100");
    Box(1, 9)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, VlanEntry), Texts{"4.2100=" + Ports({3, 4, 5, 9}) + " 13.2100=1"});
}

// The forwarding of unregistered multicast: the switch's three VLANs, 10
// with a static port of the second unit, and 300 more from VLAN 1001.
const std::string ForwardingEntry = "1.3.6.1.2.1.17.7.1.2.4.1.";
const std::string ForwardingData = ForwardingEntry + "2.10 OctetString 0x" + Ports({3, 66}) + "\n" +
                                   "rows 300 1.3.6.1.2.1.17.7.1.2.4.1 {n+1000} 1=0x" + Ports({67}) + " 2=0x" +
                                   Ports({67}) + " 3=0x" + Ports({68}) + "\n";

class ForwardingOnAStackTest : public StackWindowTest<TMulticastForwardingInformationForm> {
protected:
    ForwardingOnAStackTest()
        : StackWindowTest(ForwardingData, [](FakeMainServices& main) {
              return std::make_unique<TMulticastForwardingInformationForm>(nullptr, main);
          }) {}
    Texts Written() const { return Sets(agent, ForwardingEntry); }
};

TEST_F(ForwardingOnAStackTest, ASecondUnitsPortIsShownAndWrittenAtItsBit) {
    SelectRow("10");
    EXPECT_TRUE(Box(1, 66)->Checked());
    Box(2, 69)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.10=" + Ports({69})}) << "the static ports left as read";
}

TEST_F(ForwardingOnAStackTest, TheLastVlanOfALongTableIsWrittenAtItsInstance) {
    ASSERT_EQ(Rows(), 303);
    SelectRow("1300");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath("ForwardingFormOnALongTable")));
    EXPECT_TRUE(Box(0, 67)->Checked());
    EXPECT_TRUE(Box(2, 68)->Checked());
    Box(1, 70)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.1300=" + Ports({67, 70})}) << "the forbidden ports left as read";
}

// The switch's own rows alone.
class OwnRowsMulticastVlanTest : public StackWindowTest<TSnoopingMulticastVlanForm> {
protected:
    OwnRowsMulticastVlanTest()
        : StackWindowTest("", [](FakeMainServices& main) {
              return std::make_unique<TSnoopingMulticastVlanForm>(nullptr, main, &IGMPMulticastVlans);
          }) {}
    TEdit* Edit(std::size_t field) const { return static_cast<TEdit*>(form->FieldControls[field]); }
};

TEST_F(OwnRowsMulticastVlanTest, RefreshEmptiesTheSelectedVlansTexts) {
    SelectRow("2100");
    ASSERT_EQ(Edit(4)->Text(), "3");
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    for (std::size_t field : {0u, 3u, 4u, 6u})
        EXPECT_EQ(Edit(field)->Text(), "") << field;
}

TEST_F(OwnRowsMulticastVlanTest, DeletingEveryVlanLeavesTheCounterAtZero) {
    while (Rows() > 0) {
        selectItem(form->ListView1, 0);
        click(form->DeleteBtn);
        ASSERT_TRUE(WaitReady());
        ASSERT_TRUE(agent.Settle());
        ASSERT_TRUE(WaitReady());
    }
    EXPECT_EQ(form->Counter->Caption(), "0");
}

class OwnRowsForwardingTest : public StackWindowTest<TMulticastForwardingInformationForm> {
protected:
    OwnRowsForwardingTest()
        : StackWindowTest("", [](FakeMainServices& main) {
              return std::make_unique<TMulticastForwardingInformationForm>(nullptr, main);
          }) {}
};

TEST_F(OwnRowsForwardingTest, TheCounterShowsTheRows) { EXPECT_EQ(form->Counter->Caption(), std::to_string(Rows())); }

class HeldProxyGroupTest : public StackWindowTest<TMcastProxyGroupForm> {
protected:
    HeldProxyGroupTest()
        : StackWindowTest("fault hold@1.3.6.1.4.1.64223.12.80.2\n", [](FakeMainServices& main) {
              main.SetMcastProxyGroupKind(1);
              return std::make_unique<TMcastProxyGroupForm>(nullptr, main);
          }) {}
};

TEST_F(HeldProxyGroupTest, CloseDuringARefreshCloses) {
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_FALSE(form->Readiness->DataComplete());
    {
        MessageBoxResponder boxes;
        EXPECT_TRUE(form->CloseQuery());
    }
    agent.Release();
}

// Rows the switch holds at VLANs the entry's edit does not take.
const std::string OddVlanData = "1.3.6.1.4.1.64223.12.73.3.1.2.1.2.4095.224.7.7.7 OctetString 0x" + Ports({2}) +
                                "\n1.3.6.1.4.1.64223.12.73.3.1.2.1.100.4095.224.7.7.7 Integer 1\n"
                                "1.3.6.1.4.1.64223.12.64.3.1.1.2.1 OctetString \"one\"\n"
                                "1.3.6.1.4.1.64223.12.64.3.1.1.10.1 Integer 9\n"
                                "1.3.6.1.4.1.64223.12.64.3.1.1.13.1 Integer 1\n";

class OddVlanStaticGroupTest : public StackWindowTest<TSnoopingStaticGroupForm> {
protected:
    OddVlanStaticGroupTest()
        : StackWindowTest(OddVlanData, [](FakeMainServices& main) {
              return std::make_unique<TSnoopingStaticGroupForm>(nullptr, main, &IGMPStaticGroups);
          }) {}
};

TEST_F(OddVlanStaticGroupTest, AGroupOnAVlanBeyondTheEditIsSetAndDeletedWhereItIs) {
    SelectRow("4095");
    EXPECT_EQ(form->KeyEdit(0)->Text(), "4095");
    Box(0, 3)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    SelectRow("4095");
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, "1.3.6.1.4.1.64223.12.73.3.1.2.1."),
              (Texts{"2.4095.224.7.7.7=" + Ports({2, 3}) + " 100.4095.224.7.7.7=1", "100.4095.224.7.7.7=6"}));
}

TEST_F(OddVlanStaticGroupTest, AChainOfAddSetAndDelete) {
    typeText(form->KeyEdit(0), "030");
    typeText(form->KeyEdit(1), "224.1.1.1");
    Box(0, 66)->SetChecked(true);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    SelectRow("30");
    EXPECT_TRUE(Box(0, 66)->Checked());
    Box(0, 4)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    SelectRow("30");
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, "1.3.6.1.4.1.64223.12.73.3.1.2.1."),
              (Texts{"2.30.224.1.1.1=" + Ports({66}) + " 100.30.224.1.1.1=4",
                     "2.30.224.1.1.1=" + Ports({4, 66}) + " 100.30.224.1.1.1=1", "100.30.224.1.1.1=6"}));
}

class OddVlanMulticastVlanTest : public StackWindowTest<TSnoopingMulticastVlanForm> {
protected:
    OddVlanMulticastVlanTest()
        : StackWindowTest(OddVlanData, [](FakeMainServices& main) {
              return std::make_unique<TSnoopingMulticastVlanForm>(nullptr, main, &IGMPMulticastVlans);
          }) {}
};

TEST_F(OddVlanMulticastVlanTest, AVlanBelowTheEditWithAPriorityBeyondItIsSetWhereItIs) {
    SelectRow("1");
    EXPECT_EQ(form->KeyEdit(0)->Text(), "1");
    Box(1, 3)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const Texts written = Sets(agent, "1.3.6.1.4.1.64223.12.64.3.1.1.");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_NE(written[0].find("4.1=" + Ports({3})), std::string::npos) << written[0];
    EXPECT_EQ(written[0].find("10.1=0"), std::string::npos) << written[0];
}

} // namespace

} // namespace multicast_stack_and_large_tables_test
