#pragma once
// A rule window opened against kswsim with the ACL data on a single
// switch, with the shortcuts its tests use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AclAgent.h"
#include "FakeMainServices.h"
#include "PageFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/StackingPortUitForm.h"
#include "pages/acl/AclRuleForm.h"
#include "pages/acl/AclRules.h"

namespace acltest {

// A port list of 96 octets as the log shows it, from its leading hex digits.
inline std::string PortList(const std::string& leading) {
    return "0x" + leading + std::string(192 - leading.size(), '0');
}

class RuleWindowTest : public ::testing::Test {
public:
    RuleWindowTest(const AclRuleLayout& layout, const char* entry, const std::string& extra = "")
        : layout(layout), entry(entry), agent(AclData(extra)) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        main.Mode = "disabled";
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
        form = std::make_unique<TAclRuleForm>(nullptr, main, &layout);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return vcl::testing::waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; },
                                       10000);
    }
    int Rows() const { return form->ListView1->Items()->Count(); }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }
    std::vector<std::string> Written() const { return Sets(agent, entry); }
    void Type(int column, const std::string& text) { vcl::testing::typeText(form->Edit(column), text); }
    void Choose(int column, int item) { vcl::testing::selectItem(form->Choice(column), item); }
    void Tick(int column) { vcl::testing::click(form->Tick(column)); }
    bool Enabled(int column) const { return form->Control(column)->Enabled(); }
    TCheckBox* Port(int number) const { return (*form->PortForm->PortBoxes)[static_cast<std::size_t>(number - 1)]; }

    const AclRuleLayout& layout;
    const std::string entry;
    FakeMainServices main;
    guitest::PageAgent agent;
    std::unique_ptr<TAclRuleForm> form;
};

} // namespace acltest
