// Windows with every kind of control, saved as PNG for a look.

#include <gtest/gtest.h>

#include "vcl/Chart.h"
#include "vcl/Testing.h"

namespace {

TEST(Look, DialogWithInputControls) {
  TForm form(nullptr);
  form.SetCaption("Port Settings");
  form.SetClientWidth(420);
  form.SetClientHeight(260);
  auto* menu = new TMainMenu(&form);
  for (const char* caption : {"System", "Layer 2 ", "Help"}) {
    auto* item = new TMenuItem(&form);
    item->SetCaption(caption);
    menu->Items()->Add(item);
  }
  form.SetMenu(menu);
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  pages->SetAlign(alClient);
  auto* sheet = new TTabSheet(pages);
  sheet->SetCaption("Global");
  sheet->SetPageControl(pages);
  auto* other = new TTabSheet(pages);
  other->SetCaption("Ports");
  other->SetPageControl(pages);
  auto* label = new TLabel(&form);
  label->SetParent(sheet);
  label->SetBounds(10, 14, 60, 13);
  label->SetCaption("VLAN ID");
  auto* edit = new TEdit(&form);
  edit->SetParent(sheet);
  edit->SetBounds(90, 10, 121, 21);
  edit->SetText("100");
  auto* combo = new TComboBox(&form);
  combo->SetParent(sheet);
  combo->SetBounds(90, 40, 145, 21);
  combo->SetStyle(csDropDownList);
  combo->Items()->Add("enabled");
  combo->Items()->Add("disabled");
  combo->SetItemIndex(0);
  auto* box = new TCheckBox(&form);
  box->SetParent(sheet);
  box->SetBounds(90, 70, 97, 17);
  box->SetCaption("Tagged");
  box->SetChecked(true);
  auto* group = new TRadioGroup(&form);
  group->SetParent(sheet);
  group->SetBounds(250, 10, 150, 80);
  group->SetCaption("Mode");
  for (const char* item : {"auto", "manual"}) group->Items()->Add(item);
  group->SetItemIndex(1);
  auto* text = new TStaticText(&form);
  text->SetParent(sheet);
  text->SetAutoSize(false);
  text->SetBorderStyle(sbsSunken);
  text->SetBounds(90, 100, 96, 17);
  text->SetCaption("12");
  auto* memo = new TMemo(&form);
  memo->SetParent(sheet);
  memo->SetBounds(10, 130, 390, 60);
  memo->Lines()->Add("Set: Ok! Receive at 10:00:00.");
  form.Show();
  Application->ProcessMessages();
  const std::string path = ::testing::TempDir() + "vcl_dialog.png";
  ASSERT_TRUE(vcl::testing::screenshot(&form, path));
  std::printf("screenshot: %s\n", path.c_str());
}


TEST(Look, LineChart) {
  TForm form(nullptr);
  form.SetClientWidth(400);
  form.SetClientHeight(250);
  auto* chart = new TChart(&form);
  chart->SetParent(&form);
  chart->SetAlign(alClient);
  chart->SetLegendVisible(false);
  const TColor colours[] = {clRed, clGreen, clYellow};
  for (int s = 0; s < 3; ++s) {
    auto* series = new TLineSeries(&form);
    series->SetSeriesColor(colours[s]);
    chart->AddSeries(series);
    for (int i = 0; i < 20; ++i) series->Add((i * (s + 1)) % 7 + s, "", series->SeriesColor());
  }
  form.Show();
  Application->ProcessMessages();
  const std::string path = ::testing::TempDir() + "vcl_chart.png";
  ASSERT_TRUE(vcl::testing::screenshot(&form, path));
  std::printf("screenshot: %s\n", path.c_str());
}

}  // namespace
