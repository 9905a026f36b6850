#include "PagesWithoutData.h"

#include <filesystem>
#include <fstream>

#include "support/TestProcess.h"

namespace apptest {

namespace {

constexpr const char* Keyword = "# page-without-data:";

void ReadDeclarations(const std::filesystem::path& file,
                      std::map<std::string, std::string, CaseInsensitiveLess>& pages) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(Keyword, 0) != 0)
            continue;
        const std::string rest = line.substr(std::string(Keyword).size());
        const size_t start = rest.find_first_not_of(' ');
        if (start == std::string::npos)
            continue;
        const size_t end = rest.find(' ', start);
        const std::string handler = rest.substr(start, end - start);
        const size_t reason = end == std::string::npos ? std::string::npos : rest.find_first_not_of(' ', end);
        pages[handler] = reason == std::string::npos ? "" : rest.substr(reason);
    }
}

} // namespace

std::map<std::string, std::string, CaseInsensitiveLess> PagesWithoutData() {
    std::map<std::string, std::string, CaseInsensitiveLess> pages;
    const std::filesystem::path data = std::filesystem::path(testsupport::sourceDir()) / "simulator" / "data";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
        if (entry.is_regular_file() && entry.path().extension() == ".data")
            ReadDeclarations(entry.path(), pages);
    return pages;
}

} // namespace apptest
