// The PIM SSM Management Information Settings page reads a scalar group
// whose address and mask share their OIDs with the SSM range table's
// subtree: an agent without those scalars still gives the page the state
// it holds, and the missing ones read as no value.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/GUIConfigForm.h"
#include "gui/PageCells.h"
#include "gui/PageRunners.h"
#include "gui/SNMPEditorPanel.h"
#include "pages/layer3/PimPages.h"
#include "tests/gui/FakeMainServices.h"
#include "tests/gui/PageAgent.h"
#include "vcl/Testing.h"

namespace pim_ssm_scalars_page_test {

using namespace vcl::testing;

namespace {

const GenericPageEntry& SsmInformationPage() {
    for (const GenericPageEntry& entry : PimPages().genericPages)
        if (std::string(entry.handler) == "ManagementInformationSettings1Click")
            return entry;
    throw std::logic_error("no PIM SSM Management Information Settings page");
}

struct Case {
    const char* name;
    std::string data;
    std::string status;
    std::string address;
};

class PimSsmScalarsPage : public ::testing::TestWithParam<Case> {};

TEST_P(PimSsmScalarsPage, ShowsTheValuesTheAgentHolds) {
    guitest::PageAgent agent(GetParam().data);
    ASSERT_TRUE(agent.Running());
    FakeMainServices main;
    std::string status, state, address;
    whileModal([&] { RunGenericPage(SsmInformationPage(), main); },
               [&](TForm& window) {
                   TSNMPEditorPanel* panel = PanelOfRequest(static_cast<TConfigForm&>(window), 0);
                   EXPECT_TRUE(waitUntil([&] { return !panel->EditCtrl->Busy && !StatusText(*panel).empty(); },
                                         vcl::testing::ReplyLimitMs));
                   status = StatusText(*panel);
                   state = *panel->EditCtrl->Request.VarList.GetVar(0)->Value;
                   address = *panel->EditCtrl->Request.VarList.GetVar(1)->Value;
                   window.Close();
               });
    EXPECT_NE(status.find(GetParam().status), std::string::npos) << status;
    EXPECT_EQ(state, "enabled") << "the state the agent holds";
    EXPECT_EQ(address, GetParam().address);
}

const std::string GlobalState = "1.3.6.1.4.1.64223.12.52.4.1.0 Integer 1 rw\n";

INSTANTIATE_TEST_SUITE_P(Agents, PimSsmScalarsPage,
                         ::testing::Values(Case{"WithTheScalars",
                                                GlobalState + "1.3.6.1.4.1.64223.12.52.4.2.0 IpAddress 232.0.0.0 rw\n"
                                                              "1.3.6.1.4.1.64223.12.52.4.3.0 IpAddress 255.0.0.0 rw\n",
                                                "Ok!", "232.0.0.0"},
                                           Case{"WithoutThem", GlobalState, "Ok!", "(NULL)"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace pim_ssm_scalars_page_test
