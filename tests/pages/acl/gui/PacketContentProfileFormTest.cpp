// The packet content profile window against kswsim with the ACL data: a
// chunk's state enabling its value and mask, Add writing every state and
// the value and mask of the enabled chunks, the chunk checks in order, and
// Delete writing the row status with the profile's name and leaving the
// editor ready for a new profile.
#include <gtest/gtest.h>

#include <string>

#include "ProfileWindowTest.h"

namespace packet_content_profile_form_test {

using namespace acltest;
using namespace guitest;
using namespace vcl::testing;

namespace {

constexpr const char* Entry = "1.3.6.1.4.1.64223.12.9.2.8.1.";

// Columns: chunk n has its state at 3n - 2, its value at 3n - 1 and its
// mask at 3n; 13 row status, 16 name.
class PacketContentProfileTest : public ProfileWindowTest {
protected:
    explicit PacketContentProfileTest(const std::string& extra = "")
        : ProfileWindowTest(PacketContentProfile, Entry, extra) {}
    void Chunk(int chunk, const std::string& value, const std::string& mask) {
        Choose(3 * chunk - 2, 0);
        Type(3 * chunk - 1, value);
        Type(3 * chunk, mask);
    }
};

TEST_F(PacketContentProfileTest, AddWritesEveryStateAndTheEnabledChunks) {
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(Enabled(2) || Enabled(3));
    Type(0, "3");
    Type(16, "two-chunks");
    Chunk(1, "4", "FFFF0000");
    Chunk(3, "31", "1234abcd");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.3=1 3.3=4 4.3=0xFFFF0000 5.3=2 8.3=1 9.3=31 10.3=0x1234ABCD 11.3=2 14.3=4 "
                               "17.3=two-chunks"});
    ASSERT_EQ(Rows(), 2);
    selectItem(form->ListView1, 0);
    EXPECT_EQ(form->Edit(3)->Text(), "FFFF0000");
    EXPECT_TRUE(Enabled(8) && Enabled(9));
    EXPECT_FALSE(Enabled(5) || Enabled(6));
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("PktContentProfileForm")));
}

// A chunk mask typed shorter than its column is the number it shows.
TEST_F(PacketContentProfileTest, AShortMaskIsWrittenAtItsColumnsWidth) {
    Type(0, "3");
    Type(16, "short");
    Chunk(2, "7", "ff");
    click(form->AddBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"2.3=2 5.3=1 6.3=7 7.3=0x000000FF 8.3=2 11.3=2 14.3=4 17.3=short"});
}

TEST_F(PacketContentProfileTest, ChunkChecksStopAtTheFirstFailure) {
    struct Case {
        int chunk;
        const char* value;
        const char* mask;
        const char* message;
        int focus;
    };
    const Case cases[] = {
        {0, "", "", "Please specify at least one Chunk.", -1},
        {2, "", "FF", "Please specify Chunk 2 Value.", 5},
        {2, "3", "", "Please specify Chunk 2 Offset.", 6},
        {4, "", "", "Please specify Chunk 4 Value.", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        click(form->BT_Get);
        ASSERT_TRUE(WaitReady());
        for (int chunk = 1; chunk <= 4; ++chunk)
            Choose(3 * chunk - 2, 1);
        Type(0, "3");
        Type(16, "chunks");
        if (c.chunk > 0)
            Chunk(c.chunk, c.value, c.mask);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        click(form->AddBtn);
        if (c.focus >= 0) {
            EXPECT_EQ(form->ActiveControl(), form->Control(c.focus));
        }
    }
    EXPECT_TRUE(Written().empty());
}

// The destroy carries the selected profile's name, and the editor is ready
// for a new profile, not for a second Delete of nothing.
TEST_F(PacketContentProfileTest, DeleteWritesTheRowStatusWithTheNameAndResetsTheEditor) {
    selectItem(form->ListView1, 0);
    click(form->BT_Delete);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"14.6=6 17.6=tos-byte"});
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(form->BT_Delete->Enabled());
    EXPECT_TRUE(form->AddBtn->Enabled());
    EXPECT_TRUE(Enabled(0) && Enabled(16));
    click(form->BT_Delete);
    EXPECT_EQ(agent.Count("set"), 1);
}

// The agent keeps its answers about the profiles while the test holds.
class LatePacketContentProfileTest : public PacketContentProfileTest {
protected:
    LatePacketContentProfileTest() : PacketContentProfileTest(std::string("fault hold@") + Entry + "16\n") {}
};

// Refresh is never refused: pressed again while the reply of the read is
// later than a second, it waits for it and reads the list to its end.
TEST_F(LatePacketContentProfileTest, ASecondRefreshWaitsForTheLateReplyAndReadsToTheEnd) {
    agent.Hold();
    click(form->BT_Get);
    ASSERT_TRUE(agent.Settle());
    agent.ReleaseAfter(LateReply);
    click(form->BT_Get);
    agent.JoinRelease();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Panel().rfind("Get: Ok!", 0), 0u) << Panel();
}

} // namespace

} // namespace packet_content_profile_form_test
