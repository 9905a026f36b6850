#include "AgentLog.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

namespace apptest {

namespace {

LoggedSet ParsedSet(const std::string& line) {
    static const std::regex status(R"re("error_status":"([A-Za-z]+)","error_index":([0-9]+))re");
    LoggedSet set;
    for (const guitest::LoggedBinding& binding : guitest::LoggedBindings(line))
        set.bindings.push_back({binding.Oid, binding.Type, binding.Value, binding.Hex});
    if (std::smatch found; std::regex_search(line, found, status)) {
        set.status = found[1];
        set.index = std::stoi(found[2]);
    }
    return set;
}

// A field of a log line whose value is text ("pdu", "error_status").
std::string Field(const std::string& line, const std::string& name) {
    const std::string key = "\"" + name + "\":\"";
    const std::size_t at = line.find(key);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + key.size();
    return line.substr(start, line.find('"', start) - start);
}

// Visits the whole lines the log gained past `read`, and moves it past them.
void EachNewLine(const std::string& path, size_t& read, const std::function<void(const std::string&)>& visit) {
    // The log holds every request: only what it gained is read again.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size <= static_cast<std::streamoff>(read))
        return;
    std::string text(static_cast<size_t>(size) - read, '\0');
    file.seekg(static_cast<std::streamoff>(read));
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        visit(text.substr(start, end - start));
    read += start;
}

} // namespace

bool RefusedForSyntax(const std::string& status) {
    return status == "wrongType" || status == "wrongLength" || status == "wrongEncoding" || status == "wrongValue" ||
           status == "badValue";
}

bool LoggedSet::RefusedForSyntax() const { return apptest::RefusedForSyntax(status); }

std::string LoggedSet::Text() const {
    std::string text;
    for (const SetBinding& binding : bindings)
        text += (text.empty() ? "" : " ") + binding.oid + "=" + guitest::ReadableValue(binding.Logged());
    if (!Taken())
        text += ", refused with " + status + " at binding " + std::to_string(index);
    return text;
}

std::vector<LoggedSet> SetLog::New() {
    std::vector<LoggedSet> sets;
    EachNewLine(path_, read_, [&](const std::string& line) {
        if (line.find("\"pdu\":\"set\"") != std::string::npos)
            sets.push_back(ParsedSet(line));
    });
    return sets;
}

std::vector<LoggedRequest> RequestLog::New() {
    std::vector<LoggedRequest> requests;
    EachNewLine(path_, read_, [&](const std::string& line) {
        const std::string pdu = Field(line, "pdu");
        if (pdu.empty())
            return;
        // Each request as the agent saw it: one sent again after its time-out is a request of its own here.
        requests.push_back({pdu, Field(line, "community"), guitest::LoggedBindings(line), Field(line, "error_status")});
    });
    return requests;
}

// Only whole lines are passed over, as New() reads them, without the parsing.
void RequestLog::SkipToEnd() {
    EachNewLine(path_, read_, [](const std::string&) {});
}

void SetLog::SkipToEnd() {
    std::error_code error;
    const auto size = std::filesystem::file_size(path_, error);
    read_ = error ? 0 : static_cast<size_t>(size);
}

} // namespace apptest
