// The IGMP and MLD multicast VLAN windows against kswsim with the switch's
// data: Add creating a VLAN with what was given (priority replacement off
// unless chosen), Set completing the selected VLAN with its port lists, state
// and the address type as chosen, the replacement address checked as the
// switch may hold it, a greyed address still shown, a port refused as both
// source and untagged source, Delete writing the row status alone, a minus
// alone refused as a number, port boxes that look as they act, the
// buttons in their order, a VLAN set without a cell the switch did not
// give, a chain of Add, Set, Delete and Refresh, and the window over SNMPv3.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "MulticastWindowTest.h"
#include "PageFixture.h"
#include "framework/MxDeviceSettings.h"
#include "gui/PageReadiness.h"
#include "pages/layer2/SnoopingMulticastVlanForm.h"
#include "vcl/Testing.h"

namespace snooping_multicast_vlan_form_test {

using namespace mcasttest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

constexpr int Source = 0;
constexpr int Member = 1;
constexpr int UntagSource = 3;

// The entry's fields in order.
constexpr std::size_t Name = 0;
constexpr std::size_t State = 1;
constexpr std::size_t AddressType = 2;
constexpr std::size_t Address = 3;
constexpr std::size_t Remap = 4;
constexpr std::size_t ReplacePriority = 5;
constexpr std::size_t Profiles = 6;

struct Family {
    const char* name;
    const PortListTableDescriptor* descriptor;
    std::string entry;
    // The first VLAN's address as shown, an address to type and its value
    // as written.
    const char* firstAddress;
    const char* newAddress;
    std::string newAddressWritten;
    // The family's address type as written.
    const char* addressType;
    // Addresses refused, with the check's message.
    std::vector<std::string> refused;
    const char* checkMessage;
    // The window's own message after the check's (nullptr: the check's box alone).
    const char* invalidMessage;
};

void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

const Family Families[] = {
    {"IGMP",
     &IGMPMulticastVlans,
     "1.3.6.1.4.1.64223.12.64.3.1.1.",
     "10.90.1.1",
     "10.90.4.1",
     Hex("10.90.4.1"),
     "1",
     {"10.00.4.1", "10.90.4.1x", "10.90.4"},
     "Please input a valid IP",
     "IP Address in not valid."},
    {"MLD",
     &MLDMulticastVlans,
     "1.3.6.1.4.1.64223.12.64.3.4.1.",
     "20010DB8000000000000000000900001",
     "20010db8000000000000000000900004",
     "20010DB8000000000000000000900004",
     "2",
     {"2001:db8::90:4", "20010db800000000000000000090000"},
     "Invalid Ipv6 Address value",
     nullptr},
};

class MulticastVlanTest : public MulticastWindowTest<TSnoopingMulticastVlanForm, PortListTableDescriptor>,
                          public ::testing::WithParamInterface<Family> {
protected:
    explicit MulticastVlanTest(const std::string& extra = "") : MulticastWindowTest(GetParam().descriptor, extra) {}
    Texts Written() const { return MulticastWindowTest::Written(GetParam().entry); }
    TEdit* Edit(std::size_t field) const { return static_cast<TEdit*>(form->FieldControls[field]); }
    TComboBox* Combo(std::size_t field) const { return static_cast<TComboBox*>(form->FieldControls[field]); }
    // The address type and address bindings of the last set.
    Texts AddressBindings() const {
        Texts bindings;
        const Texts written = Written();
        if (written.empty())
            return bindings;
        std::istringstream set(written.back());
        for (std::string binding; set >> binding;)
            if (binding.rfind("8.", 0) == 0 || binding.rfind("9.", 0) == 0)
                bindings.push_back(binding);
        return bindings;
    }
};

TEST_P(MulticastVlanTest, ASelectedVlanShowsItsSettingsAndPorts) {
    EXPECT_EQ(Rows(), 3);
    // A new VLAN starts enabled, with the family's address type and without
    // priority replacement; state and type are written by Set.
    EXPECT_EQ(Combo(State)->Text(), "enabled");
    EXPECT_EQ(Combo(AddressType)->ItemIndex(), 1);
    EXPECT_EQ(Combo(ReplacePriority)->Text(), "disabled");
    EXPECT_FALSE(Combo(State)->Enabled());
    EXPECT_TRUE(Edit(Address)->Enabled());
    EXPECT_FALSE(Box(Source, 1)->Enabled());
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->KeyEdit(0)->Text(), "2100");
    EXPECT_FALSE(form->KeyEdit(0)->Enabled());
    EXPECT_EQ(Edit(Name)->Text(), "iptv-east");
    EXPECT_EQ(Edit(Address)->Text(), GetParam().firstAddress);
    EXPECT_EQ(Edit(Remap)->Text(), "3");
    EXPECT_EQ(Combo(ReplacePriority)->Text(), "enabled");
    EXPECT_EQ(Edit(Profiles)->Text(), "1,2");
    EXPECT_TRUE(Combo(State)->Enabled());
    EXPECT_TRUE(Box(Source, 1)->Checked());
    EXPECT_TRUE(Box(Member, 5)->Checked());
    EXPECT_TRUE(Box(Source, 1)->Enabled());
    // A VLAN without an address type takes no address.
    selectItem(form->ListView1, 1);
    EXPECT_EQ(Combo(AddressType)->Text(), "unknown");
    EXPECT_FALSE(Edit(Address)->Enabled());
    selectItem(form->ListView1, 0);
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath(std::string(GetParam().name) + "MulticastVlanForm")));
}

TEST_P(MulticastVlanTest, AddOfAVlanIdAloneWritesTheReplacePriorityAndTheCreation) {
    typeText(form->KeyEdit(0), "400");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"11.400=2 13.400=4"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
}

TEST_P(MulticastVlanTest, AddWritesWhatWasGivenWithoutPortsOrState) {
    typeText(form->KeyEdit(0), "400");
    typeText(Edit(Name), "lobby");
    typeText(Edit(Address), GetParam().newAddress);
    typeText(Edit(Remap), "4");
    typeText(Edit(Profiles), "5");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.400=" + Hex("lobby") + " 9.400=" + GetParam().newAddressWritten +
                               " 10.400=4 11.400=2 12.400=" + Hex("5") + " 13.400=4"});
}

TEST_P(MulticastVlanTest, AddChecksTheVlanAndTheAddressFirst) {
    {
        MessageBoxResponder boxes;
        boxes.expect("Multicast VLAN ID need to input.");
        form->AddBtnClick(nullptr);
    }
    typeText(form->KeyEdit(0), "400");
    for (const std::string& address : GetParam().refused) {
        SCOPED_TRACE(address);
        typeOver(Edit(Address), address);
        MessageBoxResponder boxes;
        boxes.expect(GetParam().checkMessage);
        if (GetParam().invalidMessage)
            boxes.expect(GetParam().invalidMessage);
        form->AddBtnClick(nullptr);
    }
    EXPECT_TRUE(Written().empty());
}

// A minus goes into a number edit only where its range has negative
// numbers, and a minus alone is no number: leaving the edit with it is
// refused as a value out of range.
TEST_P(MulticastVlanTest, AMinusAloneIsNoNumber) {
    const int beeps = beepCount();
    typeText(form->KeyEdit(0), "-");
    EXPECT_EQ(form->KeyEdit(0)->Text(), "");
    EXPECT_EQ(beepCount(), beeps + 1);
    typeText(Edit(Remap), "-");
    EXPECT_EQ(Edit(Remap)->Text(), "-");
    {
        MessageBoxResponder boxes;
        boxes.expect(" Please enter a number between -1 and 7!");
        exitFocus(Edit(Remap));
    }
    EXPECT_EQ(Edit(Remap)->Text(), "");
    typeText(Edit(Remap), "-1");
    exitFocus(Edit(Remap));
    EXPECT_EQ(Edit(Remap)->Text(), "-1");
}

// With no VLAN chosen the port boxes take no input, as Add writes no port
// lists: they look it, and look live again for a chosen VLAN.
TEST_P(MulticastVlanTest, PortBoxesLookAsTheyAct) {
    form->Show();
    for (int picker = Source; picker <= UntagSource; ++picker)
        for (int port = 1; port <= 28; ++port)
            ASSERT_TRUE(drawnDisabled(Box(picker, port))) << picker << "/" << port;
    selectItem(form->ListView1, 0);
    for (int port = 1; port <= 28; ++port)
        EXPECT_FALSE(drawnDisabled(Box(Source, port))) << port;
}

// Set writes what was changed of the selected VLAN, with its row status;
// what was left as read stays out.
TEST_P(MulticastVlanTest, SetWritesWhatChangedOfTheSelectedVlan) {
    selectItem(form->ListView1, 0);
    Box(Member, 6)->SetChecked(true);
    selectItem(Combo(State), 1);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"4.2100=" + Ports({3, 4, 5, 6}) + " 7.2100=2 13.2100=1"});
}

// The address type goes as chosen, with the address only where the type
// takes one; a VLAN that keeps its address type unchosen keeps both.
TEST_P(MulticastVlanTest, SetWritesTheAddressTypeAsChosen) {
    const std::string family = GetParam().addressType;
    const struct {
        const char* what;
        int row;
        int type; // the item chosen, -1: left as shown
        bool typeAddress;
        Texts written; // the address type and address bindings
    } cases[] = {
        {"a VLAN without a type, left so", 1, -1, false, {}},
        {"a VLAN given the family's type", 1, 1, true, {"8.2200=" + family, "9.2200=" + GetParam().newAddressWritten}},
        {"a VLAN's type taken away", 0, 0, false, {"8.2100=0"}},
    };
    std::size_t sets = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        selectItem(form->ListView1, c.row);
        if (c.type >= 0)
            selectItem(Combo(AddressType), c.type);
        if (c.typeAddress)
            typeText(Edit(Address), GetParam().newAddress);
        click(form->SetBtn);
        ASSERT_TRUE(WaitReady());
        // Nothing changed, nothing is written.
        ASSERT_EQ(Written().size(), c.written.empty() ? sets : ++sets);
        EXPECT_EQ(AddressBindings(), c.written);
    }
}

// Source and untagged source ports may stand side by side (the VLAN can be
// renamed); one port in both is refused.
TEST_P(MulticastVlanTest, SetRefusesAPortAsBothSourceAndUntaggedSource) {
    selectItem(form->ListView1, 0);
    Box(UntagSource, 1)->SetChecked(true);
    {
        MessageBoxResponder boxes;
        boxes.expect("The Source Ports and Untag Source Ports can't be Choose at the same time");
        click(form->SetBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Written().empty());
    EXPECT_TRUE(form->SetBtn->Enabled());
    Box(UntagSource, 1)->SetChecked(false);
    Box(UntagSource, 9)->SetChecked(true);
    typeOver(Edit(Name), "iptv-west");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.2100=" + Hex("iptv-west") + " 6.2100=" + Ports({9}) + " 13.2100=1"});
}

TEST_P(MulticastVlanTest, TheButtonsStandRefreshSetAddDeleteClose) {
    const TButton* order[] = {form->RefreshBtn, form->SetBtn, form->AddBtn, form->DeleteBtn, form->CloseBtn};
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(order[i - 1]->Top(), order[i]->Top()) << order[i]->Caption();
}

TEST_P(MulticastVlanTest, SetChecksTheAddress) {
    selectItem(form->ListView1, 0);
    typeOver(Edit(Address), GetParam().refused[0]);
    {
        MessageBoxResponder boxes;
        boxes.expect(GetParam().checkMessage);
        if (GetParam().invalidMessage)
            boxes.expect(GetParam().invalidMessage);
        click(form->SetBtn);
    }
    EXPECT_TRUE(Written().empty());
}

TEST_P(MulticastVlanTest, DeleteWritesTheRowStatusAlone) {
    selectItem(form->ListView1, 2);
    {
        MessageBoxResponder boxes;
        click(form->DeleteBtn);
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"13.2300=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 2; }));
}

// Add, Set of the new VLAN, Delete of it and Refresh, each at VLAN 400:
// the VLAN created with its name and address, its member port set, the VLAN
// removed, the switch's three VLANs listed again.
TEST_P(MulticastVlanTest, AChainOfAddSetDeleteAndRefresh) {
    typeText(form->KeyEdit(0), "400");
    typeText(Edit(Name), "iptv-new");
    typeText(Edit(Address), GetParam().newAddress);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
    int row = 0;
    while (row < Rows() && form->ListView1->Items()->Item(row)->Caption() != "400")
        ++row;
    ASSERT_LT(row, Rows());
    selectItem(form->ListView1, row);
    EXPECT_EQ(Edit(Name)->Text(), "iptv-new");
    Box(Member, 7)->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    selectItem(form->ListView1, row);
    {
        MessageBoxResponder boxes;
        click(form->DeleteBtn);
    }
    ASSERT_TRUE(WaitReady());
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Written(),
              (Texts{"2.400=" + Hex("iptv-new") + " 9.400=" + GetParam().newAddressWritten + " 11.400=2 13.400=4",
                     "4.400=" + Ports({7}) + " 13.400=1", "13.400=6"}));
}

INSTANTIATE_TEST_SUITE_P(Families, MulticastVlanTest, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

// The switch holds an address type for VLAN 300 that the window's list
// does not offer.
class ForeignAddressTypeTest : public MulticastVlanTest {
protected:
    ForeignAddressTypeTest() : MulticastVlanTest(GetParam().entry + "8.2300 Integer 3\n") {}
};

// The type shows no choice and takes no address; Set leaves both as the
// switch holds them.
TEST_P(ForeignAddressTypeTest, SetLeavesAnAddressTypeNotOfferedAlone) {
    selectItem(form->ListView1, 2);
    EXPECT_EQ(Combo(AddressType)->ItemIndex(), -1);
    EXPECT_FALSE(Edit(Address)->Enabled());
    Box(Member, 6)->SetChecked(!Box(Member, 6)->Checked());
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(Written().size(), 1U);
    EXPECT_EQ(AddressBindings(), Texts{});
}

INSTANTIATE_TEST_SUITE_P(Families, ForeignAddressTypeTest, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

// VLAN 200 holds an address under the type "unknown".
class UnknownTypeAddressTest : public MulticastVlanTest {
protected:
    UnknownTypeAddressTest() : MulticastVlanTest(GetParam().entry + "9.2200 OctetString " + HeldAddress() + "\n") {}
    static std::string HeldAddress() {
        return GetParam().descriptor == &IGMPMulticastVlans ? "\"10.90.2.1\"" : "0x20010DB8000000000000000000900002";
    }
};

// The entry shows the address greyed, as the list row does; Set leaves it
// as the switch holds it.
TEST_P(UnknownTypeAddressTest, TheAddressShowsGreyedAndIsLeftOut) {
    selectItem(form->ListView1, 1);
    EXPECT_EQ(Combo(AddressType)->Text(), "unknown");
    EXPECT_FALSE(Edit(Address)->Enabled());
    const std::string shown =
        GetParam().descriptor == &IGMPMulticastVlans ? "10.90.2.1" : "20010DB8000000000000000000900002";
    EXPECT_EQ(Edit(Address)->Text(), shown);
    constexpr int AddressCell = 7;
    EXPECT_EQ(form->ListView1->Selected()->SubItems()->Strings(AddressCell), shown);
    Box(Member, 6)->SetChecked(!Box(Member, 6)->Checked());
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(Written().size(), 1U);
    EXPECT_EQ(AddressBindings(), Texts{}) << "the type and address left as read";
}

INSTANTIATE_TEST_SUITE_P(Families, UnknownTypeAddressTest, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

// A cell the switch did not give for a VLAN: the first VLAN's, which the
// walk reads as "(NULL)", or the last's, "(NOTDONE)".
struct UnreadCell {
    const char* name;
    // The object's last sub-identifier and the row.
    int object;
    int row;
    std::string vlan;
};

void PrintTo(const UnreadCell& unread, std::ostream* out) { *out << unread.name; }

constexpr int AddressObject = 9;
constexpr int RowStatusObject = 13;

const UnreadCell UnreadCells[] = {
    {"FirstAddress", AddressObject, 0, "2100"},
    {"LastAddress", AddressObject, 2, "2300"},
    {"FirstRowStatus", RowStatusObject, 0, "2100"},
    {"LastRowStatus", RowStatusObject, 2, "2300"},
};

class UnreadCellTest : public MulticastWindowTest<TSnoopingMulticastVlanForm, PortListTableDescriptor>,
                       public ::testing::WithParamInterface<std::tuple<Family, UnreadCell>> {
protected:
    UnreadCellTest()
        : MulticastWindowTest(Vlans().descriptor, "fault absent@" + Vlans().entry + std::to_string(Unread().object) +
                                                      "." + Unread().vlan + "\n") {}
    static const Family& Vlans() { return std::get<0>(GetParam()); }
    static const UnreadCell& Unread() { return std::get<1>(GetParam()); }
    // The objects of the bindings of the last set, by their last sub-identifier.
    std::vector<int> WrittenObjects() const {
        const Texts written = Written(Vlans().entry);
        std::vector<int> objects;
        if (written.empty())
            return objects;
        std::istringstream set(written.back());
        for (std::string binding; set >> binding;)
            objects.push_back(std::stoi(binding.substr(0, binding.find('.'))));
        return objects;
    }
};

// The renamed VLAN is set with the rest of what the window shows, without
// the cell the switch did not give: neither the marker the address edit
// shows (no address the user typed, to be refused) nor a row status
// "active" nobody chose over a state the read does not know.
TEST_P(UnreadCellTest, ARenameIsSetWithoutTheCellTheSwitchDidNotGive) {
    selectItem(form->ListView1, Unread().row);
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), guitest::ShotPath(std::string(Vlans().name) + Unread().name + "UnreadVlan")));
    typeOver(static_cast<TEdit*>(form->FieldControls[Name]), "renamed");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    const std::string vlan = Unread().vlan;
    const std::string status = Unread().object == RowStatusObject ? "" : " 13." + vlan + "=1";
    EXPECT_EQ(Written(Vlans().entry), Texts{"2." + vlan + "=" + Hex("renamed") + status}) << Panel();
}

INSTANTIATE_TEST_SUITE_P(Families, UnreadCellTest,
                         ::testing::Combine(::testing::ValuesIn(Families), ::testing::ValuesIn(UnreadCells)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// The window over SNMPv3, as the user "operator" with authentication and
// privacy; `password` is the authentication password the window is given.
class V3MulticastVlanTest : public ::testing::TestWithParam<Family> {
protected:
    void Open(const std::string& password) {
        ASSERT_TRUE(agent.Running());
        guitest::UseV3User(password);
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
        form = std::make_unique<TSnoopingMulticastVlanForm>(nullptr, main, GetParam().descriptor);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; }, ReplyLimitMs);
    }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }
    ~V3MulticastVlanTest() override { form.reset(); }

    guitest::PageAgent agent{guitest::SwitchData(""), guitest::V3UserArguments};
    FakeMainServices main;
    std::unique_ptr<TSnoopingMulticastVlanForm> form;
};

// The VLANs are read and a member port written as over SNMPv2c.
TEST_P(V3MulticastVlanTest, IsReadAndWrittenAsOverV2c) {
    Open("authentic8");
    ASSERT_EQ(form->ListView1->Items()->Count(), 3);
    selectItem(form->ListView1, 0);
    (*form->PortPickers[Member]->PortBoxes)[5]->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(vlantest::Sets(agent, GetParam().entry), Texts{"4.2100=" + Ports({3, 4, 5, 6}) + " 13.2100=1"});
    EXPECT_EQ(Panel().find("not written"), std::string::npos) << Panel();
}

// A wrong password is said as such; the window lists nothing, writes
// nothing and closes.
TEST_P(V3MulticastVlanTest, AWrongPasswordIsSaidAsSuch) {
    Open("not-the-password");
    EXPECT_NE(Panel().find("(SNMPv3USM) Authentication failure!"), std::string::npos) << Panel();
    EXPECT_EQ(form->ListView1->Items()->Count(), 0);
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_TRUE(agent.Requests("set").empty());
    EXPECT_TRUE(form->CloseQuery());
}

INSTANTIATE_TEST_SUITE_P(Families, V3MulticastVlanTest, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

// The switch holds VLAN 100's replacement address with a leading zero.
class LeadingZeroAddressTest : public MulticastVlanTest {
protected:
    LeadingZeroAddressTest() : MulticastVlanTest(GetParam().entry + "9.2100 OctetString \"10.90.01.1\"\n") {}
};

// Changing the state alone leaves the address as held, leading zero and all.
TEST_P(LeadingZeroAddressTest, AHeldAddressWithALeadingZeroIsLeftAsHeld) {
    selectItem(form->ListView1, 0);
    ASSERT_EQ(Edit(Address)->Text(), "10.90.01.1");
    selectItem(Combo(State), 1);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(Written().size(), 1U);
    EXPECT_EQ(AddressBindings(), Texts{});
}

INSTANTIATE_TEST_SUITE_P(IGMP, LeadingZeroAddressTest, ::testing::Values(Families[0]),
                         [](const auto& info) { return std::string(info.param.name); });

// While the agent holds, the replies about the VLAN names after the first
// wait for the test, so that a read is still out.
class SlowMulticastVlanTest : public MulticastVlanTest {
protected:
    SlowMulticastVlanTest() : MulticastVlanTest("fault hold:1@" + GetParam().entry + "2\n") {}
};

// While the list is read, Set and Delete say so and write nothing, and the
// window (without a Stop button) refuses to close until the read has ended.
TEST_P(SlowMulticastVlanTest, AReadRefusesWritesAndClosingUntilItEnds) {
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_TRUE(waitUntil([&] { return Rows() > 0 || form->Readiness->DataComplete(); }));
    ASSERT_FALSE(form->Readiness->DataComplete()) << "the read is no longer out";
    selectItem(form->ListView1, 0);
    {
        MessageBoxResponder boxes;
        for (TButton* button : {form->SetBtn, form->DeleteBtn}) {
            boxes.expect("Get data not complete");
            button->Click();
        }
        boxes.expect("Get data not complete");
        EXPECT_FALSE(form->CloseQuery());
    }
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(form->CloseQuery());
    EXPECT_TRUE(Written().empty());
}

INSTANTIATE_TEST_SUITE_P(Families, SlowMulticastVlanTest, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

// A VLAN ID and a remap priority typed with a leading zero are written as
// their numbers, at the VLAN's own instance.
TEST_P(MulticastVlanTest, LeadingZerosAreWrittenAsTheirNumbers) {
    typeText(form->KeyEdit(0), "0400");
    typeText(Edit(Remap), "07");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"10.400=7 11.400=2 13.400=4"});
}

// The switch holds VLAN 2100 with port 1 both a source and an untagged
// source port.
class HeldSourceAndUntaggedSourceTest : public MulticastVlanTest {
protected:
    HeldSourceAndUntaggedSourceTest()
        : MulticastVlanTest(GetParam().entry + "6.2100 OctetString 0x" + Ports({1}) + "\n") {}
};

// A rename leaves both port lists as the switch holds them, so nothing goes
// out tagged and untagged at once: the rename is written, not refused.
TEST_P(HeldSourceAndUntaggedSourceTest, ARenameIsWrittenWithThePortListsLeftAsHeld) {
    selectItem(form->ListView1, 0);
    ASSERT_TRUE(Box(Source, 1)->Checked());
    ASSERT_TRUE(Box(UntagSource, 1)->Checked());
    typeOver(Edit(Name), "iptv-west");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.2100=" + Hex("iptv-west") + " 13.2100=1"});
    // A change of either list is still refused while the port stands in both.
    selectItem(form->ListView1, 0);
    Box(Source, 2)->SetChecked(false);
    {
        MessageBoxResponder boxes;
        boxes.expect("The Source Ports and Untag Source Ports can't be Choose at the same time");
        click(form->SetBtn);
    }
    EXPECT_EQ(Written().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Families, HeldSourceAndUntaggedSourceTest, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

// The switch holds for VLAN 2100 a state and a replace priority outside
// the window's lists, and for VLAN 2300 an address of four octets.
class HeldOutsideTheFieldsTest : public MulticastVlanTest {
protected:
    HeldOutsideTheFieldsTest()
        : MulticastVlanTest(GetParam().entry + "7.2100 Integer 5\n" + GetParam().entry + "11.2100 Integer 0\n" +
                            GetParam().entry + "9.2300 OctetString 0x0A5A0301\n") {}
};

// A rename of either leaves what the fields could not show as the switch holds it.
TEST_P(HeldOutsideTheFieldsTest, ARenameLeavesThemAsHeld) {
    for (const auto& [row, vlan] : {std::pair{0, "2100"}, std::pair{2, "2300"}}) {
        SCOPED_TRACE(vlan);
        selectItem(form->ListView1, row);
        typeOver(Edit(Name), "renamed");
        click(form->SetBtn);
        ASSERT_TRUE(WaitReady());
        EXPECT_EQ(Written().back(), "2." + std::string(vlan) + "=" + Hex("renamed") + " 13." + vlan + "=1") << Panel();
    }
}

INSTANTIATE_TEST_SUITE_P(Families, HeldOutsideTheFieldsTest, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

// While the agent holds, the replies to SETs of member ports wait for the test.
class HeldSetMulticastVlanTest : public MulticastVlanTest {
protected:
    HeldSetMulticastVlanTest() : MulticastVlanTest("fault sethold@" + GetParam().entry + "4\n") {}
};

// Closing while a Set is out is refused, by the window's own question, until
// the Set and the read after it have ended; nothing is left half-written.
TEST_P(HeldSetMulticastVlanTest, ClosingWhileASetIsOutIsRefusedUntilItEnds) {
    selectItem(form->ListView1, 0);
    Box(Member, 6)->SetChecked(true);
    agent.Hold();
    click(form->SetBtn);
    ASSERT_FALSE(form->Readiness->DataComplete());
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete");
        EXPECT_FALSE(form->CloseQuery());
    }
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(form->CloseQuery());
    EXPECT_EQ(Written(), Texts{"4.2100=" + Ports({3, 4, 5, 6}) + " 13.2100=1"});
}

INSTANTIATE_TEST_SUITE_P(Families, HeldSetMulticastVlanTest, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace snooping_multicast_vlan_form_test
