#include "netlyx/bootcounter.h"

#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace v3_bootcounter_test {

namespace {

using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

const unsigned char kAbc[] = {'a', 'b', 'c'};

int get(const std::string& file, unsigned int& boots, const unsigned char* id = kAbc, int n = 3) {
  return getBootCounter(file.c_str(), id, n, boots);
}

int save(const std::string& file, unsigned int boots, const unsigned char* id = kAbc, int n = 3) {
  return saveBootCounter(file.c_str(), id, n, boots);
}

TEST(BootCounter, EngineIdTextForm) {
  char text[6];
  encodeEngineId(kAbc, 3, text);
  EXPECT_EQ(std::string(text, 6), "FAFBFC");
  char back[3];
  decodeEngineId(reinterpret_cast<const unsigned char*>(text), 3, back);
  EXPECT_EQ(std::string(back, 3), "abc");
}

TEST(BootCounter, MissingFileReadsAsNothingAndIsCreatedOnSave) {
  TempDir dir;
  const std::string file = dir.file("MxNetlyx_BootCounter");
  unsigned int boots = 77;
  EXPECT_EQ(get(file, boots), -2);
  EXPECT_EQ(boots, 0u);
  ASSERT_EQ(save(file, 1), 0);
  EXPECT_EQ(readFile(file), "FAFBFC 1\n");
  EXPECT_EQ(get(file, boots), 0);
  EXPECT_EQ(boots, 1u);
}

TEST(BootCounter, CommentsOtherEnginesAndOrderSurvive) {
  TempDir dir;
  const std::string file = dir.file("bc");
  writeFile(file, "# boots\nFAFBFC 4\nDADE 9\nFAFBFC 5\n");
  unsigned int boots = 0;
  EXPECT_EQ(get(file, boots), 0);
  EXPECT_EQ(boots, 4u);
  ASSERT_EQ(save(file, 5), 0);
  EXPECT_EQ(readFile(file), "# boots\nFAFBFC 5\nDADE 9\n");
}

TEST(BootCounter, OnlyCommentsGiveNoEntryAndSaveAppends) {
  TempDir dir;
  const std::string file = dir.file("bc");
  writeFile(file, "# nothing here\n");
  unsigned int boots = 3;
  EXPECT_EQ(get(file, boots), -1);
  EXPECT_EQ(boots, 0u);
  ASSERT_EQ(save(file, 2), 0);
  EXPECT_EQ(readFile(file), "# nothing here\nFAFBFC 2\n");
}

TEST(BootCounter, CorruptEntryIsSkipped) {
  TempDir dir;
  const std::string file = dir.file("bc");
  writeFile(file, "FAFBFC x12\nFAFBFC 99999999999\nFAFBFC 12\n");
  unsigned int boots = 0;
  EXPECT_EQ(get(file, boots), 0);
  EXPECT_EQ(boots, 12u);
  writeFile(file, "FAFBFC garbage\n");
  EXPECT_EQ(get(file, boots), -1);
  ASSERT_EQ(save(file, 1), 0);
  EXPECT_EQ(readFile(file), "FAFBFC 1\n");
}

TEST(BootCounter, LongAndEmptyEngineIds) {
  TempDir dir;
  const std::string file = dir.file("bc");
  unsigned char longId[33];
  for (int i = 0; i < 33; ++i) longId[i] = static_cast<unsigned char>(i);
  unsigned int boots = 0;
  writeFile(file, "");
  EXPECT_EQ(get(file, boots, longId, 33), -3);
  ASSERT_EQ(save(file, 7, longId, 33), 0);
  EXPECT_EQ(get(file, boots, longId, 32), 0);
  EXPECT_EQ(boots, 7u);
  ASSERT_EQ(save(file, 3, nullptr, 0), 0);
  EXPECT_EQ(get(file, boots, nullptr, 0), 0);
  EXPECT_EQ(boots, 3u);
  EXPECT_NE(readFile(file).find("\n 3\n"), std::string::npos);
}

TEST(BootCounter, FailedWriteKeepsTheOldFileAndLeavesNoCopy) {
  TempDir dir;
  const std::string file = dir.file("bc");
  writeFile(file, "FAFBFC 4\n");
  // A file-size limit below one line makes the copy's write fail, as a
  // full disk would.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit oldLimit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
  rlimit tiny = oldLimit;
  tiny.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const int status = save(file, 5);
  setrlimit(RLIMIT_FSIZE, &oldLimit);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(status, -5);
  EXPECT_EQ(readFile(file), "FAFBFC 4\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(BootCounter, ProcessesSavingInOneFolderDoNotFailEachOther) {
  TempDir dir;
  const std::string file = dir.file("MxNetlyx_BootCounter");
  std::vector<pid_t> children;
  for (int child = 0; child < 4; ++child) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int failures = 0;
      for (unsigned int boots = 1; boots <= 100; ++boots) failures += save(file, boots) != 0;
      std::_Exit(failures == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  unsigned int boots = 0;
  EXPECT_EQ(get(file, boots), 0);
  EXPECT_EQ(boots, 100u);
}

}  // namespace

}  // namespace v3_bootcounter_test
