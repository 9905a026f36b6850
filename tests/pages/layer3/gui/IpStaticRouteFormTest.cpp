// The IPv4 static route window against kswsim with the Layer 3 data: the
// routes read, Add and Add Default Route writing exactly the filled columns
// with "valid", the dialog's checks, Delete writing "invalid" alone, a
// refused write, a silent agent and closing while a read runs.
#include <gtest/gtest.h>

#include <string>

#include "EntryWindowFixture.h"
#include "ShownWindow.h"
#include "pages/layer3/IpStaticRouteForm.h"

namespace ip_static_route_form_test {

using namespace guitest;
using namespace layer3test;
using namespace vcl::testing;

namespace {

constexpr const char* Entry = "1.3.6.1.4.1.64223.11.118.3.3.2.5.1.";
constexpr const char* Table = "1.3.6.1.4.1.64223.11.118.3.3.2.5.1";
constexpr std::size_t AddDefault = 0;
constexpr std::size_t Add = 1;
enum Column { Destination, Mask, NextHop, Backup, Metric, Status, Weight };

using IpStaticRouteFormTest = EntryWindowTest<TIpStaticRouteForm>;

TEST_F(IpStaticRouteFormTest, ShowsTheRoutesAndTheirCount) {
    EXPECT_EQ(Rows(), 5);
    EXPECT_EQ(form->StaticText1->Caption(), "5");
    EXPECT_FALSE(form->DeleteButton->Enabled());
    EXPECT_TRUE(form->ModeButtons[AddDefault]->Default());
    selectItem(form->ListView1, 3);
    EXPECT_TRUE(form->DeleteButton->Enabled());
    EXPECT_EQ(Edit(Destination)->Text(), "192.168.20.0");
    EXPECT_EQ(Edit(NextHop)->Text(), "192.168.1.254");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("IpStaticRouteForm")));
    Look(Add, [&](TForm& dialog) {
        EXPECT_EQ(dialog.Caption(), "IP Static Routing Table: " + form->Binder->Request.Device.Address + " (Add)");
        EXPECT_TRUE(Edit(Destination)->Text().empty()) << "Add starts from empty controls";
        EXPECT_EQ(List(Backup)->ItemIndex(), -1);
        EXPECT_TRUE(screenshot(&dialog, ShotPath("IpStaticRouteEditForm")));
    });
    EXPECT_TRUE(agent.SetTexts(Entry).empty());
}

TEST_F(IpStaticRouteFormTest, AddWritesTheFilledColumnsWithValid) {
    Enter(Add, {{Destination, "10.20.0.0"}, {Mask, "255.255.0.0"}, {NextHop, "10.90.90.2"}});
    Enter(Add, {{Destination, "10.30.0.0"},
                {Mask, "255.255.0.0"},
                {NextHop, "10.90.90.2"},
                {Backup, "backup"},
                {Metric, "65535"},
                {Weight, "2"}});
    const std::string row = ".10.20.0.0.255.255.0.0.10.90.90.2";
    const std::string other = ".10.30.0.0.255.255.0.0.10.90.90.2";
    EXPECT_EQ(agent.SetTexts(Entry),
              (Texts{"6" + row + "=3", "3" + other + "=2 5" + other + "=65535 6" + other + "=3 7" + other + "=2"}));
    ASSERT_TRUE(waitUntil([&] { return Rows() == 7; }));
    EXPECT_EQ(form->StaticText1->Caption(), "7");
}

TEST_F(IpStaticRouteFormTest, AddDefaultRouteWritesAtTheZeroDestination) {
    Enter(AddDefault, {{NextHop, "10.90.90.253"}}, [&](TForm&) {
        EXPECT_EQ(Edit(Destination)->Text(), "0.0.0.0");
        EXPECT_FALSE(Edit(Destination)->Enabled());
        EXPECT_FALSE(Edit(Mask)->Enabled());
    });
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"6.0.0.0.0.0.0.0.0.10.90.90.253=3"});
}

TEST_F(IpStaticRouteFormTest, TheChecksStopTheWriteWithTheirMessages) {
    struct Case {
        std::size_t mode;
        std::string destination, mask, hop, metric;
        const char* message;
    };
    const std::string self = form->Binder->Request.Device.Address;
    // The switch's own address with a leading zero in its last group.
    const std::string selfSpelled = self.substr(0, self.rfind('.') + 1) + "0" + self.substr(self.rfind('.') + 1);
    const Case cases[] = {
        {Add, "", "255.0.0.0", "10.1.1.1", "", "Destination IP should be Set!"},
        {Add, "255.255.255.255", "255.0.0.0", "10.1.1.1", "", "Destination IP can not be 255.255.255.255"},
        // The broadcast address with leading zeros in its last group is still that address.
        {Add, "255.255.255.0255", "255.0.0.0", "10.1.1.1", "", "Destination IP can not be 255.255.255.255"},
        {Add, "10.0.0.256", "255.0.0.0", "10.1.1.1", "", "Please input a valid IP"},
        {Add, "10.0.0.0", "", "10.1.1.1", "", "Mask should be Set"},
        {Add, "10.0.0.0", "255.0.255.0", "10.1.1.1", "", "Please input a valid Subnet Mask."},
        {Add, "10.0.0.0", "0.0.0.0", "10.1.1.1", "", "Please input a valid Subnet Mask."},
        {Add, "10.0.0.0", "255.0.0.0", "", "", "Next Hop should be Set"},
        {Add, "10.0.0.0", "255.0.0.0", "0.0.0.0", "", "Next Hop can not be 0.0.0.0"},
        {Add, "10.0.0.0", "255.0.0.0", self, "", "Next Hop can not be itself"},
        {Add, "10.0.0.0", "255.0.0.0", selfSpelled, "", "Next Hop can not be itself"},
        {AddDefault, "", "", selfSpelled, "", "Next Hop can not be itself"},
        {Add, "10.0.0.0", "255.0.0.0", "10.1.1.00", "", "Please input a valid IP"},
        // The metric's edit refuses 0 as the focus leaves it and keeps the
        // focus: nothing is written.
        {Add, "10.0.0.0", "255.0.0.0", "10.1.1.1", "0", "Metric should between 1-65535"},
        {AddDefault, "", "", "10.1.1.1", "0", "Metric should between 1-65535"},
        {AddDefault, "", "", "", "", "Next Hop should be Set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        EXPECT_FALSE(
            Enter(c.mode, {{Destination, c.destination}, {Mask, c.mask}, {NextHop, c.hop}, {Metric, c.metric}}));
    }
    EXPECT_TRUE(agent.SetTexts(Entry).empty());
}

// A mask with holes, of zeros or ending in 1 is refused by name with the
// focus on the mask: refused in silence, Set would look like a button that
// does nothing.
TEST_F(IpStaticRouteFormTest, AMaskThatIsNoSubnetMaskIsRefusedByNameAtTheMask) {
    for (const char* mask : {"255.0.255.0", "0.0.0.0", "255.255.255.1"}) {
        SCOPED_TRACE(mask);
        MessageBoxResponder boxes;
        boxes.expect("Please input a valid Subnet Mask.");
        EXPECT_FALSE(Enter(Add, {{Destination, "10.0.0.0"}, {Mask, mask}, {NextHop, "10.1.1.1"}}, nullptr,
                           [&](TForm& dialog) { EXPECT_EQ(dialog.ActiveControl(), Edit(Mask)); }));
    }
    EXPECT_TRUE(agent.SetTexts(Entry).empty());
}

// A lone "-" is no number, and the weight's range has no negatives: its
// edit does not take the "-" typed, and the route goes out without a
// weight rather than with one nobody chose.
TEST_F(IpStaticRouteFormTest, AMinusTypedAsTheWeightIsNotTaken) {
    Look(Add, [&](TForm&) {
        typeText(Edit(Weight), "-");
        EXPECT_EQ(Edit(Weight)->Text(), "");
    });
    EXPECT_TRUE(
        Enter(Add, {{Destination, "10.20.0.0"}, {Mask, "255.255.0.0"}, {NextHop, "10.90.90.2"}, {Weight, "-"}}));
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"6.10.20.0.0.255.255.0.0.10.90.90.2=3"});
}

TEST_F(IpStaticRouteFormTest, AZeroDestinationAsksForTheDefaultRouteButton) {
    for (const int answer : {mrOk, mrCancel}) {
        MessageBoxResponder boxes;
        boxes.expect("you should use Add Default Route button", answer);
        EXPECT_EQ(Enter(Add, {{Destination, "0.0.0.0"}, {Mask, "0.0.0.0"}, {NextHop, "10.1.1.1"}}), answer == mrOk);
    }
    EXPECT_TRUE(agent.SetTexts(Entry).empty());
}

TEST_F(IpStaticRouteFormTest, DeleteWritesInvalidAloneForTheSelectedRoute) {
    {
        MessageBoxResponder boxes;
        boxes.expect("Choose the item first.");
        form->DeleteButtonClick(nullptr);
    }
    Delete(1);
    EXPECT_FALSE(form->DeleteButton->Enabled());
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"6.172.18.0.0.255.255.0.0.10.90.90.1=2"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
    EXPECT_EQ(form->StaticText1->Caption(), "4");
}

class RefusingIpStaticRouteTest : public IpStaticRouteFormTest {
protected:
    RefusingIpStaticRouteTest()
        : IpStaticRouteFormTest(std::string("fault error:wrongValue@") + Entry + "6.10.20.0.0\n" +
                                // Routes that can be made but not removed.
                                "rowstate " + Entry + "6 3:put=4\n") {}
};

TEST_F(RefusingIpStaticRouteTest, ARefusedOrUnansweredWriteSaysSoAndTheWindowCloses) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Route not written: (SNMP) Cannot create/set variable, Wrong Value!");
    boxes.expect("Route not deleted: (SNMP) Cannot create/set variable, Wrong Value!");
    boxes.expect(
        "Route: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what it holds now.");
    Enter(Add, {{Destination, "10.20.0.0"}, {Mask, "255.255.0.0"}, {NextHop, "10.90.90.2"}});
    EXPECT_NE(Panel().find("Route not written: "), std::string::npos) << Panel();
    EXPECT_EQ(Rows(), 5);
    // A refused Delete says so too.
    form->StatusBar1->Panels()->Items(0)->SetText("");
    Delete(1);
    EXPECT_NE(Panel().find("Route not deleted: "), std::string::npos) << Panel();
    EXPECT_EQ(Rows(), 5);
    // Then the agent goes silent.
    form->Binder->Request.Device.Port = 9;
    form->Binder->Request.Timeout = 10;
    Enter(Add, {{Destination, "10.21.0.0"}, {Mask, "255.255.0.0"}, {NextHop, "10.90.90.2"}});
    EXPECT_NE(Panel().find("Route: the switch did not answer "), std::string::npos) << Panel();
    click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.Count("set"), 2);
    EXPECT_TRUE(form->CloseQuery());
}

// The window opens while the agent holds the replies about its table: its
// first read is out until the test lets them go.
class SlowIpStaticRouteTest : public IpStaticRouteFormTest {
protected:
    SlowIpStaticRouteTest() : IpStaticRouteFormTest(std::string("fault hold@") + Table + "\n") {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        agent.Hold();
        form = std::make_unique<TIpStaticRouteForm>(nullptr);
        guitest::ShowWindow(*form);
    }
};

TEST_F(SlowIpStaticRouteTest, WhileTheRoutesAreReadTheButtonsWaitAndTheWindowStays) {
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete", mrOk, 2);
        EXPECT_FALSE(form->CloseQuery());
        click(form->ModeButtons[Add]);
    }
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 5);
    EXPECT_EQ(agent.Count("set"), 0);
    EXPECT_TRUE(form->CloseQuery());
}

} // namespace

} // namespace ip_static_route_form_test
