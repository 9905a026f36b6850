#pragma once
// A window shown as the user meets it: on the screen and active, so that a
// click moves the focus first and an edit's exit check runs as the focus
// leaves it, as when the menu's command shows the window.
#include <gtest/gtest.h>

#include "vcl/Forms.h"
#include "vcl/Testing.h"

namespace guitest {

inline void ShowWindow(TForm& window) {
    window.Show();
    EXPECT_TRUE(vcl::testing::waitActive(&window)) << "the window did not become the active one";
}

} // namespace guitest
