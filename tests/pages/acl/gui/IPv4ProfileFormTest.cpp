// The IPv4 profile windows against kswsim with the ACL data: the protocol
// type and its options enabling their fields, Add writing only the enabled
// fields and no choice on "none" or "other", the address mask checks, the
// duplicate tests after the checks, a reset keeping the protocol options,
// and Delete writing the row status alone and saying when it is refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "ProfileWindowTest.h"

namespace ipv4_profile_form_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

constexpr const char* Ingress = "1.3.6.1.4.1.64223.12.9.2.2.1.";
constexpr const char* Egress = "1.3.6.1.4.1.64223.12.89.2.2.1.";

// Ingress columns: 1 VLAN, 2 mask state, 3 source, 4 destination, 5 DSCP,
// 6 protocol type, 7 ICMP, 8 IGMP, 9 TCP, 10 UDP, 11 and 12 port masks,
// 13 TCP flag bit, 14 its mask, 15 protocol ID option, 16 protocol ID,
// 17 user mask, 18 row status, 22 name, 23 VLAN mask.
class IPv4ProfileTest : public ProfileWindowTest {
protected:
    explicit IPv4ProfileTest(const std::string& extra = "") : ProfileWindowTest(IPv4Profile, Ingress, extra) {}
    void Name(const std::string& id, const std::string& name) {
        Type(0, id);
        Type(22, name);
    }
};

TEST_F(IPv4ProfileTest, ASelectedProfileEnablesTheFieldsOfItsProtocol) {
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(form->txtEntries->Caption(), "2");
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->Edit(22)->Text(), "web-servers");
    EXPECT_EQ(form->Choice(6)->Text(), "tcp");
    EXPECT_EQ(form->Edit(3)->Text(), "255.255.255.0");
    EXPECT_TRUE(Enabled(9) && Enabled(11) && Enabled(12) && Enabled(13) && Enabled(14));
    EXPECT_FALSE(Enabled(7) || Enabled(8) || Enabled(10) || Enabled(15));
    selectItem(form->ListView1, 1);
    EXPECT_EQ(form->Choice(6)->Text(), "protocolID");
    EXPECT_EQ(form->Edit(16)->Text(), "89");
    EXPECT_TRUE(Enabled(15) && Enabled(16) && Enabled(17));
    EXPECT_FALSE(Enabled(9) || Enabled(11));
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("IPProfileForm")));
}

TEST_F(IPv4ProfileTest, AddWritesTheEnabledFieldsOnly) {
    struct Case {
        const char* name;
        std::function<void()> fill;
        const char* written;
    };
    const Case cases[] = {
        {"tcp with option other",
         [this] {
             Name("3", "web");
             Type(23, "0FFF");
             Choose(2, 2);
             Type(3, "255.255.0.0");
             Choose(6, 3);
             Choose(13, 0);
             Type(14, "7");
         },
         "2.3=1 3.3=3 4.3=255.255.0.0 6.3=2 7.3=4 14.3=1 15.3=7 19.3=4 23.3=web 24.3=0x0FFF"},
        {"protocol ID enabled",
         [this] {
             Name("2", "ospf2");
             Choose(1, 1);
             Choose(6, 5);
             Choose(15, 0);
             Type(16, "89");
             Type(17, "FFFFFFFF");
         },
         "2.2=2 6.2=2 7.2=6 16.2=1 17.2=89 18.2=0xFFFFFFFF 19.2=4 23.2=ospf2"},
        {"udp with both ports",
         [this] {
             Name("6", "udp");
             Choose(1, 1);
             Choose(6, 4);
             Choose(10, 3);
             Type(11, "00FF");
             Type(12, "FF00");
         },
         "2.6=2 6.6=2 7.6=5 11.6=4 12.6=0x00FF 13.6=0xFF00 19.6=4 23.6=udp"},
    };
    std::size_t sets = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fill();
        click(form->AddBtn);
        ASSERT_TRUE(WaitReady());
        const Texts written = Written();
        ASSERT_EQ(written.size(), ++sets);
        EXPECT_EQ(written.back(), c.written);
    }
    EXPECT_EQ(Rows(), 5);
}

// A mask typed shorter than its column is the number it shows: it goes out
// at the column's width, never as fewer octets.
TEST_F(IPv4ProfileTest, AShortMaskIsWrittenAtItsColumnsWidth) {
    Name("3", "short");
    Type(23, "1");
    Choose(6, 5);
    Choose(15, 0);
    Type(16, "89");
    Type(17, "ffff");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    Name("6", "ports");
    Type(23, "fff");
    Choose(6, 4);
    Choose(10, 3);
    Type(11, "ff");
    Type(12, "0");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"2.3=1 6.3=2 7.3=6 16.3=1 17.3=89 18.3=0x0000FFFF 19.3=4 23.3=short 24.3=0x0001",
                                "2.6=1 6.6=2 7.6=5 11.6=4 12.6=0x00FF 13.6=0x0000 19.6=4 23.6=ports 24.6=0x0FFF"}));
}

TEST_F(IPv4ProfileTest, AddChecksComeBeforeTheDuplicateTests) {
    struct Case {
        const char* id;
        const char* name;
        const char* vlanMask;
        int state;
        const char* source;
        const char* destination;
        const char* message;
        int focus;
    };
    const Case cases[] = {
        {"", "web", "0FFF", 0, "", "", "Profile ID must be set.", 0},
        {"3", "", "0FFF", 0, "", "", "Profile Name must be set.", 22},
        {"1", "web", "", 0, "", "", "Please enter VLAN Mask.", 23},
        {"3", "web", "0FFF", 3, "", "255.255.0.0", "Please enter a valid Mask address", 3},
        {"3", "web", "0FFF", 2, "255.0.255.0", "", "Please enter a valid Mask address", 3},
        {"3", "web", "0FFF", 1, "", "0.0.0.0", "Please enter a valid Mask address", 4},
        {"4", "web", "0FFF", 0, "", "", "There is already a record with the same IP Mask ID. Please modified it.", 0},
        {"3", "web-servers", "0FFF", 0, "", "", "There is already a record with the same Name Please modified it.", 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        click(form->BT_Get);
        ASSERT_TRUE(WaitReady());
        Name(c.id, c.name);
        Type(23, c.vlanMask);
        Choose(2, c.state);
        if (*c.source)
            Type(3, c.source);
        if (*c.destination)
            Type(4, c.destination);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        click(form->AddBtn);
        EXPECT_EQ(form->ActiveControl(), form->Control(c.focus));
    }
    EXPECT_TRUE(Written().empty());
}

// A reset of the editor (letting go of a row, every read, the read after
// a Delete) puts VLAN, the mask state, DSCP and the protocol type back;
// the protocol's own options keep what they showed, greyed (a deleted
// profile's too, which nothing writes while they are greyed), and come
// back with their protocol.
TEST_F(IPv4ProfileTest, AResetKeepsTheProtocolOptions) {
    form->Show();
    const struct {
        const char* path;
        std::function<void()> reset;
    } paths[] = {
        {"letting go of a row", [this] { ASSERT_TRUE(clickBelowRows(form->ListView1)); }},
        {"Refresh",
         [this] {
             click(form->BT_Get);
             ASSERT_TRUE(WaitReady());
         }},
        {"Delete",
         [this] {
             click(form->BT_Delete);
             ASSERT_TRUE(WaitReady());
             ASSERT_EQ(Rows(), 1);
         }},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.path);
        selectItem(form->ListView1, 0);
        ASSERT_EQ(form->Choice(9)->Text(), "dst-src-addr");
        ASSERT_EQ(form->Choice(13)->Text(), "enabled");
        Choose(15, 0);
        path.reset();
        EXPECT_EQ(form->Choice(1)->Text(), "enabled");
        EXPECT_EQ(form->Choice(2)->Text(), "other");
        EXPECT_EQ(form->Choice(5)->Text(), "disabled");
        EXPECT_EQ(form->Choice(6)->Text(), "none");
        EXPECT_EQ(form->Choice(19)->Text(), "acl");
        EXPECT_FALSE(Enabled(9) || Enabled(13) || Enabled(15));
        EXPECT_EQ(form->Choice(9)->Text(), "dst-src-addr");
        Choose(6, 3);
        EXPECT_EQ(form->Choice(9)->Text(), "dst-src-addr");
        EXPECT_EQ(form->Choice(13)->Text(), "enabled");
        EXPECT_TRUE(Enabled(11) && Enabled(12) && Enabled(14));
        Choose(6, 5);
        EXPECT_EQ(form->Choice(15)->Text(), "enabled");
        Choose(6, 0);
    }
}

TEST_F(IPv4ProfileTest, DeleteWritesTheRowStatusAlone) {
    selectItem(form->ListView1, 1);
    click(form->BT_Delete);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"19.5=6"}) << Panel();
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(form->BT_Delete->Enabled());
}

// The agent creates profiles but refuses to remove one.
class RefusedDeleteTest : public ProfileWindowTest,
                          public ::testing::WithParamInterface<std::pair<const AclProfileLayout*, const char*>> {
protected:
    RefusedDeleteTest()
        : ProfileWindowTest(*GetParam().first, GetParam().second,
                            std::string("rowstatus ") + GetParam().second +
                                (GetParam().first == &IPv4Profile ? "19" : "2") + " allow=createAndGo\n") {}
};

TEST_P(RefusedDeleteTest, ARefusedDeleteSaysTheProfileWasNotDeleted) {
    selectItem(form->ListView1, 0);
    {
        MessageBoxResponder boxes;
        boxes.expect("Profile not deleted: (SNMP) Cannot create/set variable, Wrong Value!");
        click(form->BT_Delete);
        ASSERT_TRUE(WaitReady());
    }
    EXPECT_EQ(Panel().rfind("Set: Profile not deleted: ", 0), 0u) << Panel();
    EXPECT_EQ(Rows(), layout.columns == IPv4Profile.columns ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Tables, RefusedDeleteTest,
                         ::testing::Values(std::pair{&IPv4Profile, Ingress}, std::pair{&EgressIPv4Profile, Egress}),
                         [](const auto& info) { return info.index == 0 ? "Ingress" : "Egress"; });

// The agent does what the window writes but keeps its answers to SETs
// while the test holds.
class LostSetReplyTest : public IPv4ProfileTest {
protected:
    LostSetReplyTest() : IPv4ProfileTest(std::string("fault sethold@") + Ingress + "19\n") {}
};

// A Delete whose reply is lost may have been done all the same: the list is
// read again, and a profile the switch no longer holds is not left selected
// to be deleted a second time.
TEST_F(LostSetReplyTest, ADeleteWhoseReplyIsLostIsFollowedByARead) {
    form->Binder->Request.Timeout = 10;
    form->Binder->Request.Retries = 0;
    agent.Hold();
    selectItem(form->ListView1, 1);
    {
        MessageBoxResponder boxes;
        boxes.expect("Profile: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what "
                     "it holds now.");
        click(form->BT_Delete);
        ASSERT_TRUE(WaitReady());
    }
    agent.Release();
    EXPECT_EQ(Written(), Texts{"19.5=6"});
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(form->BT_Delete->Enabled());
    EXPECT_EQ(Panel().rfind("Set: Profile: the switch did not answer ", 0), 0u) << Panel();
}

// Egress columns: 1 row status, 2 name, 3 VLAN, 4 VLAN mask, 5 mask state,
// 6 source, 7 destination, 8 DSCP, 9 protocol type, 10 ICMP, 11 IGMP,
// 12 TCP, 13 UDP, 14 and 15 port masks, 16 TCP flag bit, 17 its mask.
class EgressIPv4ProfileTest : public ProfileWindowTest {
protected:
    EgressIPv4ProfileTest() : ProfileWindowTest(EgressIPv4Profile, Egress) {}
};

TEST_F(EgressIPv4ProfileTest, AddWritesInTheEgressOrderAndDeleteTheRowStatusAlone) {
    EXPECT_EQ(Rows(), 1);
    Type(0, "3");
    Type(2, "icmp-out");
    Type(4, "0FFF");
    Choose(5, 3);
    Type(6, "255.255.255.0");
    Type(7, "255.0.0.0");
    Choose(9, 1);
    Choose(10, 3);
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    selectItem(form->ListView1, 0);
    click(form->BT_Delete);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"2.3=4 3.3=icmp-out 4.3=1 5.3=0x0FFF 6.3=4 7.3=255.255.255.0 8.3=255.0.0.0 9.3=2 "
                                "10.3=2 11.3=4",
                                "2.2=6"}));
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("EgressIPv4ProfileForm")));
}

TEST_F(EgressIPv4ProfileTest, AShortMaskIsWrittenAtItsColumnsWidth) {
    Type(0, "3");
    Type(2, "short");
    Type(4, "1");
    Choose(9, 4);
    Choose(13, 2);
    Type(14, "ff");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"2.3=4 3.3=short 4.3=1 5.3=0x0001 9.3=2 10.3=5 14.3=3 15.3=0x00FF"}));
}

TEST_F(EgressIPv4ProfileTest, BothAddressMasksAreCheckedSourceFirst) {
    Type(0, "3");
    Type(2, "both");
    Type(4, "0FFF");
    Choose(5, 3);
    MessageBoxResponder boxes;
    boxes.expect("Please enter a valid Mask address");
    click(form->AddBtn);
    EXPECT_EQ(form->ActiveControl(), form->Control(6));
    EXPECT_TRUE(Written().empty());
}

} // namespace

} // namespace ipv4_profile_form_test
