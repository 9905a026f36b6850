#pragma once
// A System window with a list against kswsim serving the single switch's
// data and extra lines, shown and read.
#include <string>

#include "SystemAgent.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"

namespace systemtest {

template <class Window> class WindowTest : public guitest::WindowFixture<Window> {
public:
    explicit WindowTest(const std::string& extra) : guitest::WindowFixture<Window>(SystemData(extra)) {}
    int Rows() const { return this->form->ListView1->Items()->Count(); }
};

} // namespace systemtest
