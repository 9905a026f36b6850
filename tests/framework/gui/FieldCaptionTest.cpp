// The words a window shows for a field, by which a refusal of its text
// names it: the label that names the field as its focus control, else the
// nearest label or captioned box on its line to its left.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/MxFieldCaption.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace field_caption_test {

namespace {

class FieldCaptionTest : public ::testing::Test {
protected:
    template <class T> T* At(int left, int top, const std::string& caption = "") {
        auto* control = new T(form.get());
        control->SetParent(form.get());
        control->SetBounds(left, top, 80, 21);
        if (!caption.empty())
            control->SetCaption(caption);
        return control;
    }

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
};

TEST_F(FieldCaptionTest, TheNearestLabelOnTheLineToTheLeft) {
    At<TCheckBox>(4, 52);
    At<TLabel>(24, 54, "IP Interface MTU:");
    At<TLabel>(24, 24, "VLAN Name");
    At<TLabel>(320, 52, "bytes");
    auto* mtu = At<TEdit>(200, 52);
    EXPECT_EQ(FieldCaption(*mtu), "IP Interface MTU");
}

TEST_F(FieldCaptionTest, AFocusLabelOrACaptionedBoxNamesTheField) {
    auto* limit = At<TEdit>(200, 10);
    At<TLabel>(100, 10, "Limit");
    At<TLabel>(400, 200, "Maximum")->SetFocusControl(limit);
    EXPECT_EQ(FieldCaption(*limit), "Maximum");
    auto* rate = At<TEdit>(200, 60);
    At<TCheckBox>(10, 62, "Rate");
    EXPECT_EQ(FieldCaption(*rate), "Rate");
    EXPECT_EQ(FieldCaption(*At<TEdit>(200, 120)), "") << "nothing on its line";
}

} // namespace

} // namespace field_caption_test
