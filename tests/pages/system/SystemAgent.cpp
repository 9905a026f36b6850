#include "SystemAgent.h"

#include <stdexcept>

#include "pages/system/SystemGroup.h"
#include "support/TestProcess.h"

namespace systemtest {

std::string SystemData(const std::string& extra) {
    return "include " + testsupport::sourceDir() + "/simulator/data/ksw7430-28du.data\n" + extra;
}

namespace {

template <class Entry, class Member> const Entry& Find(const std::string& handler, Member member) {
    for (const PageGroup& group : SystemPageGroups())
        for (const Entry& entry : group.*member)
            if (handler == entry.handler)
                return entry;
    throw std::runtime_error("no System command " + handler);
}

} // namespace

const GenericPageEntry& GenericPage(const std::string& handler) {
    return Find<GenericPageEntry>(handler, &PageGroup::genericPages);
}

const DedicatedPageEntry& DedicatedPage(const std::string& handler) {
    return Find<DedicatedPageEntry>(handler, &PageGroup::dedicatedPages);
}

namespace {

// The log writes octets that are no printable text as \u00XX escapes; such
// a value is shown as "0x" and its octets in hex.
std::string Readable(const std::string& logged) {
    if (logged.find("\\u") == std::string::npos)
        return logged;
    static const char digits[] = "0123456789ABCDEF";
    std::string hex = "0x";
    for (std::size_t i = 0; i < logged.size(); ++i) {
        unsigned octet = static_cast<unsigned char>(logged[i]);
        if (logged.compare(i, 2, "\\u") == 0 && i + 6 <= logged.size()) {
            octet = static_cast<unsigned>(std::stoul(logged.substr(i + 2, 4), nullptr, 16));
            i += 5;
        } else if (logged[i] == '\\' && i + 1 < logged.size()) {
            octet = static_cast<unsigned char>(logged[++i]);
        }
        hex += digits[(octet >> 4) & 0xF];
        hex += digits[octet & 0xF];
    }
    return hex;
}

} // namespace

std::vector<std::string> Sets(const guitest::PageAgent& agent, const std::string& prefix) {
    std::vector<std::string> sets;
    for (const auto& request : agent.Requests("set")) {
        std::string line;
        for (const guitest::LoggedBinding& binding : request) {
            const std::string oid =
                binding.Oid.rfind(prefix, 0) == 0 ? binding.Oid.substr(prefix.size()) : binding.Oid;
            line += (line.empty() ? "" : " ") + oid + "=" + Readable(binding.Value);
        }
        sets.push_back(line);
    }
    return sets;
}

} // namespace systemtest
