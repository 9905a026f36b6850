#include "RunCommit.h"

#include <cstdio>
#include <cstdlib>

namespace apptest {

namespace {

std::string SourceCommit() {
    if (const char* asked = std::getenv("KSW_SCENARIO_COMMIT"); asked && *asked)
        return asked;
    const char* source = std::getenv("KSW_SOURCE_DIR");
    const std::string command = "git -C '" + std::string(source ? source : ".") + "' rev-parse HEAD 2>/dev/null";
    std::string commit;
    if (FILE* git = popen(command.c_str(), "r")) {
        char line[128] = {};
        if (std::fgets(line, sizeof line, git))
            commit = line;
        pclose(git);
    }
    while (!commit.empty() && (commit.back() == '\n' || commit.back() == ' '))
        commit.pop_back();
    return commit;
}

} // namespace

const std::string& RunCommit() {
    static const std::string commit = SourceCommit();
    return commit;
}

uint64_t HashOf(const std::string& text) {
    uint64_t hash = 1469598103934665603ULL;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ULL;
    return hash;
}

} // namespace apptest
