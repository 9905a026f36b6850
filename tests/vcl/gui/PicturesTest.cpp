// JPEG and bitmap pictures in images, button glyphs and shapes.

#include <gtest/gtest.h>

#include <jpeglib.h>

#include <cstdio>
#include <fstream>

#include "vcl/Buttons.h"
#include "vcl/Testing.h"

namespace pictures_test {

namespace {

// Writes a JPEG of two halves: red on the left, blue on the right.
std::string writeJpeg(const std::string& name, int width, int height) {
  const std::string path = ::testing::TempDir() + name;
  FILE* file = std::fopen(path.c_str(), "wb");
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
  for (int x = 0; x < width; ++x) {
    const bool left = x < width / 2;
    row[x * 3] = left ? 255 : 0;
    row[x * 3 + 1] = 0;
    row[x * 3 + 2] = left ? 0 : 255;
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
  return path;
}

bool near(TColor a, TColor b) {
  for (int shift : {0, 8, 16})
    if (std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)) > 24) return false;
  return true;
}

// Loads into `drawn` what the control looks like on screen (through a
// file of the test's own, as tests may run side by side).
void screenshotInto(TControl* control, TPicture& drawn) {
  const std::string shot =
      ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
  ASSERT_TRUE(vcl::testing::screenshot(control, shot));
  drawn.LoadFromFile(shot);
}

TShape* placeShape(TForm& form, int left, int top, int width, int height) {
  auto* shape = new TShape(&form);
  shape->SetParent(&form);
  shape->SetBounds(left, top, width, height);
  return shape;
}

TEST(Pictures, JpegDecodesThroughLibjpeg) {
  TPicture picture;
  picture.LoadFromFile(writeJpeg("halves.jpg", 40, 20));
  EXPECT_EQ(picture.Width(), 40);
  EXPECT_EQ(picture.Height(), 20);
  EXPECT_TRUE(near(picture.Pixel(5, 10), clRed));
  EXPECT_TRUE(near(picture.Pixel(35, 10), clBlue));
}

TEST(Pictures, BrokenOrMissingFilesRaise) {
  TPicture picture;
  EXPECT_THROW(picture.LoadFromFile(::testing::TempDir() + "missing.jpg"), Exception);
  const std::string broken = ::testing::TempDir() + "broken.jpg";
  std::ofstream(broken) << "\xFF\xD8 not really a jpeg";
  EXPECT_THROW(picture.LoadFromFile(broken), Exception);
  EXPECT_TRUE(picture.Empty());
}

TEST(Pictures, ImageShowsItsPictureAndRaisesOnClick) {
  TForm form(nullptr);
  auto* image = new TImage(&form);
  image->SetParent(&form);
  image->SetAutoSize(true);
  image->Picture()->LoadFromFile(writeJpeg("panel.jpg", 60, 30));
  EXPECT_EQ(image->Width(), 60);
  EXPECT_EQ(image->Height(), 30);
  int clicks = 0;
  image->OnClick = [&](TObject*) { ++clicks; };
  vcl::testing::click(image);
  EXPECT_EQ(clicks, 1);
  TPicture drawn;
  screenshotInto(image, drawn);
  EXPECT_TRUE(near(drawn.Pixel(50, 15), clBlue));
}

// A picture has no widget: its window draws it, hidden or shown, with the
// picture it was given while hidden.
TEST(Pictures, AnImageShownLaterIsDrawnByItsWindow) {
  TForm form(nullptr);
  form.SetClientWidth(80);
  form.SetClientHeight(40);
  form.Show();
  auto* image = new TImage(&form);
  image->Hide();
  image->SetParent(&form);
  image->SetBounds(10, 5, 60, 30);
  image->Picture()->LoadFromFile(writeJpeg("link.jpg", 60, 30));
  EXPECT_EQ(image->BoundsRect().Right, 70);
  EXPECT_FALSE(vcl::testing::onScreen(image));
  image->Show();
  EXPECT_TRUE(vcl::testing::onScreen(image));
  EXPECT_FALSE(image->HandleAllocated());
  TPicture drawn;
  screenshotInto(&form, drawn);
  EXPECT_TRUE(near(drawn.Pixel(15, 20), clRed));
  EXPECT_TRUE(near(drawn.Pixel(65, 20), clBlue));
}

TEST(Pictures, PanelsLieOverAPictureCreatedAfterThem) {
  TForm form(nullptr);
  form.SetBorderStyle(bsNone);
  form.SetClientWidth(60);
  form.SetClientHeight(30);
  auto* led = new TPanel(&form);
  led->SetParent(&form);
  led->SetBevelOuter(bvNone);
  led->SetColor(clLime);
  led->SetBounds(2, 2, 6, 4);
  auto* image = new TImage(&form);
  image->SetParent(&form);
  image->SetAlign(alClient);
  image->Picture()->LoadFromFile(writeJpeg("under.jpg", 60, 30));
  TPicture drawn;
  screenshotInto(&form, drawn);
  EXPECT_EQ(drawn.Pixel(4, 3), clLime);
  EXPECT_TRUE(near(drawn.Pixel(20, 20), clRed));
}

TEST(Pictures, BitBtnTakesAGlyphFromAFile) {
  TForm form(nullptr);
  auto* button = new TBitBtn(&form);
  button->SetParent(&form);
  button->Glyph()->LoadFromFile(writeJpeg("glyph.jpg", 16, 16));
  button->SetCaption("");
  EXPECT_EQ(button->Glyph()->Width(), 16);
  EXPECT_EQ(button->Caption(), "");
}

TEST(Pictures, ShapeAndFontColoursAreBgrValues) {
  TForm form(nullptr);
  form.SetClientWidth(100);
  form.SetClientHeight(60);
  TShape* shape = placeShape(form, 0, 0, 40, 40);
  shape->Brush()->SetColor(0x00336699);  // 0x00BBGGRR
  auto* label = new TLabel(&form);
  label->SetParent(&form);
  label->Font()->SetColor(clRed);
  label->SetCaption("x");
  EXPECT_EQ(label->Font()->Color(), clRed);
  EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0);
  TPicture drawn;
  screenshotInto(&form, drawn);
  EXPECT_EQ(drawn.Pixel(20, 20), 0x00336699);
}

// A rectangle's one-pixel outline lies on its outermost pixels, in the
// pen's colour whether or not that is the fill's.
TEST(Pictures, ARectangleShapeIsOutlinedInItsPenColour) {
  TForm form(nullptr);
  form.SetClientWidth(40);
  form.SetClientHeight(40);
  TShape* shape = placeShape(form, 5, 5, 10, 8);
  shape->Brush()->SetColor(clRed);
  for (const TColor pen : {clRed, clBlue, clRed}) {
    SCOPED_TRACE(pen);
    shape->Pen()->SetColor(pen);
    TPicture drawn;
    screenshotInto(&form, drawn);
    EXPECT_EQ(drawn.Pixel(5, 5), pen);
    EXPECT_EQ(drawn.Pixel(14, 12), pen);
    EXPECT_EQ(drawn.Pixel(9, 12), pen);
    EXPECT_EQ(drawn.Pixel(10, 8), clRed);
    EXPECT_EQ(drawn.Pixel(15, 8), ColorToRGB(clBtnFace));
  }
}

TEST(Pictures, SystemColoursAndBgrValuesDrawAsTheirRgb) {
  struct Case {
    TColor colour;
    TColor rgb;
  };
  const Case cases[] = {
      {clBtnFace, 0xF0F0F0}, {clWindow, 0xFFFFFF}, {clMenu, 0xF0F0F0}, {0x00336699, 0x336699}, {clNavy, 0x800000},
  };
  TForm form(nullptr);
  form.SetBorderStyle(bsNone);
  form.SetClientWidth(20 * static_cast<int>(std::size(cases)));
  form.SetClientHeight(20);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(ColorToRGB(cases[i].colour), cases[i].rgb) << i;
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(cases[i].colour);
    panel->SetBounds(20 * static_cast<int>(i), 0, 20, 20);
  }
  TPicture drawn;
  screenshotInto(&form, drawn);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(drawn.Pixel(20 * static_cast<int>(i) + 10, 10), cases[i].rgb) << i;
}

}  // namespace

}  // namespace pictures_test
