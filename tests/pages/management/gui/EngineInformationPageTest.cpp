// The SNMPv3 engine information page against kswsim: its read-only edit
// shows the agent's engine ID whole, the switch's own and one as long as
// an engine ID may be (32 octets, here a name given to the engine).
#include <gtest/gtest.h>

#include <string>

#include "FakeMainServices.h"
#include "GroupPages.h"
#include "PageAgent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/EditsPanel.h"
#include "gui/GUIConfigForm.h"
#include "gui/PageCells.h"
#include "gui/PageRunners.h"
#include "gui/SNMPEditorPanel.h"
#include "pages/management/ManagementGroup.h"
#include "vcl/Testing.h"

namespace engine_information_page_test {

using namespace vcl::testing;

namespace {

const GenericPageEntry& EngineInformationPage() {
    return guitest::FindPage<GenericPageEntry>(ManagementPageGroups(), "Management", "snmpEngine1Click",
                                               &PageGroup::genericPages);
}

// "ksw7430-28du-core-stack-01a" after the enterprise and the text format.
const std::string LongestId = "8000FADF046B7377373433302D323864752D636F72652D737461636B2D303161";

struct EngineId {
    const char* what;
    // The agent's data line, none for the switch's own ID.
    std::string data;
    std::string shown;
};

const EngineId Cases[] = {
    {"the switch's own", "", "8000FADF03001B7A430100"},
    {"32 octets", "1.3.6.1.6.3.10.2.1.1.0 OctetString 0x" + LongestId + "\n", LongestId},
};

TEST(EngineInformationPage, TheEngineIdIsShownWhole) {
    for (const EngineId& c : Cases) {
        SCOPED_TRACE(c.what);
        guitest::PageAgent agent(guitest::SwitchData(c.data));
        ASSERT_TRUE(agent.Running());
        FakeMainServices main;
        EXPECT_TRUE(whileModal([&] { RunGenericPage(EngineInformationPage(), main); },
                               [&](TForm& window) {
                                   auto& page = static_cast<TConfigForm&>(window);
                                   ASSERT_TRUE(waitUntil([&] { return !page.Requests.at(0)->Busy; },
                                                         vcl::testing::ReplyLimitMs));
                                   auto* id =
                                       static_cast<TEdit*>(PanelOfRequest(page, 0)->EditsPanel->UIVars.at(0).Control);
                                   EXPECT_EQ(id->Text(), c.shown);
                                   EXPECT_TRUE(editShowsWholeText(id)) << id->Width() << " pixels";
                                   EXPECT_TRUE(screenshot(&window, ::testing::TempDir() + "engine-information.png"));
                                   window.Close();
                               }));
    }
}

} // namespace

} // namespace engine_information_page_test
