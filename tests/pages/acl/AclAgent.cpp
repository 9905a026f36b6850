#include "AclAgent.h"

#include "GroupPages.h"
#include "pages/acl/ACLGroup.h"

namespace acltest {

std::string AclData(const std::string& extra) { return guitest::SwitchData(extra); }

const GenericPageEntry& GenericPage(const std::string& handler) {
    return guitest::FindPage<GenericPageEntry>(ACLPageGroups(), "ACL", handler, &PageGroup::genericPages);
}

const DedicatedPageEntry& DedicatedPage(const std::string& handler) {
    return guitest::FindPage<DedicatedPageEntry>(ACLPageGroups(), "ACL", handler, &PageGroup::dedicatedPages);
}

std::vector<std::string> Sets(const guitest::PageAgent& agent, const std::string& prefix) {
    return agent.SetTexts(prefix, guitest::ReadableValue);
}

} // namespace acltest
