#include "AgentLog.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace apptest {

namespace {

LoggedSet ParsedSet(const std::string& line) {
    static const std::regex binding(
        R"re(\{"oid":"([0-9.]+)"(?:,"type":"([^"]*)")?(?:,"value":"((?:[^"\\]|\\.)*)")?(?:,"hex":"([0-9A-F]*)")?)re");
    static const std::regex status(R"re("error_status":"([A-Za-z]+)","error_index":([0-9]+))re");
    LoggedSet set;
    for (std::sregex_iterator it(line.begin(), line.end(), binding), last; it != last; ++it)
        set.bindings.push_back({(*it)[1], (*it)[2], (*it)[3], (*it)[4]});
    if (std::smatch found; std::regex_search(line, found, status)) {
        set.status = found[1];
        set.index = std::stoi(found[2]);
    }
    return set;
}

} // namespace

bool LoggedSet::RefusedForSyntax() const {
    return status == "wrongType" || status == "wrongLength" || status == "wrongEncoding" || status == "wrongValue" ||
           status == "badValue";
}

std::string LoggedSet::Text() const {
    std::string text;
    for (const SetBinding& binding : bindings)
        text += (text.empty() ? "" : " ") + binding.oid + "=" + guitest::ReadableValue(binding.Logged());
    if (!Taken())
        text += ", refused with " + status + " at binding " + std::to_string(index);
    return text;
}

std::vector<LoggedSet> SetLog::New() {
    // The log holds every read too: only what it gained is read again.
    std::ifstream file(path_, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(read_));
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<LoggedSet> sets;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        if (line.find("\"pdu\":\"set\"") != std::string::npos)
            sets.push_back(ParsedSet(line));
    }
    read_ += start;
    return sets;
}

void SetLog::SkipToEnd() {
    std::error_code error;
    const auto size = std::filesystem::file_size(path_, error);
    read_ = error ? 0 : static_cast<size_t>(size);
}

} // namespace apptest
