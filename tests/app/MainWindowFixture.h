#pragma once
// The main window as the tests start it: a registry of the test's own in a
// temporary folder, a command line for the device 127.0.0.1, and the window
// built. Shown against an agent, the window reads the unit table and hosts
// the panels as it does when the user first sees it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/MainUnit.h"
#include "tests/support/TestProcess.h"
#include "vcl/ComCtrls.h"

namespace apptest {

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override { setenv("KSW_REGISTRY", dir.file("registry.ini").c_str(), 1); }
    void TearDown() override {
        form.reset();
        unsetenv("KSW_REGISTRY");
    }

    // The window for 127.0.0.1 with the arguments that follow the address;
    // it is built, not shown.
    template <class Form = TMainForm> Form& Start(const std::vector<std::string>& arguments = {}) {
        std::vector<std::string> commandLine{"/I127.0.0.1"};
        commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
        TMainForm::SetCommandLine(std::move(commandLine));
        auto made = std::make_unique<Form>(Application);
        Form& window = *made;
        form = std::move(made);
        return window;
    }

    // The window for the agent on that port over SNMPv1 (the port can only
    // be given with version 3, which the last argument takes back), created
    // and shown: the unit table is read and the panels are hosted.
    template <class Form = TMainForm> Form& Show(int agentPort) {
        Form& window = Start<Form>({"/v3", "/t" + std::to_string(agentPort), "/v1"});
        window.DoCreate();
        window.Show();
        return window;
    }

    // Panel 0 of the main window's status bar, where its messages go.
    std::string MainStatus() const { return form->StatusBar->Panels()->Items(0)->Text(); }

    testsupport::TempDir dir;
    std::unique_ptr<TMainForm> form;
};

} // namespace apptest
