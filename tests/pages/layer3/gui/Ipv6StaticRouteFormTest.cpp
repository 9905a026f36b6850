// The IPv6 static route window against kswsim with the Layer 3 data: Add
// and Add Default writing the route with "createAndGo" at destination,
// prefix length, interface name and next hop, the dialog's checks (an
// interface name required), and Delete writing "destroy" with the route's
// backup state.
#include <gtest/gtest.h>

#include <string>

#include "EntryWindowFixture.h"
#include "pages/layer3/Ipv6StaticRouteForm.h"

namespace ipv6_static_route_form_test {

using namespace guitest;
using namespace layer3test;
using namespace vcl::testing;

namespace {

constexpr const char* Entry = "1.3.6.1.4.1.64223.12.26.3.1.1.";
constexpr std::size_t AddDefault = 0;
constexpr std::size_t Add = 1;
enum Column { Destination, Prefix, Interface, NextHop, Metric, Protocol, Status, Backup };

const std::string Net = "20010DB8003000000000000000000000";
const std::string Hop = "20010DB8000200000000000000000002";

class Ipv6StaticRouteFormTest : public EntryWindowTest<TIpv6StaticRouteForm> {
protected:
    explicit Ipv6StaticRouteFormTest(const std::string& extra = "") : EntryWindowTest(extra) {}
};

TEST_F(Ipv6StaticRouteFormTest, ShowsTheRoutesAndAddsOnlyWithoutASelection) {
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(form->StaticText1->Caption(), "4");
    selectItem(form->ListView1, 1);
    EXPECT_EQ(Edit(Interface)->Text(), "ip_mgmt");
    EXPECT_TRUE(form->DeleteButton->Enabled());
    EXPECT_FALSE(form->ModeButtons[Add]->Enabled());
    EXPECT_FALSE(form->ModeButtons[AddDefault]->Enabled());
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("Ipv6StaticRouteForm")));
    form->ListView1->SetSelected(nullptr);
    EXPECT_TRUE(form->ModeButtons[Add]->Enabled());
    Look(Add, [&](TForm& dialog) {
        EXPECT_EQ(List(Backup)->Text(), "none");
        EXPECT_EQ(List(Status)->Text(), "createAndGo");
        EXPECT_FALSE(Edit(Protocol)->Enabled());
        EXPECT_TRUE(screenshot(&dialog, ShotPath("Ipv6StaticRouteEditForm")));
    });
    EXPECT_TRUE(agent.SetTexts(Entry).empty());
}

TEST_F(Ipv6StaticRouteFormTest, AddAndAddDefaultWriteTheRouteWithCreateAndGo) {
    Enter(Add, {{Destination, Net}, {Prefix, "48"}, {Interface, "ip_core"}, {NextHop, Hop}});
    const std::string hop = "20010DB8000100000000000000000001";
    Enter(AddDefault, {{Interface, "ip_mgmt"}, {NextHop, hop}, {Metric, "5"}, {Backup, "primary"}}, [&](TForm&) {
        EXPECT_EQ(Edit(Destination)->Text(), std::string(32, '0'));
        EXPECT_FALSE(Edit(Prefix)->Enabled());
    });
    const std::string route = "." + OctetIndex(Net) + ".48." + StringIndex("ip_core") + "." + OctetIndex(Hop);
    const std::string fallback =
        "." + OctetIndex(std::string(32, '0')) + ".0." + StringIndex("ip_mgmt") + "." + OctetIndex(hop);
    EXPECT_EQ(agent.SetTexts(Entry), (Texts{"8" + route + "=4 9" + route + "=3",
                                            "5" + fallback + "=5 8" + fallback + "=4 9" + fallback + "=1"}));
    ASSERT_TRUE(waitUntil([&] { return Rows() == 6; }));
}

TEST_F(Ipv6StaticRouteFormTest, TheChecksStopTheWriteWithTheirMessages) {
    struct Case {
        std::string destination, prefix, interface, hop, metric;
        const char* message;
    };
    const Case cases[] = {
        {"", "48", "ip_core", Hop, "", "Please Set Destination Address"},
        {"2001:DB8003000000000000000000000", "48", "ip_core", Hop, "", "Please input a valid IPv6 address"},
        {Net, "", "ip_core", Hop, "", "Please Set Prefix length"},
        {Net, "48", "", Hop, "", "Please Set Interface Name"},
        {Net, "48", "ip_core", "", "", "Please Set Next Hop Address"},
        {Net, "48", "ip_core", Net, "", "Duplicate IP address, Please input a valid Next Hop"},
        {Net, "48", "ip_core", "20010db8003000000000000000000000", "",
         "Duplicate IP address, Please input a valid Next Hop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        EXPECT_FALSE(Enter(Add, {{Destination, c.destination},
                                 {Prefix, c.prefix},
                                 {Interface, c.interface},
                                 {NextHop, c.hop},
                                 {Metric, c.metric}}));
    }
    EXPECT_TRUE(agent.SetTexts(Entry).empty());
}

// A short address and numbers out of range are refused by their edits as
// the focus leaves them; the edit keeps the focus and Set writes nothing.
TEST_F(Ipv6StaticRouteFormTest, AnEditThatRefusesItsTextHoldsTheWrite) {
    const struct {
        int column;
        std::string text;
        const char* message;
    } cases[] = {
        {Destination, Net.substr(1), "Please enter a string whose length is 32!"},
        {Prefix, "129", "Please enter a number between 0 and 128!"},
        {Metric, "0", "Metric should between 1-65535"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        std::vector<std::pair<int, std::string>> texts = {
            {Destination, Net}, {Prefix, "48"}, {Interface, "ip_core"}, {NextHop, Hop}};
        std::erase_if(texts, [&](const auto& text) { return text.first == c.column; });
        texts.emplace_back(c.column, c.text);
        EXPECT_FALSE(Enter(Add, texts));
    }
    EXPECT_TRUE(agent.SetTexts(Entry).empty());
}

// The agent keeps its answers about next hops after the first while
// the test holds.
class LateIpv6StaticRouteFormTest : public Ipv6StaticRouteFormTest {
protected:
    LateIpv6StaticRouteFormTest() : Ipv6StaticRouteFormTest(std::string("fault hold:1@") + Entry + "4\n") {}
};

// A route set in the dialog while the list is read, one reply of the read
// later than a second: the write waits for it, is sent, and the list is
// read again whole.
TEST_F(LateIpv6StaticRouteFormTest, ARouteSetWhileTheListIsReadIsWrittenAndTheListReadWhole) {
    agent.Hold();
    click(form->GetButton);
    ASSERT_TRUE(waitUntil([&] { return Rows() >= 1; }));
    ASSERT_TRUE(agent.Settle());
    bool closed = false;
    whileModal([&] { click(form->ModeButtons[Add]); },
               [&](TForm& dialog) {
                   Fill({{Destination, Net}, {Prefix, "48"}, {Interface, "ip_core"}, {NextHop, Hop}});
                   agent.ReleaseAfter(LateReply);
                   click(form->Dialog->SetButton);
                   closed = dialog.ModalResult() != mrNone;
                   if (!closed)
                       click(form->Dialog->CloseButton);
               });
    agent.JoinRelease();
    EXPECT_TRUE(closed);
    ASSERT_TRUE(WaitReady());
    const std::string route = "." + OctetIndex(Net) + ".48." + StringIndex("ip_core") + "." + OctetIndex(Hop);
    EXPECT_EQ(agent.SetTexts(Entry), (Texts{"8" + route + "=4 9" + route + "=3"}));
    EXPECT_EQ(Rows(), 5);
}

// The instance of the list's third route.
const std::string Route2 =
    OctetIndex("20010DB8002000000000000000000000") + ".48." + StringIndex("ip_core") + "." + OctetIndex(Hop);

TEST_F(Ipv6StaticRouteFormTest, DeleteWritesDestroyWithTheRoutesBackupState) {
    Delete(2);
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"8." + Route2 + "=6 9." + Route2 + "=2"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 3; }));
}

// The third route as the agent lists it, without its backup state.
class RouteWithoutBackupTest : public Ipv6StaticRouteFormTest {
protected:
    RouteWithoutBackupTest() : Ipv6StaticRouteFormTest("fault absent@" + std::string(Entry) + "9." + Route2 + "\n") {}
};

TEST_F(RouteWithoutBackupTest, DeleteWritesDestroyAloneWhereTheRouteShowsNoBackupState) {
    Delete(2);
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"8." + Route2 + "=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 3; }));
}

} // namespace

} // namespace ipv6_static_route_form_test

namespace ipv6_static_route_form_test {
namespace {

// The third route with a backup state the list does not name.
class RouteWithOtherBackupTest : public Ipv6StaticRouteFormTest {
protected:
    RouteWithOtherBackupTest() : Ipv6StaticRouteFormTest(std::string(Entry) + "9." + Route2 + " Integer 7\n") {}
};

// The route is deleted all the same: destroy, with the state as held.
TEST_F(RouteWithOtherBackupTest, DeleteOfARouteWithABackupStateOutsideTheListDestroysIt) {
    MessageBoxResponder boxes;
    boxes.allow("");
    Delete(2);
    for (const std::string& text : boxes.texts())
        ADD_FAILURE() << "box: " << text;
    EXPECT_EQ(agent.SetTexts(Entry), Texts{"8." + Route2 + "=6 9." + Route2 + "=7"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 3; }));
}

} // namespace
} // namespace ipv6_static_route_form_test

namespace ipv6_static_route_form_test {
namespace {

// The addresses, 32 hex digits, are shown whole as typed.
TEST_F(Ipv6StaticRouteFormTest, TheDialogShowsTheAddressesWhole) {
    Look(Add, [&](TForm&) {
        Fill({{Destination, "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"}, {NextHop, "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"}});
        EXPECT_TRUE(editShowsWholeText(Edit(Destination))) << Edit(Destination)->Width() << " pixels";
        EXPECT_TRUE(editShowsWholeText(Edit(NextHop))) << Edit(NextHop)->Width() << " pixels";
    });
}

} // namespace
} // namespace ipv6_static_route_form_test
