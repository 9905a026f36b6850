// Each control shows its text in its own font, whatever font the controls
// it lies on have, before and after they change.

#include <gtest/gtest.h>

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Testing.h"

namespace widget_fonts_test {

using vcl::testing::ShownFont;
using vcl::testing::shownFont;

namespace {

constexpr ShownFont Plain{11, false};
constexpr ShownFont Bold{11, true};
constexpr ShownFont Large{16, false};

TEST(WidgetFonts, AControlKeepsItsOwnFontWhenItsParentsChanges) {
  TForm form(nullptr);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  auto* before = new TLabel(&form);
  before->SetParent(panel);
  auto* box = new TComboBox(&form, csDropDownList);
  box->SetParent(panel);
  panel->Font()->SetStyle(fsBold);
  auto* after = new TEdit(&form);
  after->SetParent(panel);
  form.Font()->SetHeight(-16);
  auto* bold = new TLabel(&form);
  bold->Font()->SetStyle(fsBold);
  bold->SetParent(&form);
  auto* moved = new TLabel(&form);
  moved->SetParent(&form);
  moved->SetParent(panel);
  const struct {
    const char* control;
    TControl* made;
    ShownFont font;
  } cases[] = {
      {"the window, made larger", &form, Large},
      {"the panel, made bold", panel, Bold},
      {"a label made on the panel before", before, Plain},
      {"a combo box made on the panel before", box, Plain},
      {"an edit made on the panel after", after, Plain},
      {"a bold label on the larger window", bold, Bold},
      {"a label moved from the window to the panel", moved, Plain},
  };
  for (const auto& c : cases) EXPECT_EQ(shownFont(c.made), c.font) << c.control;
}

}  // namespace

}  // namespace widget_fonts_test
