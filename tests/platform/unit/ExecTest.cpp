#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/Exec.h"
#include "support/TestProcess.h"

namespace exec_test {

TEST(Exec, SplitsCommandLinesByWindowsQuotingRules) {
    using V = std::vector<std::string>;
    struct Case {
        const char* line;
        V args;
    } cases[] = {
        {"Rmon /I10.90.90.90 /Rr /Ww /TRmon_History", {"Rmon", "/I10.90.90.90", "/Rr", "/Ww", "/TRmon_History"}},
        {"  a   b  ", {"a", "b"}},
        {"\"a b\" c", {"a b", "c"}},
        {"a\\\\b", {"a\\\\b"}},        // backslashes without a quote are literal
        {"\"a\\\\\" b", {"a\\", "b"}}, // 2n backslashes + quote: n and toggle
        {"a\\\"b", {"a\"b"}},          // 2n+1: n and a literal quote
        {"\"\"", {""}},                // an empty quoted argument
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCommandLine(c.line), c.args) << c.line;
}

TEST(Exec, StartsProgramWithArgumentsAndReapsIt) {
    testsupport::TempDir dir;
    const std::string out = dir.file("out fïle.txt"); // blanks and non-ASCII
    const std::string cmd = "sh -c \"echo \\\"$0|$1\\\" > '" + out + "'\" \"one twö\" three";
    EXPECT_GT(WinExec(cmd.c_str(), SW_SHOW), 31u);
    for (int i = 0; i < 200 && testsupport::readFile(out).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(testsupport::readFile(out), "one twö|three\n");
}

TEST(Exec, ReportsMissingAndUnrunnablePrograms) {
    EXPECT_EQ(WinExec("no-such-program-ksw /Ix", SW_SHOW), 2u);
    EXPECT_EQ(WinExec("", SW_SHOW), 2u);
    testsupport::TempDir dir;
    const std::string plain = dir.file("not-executable");
    testsupport::writeFile(plain, "data");
    EXPECT_EQ(WinExec(plain.c_str(), SW_SHOW), 5u);
    std::filesystem::permissions(plain, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    EXPECT_EQ(WinExec(plain.c_str(), SW_SHOW), 11u); // runnable, but no program
}

TEST(Exec, LeavesNoZombies) {
    for (int i = 0; i < 5; ++i)
        ASSERT_GT(WinExec("true", SW_SHOW), 31u);
    auto zombies = [] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::ifstream stat(entry.path() / "stat");
            std::string pid, name, state, ppid;
            if (!(stat >> pid >> name >> state >> ppid))
                continue;
            if (state == "Z" && ppid == std::to_string(getpid()))
                ++count;
        }
        return count;
    };
    int left = zombies();
    for (int i = 0; i < 200 && left > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        left = zombies();
    }
    EXPECT_EQ(left, 0);
}

} // namespace exec_test
