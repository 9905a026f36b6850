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

std::vector<std::string> Sets(const guitest::PageAgent& agent, const std::string& prefix) {
    std::vector<std::string> sets;
    for (const auto& request : agent.Requests("set")) {
        std::string line;
        for (const guitest::LoggedBinding& binding : request) {
            const std::string oid =
                binding.Oid.rfind(prefix, 0) == 0 ? binding.Oid.substr(prefix.size()) : binding.Oid;
            line += (line.empty() ? "" : " ") + oid + "=" + binding.Value;
        }
        sets.push_back(line);
    }
    return sets;
}

} // namespace systemtest
