// Menus, timers, the socket notifier and the remaining controls.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "vcl/Chart.h"
#include "vcl/SocketNotifier.h"
#include "vcl/Testing.h"

namespace menus_timers_test {

using namespace vcl::testing;

namespace {

TEST(Menus, ItemsClickAndSubMenusClickWhenOpened) {
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  auto* system = new TMenuItem(&form);
  system->SetCaption("&System");
  menu->Items()->Add(system);
  auto* agent = new TMenuItem(&form);
  agent->SetCaption("Agent Management");
  system->Add(agent);
  auto* trap = new TMenuItem(&form);
  trap->SetCaption("Trap Management Table");
  agent->Add(trap);
  form.SetMenu(menu);
  std::vector<std::string> log;
  agent->OnClick = [&](TObject*) { log.push_back("agent opened"); };
  trap->OnClick = [&](TObject*) { log.push_back("trap"); };
  EXPECT_EQ(menu->FindPath({"System", "agent management", "Trap Management Table"}), trap);
  openSubMenu(agent);
  click(trap);
  trap->SetEnabled(false);
  click(trap);
  EXPECT_EQ(log, (std::vector<std::string>{"agent opened", "trap"}));
  trap->SetVisible(false);
  EXPECT_FALSE(trap->Visible());
  EXPECT_EQ(agent->Count(), 1);
  EXPECT_EQ(trap->Parent(), agent);
  delete agent;  // takes its children along
  EXPECT_EQ(system->Count(), 0);
}

// Items get their entries when their menu first opens: what the menu shows
// then, and after changes to an opened menu, is the items as they stand.
TEST(Menus, ASubMenuShowsItsItemsAsTheyStandWhenItOpens) {
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  auto* system = new TMenuItem(&form);
  system->SetCaption("&System");
  menu->Items()->Add(system);
  form.SetMenu(menu);
  const auto add = [&](TMenuItem* parent, const std::string& caption, int index = -1) {
    auto* item = new TMenuItem(&form);
    item->SetCaption(caption);
    if (index < 0)
      parent->Add(item);
    else
      parent->Insert(index, item);
    return item;
  };
  TMenuItem* agent = add(system, "Agent Management");
  TMenuItem* trap = add(agent, "Trap Management Table");
  add(agent, "-");
  TMenuItem* community = add(agent, "Community Table");
  TMenuItem* hidden = add(agent, "Hidden Table");
  hidden->SetVisible(false);
  community->SetCaption("SNMP Community Table");
  int opened = 0;
  agent->OnClick = [&](TObject*) { ++opened; };
  EXPECT_EQ(shownSubMenu(system), (std::vector<std::string>{"Agent Management"}));
  EXPECT_EQ(shownSubMenu(agent), (std::vector<std::string>{"Trap Management Table", "-", "SNMP Community Table"}));
  EXPECT_EQ(opened, 1);

  add(agent, "User Table", 1);
  hidden->SetVisible(true);
  trap->SetCaption("Trap Table");
  delete community;
  TMenuItem* view = add(trap, "View");
  EXPECT_EQ(shownSubMenu(agent), (std::vector<std::string>{"Trap Table", "User Table", "-", "Hidden Table"}));
  EXPECT_EQ(shownSubMenu(trap), (std::vector<std::string>{"View"}));
  EXPECT_EQ(view->Parent(), trap);
}

TEST(Menus, MenuBarTakesRoomAboveTheClientArea) {
  TForm form(nullptr);
  form.SetClientHeight(200);
  auto* menu = new TMainMenu(&form);
  auto* item = new TMenuItem(&form);
  item->SetCaption("File");
  menu->Items()->Add(item);
  const int height = form.Height();
  form.SetMenu(menu);
  EXPECT_EQ(form.ClientHeight(), 200);
  EXPECT_GT(form.Height(), height);
}

TEST(Menus, AMenuBarWiderThanItsWindowShowsTheOverflowButtonWithItsIcon) {
  TForm form(nullptr);
  form.SetClientWidth(160);
  auto* menu = new TMainMenu(&form);
  for (const char* caption : {"System", "Layer2", "Layer3", "QoS", "Security", "Monitoring"}) {
    auto* item = new TMenuItem(&form);
    item->SetCaption(caption);
    menu->Items()->Add(item);
  }
  form.SetMenu(menu);
  EXPECT_FALSE(menuOverflowShowsStyleIcon(menu));
  form.Show();
  EXPECT_TRUE(menuOverflowShowsStyleIcon(menu));
}

TEST(Timers, TicksOnDemandAndFromTheLoop) {
  TTimer timer(nullptr);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) { ++ticks; };
  timer.SetInterval(5);
  tick(&timer, 3);
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(waitUntil([&] { return ticks >= 5; }));
  timer.SetEnabled(false);
  const int stopped = ticks;
  tick(&timer);
  runFor(30);
  EXPECT_EQ(ticks, stopped);
}

TEST(Timers, ACoarseTimerKeepsItsIntervalAndTicksFromTheLoop) {
  TTimer timer(nullptr);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) { ++ticks; };
  timer.SetInterval(1000);
  timer.SetCoarse(true);
  EXPECT_TRUE(timer.Coarse());
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000u);
  EXPECT_TRUE(waitUntil([&] { return ticks >= 1; }, 5000));
}

TEST(Timers, ExceptionInATickIsShown) {
  MessageBoxResponder boxes;
  boxes.expect("tick failed");
  TTimer timer(nullptr);
  timer.OnTimer = [](TObject*) { throw Exception("tick failed"); };
  tick(&timer);
}

TEST(Timers, HandlersMayDeleteTheirOwnTimerOrNotifier) {
  auto* timer = new TTimer(nullptr);
  timer->SetInterval(1);
  bool ran = false;
  timer->OnTimer = [&](TObject*) {
    ran = true;
    delete timer;
  };
  EXPECT_TRUE(waitUntil([&] { return ran; }));
  runFor(10);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  TSocketNotifier* notifier = nullptr;
  notifier = new TSocketNotifier(fds[0], [&] {
    delete notifier;
    notifier = nullptr;
  });
  ASSERT_EQ(write(fds[1], "x", 1), 1);
  EXPECT_TRUE(waitUntil([&] { return notifier == nullptr; }));
  runFor(10);
  close(fds[0]);
  close(fds[1]);
}

TEST(Controls, AClickHandlerMayDeleteItsWindow) {
  int destroyed = 0;
  auto* form = new TForm(nullptr);
  form->OnDestroy = [&](TObject*) { ++destroyed; };
  auto* image = new TImage(form);
  image->SetParent(form);
  image->OnClick = [&](TObject*) { delete form; };
  click(image);
  EXPECT_EQ(destroyed, 1);
  runFor(10);
  EXPECT_EQ(destroyed, 1);
  // Afterwards the other windows take their clicks as before.
  TForm other(nullptr);
  auto* picture = new TImage(&other);
  picture->SetParent(&other);
  int clicks = 0;
  picture->OnClick = [&](TObject*) { ++clicks; };
  click(picture);
  EXPECT_EQ(clicks, 1);
}

// A pipe whose reading end a notifier watches, counting the bytes it reads.
struct WatchedPipe {
  WatchedPipe() {
    EXPECT_EQ(pipe(fds), 0);
    notifier = std::make_unique<TSocketNotifier>(fds[0], [this] {
      char c;
      ASSERT_EQ(read(fds[0], &c, 1), 1);
      ++calls;
    });
  }
  ~WatchedPipe() {
    notifier.reset();
    close(fds[0]);
    close(fds[1]);
  }
  void send() { ASSERT_EQ(write(fds[1], "x", 1), 1); }

  int fds[2] = {-1, -1};
  int calls = 0;
  std::unique_ptr<TSocketNotifier> notifier;
};

TEST(SocketNotifier, ReadableDescriptorRunsTheCallback) {
  WatchedPipe watched;
  EXPECT_EQ(watched.notifier->Socket(), watched.fds[0]);
  runFor(10);
  EXPECT_EQ(watched.calls, 0);
  watched.send();
  EXPECT_TRUE(waitUntil([&] { return watched.calls == 1; }));
  watched.notifier->SetEnabled(false);
  watched.send();
  runFor(20);
  EXPECT_EQ(watched.calls, 1);
  watched.notifier->SetEnabled(true);
  EXPECT_TRUE(waitUntil([&] { return watched.calls == 2; }));
}

// A test that gets the processor back only once its time is up (a loaded
// machine) still runs the loop once: what came in meanwhile is handled.
TEST(Timers, TheLoopRunsOnceWhenTheTimeIsUpBeforeTheFirstPass) {
  WatchedPipe watched;
  watched.send();
  runFor(0);
  EXPECT_EQ(watched.calls, 1) << "runFor";
  watched.send();
  EXPECT_TRUE(waitUntil([&] { return watched.calls == 2; }, 0)) << "waitUntil";
}

TEST(Controls, RadioGroupItemIndexFiresOnClick) {
  TForm form(nullptr);
  auto* group = new TRadioGroup(&form);
  group->SetParent(&form);
  for (const char* item : {"none", "2s", "5s"}) group->Items()->Add(item);
  int clicks = 0;
  group->OnClick = [&](TObject*) { ++clicks; };
  group->SetItemIndex(1);
  group->SetItemIndex(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_EQ(group->Items()->Strings(group->ItemIndex()), "2s");
}

TEST(Controls, MemoLinesAndText) {
  TForm form(nullptr);
  auto* memo = new TMemo(&form);
  memo->SetParent(&form);
  int changes = 0;
  memo->OnChange = [&](TObject*) { ++changes; };
  memo->Lines()->Add("Get: Ok!");
  memo->Lines()->Add("Set: Ok!");
  EXPECT_EQ(memo->Lines()->Count(), 2);
  EXPECT_EQ(memo->Text(), "Get: Ok!\nSet: Ok!");
  EXPECT_EQ(changes, 2);
  memo->Clear();
  EXPECT_EQ(memo->Lines()->Count(), 0);
}

TEST(Controls, EnterAndEscapePressTheDefaultAndCancelButtons) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  auto* ok = new TButton(&form);
  ok->SetParent(&form);
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  auto* cancel = new TButton(&form);
  cancel->SetParent(&form);
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  whenModal([&](TForm&) { pressKey(edit, VK_RETURN); });
  EXPECT_EQ(form.ShowModal(), mrOk);
  whenModal([&](TForm&) { pressKey(edit, VK_ESCAPE); });
  EXPECT_EQ(form.ShowModal(), mrCancel);
}

// Escape in a modal window leaves it wherever the focus is: by its cancel
// button where it has one, else as its title bar's close box does.
TEST(Controls, EscapeLeavesAModalWindowFromAnyControl) {
  struct Case {
    const char* name;
    bool cancelButton;
    bool focusOnButton;
    TModalResult expected;
  };
  const Case cases[] = {
      {"no cancel button, focus in the edit", false, false, mrCancel},
      {"no cancel button, focus on a button", false, true, mrCancel},
      {"a cancel button, focus on another button", true, true, mrAbort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    auto* set = new TButton(&form);
    set->SetParent(&form);
    int sets = 0;
    set->OnClick = [&](TObject*) { ++sets; };
    if (c.cancelButton) {
      auto* cancel = new TButton(&form);
      cancel->SetParent(&form);
      cancel->SetCancel(true);
      cancel->SetModalResult(mrAbort);
    }
    whenModal([&](TForm&) {
      pressKey(c.focusOnButton ? static_cast<TWinControl*>(set) : edit, VK_ESCAPE);
      // A window Escape left open is closed here, so that the case ends.
      if (form.ModalResult() == mrNone) form.SetModalResult(mrIgnore);
    });
    EXPECT_EQ(form.ShowModal(), c.expected);
    EXPECT_EQ(sets, 0);
  }
}

// A modal window hosted in another (a progress shown on its window) is the
// one Escape leaves: the window hosting it stays open.
TEST(Controls, EscapeLeavesTheModalWindowItIsPressedIn) {
  TForm outer(nullptr);
  TModalResult hostedResult = mrNone;
  TModalResult outerAfter = mrNone;
  whenModal([&](TForm&) {
    TForm hosted(nullptr);
    hosted.SetParent(&outer);
    auto* edit = new TEdit(&hosted);
    edit->SetParent(&hosted);
    whenModal([&](TForm&) {
      pressKey(edit, VK_ESCAPE);
      if (hosted.ModalResult() == mrNone) hosted.SetModalResult(mrIgnore);
    });
    hostedResult = hosted.ShowModal();
    outerAfter = outer.ModalResult();
    outer.SetModalResult(mrOk);
  });
  outer.ShowModal();
  EXPECT_EQ(hostedResult, mrCancel);
  EXPECT_EQ(outerAfter, mrNone);
}

// A window that is not modal stays open on Escape.
TEST(Controls, EscapeLeavesAWindowThatIsNotModalOpen) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  form.Show();
  pressKey(edit, VK_ESCAPE);
  EXPECT_TRUE(form.Visible());
}

TEST(Controls, KeyPreviewGivesTheFormTheKeysFirst) {
  TForm form(nullptr);
  form.SetKeyPreview(true);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  std::vector<std::string> log;
  form.OnKeyPress = [&](TObject*, char& key) {
    log.push_back(std::string("form ") + key);
    if (key == 'q') key = 0;
  };
  edit->OnKeyPress = [&](TObject*, char& key) { log.push_back(std::string("edit ") + key); };
  typeText(edit, "aq");
  EXPECT_EQ(log, (std::vector<std::string>{"form a", "edit a", "form q"}));
  EXPECT_EQ(edit->Text(), "a");
}

TEST(Controls, LabelsSizeThemselvesToTheirText) {
  TForm form(nullptr);
  auto* label = new TLabel(&form);
  label->SetParent(&form);
  label->SetCaption("Samples");
  const int width = label->Width();
  EXPECT_GT(width, 20);
  label->SetCaption("Samples and more");
  EXPECT_GT(label->Width(), width);
  label->SetAutoSize(false);
  label->SetWidth(96);
  label->SetCaption("x");
  EXPECT_EQ(label->Width(), 96);
}

TEST(Controls, ProgressBarAndHints) {
  TForm form(nullptr);
  auto* bar = new TProgressBar(&form);
  bar->SetParent(&form);
  bar->SetMax(10);
  bar->SetPosition(20);
  EXPECT_EQ(bar->Position(), 10);
  auto* view = new TListView(&form);
  view->SetParent(&form);
  view->SetShowHint(true);
  view->SetHint("row 3");
  EXPECT_EQ(view->Hint(), "row 3");
  EXPECT_EQ(shownHint(view), "row 3");
  view->SetShowHint(false);
  EXPECT_EQ(shownHint(view), "");
  EXPECT_EQ(view->Hint(), "row 3");
}

TEST(Chart, LineSeriesTakePointsAndAreReachedByIndex) {
  TForm form(nullptr);
  auto* chart = new TChart(&form);
  chart->SetParent(&form);
  chart->SetView3D(false);
  std::vector<TLineSeries*> series;
  for (TColor colour : {clRed, clGreen, clYellow}) {
    auto* s = new TLineSeries(&form);
    s->SetSeriesColor(colour);
    chart->AddSeries(s);
    series.push_back(s);
  }
  EXPECT_EQ(chart->SeriesCount(), 3);
  EXPECT_EQ(chart->Series(1), series[1]);
  for (int i = 0; i < 5; ++i) chart->Series(0)->Add(i * 2.0, "", chart->Series(0)->SeriesColor());
  EXPECT_EQ(series[0]->Count(), 5);
  EXPECT_EQ(series[0]->YValue(4), 8.0);
  series[0]->Clear();
  EXPECT_EQ(series[0]->Count(), 0);
  chart->SetView3D(true);
  EXPECT_TRUE(chart->View3D());
  delete series[2];
  EXPECT_EQ(chart->SeriesCount(), 2);
}

}  // namespace

}  // namespace menus_timers_test
