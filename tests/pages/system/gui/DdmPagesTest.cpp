// The optical diagnostics pages against kswsim with the System data: the
// global switches are a scalar group that Set reaches, and the threshold
// Edit dialog shows and writes a threshold as the agent holds it.
#include <gtest/gtest.h>

#include "FakeMainServices.h"
#include "PageFixture.h"
#include "SystemAgent.h"
#include "gui/CtrlBtnPanel.h"
#include "gui/EditsPanel.h"
#include "gui/PageRunners.h"
#include "gui/SNMPEditorPanel.h"

namespace ddm_pages_test {

using namespace guitest;
using namespace systemtest;
using namespace vcl::testing;

namespace {

template <class Panel> Panel* PanelOf(TComponent& owner) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        if (auto* panel = dynamic_cast<Panel*>(owner.Components(i)))
            return panel;
        if (auto* found = PanelOf<Panel>(*owner.Components(i)))
            return found;
    }
    return nullptr;
}

bool ReadEnded(TConfigForm& page) {
    return waitUntil([&] { return !page.Requests.at(0)->Busy; }, vcl::testing::ReplyLimitMs);
}

class DdmPages : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(agent.Running()); }
    PageAgent agent{SystemData()};
    FakeMainServices main;
};

TEST_F(DdmPages, InformationSettingsAreReadAndWrittenAsScalars) {
    std::string trap, log;
    whenModal([&](TForm& window) {
        auto& page = static_cast<TConfigForm&>(window);
        ASSERT_TRUE(ReadEnded(page));
        TSNMPEditorPanel* panel = PanelOf<TSNMPEditorPanel>(page);
        ASSERT_TRUE(panel);
        trap = panel->EditsPanel->UIVars[0].Control->Text();
        log = panel->EditsPanel->UIVars[1].Control->Text();
        selectItem(static_cast<TComboBox*>(panel->EditsPanel->UIVars[1].Control), 0);
        panel->EditsPanel->UIVars[1].CheckBox->SetChecked(true);
        click(panel->CtrlBtnPanel->SetCheckedBtn);
        ASSERT_TRUE(ReadEnded(page));
        window.Close();
    });
    RunGenericPage(GenericPage("ControlTable6Click"), main);
    EXPECT_EQ(trap, "enabled");
    EXPECT_EQ(log, "disabled");
    EXPECT_EQ(Sets(agent, "1.3.6.1.4.1.64223.12.72.1."), std::vector<std::string>{"2.0=1"});
}

TEST_F(DdmPages, TheEditDialogShowsAndWritesTheWholeThreshold) {
    std::string shown, caption;
    whenModal([&](TForm& window) {
        auto& page = static_cast<TConfigForm&>(window);
        ASSERT_TRUE(ReadEnded(page));
        caption = page.Caption();
        TSNMPListViewPanel* panel = PanelOf<TSNMPListViewPanel>(page);
        ASSERT_TRUE(panel);
        TListView* view = panel->ListViewPanel->ListView;
        ASSERT_EQ(view->Items()->Count(), 20);
        selectItem(view, 0);
        whenModal([&](TForm&) {
            std::vector<UISnmpVar>& rows = panel->EditsPanel->UIVars;
            shown = rows[2].Control->Text();
            rows[2].CheckBox->SetChecked(true);
            click(panel->EditsPanel->HostPanel()->CtrlBtnPanel->SetCheckedBtn);
        });
        click(panel->CtrlBtnPanel->EditBtn);
        ASSERT_TRUE(ReadEnded(page));
        window.Close();
    });
    main.Scale = 1.25f;
    RunGenericPage(GenericPage("ThresholdManagementTable1Click"), main);
    EXPECT_EQ(caption, "DDM Threshold Management Table: 127.0.0.1");
    EXPECT_EQ(shown, "75000");
    EXPECT_EQ(Sets(agent, "1.3.6.1.4.1.64223.12.72.3.1.1.1."), std::vector<std::string>{"2.25.1=75000"});
}

// The read-only and per-port tables show the agent's rows.
TEST_F(DdmPages, StatusAndPortTablesShowTheOpticalPorts) {
    for (const char* handler : {"StatusTable1Click", "PortManagementTable3Click"}) {
        SCOPED_TRACE(handler);
        int rows = 0;
        bool editable = true;
        whenModal([&](TForm& window) {
            auto& page = static_cast<TConfigForm&>(window);
            ASSERT_TRUE(ReadEnded(page));
            TSNMPListViewPanel* panel = PanelOf<TSNMPListViewPanel>(page);
            ASSERT_TRUE(panel);
            rows = panel->ListViewPanel->ListView->Items()->Count();
            editable = panel->CtrlBtnPanel->EditBtn->Visible();
            EXPECT_FALSE(panel->CtrlBtnPanel->AddBtn->Visible());
            EXPECT_FALSE(panel->CtrlBtnPanel->DeleteBtn->Visible());
            window.Close();
        });
        RunGenericPage(GenericPage(handler), main);
        EXPECT_EQ(rows, 4);
        EXPECT_EQ(editable, std::string(handler) == "PortManagementTable3Click");
    }
    EXPECT_EQ(agent.Count("set"), 0);
}

} // namespace

} // namespace ddm_pages_test
