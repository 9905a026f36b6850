#include "netlyx/bootcounter.h"

#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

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

TEST(BootCounter, FailedWriteKeepsTheOldFile) {
  TempDir dir;
  const std::string file = dir.file("bc");
  writeFile(file, "FAFBFC 4\n");
  // A folder in the temporary file's place cannot be opened for writing.
  ASSERT_EQ(mkdir((file + ".tmp").c_str(), 0700), 0);
  EXPECT_EQ(save(file, 5), -2);
  EXPECT_EQ(readFile(file), "FAFBFC 4\n");
  ASSERT_EQ(rmdir((file + ".tmp").c_str()), 0);
}

}  // namespace
