// The profile windows as a second reader tries them: the keyboard alone,
// masks typed in every shape, a Delete that names its profile, a window
// closed while its first read runs.
#include <gtest/gtest.h>

#include <string>

#include "ProfileWindowTest.h"

namespace profile_reading_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

constexpr const char* Ethernet = "1.3.6.1.4.1.64223.12.9.2.1.1.";
constexpr const char* IPv4 = "1.3.6.1.4.1.64223.12.9.2.2.1.";
constexpr const char* Content = "1.3.6.1.4.1.64223.12.9.2.8.1.";

class EthernetReadingTest : public ProfileWindowTest {
protected:
    EthernetReadingTest() : ProfileWindowTest(EthernetProfile, Ethernet) {}
};

// Tab into an edit types over it; arrow keys in the list do what a click does.
TEST_F(EthernetReadingTest, TheKeyboardAloneAddsAndSelects) {
    ASSERT_TRUE(tabInto(form->Edit(0)));
    typeOver(form->Edit(0), "4");
    ASSERT_TRUE(tabInto(form->Edit(10)));
    typeOver(form->Edit(10), "keys");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.4=1 3.4=1 6.4=2 7.4=2 8.4=4 11.4=keys"});
    form->ListView1->SetFocus();
    pressKey(form->ListView1, VK_DOWN);
    ASSERT_NE(form->ListView1->Selected(), nullptr);
    EXPECT_FALSE(Enabled(0));
    EXPECT_TRUE(form->BT_Delete->Enabled());
    EXPECT_EQ(form->Edit(0)->Text(), form->ListView1->Selected()->Caption());
    EXPECT_TRUE(form->Edit(9)->ReadOnly());
    EXPECT_EQ(form->Edit(9)->Color(), clBtnFace);
}

class IPv4ReadingTest : public ProfileWindowTest {
protected:
    IPv4ReadingTest() : ProfileWindowTest(IPv4Profile, IPv4) {}
};

// A mask typed with leading zeros or blanks is the mask it shows, or refused.
TEST_F(IPv4ReadingTest, AMaskInEveryShapeIsWrittenAsTypedOrRefused) {
    struct Case {
        const char* mask;
        const char* written;
        const char* id = "3";
    };
    const Case cases[] = {
        {"255.255.000.000", "2.1=2 3.1=3 4.1=255.255.0.0 6.1=2 19.1=4 23.1=lab1", "1"},
        {"255.255.0.0 ", nullptr},
        {"255.255.0", nullptr},
        {"255.255.0.0.0", nullptr},
        {"0255.255.0.0", "2.6=2 3.6=3 4.6=255.255.0.0 6.6=2 19.6=4 23.6=lab6", "6"},
        {"255.255.255.255", "2.2=2 3.2=3 4.2=255.255.255.255 6.2=2 19.2=4 23.2=lab2", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        const std::size_t before = Written().size();
        click(form->BT_Get);
        ASSERT_TRUE(WaitReady());
        Type(0, c.id);
        Type(22, std::string("lab") + c.id);
        Choose(1, 1);
        Choose(2, 2);
        Type(3, c.mask);
        if (c.written) {
            click(form->AddBtn);
            ASSERT_TRUE(WaitReady());
            ASSERT_EQ(Written().size(), before + 1);
            EXPECT_EQ(Written().back(), c.written);
        } else {
            MessageBoxResponder boxes;
            boxes.expect("Please enter a valid Mask address");
            click(form->AddBtn);
            EXPECT_EQ(Written().size(), before);
        }
    }
}

class IPv6ReadingTest : public ProfileWindowTest {
protected:
    IPv6ReadingTest() : ProfileWindowTest(IPv6Profile, "1.3.6.1.4.1.64223.12.9.2.4.1.") {}
};

// Masks typed in lower case, or shorter than their column and Add pressed
// at once: the mask written is the one typed, or none.
TEST_F(IPv6ReadingTest, AMaskTypedShortOrInLowerCaseIsWrittenAsTypedOrNotAtAll) {
    Type(0, "2");
    Type(9, "v6");
    Choose(3, 2);
    Type(4, "ffff0000000000000000000000000000");
    Choose(10, 1);
    Choose(11, 1);
    Type(14, "ff");
    {
        MessageBoxResponder boxes;
        boxes.expect(" Please enter a hex string whose length is 4!");
        click(form->AddBtn);
    }
    EXPECT_TRUE(Written().empty());
    typeOver(form->Edit(14), "00ff");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(
        Written(),
        Texts{"2.2=2 3.2=2 4.2=3 5.2=0xFFFF0000000000000000000000000000 7.2=4 10.2=v6 11.2=2 12.2=2 15.2=0x00FF"});
}

class ContentReadingTest : public ProfileWindowTest {
protected:
    ContentReadingTest() : ProfileWindowTest(PacketContentProfile, Content) {}
};

TEST_F(ContentReadingTest, DeleteNamesTheSelectedProfileAndLetsGoOfIt) {
    ASSERT_GT(Rows(), 0);
    selectItem(form->ListView1, 0);
    const std::string id = form->Edit(0)->Text();
    const std::string name = form->Edit(16)->Text();
    click(form->BT_Delete);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"14." + id + "=6 17." + id + "=" + name});
    EXPECT_FALSE(form->BT_Delete->Enabled());
    EXPECT_TRUE(form->AddBtn->Enabled());
}

class HeldEthernetReadingTest : public ProfileWindowTest {
protected:
    HeldEthernetReadingTest()
        : ProfileWindowTest(EthernetProfile, Ethernet, std::string("fault hold@") + Ethernet + "11\n") {}
};

// Closed in the middle of a read: the window closes, nothing is written.
TEST_F(HeldEthernetReadingTest, ClosedDuringARefreshWritesNothing) {
    agent.Hold();
    click(form->BT_Get);
    ASSERT_TRUE(agent.Settle());
    ASSERT_FALSE(form->Readiness->DataComplete());
    click(form->CloseButton);
    agent.Release();
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(Written().empty());
}

class HeldWriteEthernetReadingTest : public ProfileWindowTest {
protected:
    HeldWriteEthernetReadingTest()
        : ProfileWindowTest(EthernetProfile, Ethernet, std::string("fault sethold@") + Ethernet + "8\n") {}
};

// Closing while an Add's reply is out: the window waits for the reply, then
// closes; the profile is written once, nothing else.
TEST_F(HeldWriteEthernetReadingTest, ClosingWhileAnAddIsOutWaitsForIt) {
    Type(0, "3");
    Type(10, "lab");
    agent.Hold();
    click(form->AddBtn);
    ASSERT_FALSE(form->Readiness->DataComplete() && !form->Binder->Busy);
    agent.ReleaseAfter(LateReply);
    form->Close();
    agent.JoinRelease();
    EXPECT_EQ(form->Binder, nullptr);
    EXPECT_EQ(Written(), Texts{"2.3=1 3.3=1 6.3=2 7.3=2 8.3=4 11.3=lab"});
}

} // namespace

} // namespace profile_reading_test
