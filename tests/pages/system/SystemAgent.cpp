#include "SystemAgent.h"

#include "GroupPages.h"
#include "pages/system/SystemGroup.h"

namespace systemtest {

std::string SystemData(const std::string& extra) { return guitest::SwitchData(extra); }

const GenericPageEntry& GenericPage(const std::string& handler) {
    return guitest::FindPage<GenericPageEntry>(SystemPageGroups(), "System", handler, &PageGroup::genericPages);
}

const DedicatedPageEntry& DedicatedPage(const std::string& handler) {
    return guitest::FindPage<DedicatedPageEntry>(SystemPageGroups(), "System", handler, &PageGroup::dedicatedPages);
}

std::vector<std::string> Sets(const guitest::PageAgent& agent, const std::string& prefix) {
    return agent.SetTexts(prefix, guitest::ReadableValue);
}

} // namespace systemtest
