#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/Ticks.h"
#include "support/TestProcess.h"

namespace help_and_paths_test {

TEST(Help, ShowsExistingFileAndReportsMissingOne) {
    testsupport::TempDir dir;
    const std::string file = dir.file("KSW-7430.hlp");
    testsupport::writeFile(file, "Contents");
    std::string shown, message;
    SetHelpViewer([&](const std::string&, const std::string& text) { shown = text; });
    SetHelpMessage([&](const std::string& m) { message = m; });

    EXPECT_TRUE(WinHelpA(nullptr, file.c_str(), HELP_CONTENTS, 0));
    EXPECT_EQ(shown, "Contents");
    EXPECT_TRUE(message.empty());

    EXPECT_FALSE(WinHelpA(nullptr, dir.file("missing.hlp").c_str(), HELP_CONTENTS, 0));
    EXPECT_EQ(message, "Cannot open the help file " + dir.file("missing.hlp") + ".");
    SetHelpViewer(nullptr);
    SetHelpMessage(nullptr);
}

TEST(Paths, BackslashPathsAndFileChecks) {
    EXPECT_EQ(NativePath("errmsg\\common.err"), "errmsg/common.err");
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("Get.bmp"), "x");
    EXPECT_TRUE(FileExists(dir.file("Get.bmp")));
    EXPECT_FALSE(FileExists(dir.path())); // a folder is not a file
    EXPECT_FALSE(FileExists(dir.file("Set.bmp")));
}

TEST(Paths, CurrentDirectoryWithSmallBuffer) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    const uint32_t length = static_cast<uint32_t>(std::string(cwd).size());
    char small[2];
    EXPECT_EQ(GetCurrentDirectoryA(sizeof small, small), length + 1);
    char buffer[4096];
    EXPECT_EQ(GetCurrentDirectoryA(sizeof buffer, buffer), length);
    EXPECT_STREQ(buffer, cwd);
}

TEST(Ticks, MonotonicMilliseconds) {
    const uint32_t a = GetTickCount();
    usleep(20000);
    const uint32_t elapsed = GetTickCount() - a;
    EXPECT_GE(elapsed, 20u);
    EXPECT_LT(elapsed, 5000u);
}

} // namespace help_and_paths_test
