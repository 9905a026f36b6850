#pragma once
// A window opened against kswsim with the data it is given, shown as the
// user meets it and read to the end before each test, with the shortcuts
// every window test uses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakeMainServices.h"
#include "PageAgent.h"
#include "ShownWindow.h"
#include "gui/PageReadiness.h"
#include "vcl/Testing.h"

namespace guitest {

template <class Window> class WindowFixture : public ::testing::Test {
public:
    explicit WindowFixture(const std::string& data)
        : WindowFixture(data, [] { return std::make_unique<Window>(nullptr); }) {}
    // The window is opened by the given function; the agent takes the
    // arguments besides its data (users of SNMPv3).
    WindowFixture(const std::string& data, std::function<std::unique_ptr<Window>()> open,
                  const std::vector<std::string>& agentArguments = {})
        : open(std::move(open)), agent(data, agentArguments) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = open();
        ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return vcl::testing::waitUntil([&] { return form->Readiness && form->Readiness->DataComplete() && !Busy(); },
                                       vcl::testing::ReplyLimitMs);
    }
    // Whether the window's binder (`Binder`, or `Edits` in the windows that
    // name it so), or the one of a scalar read beside it, has a request out.
    bool Busy() const {
        if constexpr (requires { form->ScalarBinder; })
            if (form->ScalarBinder && form->ScalarBinder->Busy)
                return true;
        if constexpr (requires { form->Binder; })
            return form->Binder->Busy;
        else
            return form->Edits->Busy;
    }
    std::string Panel() const { return form->StatusBar1->Panels()->Items(0)->Text(); }

    const std::function<std::unique_ptr<Window>()> open;
    PageAgent agent;
    std::unique_ptr<Window> form;
};

// A window of a single switch's unit: it is opened with the main window's
// services, which know the one master unit.
template <class Window> class UnitWindowFixture : public WindowFixture<Window> {
public:
    explicit UnitWindowFixture(const std::string& data)
        : WindowFixture<Window>(data, [this] { return std::make_unique<Window>(nullptr, main); }) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    // The window goes before the services it holds on to.
    ~UnitWindowFixture() override { this->form.reset(); }

    FakeMainServices main;
};

} // namespace guitest
