#pragma once
// The page agent serving the QoS menu's data, and the page commands of the
// QoS group looked up by handler.
#include <string>
#include <vector>

#include "PageAgent.h"
#include "gui/GUIConfigForm.h"
#include "gui/PageGroup.h"
#include "gui/SNMPListViewPanel.h"

namespace qostest {

// kswsim with the single switch's data (the QoS menu's among it) and extra lines after it.
std::string QosData(const std::string& extra = "");

const GenericPageEntry& GenericPage(const std::string& handler);
const DedicatedPageEntry& DedicatedPage(const std::string& handler);

// "OID=value" of every binding of every logged set, one text per set,
// OIDs shortened by the prefix.
std::vector<std::string> Sets(const guitest::PageAgent& agent, const std::string& prefix);

// The table panel of the page's first binder, or nullptr.
TSNMPListViewPanel* TablePanelOf(TConfigForm& page);
// Waits until the page's first request has finished reading.
bool ReadEnded(TConfigForm& page);

} // namespace qostest
