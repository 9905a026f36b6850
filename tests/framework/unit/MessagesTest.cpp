#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/MxException.h"
#include "framework/MxMessages.h"
#include "framework/MxSNMPError.h"
#include "support/TestProcess.h"

namespace messages_test {

namespace {

TEST(MapSnmpStatus, EachStatusFamily) {
    struct Case {
        int status;
        int32_t code;
        const char* message;
    } cases[] = {
        {0, 0, "Ok!"},
        {1400, 0, "Ok!"},
        {-1401, 0, "Ok!"},
        {1, -101, "(SNMP) Response PDU Too Big!"},
        {2, -102, "(SNMP) Variable does not exist!"},
        {18, -118, "(SNMP) Cannot create variable, Inconsistent Name!"},
        {-1402, -201, "(SNMPv3) Unsupported Security Model!"},
        {-1418, -217, "(SNMPv3) Report sent!"},
        {1401, -301, "(SNMPv3USM) error!"},
        {1414, -314, "(SNMPv3USM) Address error!"},
        {-1, -401, "(SNMPClass) Operation failed!"},
        {-5, -405, "(SNMPClass) SNMP request timed out!"},
        {-23, -423, "(SNMPClass) Blocked Mode Shutdown!"},
        {-24, -424, "(SNMPClass) Malformed SNMP response!"},
        {-1400, -528, "Unknown error code!"},
        {19, -528, "Unknown error code!"},
        {-25, -528, "Unknown error code!"},
        {1415, -528, "Unknown error code!"},
        {-1419, -528, "Unknown error code!"},
    };
    for (const Case& c : cases) {
        int32_t code = 1;
        std::string message;
        MapSnmpStatus(c.status, code, message);
        EXPECT_EQ(code, c.code) << c.status;
        EXPECT_EQ(message, c.message) << c.status;
    }
}

TEST(MxSNMPError, NewRecordIsEmpty) {
    MxSNMPError e;
    EXPECT_EQ(e.Code, 0);
    EXPECT_EQ(e.ErrorIndex, 0);
    EXPECT_TRUE(e.Message.empty());
    EXPECT_EQ(e.AgentPort, 0);
    EXPECT_EQ(e.Finished, 0);
    EXPECT_EQ(e.ErrorCount, 0u);
}

TEST(FrameworkErrors, CarryTextAndCode) {
    try {
        ThrowFrameworkError(MXE_BAD_SYNTAX);
        FAIL();
    } catch (const MxException& e) {
        EXPECT_STREQ(e.what(), "Bad SNMP syntax!");
        EXPECT_EQ(e.HelpContext, -511);
    }
    try {
        ThrowCommonError(MXC_BAD_LOGIC_OPERAND);
        FAIL();
    } catch (const MxException& e) {
        EXPECT_EQ(e.Message(), " Bad logic operand!");
        EXPECT_EQ(e.HelpContext, -1);
    }
}

class MessageFileTest : public ::testing::Test {
protected:
    void TearDown() override { CommonMessages.RestoreBuiltIn(); }

    std::string Write(const std::string& name, const std::string& content) {
        std::string path = dir.path() + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    testsupport::TempDir dir;
};

TEST_F(MessageFileTest, BuiltInTextsAndBounds) {
    EXPECT_EQ(CommonMessages.Count(), 26u);
    EXPECT_EQ(CommonMessages[0], " Ok!");
    EXPECT_EQ(CommonMessages[25], " Please enter a valid unicast MAC address!");
    EXPECT_EQ(CommonMessages[26], "");
    EXPECT_EQ(FrameworkMessages.Count(), 29u);
    EXPECT_EQ(StatusLineTemplates[1], "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].");
}

TEST_F(MessageFileTest, BlankLinesAreSkippedAndTextsKeepTheirBlanks) {
    std::string path = Write("common.err", " Ok!\r\n\n   \t\n Bad logic operand! \n");
    EXPECT_TRUE(ReadMessageFile(CommonMessages, path));
    EXPECT_EQ(CommonMessages.Count(), 2u);
    EXPECT_EQ(CommonMessages[0], " Ok!");
    EXPECT_EQ(CommonMessages[1], " Bad logic operand! ");
    // A file shorter than its table falls back to the built-in texts.
    EXPECT_EQ(CommonMessages[2], " Bad format specifier of edit's constraint!");
    EXPECT_EQ(CommonMessages[40], "");
}

TEST_F(MessageFileTest, BlankOrMissingFileKeepsTheBuiltInTable) {
    EXPECT_FALSE(ReadMessageFile(CommonMessages, Write("blank.err", "\n  \n\r\n")));
    EXPECT_FALSE(ReadMessageFile(CommonMessages, Write("empty.err", "")));
    EXPECT_FALSE(ReadMessageFile(CommonMessages, dir.path() + "/missing.err"));
    EXPECT_EQ(CommonMessages.Count(), 26u);
    EXPECT_EQ(CommonMessages[1], " Bad logic operand!");
}

TEST_F(MessageFileTest, FilesAreFoundByTheirBackslashNames) {
    std::filesystem::create_directory(dir.path() + "/errmsg");
    Write("errmsg/common.err", " Replaced!\n");
    EXPECT_EQ(MessageFiles[0].Table, &CommonMessages);
    EXPECT_TRUE(ReadMessageFile(*MessageFiles[0].Table, dir.path() + "\\" + MessageFiles[0].FileName));
    EXPECT_EQ(CommonMessages[0], " Replaced!");
    EXPECT_EQ(MessageFiles[6].Table, &StatusLineTemplates);
}

TEST_F(MessageFileTest, LongLinesAreReadInPiecesAndLastLineNeedsNoLineEnd) {
    std::string longLine(1500, 'x');
    EXPECT_TRUE(ReadMessageFile(CommonMessages, Write("long.err", longLine + "\nlast")));
    ASSERT_EQ(CommonMessages.Count(), 3u);
    EXPECT_EQ(CommonMessages[0], std::string(1023, 'x'));
    EXPECT_EQ(CommonMessages[1], std::string(477, 'x'));
    EXPECT_EQ(CommonMessages[2], "last");
}

} // namespace

} // namespace messages_test
