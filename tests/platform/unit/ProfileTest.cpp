#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Profile.h"
#include "support/TestProcess.h"

namespace profile_test {

using testsupport::TempDir;

namespace {

struct Read {
    uint32_t length;
    std::string text;
};

Read ReadProfile(const std::string& file, const char* section, const char* key, const char* deflt, uint32_t size = 64) {
    std::string buffer(size, '#');
    const uint32_t n = GetPrivateProfileStringA(section, key, deflt, buffer.data(), size, file.c_str());
    return {n, std::string(buffer.c_str())};
}

const char* kSettings = "; settings of one switch\n"
                        "[Program Information]\n"
                        "AgentPort =  1161  \n"
                        "Version=3\n"
                        "SecurityName=\"quoted name\"\n"
                        "Empty=\n"
                        "no equals sign\n"
                        "[broken header\n"
                        "Lost=1\n"
                        "[Other]\n"
                        "Version=9\n";

} // namespace

TEST(Profile, ReadsValuesAsThePlatformDoes) {
    TempDir dir;
    const std::string file = dir.file("Configuración MBF/10.0.0.1.cfg"); // blanks and non-ASCII
    std::filesystem::create_directories(dir.file("Configuración MBF"));
    testsupport::writeFile(file, kSettings);

    struct Case {
        const char* section;
        const char* key;
        const char* deflt;
        const char* expected;
    } cases[] = {
        {"Program Information", "AgentPort", "", "1161"}, // blanks trimmed
        {"program information", "agentport", "", "1161"}, // case ignored
        {"Program Information", "SecurityName", "", "quoted name"},
        {"Program Information", "Empty", "161", ""}, // present but empty
        {"Program Information", "Missing", "161", "161"},
        {"Program Information", "Missing", nullptr, ""},
        {"Program Information", "Lost", "d", "d"}, // below a malformed header
        {"Missing Section", "Version", "x", "x"},
        {"Other", "Version", "", "9"},
    };
    for (const auto& c : cases) {
        Read r = ReadProfile(file, c.section, c.key, c.deflt);
        EXPECT_EQ(r.text, c.expected) << c.section << "/" << c.key;
        EXPECT_EQ(r.length, std::string(c.expected).size()) << c.key;
    }
}

TEST(Profile, MissingFileGivesDefault) {
    Read r = ReadProfile("/nonexistent/file.cfg", "S", "K", "  dflt  ");
    EXPECT_EQ(r.text, "dflt");
    EXPECT_EQ(r.length, 4u);
}

TEST(Profile, TruncatesToBufferSize) {
    TempDir dir;
    testsupport::writeFile(dir.file("a.ini"), "[S]\nK=abcdefgh\n");
    Read r = ReadProfile(dir.file("a.ini"), "S", "K", "", 5);
    EXPECT_EQ(r.text, "abcd");
    EXPECT_EQ(r.length, 4u);
    char none = 'x';
    EXPECT_EQ(GetPrivateProfileStringA("S", "K", "", &none, 0, dir.file("a.ini").c_str()), 0u);
    EXPECT_EQ(none, 'x');
}

TEST(Profile, BinaryGarbageDoesNotCrash) {
    TempDir dir;
    std::string garbage(4096, '\0');
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 131) % 256);
    testsupport::writeFile(dir.file("g.ini"), garbage + "\n[S]\nK=v\n");
    EXPECT_EQ(ReadProfile(dir.file("g.ini"), "S", "K", "").text, "v");
}

} // namespace profile_test
