#pragma once
// A screenshot that is checked, not only written: the picture has the
// window's client size and every shown control lies inside the client
// area of its parent (a scroll box's content excepted), so that nothing
// in the picture is cut off.
#include <gtest/gtest.h>

#include <string>

#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/Testing.h"

namespace guitest {

inline void ExpectControlsInsideTheirParents(const TWinControl& parent, const std::string& path) {
    if (dynamic_cast<const TScrollBox*>(&parent))
        return;
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const TControl* control = parent.Controls(i);
        if (!control->Visible())
            continue;
        const std::string where = path + "/" + control->Name() + " (" + std::to_string(control->Left()) + "," +
                                  std::to_string(control->Top()) + " " + std::to_string(control->Width()) + "x" +
                                  std::to_string(control->Height()) + ")";
        EXPECT_TRUE(control->Left() >= 0 && control->Top() >= 0 &&
                    control->Left() + control->Width() <= parent.ClientWidth() &&
                    control->Top() + control->Height() <= parent.ClientHeight())
            << where << " outside its parent's " << parent.ClientWidth() << "x" << parent.ClientHeight();
        if (const auto* child = dynamic_cast<const TWinControl*>(control))
            ExpectControlsInsideTheirParents(*child, where);
    }
}

// Saves the picture of the shown window at the path and checks it.
inline void ExpectWholeWindowShot(TForm& window, const std::string& path) {
    ASSERT_TRUE(vcl::testing::screenshot(&window, path));
    TPicture shot;
    shot.LoadFromFile(path);
    EXPECT_EQ(shot.Width(), window.ClientWidth()) << path;
    EXPECT_GE(shot.Height(), window.ClientHeight()) << path;
    ExpectControlsInsideTheirParents(window, window.Name());
}

} // namespace guitest
