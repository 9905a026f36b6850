#pragma once
// A profile window opened against kswsim with the ACL data, with the
// shortcuts its tests use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AclAgent.h"
#include "PageFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/acl/AclProfileForm.h"
#include "pages/acl/AclProfiles.h"

namespace acltest {

using Texts = std::vector<std::string>;

class ProfileWindowTest : public ::testing::Test {
protected:
    ProfileWindowTest(const AclProfileLayout& layout, const char* entry, const std::string& extra = "")
        : layout(layout), entry(entry), agent(AclData(extra)) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TAclProfileForm>(nullptr, &layout);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return vcl::testing::waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; }, 10000);
    }
    int Rows() const { return form->ListView1->Items()->Count(); }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }
    Texts Written() const { return Sets(agent, entry); }
    void Type(int column, const std::string& text) { vcl::testing::typeText(form->Edit(column), text); }
    void Choose(int column, int item) { vcl::testing::selectItem(form->Choice(column), item); }
    bool Enabled(int column) const { return form->Control(column)->Enabled(); }

    const AclProfileLayout& layout;
    const std::string entry;
    guitest::PageAgent agent;
    std::unique_ptr<TAclProfileForm> form;
};

} // namespace acltest
