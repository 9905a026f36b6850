#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Registry.h"
#include "support/TestProcess.h"

namespace registry_test {

using testsupport::TempDir;
using namespace std::string_literals;

namespace {
const char* kHelpKey = "\\SOFTWARE\\Tarvok\\Modules\\HelpPath";
const char* kExeKey = "\\SOFTWARE\\Tarvok\\Orvane5.1\\ExePath";
} // namespace

TEST(Registry, MissingStoreOpensNothingWithoutCreate) {
    TempDir dir;
    TRegistry reg(dir.file("registry.ini"));
    EXPECT_FALSE(reg.OpenKey(kExeKey, false));
    EXPECT_FALSE(std::filesystem::exists(dir.file("registry.ini")));
    EXPECT_FALSE(reg.ReadValue("Path").has_value());
}

TEST(Registry, CreateKeyPersistsAndValuesRoundTrip) {
    TempDir dir;
    const std::string store = dir.file("sub folder/regístry.ini"); // blanks and non-ASCII
    {
        TRegistry reg(store);
        ASSERT_TRUE(reg.OpenKey(kHelpKey, true));
        EXPECT_FALSE(reg.ValueExists("1.3.6.1.4.1.64223.10.118.3"));
    }
    TRegistry reg(store);
    ASSERT_TRUE(reg.OpenKey("software\\tarvok\\modules\\helppath", false)); // case ignored
    ASSERT_TRUE(reg.WriteString("Path", "C:\\Orvane \"5\"\\bin\\"));
    ASSERT_TRUE(reg.WriteString("Empty", ""));

    TRegistry again(store);
    ASSERT_TRUE(again.OpenKey(kHelpKey, false));
    EXPECT_EQ(again.ReadString("path"), "C:\\Orvane \"5\"\\bin\\");
    ASSERT_TRUE(again.ReadValue("Empty").has_value());
    EXPECT_EQ(*again.ReadValue("Empty"), "");
    EXPECT_FALSE(again.ReadValue("Absent").has_value());
    EXPECT_EQ(again.ReadString("Absent"), "");
}

TEST(Registry, ParentOfStoredKeyExists) {
    TempDir dir;
    testsupport::writeFile(dir.file("r.ini"), "[SOFTWARE\\Tarvok\\Orvane5.1\\ExePath]\n\"Path\"=\"/opt/x/\"\n");
    TRegistry reg(dir.file("r.ini"));
    EXPECT_TRUE(reg.OpenKey("\\SOFTWARE\\Tarvok", false));
    EXPECT_FALSE(reg.OpenKey("\\SOFTWARE\\Tar", false));
    ASSERT_TRUE(reg.OpenKey(kExeKey, false));
    EXPECT_EQ(reg.ReadString("Path"), "/opt/x/");
}

TEST(Registry, CorruptStoreReadsWhatItCanAndIsNotRewritten) {
    TempDir dir;
    const std::string corrupt =
        "garbage line\n[broken\n\"Path\"=\"lost\"\n\0\xff\xfe\n"
        "[SOFTWARE\\Tarvok\\Orvane5.1\\MibFile]\nno equals here\n\"Path\"=\"/etc/mbf/\"\n\"Unterminated\"=\"abc\n"s;
    testsupport::writeFile(dir.file("r.ini"), corrupt);
    {
        TRegistry reg(dir.file("r.ini"));
        ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Tarvok\\Orvane5.1\\MibFile", false));
        EXPECT_EQ(reg.ReadString("Path"), "/etc/mbf/");
        EXPECT_EQ(reg.ReadString("Unterminated"), "abc");
        reg.CloseKey();
    }
    EXPECT_EQ(testsupport::readFile(dir.file("r.ini")), corrupt) << "closed and gone, the store is as it was";
}

TEST(Registry, CreatingAKeyKeepsEveryLineTheStoreHeld) {
    TempDir dir;
    const std::string store = dir.file("r.ini");
    const std::string before =
        "; written by hand\n[SOFTWARE\\Tarvok\\Orvane5.1\\MibFile]\n\"Path\"=\"/etc/mbf/\"\nno equals here";
    testsupport::writeFile(store, before);
    TRegistry reg(store);
    ASSERT_TRUE(reg.OpenKey(kHelpKey, true));
    EXPECT_EQ(testsupport::readFile(store), before + "\n\n[SOFTWARE\\Tarvok\\Modules\\HelpPath]\n");
    ASSERT_TRUE(reg.OpenKey(kHelpKey, true)); // present now: nothing more is written
    EXPECT_EQ(testsupport::readFile(store), before + "\n\n[SOFTWARE\\Tarvok\\Modules\\HelpPath]\n");
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Tarvok\\Orvane5.1\\MibFile", false));
    EXPECT_EQ(reg.ReadString("Path"), "/etc/mbf/");
}

TEST(Registry, WritingAValueChangesOnlyItsOwnLine) {
    TempDir dir;
    const std::string store = dir.file("r.ini");
    const std::string exeKey = "\n[SOFTWARE\\Tarvok\\Orvane5.1\\ExePath]\n\"Path\"=\"/opt/x/\"\n";
    testsupport::writeFile(store, "; written by hand\n[SOFTWARE\\Tarvok\\Orvane5.1\\MibFile]\n\"Path\"=\"/etc/mbf/\"\n"
                                  "no equals here\n" +
                                      exeKey);
    TRegistry reg(store);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Tarvok\\Orvane5.1\\MibFile", false));
    ASSERT_TRUE(reg.WriteString("path", "/var/mbf/")); // the value's line, its name as stored
    ASSERT_TRUE(reg.WriteString("Spare", "1"));        // after the key's last entry
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Tarvok", false));
    ASSERT_TRUE(reg.WriteString("Vendor", "T")); // a stored key's parent: added at the end
    EXPECT_EQ(testsupport::readFile(store),
              "; written by hand\n[SOFTWARE\\Tarvok\\Orvane5.1\\MibFile]\n\"Path\"=\"/var/mbf/\"\n"
              "\"Spare\"=\"1\"\nno equals here\n" +
                  exeKey + "\n[SOFTWARE\\Tarvok]\n\"Vendor\"=\"T\"\n");
    EXPECT_EQ(reg.ReadString("vendor"), "T");
}

TEST(Registry, FailedWriteKeepsOldStore) {
    TempDir dir;
    const std::string store = dir.file("r.ini");
    testsupport::writeFile(store, "[K]\n\"a\"=\"1\"\n");
    std::filesystem::create_directory(store + ".tmp"); // the temporary file cannot be created
    TRegistry reg(store);
    ASSERT_TRUE(reg.OpenKey("K", false));
    EXPECT_FALSE(reg.WriteString("a", "2"));
    EXPECT_EQ(reg.ReadString("a"), "1");
}

TEST(Registry, DefaultPathFollowsEnvironment) {
    setenv("KSW_REGISTRY", "/tmp/explicit.ini", 1);
    EXPECT_EQ(TRegistry::DefaultStorePath(), "/tmp/explicit.ini");
    unsetenv("KSW_REGISTRY");
    setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(TRegistry::DefaultStorePath(), "/tmp/xdg/ksw7430/registry.ini");
}

} // namespace registry_test
