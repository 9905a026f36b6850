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

// The Japanese texts a switch holds (Shift-JIS, as the VPAC pages show
// them) show in letters, not boxes: the system has a font for them.
TEST(WidgetFonts, ShiftJisTextsShowInGlyphs) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->Font()->SetCharset(SHIFTJIS_CHARSET);
  // "ウェブ認証", "ユーザー名" and "パスワード".
  for (const char* text : {"\x83\x45\x83\x46\x83\x75\x94\x46\x8F\xD8", "\x83\x86\x81\x5B\x83\x55\x81\x5B\x96\xBC",
                           "\x83\x70\x83\x58\x83\x8F\x81\x5B\x83\x68"}) {
    edit->SetText(text);
    EXPECT_EQ(vcl::testing::missingGlyphs(edit, edit->Text()), 0) << edit->Text();
  }
}

}  // namespace widget_fonts_test
