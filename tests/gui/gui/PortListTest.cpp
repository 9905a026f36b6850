// A port list read into the picker's boxes and written back, through kswsim.

#include "FakeMainServices.h"
#include "PageFixture.h"
#include "gui/BasicForm.h"
#include "gui/StackingPortUitForm.h"

namespace port_list_test {

using namespace guitest;
using namespace vcl::testing;

namespace {

TEST(PortList, RoundTripThroughThePicker) {
    PageAgent agent;
    ASSERT_TRUE(agent.Running());
    FakeMainServices main;
    main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    main.AddUnit("2", "65", "slave", "KSW-7430-28DU");
    main.AddUnit("3", "129", "slave", "KSW-7430-52Z");
    TBasicForm page(nullptr, 560, 320);
    TPanel host(&page);
    host.SetParent(&page);
    host.SetAlign(alClient);
    page.CreatePortForm(&host, 12, main);
    MxSNMPRequest2Edits binder(&page);
    binder.Request.VarList = MxSNMPVarList(PortMembers, SVT_SV, 0);
    binder.Asynchronous = 0;
    std::vector<TControl*> boxes(page.PortForm->PortBoxes->begin(), page.PortForm->PortBoxes->end());
    binder.BindBitControls(0, PortNumbers(), boxes);
    ASSERT_TRUE(binder.GetValues());
    EXPECT_EQ(page.PortForm->CountCheckedPorts(), 2);
    EXPECT_TRUE((*page.PortForm->PortBoxes)[0]->Checked());
    EXPECT_TRUE((*page.PortForm->PortBoxes)[135]->Checked());
    (*page.PortForm->PortBoxes)[0]->SetChecked(false);
    (*page.PortForm->PortBoxes)[65]->SetChecked(true);
    EXPECT_TRUE(page.CheckPortChosen());
    binder.SetValues(false, true);
    const auto sets = agent.Requests("set");
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].size(), 1u);
    EXPECT_EQ(sets[0][0].Oid, "1.3.6.1.4.1.99.10.5.0");
    page.PortForm->UncheckAllPorts();
    ASSERT_TRUE(binder.GetValues());
    EXPECT_EQ(page.PortForm->CountCheckedPorts(), 2);
    EXPECT_TRUE((*page.PortForm->PortBoxes)[65]->Checked());
    EXPECT_TRUE((*page.PortForm->PortBoxes)[135]->Checked());
    EXPECT_FALSE((*page.PortForm->PortBoxes)[0]->Checked());
}

TEST(PortList, UntickedOrDisabledFieldsStayOutOfTheWrite) {
    TBasicForm page(nullptr, 300, 200);
    MxSNMPRequest2Edits binder(&page);
    binder.Request.VarList = MxSNMPVarList(SettingsGroup, SVT_SV, 0);
    TEdit name(&page), level(&page), server(&page);
    TCheckBox nameBox(&page), levelBox(&page), serverBox(&page);
    page.RowChecks = {nullptr, &nameBox, &levelBox, nullptr, &serverBox};
    page.RowCtrls = {nullptr, &name, &level, nullptr, &server};
    page.VarCount = 5;
    page.KeepIndex = 4;
    nameBox.SetChecked(true);
    levelBox.SetChecked(true);
    levelBox.SetEnabled(false);
    page.MarkUncheckedInvalid(&binder);
    MxSNMPVarList& list = binder.Request.VarList;
    EXPECT_EQ(list.GetVar(1)->Access & ACC_INVALID, 0);
    EXPECT_NE(list.GetVar(2)->Access & ACC_INVALID, 0);
    EXPECT_EQ(list.GetVar(4)->Access & ACC_INVALID, 0);
    page.ClearInvalidMarks(&binder);
    EXPECT_EQ(list.GetVar(2)->Access & ACC_INVALID, 0);
    levelBox.Tag = 3;
    level.Tag = 3;
    page.DisableCtrlsByTag(3);
    EXPECT_FALSE(level.Enabled());
    page.EnableCtrlsByTag(3);
    EXPECT_TRUE(level.Enabled());
    EXPECT_TRUE(levelBox.Enabled());
}

} // namespace

} // namespace port_list_test
