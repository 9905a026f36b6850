#pragma once
// A System window with a list against kswsim serving the single switch's
// data and extra lines, shown and read.
#include <string>

#include "SystemAgent.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/Testing.h"

namespace systemtest {

template <class Window> class WindowTest : public guitest::WindowFixture<Window> {
public:
    explicit WindowTest(const std::string& extra) : guitest::WindowFixture<Window>(SystemData(extra)) {}
    int Rows() const { return this->form->ListView1->Items()->Count(); }
    // Closing the window while the read that the button began is out stops
    // the read and frees the binder; nothing is written.
    void ExpectClosingDuringAReadFreesTheBinder(TButton* refresh) {
        vcl::testing::click(refresh);
        ASSERT_FALSE(this->form->Readiness->DataComplete());
        vcl::testing::MessageBoxResponder boxes;
        EXPECT_TRUE(this->form->CloseQuery());
        this->form->Close();
        EXPECT_EQ(this->form->Edits, nullptr);
        this->form.reset();
        EXPECT_EQ(this->agent.Count("set"), 0);
    }
};

} // namespace systemtest
