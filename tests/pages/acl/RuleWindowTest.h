#pragma once
// A rule window opened against kswsim with the ACL data on a single
// switch, with the shortcuts its tests use.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "AclWindowTest.h"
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

class RuleWindowTest : public AclWindowTest<TAclRuleForm> {
public:
    RuleWindowTest(const AclRuleLayout& layout, const char* entry, const std::string& extra = "")
        : AclWindowTest(entry, extra, [this] { return std::make_unique<TAclRuleForm>(nullptr, main, &this->layout); }),
          layout(layout) {
        main.Mode = "disabled";
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    // The window goes before the services it holds on to.
    ~RuleWindowTest() override { form.reset(); }
    void Tick(int column) { vcl::testing::click(form->Tick(column)); }
    TCheckBox* Port(int number) const { return (*form->PortForm->PortBoxes)[static_cast<std::size_t>(number - 1)]; }

    // A check of the window met by a new rule: what breaks it, the window's
    // message (nullptr: refused without one) and the column whose control
    // takes the focus (-1: not looked at).
    struct RuleCheck {
        const char* message;
        std::function<void()> fill;
        int focus;
    };
    // After a fresh read, each check stops Add with its message and its
    // focus; nothing is written.
    void ExpectChecksStopTheAdd(std::span<const RuleCheck> checks, const std::function<void()>& newRule) {
        for (const RuleCheck& check : checks) {
            SCOPED_TRACE(check.message ? check.message : "no message");
            vcl::testing::click(form->GetButton);
            ASSERT_TRUE(WaitReady());
            newRule();
            check.fill();
            vcl::testing::MessageBoxResponder boxes;
            if (check.message)
                boxes.expect(check.message);
            vcl::testing::click(form->AddButton);
            if (check.focus >= 0) {
                EXPECT_EQ(form->ActiveControl(), form->Control(check.focus));
            }
        }
        EXPECT_TRUE(Written().empty());
    }
    // A rule added right after Refresh, while the list is still read, which
    // Add would check it against: Add says it waits for the read and
    // nothing is written.
    void ExpectAddWaitsForTheRead(const std::function<void()>& addRule) {
        vcl::testing::click(form->GetButton);
        ASSERT_FALSE(form->Readiness->DataComplete());
        {
            vcl::testing::MessageBoxResponder boxes;
            boxes.expect("Get data not complete.");
            addRule();
        }
        ASSERT_TRUE(WaitReady());
        EXPECT_TRUE(Written().empty());
    }

    const AclRuleLayout& layout;
    FakeMainServices main;
};

} // namespace acltest
