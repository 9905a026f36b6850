// The IP interface window against kswsim with the Layer 3 data: the
// interfaces read, Add and Edit writing exactly the ticked rows, the
// address written with its checked mask or not at all, the add checks,
// Delete writing "destroy" alone and sparing "System", a refused write or
// delete and a silent agent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Layer3Agent.h"
#include "OtherManager.h"
#include "ShownWindow.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/layer3/IpCtrlEdtForm.h"
#include "pages/layer3/IpCtrlForm.h"
#include "tests/gui/PageFixture.h"

namespace ip_ctrl_form_test {

using namespace guitest;
using namespace layer3test;
using namespace vcl::testing;

namespace {

constexpr const char* Entry = "1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.";
constexpr const char* Table = "1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1";
// The rows in the agent's order.
constexpr int SystemRow = 0;
constexpr int IpCore = 2;
constexpr int IpMgmt = 3;
constexpr int Interfaces = 5;

using Texts = std::vector<std::string>;

struct NewInterface {
    std::string name, address, mask, vlan, secondary = "false";
};

class IpCtrlFormTest : public ::testing::Test {
protected:
    explicit IpCtrlFormTest(const std::string& extra = "", const std::vector<std::string>& arguments = {})
        : agent(Layer3Data(extra), arguments) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TIpCtrlForm>(nullptr);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Ready(); }, vcl::testing::ReplyLimitMs);
    }
    int Rows() const { return form->ListView1->Items()->Count(); }
    std::string Panel() const { return form->stbResult->Panels()->Items(0)->Text(); }
    TIPCtrlEdtForm* Dialog() const { return form->IPCtrlEdtForm; }
    TWinControl* Control(int column) const { return Dialog()->Controls[static_cast<std::size_t>(column)]; }
    TCheckBox* Box(int column) const { return Dialog()->RowBoxes[static_cast<std::size_t>(column)]; }
    void Choose(int column, const std::string& item) {
        auto* list = static_cast<TComboBox*>(Control(column));
        selectItem(list, list->Items()->IndexOf(item));
    }
    // Opens the dialog, lets the test fill it, presses Set and closes the
    // dialog when it stayed open.
    void Run(TButton* opener, const std::function<void()>& fill) {
        whileModal([&] { click(opener); },
                   [&](TForm& dialog) {
                       fill();
                       click(Dialog()->btnSet);
                       if (dialog.ModalResult() == mrNone)
                           click(Dialog()->btnClose);
                   });
        ASSERT_TRUE(WaitReady());
    }
    void Add(
        const NewInterface& entry, const std::function<void()>& more = [] {}) {
        Run(form->btnAdd, [&] {
            typeText(static_cast<TEdit*>(Control(IfName)), entry.name);
            typeText(static_cast<TEdit*>(Control(IpAddress)), entry.address);
            typeText(static_cast<TEdit*>(Control(SubnetMask)), entry.mask);
            typeText(static_cast<TEdit*>(Control(VlanName)), entry.vlan);
            Choose(Secondary, entry.secondary);
            more();
        });
    }

    PageAgent agent;
    std::unique_ptr<TIpCtrlForm> form;
};

TEST_F(IpCtrlFormTest, ShowsTheInterfacesAndSparesTheSystemOne) {
    EXPECT_EQ(Rows(), Interfaces);
    EXPECT_EQ(form->StaticText1->Caption(), std::to_string(Interfaces));
    selectItem(form->ListView1, SystemRow);
    EXPECT_EQ(Control(IfName)->Text(), "System");
    EXPECT_FALSE(form->btnDel->Enabled());
    EXPECT_TRUE(form->btnEdit->Enabled());
    EXPECT_FALSE(form->btnAdd->Enabled());
    {
        MessageBoxResponder boxes;
        boxes.expect("The system IP interface can't be deleted.");
        form->btnDelClick(nullptr);
    }
    selectItem(form->ListView1, IpMgmt);
    EXPECT_TRUE(form->btnDel->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("IpCtrlForm")));
    form->ListView1->SetSelected(nullptr);
    whileModal([&] { click(form->btnAdd); },
               [&](TForm& dialog) {
                   EXPECT_TRUE(Control(IpAddress)->Text().empty()) << "Add starts from empty controls";
                   EXPECT_EQ(Control(Broadcast)->Text(), "");
                   EXPECT_EQ(Control(Ipv6Admin)->Text(), "disabled");
                   EXPECT_TRUE(screenshot(&dialog, ShotPath("IPCtrlEdtForm")));
                   click(Dialog()->btnClose);
               });
    EXPECT_TRUE(agent.SetTexts(Entry).empty());
}

// The index and the link-local address are the switch's: shown, never
// typed into, in either mode and after a row has been selected.
TEST_F(IpCtrlFormTest, TheSwitchsOwnValuesTakeNoInputInTheDialog) {
    for (TButton* opener : {form->btnAdd, form->btnEdit}) {
        selectItem(form->ListView1, IpCore);
        if (opener == form->btnAdd)
            form->ListView1->SetSelected(nullptr);
        whileModal([&] { click(opener); },
                   [&](TForm&) {
                       for (int column : {IfIndex, LinkLocalAddress, LinkLocalPrefix})
                           EXPECT_FALSE(Control(column)->Enabled()) << opener->Caption() << ", column " << column;
                       click(Dialog()->btnClose);
                   });
    }
}

TEST_F(IpCtrlFormTest, AddWritesTheTickedRowsWithCreateAndGo) {
    const std::string row = "." + StringIndex("ip_new");
    Add({"ip_new", "10.1.1.1", "255.255.255.0", "v10"}, [&] {
        Box(AdminState)->SetChecked(true);
        Choose(AdminState, "disabled");
        // Filled but not ticked: not written.
        typeText(static_cast<TEdit*>(Control(IpMtu)), "9000");
    });
    const std::string bare = "." + StringIndex("ip_bare");
    // No address and no mask: neither is written, ticked as they are.
    Add({"ip_bare", "", "", "v20"});
    EXPECT_EQ(agent.SetTexts(Entry),
              (Texts{"3" + row + "=10.1.1.1 4" + row + "=255.255.255.0 5" + row + "=v10 9" + row + "=2 16" + row + "=4",
                     "5" + bare + "=v20 16" + bare + "=4"}));
    ASSERT_TRUE(waitUntil([&] { return Rows() == Interfaces + 2; }));
}

TEST_F(IpCtrlFormTest, TheAddChecksStopTheWriteWithTheirMessages) {
    struct Case {
        NewInterface entry;
        const char* message;
    };
    const Case cases[] = {
        {{"ip_x", "", "255.255.255.0", "v10"}, "Please input a valid IP."},
        {{"ip_x", "300.1.1.1", "255.255.255.0", "v10"}, "Please input a valid IP."},
        // The address comes before the name.
        {{"", "300.1.1.1", "255.255.255.0", "v10"}, "Please input a valid IP."},
        {{"ip_x", "10.1.1.1", "", "v10"}, "Please input a valid Subnet Mask."},
        {{"ip_x", "10.1.1.1", "255.0.255.0", "v10"}, "Please input a valid Subnet Mask."},
        {{"", "10.1.1.1", "255.255.255.0", "v10"}, "Please input Interface Name."},
        {{"ip_mgmt", "10.1.1.1", "255.255.255.0", "v10"}, "Please input different Interface Name."},
        {{"ip_x", "10.1.1.1", "255.255.255.0", ""}, "Please input a VLAN name."},
        {{"ip_x", "10.1.1.1", "255.255.255.0", "engineering"}, "The VLAN already has a IP Interface!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        Add(c.entry);
    }
    EXPECT_TRUE(agent.SetTexts(Entry).empty());
    // A name that differs only in case, and a secondary interface on a VLAN
    // that has one, pass.
    Add({"IP_MGMT", "10.1.1.1", "255.255.255.0", "engineering", "true"}, [&] { click(Box(Secondary)); });
    const std::string row = "." + StringIndex("IP_MGMT");
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"3" + row + "=10.1.1.1 4" + row + "=255.255.255.0 5" + row +
                                           "=engineering 7" + row + "=1 16" + row + "=4"});
}

// An interface is secondary when it is written so: "true" chosen on the
// row of Secondary left unticked is not written, and the interface would
// be the VLAN's second primary one, which the VLAN check refuses.
TEST_F(IpCtrlFormTest, ASecondaryNotWrittenSharesNoVlan) {
    {
        MessageBoxResponder boxes;
        boxes.expect("The VLAN already has a IP Interface!");
        Add({"ip_voice", "", "", "engineering", "true"});
    }
    EXPECT_TRUE(agent.SetTexts(Entry).empty());
    Add({"ip_voice", "", "", "engineering", "true"}, [&] { click(Box(Secondary)); });
    const std::string row = "." + StringIndex("ip_voice");
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"5" + row + "=engineering 7" + row + "=1 16" + row + "=4"});
}

TEST_F(IpCtrlFormTest, EditWritesTheTickedRowsOfTheSelectedInterface) {
    const std::string row = "." + StringIndex("ip_mgmt");
    selectItem(form->ListView1, IpMgmt);
    Run(form->btnEdit, [&] {
        EXPECT_FALSE(Control(IfName)->Enabled());
        Box(IpMtu)->SetChecked(true);
        // The edit takes four characters at most.
        typeOver(static_cast<TEdit*>(Control(IpMtu)), "");
        typeText(static_cast<TEdit*>(Control(IpMtu)), "12000");
    });
    selectItem(form->ListView1, IpMgmt);
    {
        MessageBoxResponder boxes;
        boxes.expect("Please input a valid IP.");
        Run(form->btnEdit, [&] {
            Box(IpAddress)->SetChecked(true);
            typeOver(static_cast<TEdit*>(Control(IpAddress)), "");
        });
    }
    selectItem(form->ListView1, IpMgmt);
    Run(form->btnEdit, [&] {
        Box(IpAddress)->SetChecked(true);
        typeOver(static_cast<TEdit*>(Control(IpAddress)), "192.168.1.3");
    });
    // "Secondary" is shown as the interface has it and cannot be changed:
    // its ticked row, left as read, is not written.
    selectItem(form->ListView1, IpMgmt);
    Run(form->btnEdit, [&] {
        EXPECT_FALSE(Control(Secondary)->Enabled());
        EXPECT_EQ(Control(Secondary)->Text(), "false");
        Box(Secondary)->SetChecked(true);
    });
    EXPECT_EQ(agent.SetTexts(Entry),
              (Texts{"19" + row + "=1200", "3" + row + "=192.168.1.3 4" + row + "=255.255.255.0"}));
}

// An interface the switch holds without an address (0.0.0.0 with the mask
// 0.0.0.0).
class NoAddressIpCtrlTest : public IpCtrlFormTest {
protected:
    NoAddressIpCtrlTest()
        : IpCtrlFormTest(std::string(Entry) + "3." + StringIndex("ip_mgmt") + " IpAddress 0.0.0.0\n" + Entry + "4." +
                         StringIndex("ip_mgmt") + " IpAddress 0.0.0.0\n") {}
};

// The address and mask rows ticked and left as the interface holds them
// are not written, nor checked: the change of another row is written,
// never refused for an address nobody typed. An address typed is checked.
TEST_F(NoAddressIpCtrlTest, AnAddressLeftAsHeldIsNotCheckedBesideAChangedRow) {
    const std::string row = "." + StringIndex("ip_mgmt");
    selectItem(form->ListView1, IpMgmt);
    ASSERT_EQ(Control(IpAddress)->Text(), "0.0.0.0");
    const std::string other = Control(AdminState)->Text() == "enabled" ? "disabled" : "enabled";
    // No box: nothing is refused.
    MessageBoxResponder boxes;
    Run(form->btnEdit, [&] {
        for (int column : {IpAddress, SubnetMask, AdminState})
            click(Box(column));
        Choose(AdminState, other);
    });
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"9" + row + "=" + (other == "enabled" ? "1" : "2")});
    selectItem(form->ListView1, IpMgmt);
    boxes.expect("Please input a valid Subnet Mask.");
    Run(form->btnEdit, [&] {
        click(Box(IpAddress));
        typeOver(static_cast<TEdit*>(Control(IpAddress)), "192.168.7.1");
    });
    EXPECT_EQ(agent.SetTexts(Entry).size(), 1U);
}

// An MTU that is no number is refused before anything is sent: the
// dialog stays open with the entry as typed and says which field is wrong,
// in Add as in Edit.
TEST_F(IpCtrlFormTest, AnMtuThatIsNoNumberKeepsTheDialogOpen) {
    const auto mtu = [&] { return static_cast<TEdit*>(Control(IpMtu)); };
    for (const char* text : {"15o0", ""}) {
        SCOPED_TRACE(text);
        whileModal([&] { click(form->btnAdd); },
                   [&](TForm& dialog) {
                       typeText(static_cast<TEdit*>(Control(IfName)), "ip_new");
                       typeText(static_cast<TEdit*>(Control(VlanName)), "v10");
                       click(Box(IpMtu));
                       typeText(mtu(), text);
                       {
                           MessageBoxResponder boxes;
                           boxes.expect(
                               "IP Interface MTU: Bad value of the associated SNMP variable's (partial) data!");
                           click(Dialog()->btnSet);
                       }
                       // A modal dialog stays visible until its loop ends: only its
                       // result tells whether it was closed.
                       EXPECT_EQ(dialog.ModalResult(), mrNone);
                       EXPECT_EQ(Control(IfName)->Text(), "ip_new");
                       EXPECT_EQ(mtu()->Text(), text);
                       click(Dialog()->btnClose);
                   });
        ASSERT_TRUE(WaitReady());
        selectItem(form->ListView1, IpMgmt);
        whileModal([&] { click(form->btnEdit); },
                   [&](TForm& dialog) {
                       click(Box(IpMtu));
                       mtu()->SetText("");
                       typeText(mtu(), text);
                       {
                           MessageBoxResponder boxes;
                           boxes.expect("IP Interface MTU: ");
                           click(Dialog()->btnSet);
                       }
                       EXPECT_EQ(dialog.ModalResult(), mrNone);
                       EXPECT_EQ(mtu()->Text(), text);
                       click(Dialog()->btnClose);
                   });
        ASSERT_TRUE(WaitReady());
    }
    EXPECT_TRUE(agent.SetTexts(Entry).empty());
}

TEST_F(IpCtrlFormTest, DeleteWritesDestroyAloneForTheSelectedInterface) {
    selectItem(form->ListView1, IpCore);
    click(form->btnDel);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"16." + StringIndex("ip_core") + "=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == Interfaces - 1; }));
}

// An interface of the names given as octets, in the cells of the agent's data.
std::string InterfaceRow(const std::string& name, const std::string& vlanHex, int number) {
    const std::string at = "." + StringIndex(name) + " ";
    const std::pair<int, std::string> cells[] = {
        {2, "Integer " + std::to_string(10 + number)},
        {3, "IpAddress 192.168.9." + std::to_string(number)},
        {4, "IpAddress 255.255.255.0"},
        {5, "OctetString 0x" + vlanHex},
        {6, "Integer 1"},
        {7, "Integer 2"},
        {8, "Integer 1"},
        {9, "Integer 1"},
        {10, "Integer 1"},
        {12, "Integer 2"},
        {14, "OctetString 0x00000000000000000000000000000000"},
        {15, "Integer 0"},
        {16, "Integer 1"},
        {17, "Integer 3"},
        {18, "Integer 2"},
        {19, "Integer 1500"},
        {20, "Integer 2"},
        {21, "Integer 1"},
    };
    std::string lines;
    for (const auto& [column, value] : cells)
        lines += Entry + std::to_string(column) + at + value + "\n";
    return lines;
}

// Interfaces and VLANs named in Latin-1, in binary octets and in Shift-JIS,
// in the agent's order of their instances.
const struct OctetNames {
    std::string name;
    const char* vlanHex;
} OctetInterfaces[] = {
    {"ip_\xE9", "76E4"},
    {std::string("ip_\x00\xFF", 5), "0001FE"},
    {"ip_\x83\x41", "76838A"},
};

class IpCtrlOctetsTest : public IpCtrlFormTest {
protected:
    IpCtrlOctetsTest()
        : IpCtrlFormTest(InterfaceRow(OctetInterfaces[0].name, OctetInterfaces[0].vlanHex, 1) +
                         InterfaceRow(OctetInterfaces[1].name, OctetInterfaces[1].vlanHex, 2) +
                         InterfaceRow(OctetInterfaces[2].name, OctetInterfaces[2].vlanHex, 3)) {}
};

// Edit writes at the interface's instance as the agent sent it, and a VLAN
// name ticked and left as it was is found unchanged in the agent's octets:
// it is not written.
TEST_F(IpCtrlOctetsTest, EditWritesTheAgentsOctetsAtTheAgentsInstance) {
    Texts expected;
    for (int row = 0; row < 3; ++row) {
        const OctetNames& names = OctetInterfaces[row];
        SCOPED_TRACE(row);
        selectItem(form->ListView1, row);
        Run(form->btnEdit, [&] {
            Box(VlanName)->SetChecked(true);
            Box(IpMtu)->SetChecked(true);
            Control(IpMtu)->SetText("");
            typeText(static_cast<TEdit*>(Control(IpMtu)), "1400");
        });
        const std::string at = "." + StringIndex(names.name);
        expected.push_back("19" + at + "=1400");
    }
    EXPECT_EQ(agent.SetTexts(Entry, ReadableValue), expected);
}

class RefusingIpCtrlTest : public IpCtrlFormTest {
protected:
    RefusingIpCtrlTest()
        : IpCtrlFormTest(std::string("fault error:wrongValue@") + Entry + "16." + StringIndex("ip_new") + "\n") {}
};

TEST_F(RefusingIpCtrlTest, ARefusedOrUnansweredWriteSaysSoAndTheWindowCloses) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Interface not written: (SNMP) Cannot create/set variable, Wrong Value!");
    Add({"ip_new", "10.1.1.1", "255.255.255.0", "v10"});
    EXPECT_NE(Panel().find("Interface not written: "), std::string::npos) << Panel();
    EXPECT_EQ(Rows(), Interfaces);
    form->Edits->Request.Device.Port = 9;
    form->Edits->Request.Timeout = 10;
    click(form->btnRefresh);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(form->btnRefresh->Enabled());
    EXPECT_TRUE(form->CloseQuery());
}

// The agent creates and changes interfaces but removes none.
class UndeletableIpCtrlTest : public IpCtrlFormTest {
protected:
    UndeletableIpCtrlTest() : IpCtrlFormTest(std::string("rowstatus ") + Entry + "16 allow=createAndGo,active\n") {}
};

TEST_F(UndeletableIpCtrlTest, ARefusedDeleteSaysTheInterfaceWasNotDeleted) {
    selectItem(form->ListView1, IpCore);
    {
        MessageBoxResponder boxes;
        boxes.expect("Interface not deleted: (SNMP) Cannot create/set variable, Wrong Value!");
        click(form->btnDel);
        ASSERT_TRUE(WaitReady());
    }
    EXPECT_NE(Panel().find("Interface not deleted: "), std::string::npos) << Panel();
    EXPECT_EQ(Rows(), Interfaces);
}

// The window opens while the agent holds the replies about its table: its
// first read is out until the test lets them go.
class SlowIpCtrlTest : public IpCtrlFormTest {
protected:
    SlowIpCtrlTest() : IpCtrlFormTest(std::string("fault hold@") + Table + "\n") {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        agent.Hold();
        form = std::make_unique<TIpCtrlForm>(nullptr);
        guitest::ShowWindow(*form);
    }
};

// While the first read runs the window stays; Stop ends the read at its next
// reply and the buttons and the close are available again.
TEST_F(SlowIpCtrlTest, StopEndsTheReadAndFreesTheWindow) {
    ASSERT_TRUE(form->Edits->Busy) << "the first read is no longer out";
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete", mrOk, 2);
        EXPECT_FALSE(form->CloseQuery());
        click(form->btnAdd);
    }
    ASSERT_TRUE(form->Edits->Busy) << "the read ended before Stop";
    click(form->btnStop);
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(form->btnAdd->Enabled());
    EXPECT_TRUE(form->CloseQuery());
    EXPECT_EQ(agent.Count("set"), 0);
}

} // namespace

} // namespace ip_ctrl_form_test

namespace ip_ctrl_form_test {
namespace {

// An interface whose MTU the switch holds in five digits, one more than the
// edit takes.
class WideMtuIpCtrlTest : public IpCtrlFormTest {
protected:
    WideMtuIpCtrlTest() : IpCtrlFormTest(std::string(Entry) + "19." + StringIndex("ip_mgmt") + " Integer 12000\n") {}
};

// The MTU is shown as held and, its row ticked and left as held, not
// written: never a number cut short.
TEST_F(WideMtuIpCtrlTest, AnMtuHeldBeyondTheEditIsShownAndLeftWhole) {
    selectItem(form->ListView1, IpMgmt);
    Run(form->btnEdit, [&] {
        EXPECT_EQ(Control(IpMtu)->Text(), "12000");
        click(Box(IpMtu));
    });
    EXPECT_TRUE(agent.SetTexts(Entry).empty()) << "a number cut short would be written as a change";
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
}

} // namespace
} // namespace ip_ctrl_form_test

namespace ip_ctrl_form_test {
namespace {

// The link-local address, 32 hex digits the user cannot scroll through in
// its fixed edit, is shown whole.
TEST_F(IpCtrlFormTest, TheLinkLocalAddressIsShownWhole) {
    selectItem(form->ListView1, IpMgmt);
    whileModal([&] { click(form->btnEdit); },
               [&](TForm&) {
                   auto* address = static_cast<TEdit*>(Control(LinkLocalAddress));
                   EXPECT_EQ(address->Text().size(), 32U);
                   EXPECT_TRUE(editShowsWholeText(address)) << address->Width() << " pixels";
                   click(Dialog()->btnClose);
               });
}

// Edit writes the ticked rows the user changed: a ticked row left as read
// would undo another manager's change since the read. With nothing changed nothing is sent, "Nothing to set." is said
// and the window reads again, as after a write.
TEST_F(IpCtrlFormTest, EditWritesTheChangedRowsAloneAndKeepsAnotherManagersChange) {
    const std::string row = "." + StringIndex("ip_mgmt");
    selectItem(form->ListView1, IpMgmt);
    const std::string other = Control(AdminState)->Text() == "enabled" ? "2" : "1";
    ASSERT_TRUE(WriteObjectAsAnotherManager(form.get(), Entry + std::string("9") + row, SYN_INTEGER, other));
    Run(form->btnEdit, [&] {
        for (int column : {AdminState, VlanName, IpAddress, IpMtu})
            Box(column)->SetChecked(true);
        typeOver(static_cast<TEdit*>(Control(IpMtu)), "");
        typeText(static_cast<TEdit*>(Control(IpMtu)), "1300");
    });
    EXPECT_EQ(agent.SetTexts(Entry), (Texts{"9" + row + "=" + other, "19" + row + "=1300"}));

    selectItem(form->ListView1, IpMgmt);
    const int walks = agent.Walks();
    Run(form->btnEdit, [&] {
        for (int column : {AdminState, VlanName, IpMtu, Secondary})
            Box(column)->SetChecked(true);
    });
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(agent.SetTexts(Entry).size(), 2U) << "nothing more was written";
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
    EXPECT_GT(agent.Walks(), walks) << "read again, as after a write";
}

// The status is no one's change in an Edit: written as the row was listed,
// it would put an interface another manager took out of service since the
// read back into service.
TEST_F(IpCtrlFormTest, EditLeavesTheStatusAnotherManagerSet) {
    const std::string row = "." + StringIndex("ip_mgmt");
    selectItem(form->ListView1, IpMgmt);
    ASSERT_TRUE(WriteObjectAsAnotherManager(form.get(), Entry + std::string("16") + row, SYN_INTEGER, "2"));
    Run(form->btnEdit, [&] {
        click(Box(IpMtu));
        typeOver(static_cast<TEdit*>(Control(IpMtu)), "1300");
    });
    EXPECT_EQ(agent.SetTexts(Entry), (Texts{"16" + row + "=2", "19" + row + "=1300"}));
}

} // namespace
} // namespace ip_ctrl_form_test

namespace ip_ctrl_form_test {
namespace {

// The window over SNMPv3, a user with keys for authentication and privacy.
class V3IpCtrlTest : public IpCtrlFormTest {
protected:
    V3IpCtrlTest() : IpCtrlFormTest("", V3UserArguments) {}
    void SetUp() override {
        UseV3User();
        IpCtrlFormTest::SetUp();
    }
    void Select(const std::string& name) {
        for (int i = 0; i < Rows(); ++i)
            if (form->ListView1->Items()->Item(i)->Caption() == name)
                selectItem(form->ListView1, i);
        ASSERT_NE(form->ListView1->Selected(), nullptr) << name;
    }
};

// Read, added to, edited and deleted from as over v2c.
TEST_F(V3IpCtrlTest, InterfacesAreReadAddedEditedAndDeletedAsOverV2c) {
    ASSERT_EQ(Rows(), Interfaces);
    Add({"ip_v3", "10.3.3.1", "255.255.255.0", "v3"});
    ASSERT_EQ(Rows(), Interfaces + 1);
    const std::string row = "." + StringIndex("ip_v3");
    Select("ip_v3");
    Run(form->btnEdit, [&] {
        click(Box(IpMtu));
        typeOver(static_cast<TEdit*>(Control(IpMtu)), "1400");
    });
    Select("ip_v3");
    click(form->btnDel);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.SetTexts(Entry),
              (Texts{"3" + row + "=10.3.3.1 4" + row + "=255.255.255.0 5" + row + "=v3 16" + row + "=4",
                     "19" + row + "=1400", "16" + row + "=6"}));
    EXPECT_EQ(Rows(), Interfaces);
    EXPECT_EQ(Panel().rfind("Get: Ok!", 0), 0U) << Panel();
}

class WrongPasswordIpCtrlTest : public IpCtrlFormTest {
protected:
    WrongPasswordIpCtrlTest() : IpCtrlFormTest("", V3UserArguments) {}
    void SetUp() override {
        UseV3User("not-the-password");
        DeviceSettings.Timeout = 30;
        IpCtrlFormTest::SetUp();
    }
};

TEST_F(WrongPasswordIpCtrlTest, AWrongPasswordIsSaidAsSuch) {
    EXPECT_NE(Panel().find("(SNMPv3USM) Authentication failure!"), std::string::npos) << Panel();
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(form->btnAdd->Enabled());
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace
} // namespace ip_ctrl_form_test
