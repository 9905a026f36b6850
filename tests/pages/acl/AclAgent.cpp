#include "AclAgent.h"

#include <cstdio>
#include <stdexcept>

#include "pages/acl/ACLGroup.h"
#include "support/TestProcess.h"

namespace acltest {

std::string AclData(const std::string& extra) {
    return "include " + testsupport::sourceDir() + "/simulator/data/ksw7430-28du.data\n" + extra;
}

namespace {

template <class Entry, class Member> const Entry& Find(const std::string& handler, Member member) {
    for (const PageGroup& group : ACLPageGroups())
        for (const Entry& entry : group.*member)
            if (handler == entry.handler)
                return entry;
    throw std::runtime_error("no ACL command " + handler);
}

} // namespace

const GenericPageEntry& GenericPage(const std::string& handler) {
    return Find<GenericPageEntry>(handler, &PageGroup::genericPages);
}

const DedicatedPageEntry& DedicatedPage(const std::string& handler) {
    return Find<DedicatedPageEntry>(handler, &PageGroup::dedicatedPages);
}

namespace {

// The log writes octets outside printable ASCII as \u00XX: such a value
// is shown as 0x and its octets in hex, a printable one as it stands.
std::string ValueText(const std::string& logged) {
    if (logged.find("\\u") == std::string::npos)
        return logged;
    std::string hex = "0x";
    for (std::size_t i = 0; i < logged.size(); ++i) {
        unsigned octet = static_cast<unsigned char>(logged[i]);
        if (logged.compare(i, 2, "\\u") == 0) {
            octet = static_cast<unsigned>(std::stoul(logged.substr(i + 2, 4), nullptr, 16));
            i += 5;
        } else if (logged[i] == '\\') {
            octet = static_cast<unsigned char>(logged[++i]);
        }
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", octet);
        hex += digits;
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
            line += (line.empty() ? "" : " ") + oid + "=" + ValueText(binding.Value);
        }
        sets.push_back(line);
    }
    return sets;
}

} // namespace acltest
