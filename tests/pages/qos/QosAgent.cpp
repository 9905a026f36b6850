#include "QosAgent.h"

#include "GroupPages.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageCells.h"
#include "pages/qos/QoSGroup.h"
#include "vcl/Testing.h"

namespace qostest {

std::string QosData(const std::string& extra) { return guitest::SwitchData(extra); }

const GenericPageEntry& GenericPage(const std::string& handler) {
    return guitest::FindPage<GenericPageEntry>(QoSPageGroups(), "QoS", handler, &PageGroup::genericPages);
}

const DedicatedPageEntry& DedicatedPage(const std::string& handler) {
    return guitest::FindPage<DedicatedPageEntry>(QoSPageGroups(), "QoS", handler, &PageGroup::dedicatedPages);
}

std::vector<std::string> Sets(const guitest::PageAgent& agent, const std::string& prefix) {
    return agent.SetTexts(prefix, guitest::ReadableValue);
}

TSNMPListViewPanel* TablePanelOf(TConfigForm& page) {
    return dynamic_cast<TSNMPListViewPanel*>(PanelOfRequest(page, 0));
}

bool ReadEnded(TConfigForm& page) {
    return vcl::testing::waitUntil([&] { return !page.Requests.at(0)->Busy; }, vcl::testing::ReplyLimitMs);
}

} // namespace qostest
