#include "AgentDataFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TestProcess.h"

namespace apptest {

namespace {

bool IsObjectIdWord(const std::string& word) {
    return !word.empty() && word.find_first_not_of("0123456789.") == std::string::npos;
}

} // namespace

DeclaredObjects::DeclaredObjects(const std::string& file) {
    std::ifstream in(std::filesystem::path(testsupport::sourceDir()) / "simulator" / "data" / file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first, second, third;
        words >> first >> second >> third;
        if (IsObjectIdWord(first))
            oids_.insert(first);
        else if (first == "table" || first == "column")
            oids_.insert(second);
        else if (first == "cycle")
            oids_.insert(third);
    }
}

bool DeclaredObjects::Declares(const std::string& oid) const {
    // An instance or column of the object sorts right after it.
    const auto found = oids_.lower_bound(oid);
    return found != oids_.end() && (*found == oid || found->rfind(oid + ".", 0) == 0);
}

} // namespace apptest
