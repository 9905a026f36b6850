#pragma once
// A Security window against kswsim with the single switch's data (the
// group's among it), one master unit, shown, and the SETs the agent logged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "tests/gui/ButtonOrder.h"
#include "tests/gui/FakeMainServices.h"
#include "tests/gui/PageAgent.h"
#include "tests/gui/ShownWindow.h"
#include "vcl/ComCtrls.h"
#include "vcl/Testing.h"

namespace securitytest {

// Each logged set as "column.instance=value ...", the OIDs after the
// entry's: port lists as their ports ("-" for none), other values as
// guitest::ReadableValue writes them.
std::vector<std::string> Sets(const guitest::PageAgent& agent, const std::string& entry);

// The window made with its owner, the main window's services and the arguments.
template <class Window, auto... Arguments> class WindowTest : public ::testing::Test {
protected:
    WindowTest(std::string entry, const std::string& extra = "")
        : entry(std::move(entry)), agent(guitest::SwitchData(extra)) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<Window>(nullptr, main, Arguments...);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    void TearDown() override {
        if (form && form->Readiness)
            WaitReady();
    }
    bool WaitReady() {
        return vcl::testing::waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; },
                                       vcl::testing::ReplyLimitMs);
    }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }
    std::vector<std::string> Sets() const { return securitytest::Sets(agent, entry); }
    void Select(int row) { vcl::testing::selectItem(form->ListView1, row); }
    std::vector<std::string> Buttons() const { return guitest::ShownButtons(*form); }
    // The row whose first column reads the text.
    int Row(const std::string& caption) const {
        for (int i = 0; i < form->ListView1->Items()->Count(); ++i)
            if (form->ListView1->Items()->Item(i)->Caption() == caption)
                return i;
        ADD_FAILURE() << "no row " << caption;
        return -1;
    }

    std::string entry;
    FakeMainServices main;
    guitest::PageAgent agent;
    std::unique_ptr<Window> form;
};

} // namespace securitytest
