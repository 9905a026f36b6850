// Every ACL profile window while its read of the profiles runs: Add asks
// for the profile's ID and its name first, as it does with the read ended,
// and only a profile that has both is refused for the read (the duplicate
// tests need the whole list), with nothing written; a profile picked while
// the profiles come in is still the one shown when the read ends.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ProfileWindowTest.h"

namespace profile_read_refusal_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

struct ProfileWindow {
    const char* name;
    const AclProfileLayout* layout;
    const char* entry;
    int nameColumn;
};

void PrintTo(const ProfileWindow& window, std::ostream* out) { *out << window.name; }

const ProfileWindow Windows[] = {
    {"Ethernet", &EthernetProfile, "1.3.6.1.4.1.64223.12.9.2.1.1.", 10},
    {"EgressEthernet", &EgressEthernetProfile, "1.3.6.1.4.1.64223.12.89.2.1.1.", 2},
    {"IPv4", &IPv4Profile, "1.3.6.1.4.1.64223.12.9.2.2.1.", 22},
    {"EgressIPv4", &EgressIPv4Profile, "1.3.6.1.4.1.64223.12.89.2.2.1.", 2},
    {"IPv6", &IPv6Profile, "1.3.6.1.4.1.64223.12.9.2.4.1.", 9},
    {"EgressIPv6", &EgressIPv6Profile, "1.3.6.1.4.1.64223.12.89.2.3.1.", 2},
    {"PacketContent", &PacketContentProfile, "1.3.6.1.4.1.64223.12.9.2.8.1.", 16},
};

// The agent keeps its answers to reads of the profiles' names while the
// test looks.
class ProfileReadRefusalTest : public ProfileWindowTest, public ::testing::WithParamInterface<ProfileWindow> {
protected:
    ProfileReadRefusalTest()
        : ProfileWindowTest(*GetParam().layout, GetParam().entry,
                            "fault hold@" + std::string(GetParam().entry) + std::to_string(GetParam().nameColumn + 1) +
                                "\n") {}
    // The message of the layout's check of the column's emptiness.
    std::string Missing(int column) const {
        for (const ProfileCheck& check : layout.checks)
            if (check.kind == CheckKind::Filled && check.column == column)
                return check.message;
        return {};
    }
    // Presses Add with the ID and the name typed over what the edits showed;
    // the box that came.
    std::string Add(const std::string& id, const std::string& name) {
        typeOver(form->Edit(0), id);
        typeOver(form->Edit(GetParam().nameColumn), name);
        MessageBoxResponder boxes([](const std::string&) {});
        click(form->AddBtn);
        return boxes.count() == 1 ? boxes.texts().front() : "";
    }
};

TEST_P(ProfileReadRefusalTest, AddAsksForTheIdAndTheNameBeforeTheReadRefusesIt) {
    agent.Hold();
    click(form->BT_Get);
    ASSERT_TRUE(agent.Settle());
    ASSERT_FALSE(form->Readiness->DataComplete());
    EXPECT_EQ(Add("", "lab"), Missing(0));
    EXPECT_EQ(Add("3", ""), Missing(GetParam().nameColumn));
    EXPECT_EQ(Add("3", "lab"), "Get data not complet");
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(Written().empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, ProfileReadRefusalTest, ::testing::ValuesIn(Windows),
                         [](const auto& info) { return std::string(info.param.name); });

// The agent answers the read of the first profile and keeps its answers
// about the next ones while the test holds.
class ProfilePickedDuringReadTest : public ProfileWindowTest, public ::testing::WithParamInterface<ProfileWindow> {
protected:
    ProfilePickedDuringReadTest()
        : ProfileWindowTest(*GetParam().layout, GetParam().entry,
                            "fault hold:1@" + std::string(GetParam().entry) +
                                std::to_string(GetParam().nameColumn + 1) + "\n") {}
};

// The list still selects the profile when the read ends: the editor shows
// it with Delete, as a click on it does, not a new profile's empty fields.
TEST_P(ProfilePickedDuringReadTest, TheProfileStaysShownWhenTheReadEnds) {
    agent.Hold();
    click(form->BT_Get);
    // The first profile's reply is taken in before the next request, which
    // the agent keeps, goes out.
    ASSERT_TRUE(waitUntil([&] { return Rows() == 1; }, ReplyLimitMs));
    ASSERT_TRUE(agent.Settle());
    ASSERT_EQ(Rows(), 1);
    clickRow(form->ListView1, 0);
    const std::string name = form->Edit(GetParam().nameColumn)->Text();
    ASSERT_FALSE(name.empty());
    agent.Release();
    ASSERT_TRUE(WaitReady());
    ASSERT_NE(form->ListView1->Selected(), nullptr);
    EXPECT_EQ(form->Edit(0)->Text(), form->ListView1->Selected()->Caption());
    EXPECT_EQ(form->Edit(GetParam().nameColumn)->Text(), name);
    EXPECT_TRUE(form->BT_Delete->Enabled());
    EXPECT_FALSE(form->AddBtn->Enabled() || Enabled(0) || Enabled(GetParam().nameColumn));
    EXPECT_TRUE(Written().empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, ProfilePickedDuringReadTest, ::testing::ValuesIn(Windows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace profile_read_refusal_test
