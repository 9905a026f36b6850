// Modal loops, closing, deferred frees, messages and exceptions.

#include <gtest/gtest.h>

#include "vcl/Testing.h"

namespace form_test {

using namespace vcl::testing;

namespace {

TEST(Form, ShowModalReturnsTheModalResultOfTheButton) {
  TForm form(nullptr);
  auto* ok = new TButton(&form);
  ok->SetParent(&form);
  ok->SetModalResult(mrOk);
  std::vector<std::string> log;
  form.OnCreate = [&](TObject*) { log.push_back("create"); };
  form.OnShow = [&](TObject*) { log.push_back("show"); };
  form.OnActivate = [&](TObject*) { log.push_back("activate"); };
  form.OnClose = [&](TObject*, TCloseAction& action) {
    log.push_back("close");
    EXPECT_EQ(action, caHide);
  };
  whenModal([&](TForm& f) {
    EXPECT_EQ(&f, &form);
    EXPECT_TRUE(f.Modal());
    click(ok);
  });
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(log, (std::vector<std::string>{"create", "show", "activate", "close"}));
  EXPECT_FALSE(form.Visible());
}

TEST(Form, CloseOnAModalFormAsksOnCloseQueryWhichMayRefuse) {
  TForm form(nullptr);
  int queries = 0;
  form.OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++queries > 1; };
  whenModal([&](TForm& f) {
    f.Close();  // refused: the loop goes on
  });
  auto* timer = new TTimer(&form);
  timer->SetInterval(10);
  timer->OnTimer = [&](TObject*) {
    if (queries == 1) form.Close();
  };
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_EQ(queries, 2);
}

TEST(Form, OnCloseCaNoneKeepsTheModalFormOpen) {
  TForm form(nullptr);
  int closes = 0;
  form.OnClose = [&](TObject*, TCloseAction& action) {
    if (++closes == 1) action = caNone;
  };
  whenModal([](TForm& f) { f.SetModalResult(mrYes); });
  auto* timer = new TTimer(&form);
  timer->SetInterval(5);
  timer->OnTimer = [&](TObject*) {
    if (closes != 1) return;
    EXPECT_EQ(form.ModalResult(), mrNone);
    form.SetModalResult(mrNo);
  };
  EXPECT_EQ(form.ShowModal(), mrNo);
  EXPECT_EQ(closes, 2);
}

TEST(Form, CaFreeOfAModalFormIsDeferredAndCancelledByDelete) {
  // The handler deletes the form itself after ShowModal: no double free.
  auto* form = new TForm(Application);
  form->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  whenModal([](TForm& f) { f.Close(); });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  delete form;
  Application->ProcessMessages();
}

TEST(Form, CaFreeOfAModelessFormFreesItLater) {
  auto* owner = new TComponent(nullptr);
  auto* form = new TForm(owner);
  bool destroyed = false;
  form->OnDestroy = [&](TObject*) { destroyed = true; };
  form->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  form->Show();
  form->Close();
  EXPECT_FALSE(destroyed);
  Application->ProcessMessages();
  EXPECT_TRUE(destroyed);
  delete owner;
}

TEST(Form, NestedModalDialogFromATimerInsideAModalPageClosesCleanly) {
  MessageBoxResponder boxes;
  boxes.expect("Write done", mrOk);
  auto* page = new TForm(Application);
  auto* timer = new TTimer(page);
  timer->SetInterval(5);
  std::vector<std::string> log;
  timer->OnTimer = [&](TObject*) {
    timer->SetEnabled(false);
    // A completion opens a dialog and, inside it, a message box.
    TForm dialog(page);
    auto* ok = new TButton(&dialog);
    ok->SetParent(&dialog);
    ok->SetModalResult(mrOk);
    whenModal([&](TForm&) {
      Application->MessageBox("Write done", "ksw7430", MB_OK);
      click(ok);
    });
    log.push_back("dialog " + std::to_string(dialog.ShowModal()));
    page->Close();
  };
  whenModal([](TForm&) {});
  EXPECT_EQ(page->ShowModal(), mrCancel);
  EXPECT_EQ(log, (std::vector<std::string>{"dialog 1"}));
  EXPECT_EQ(boxes.count(), 1);
  delete page;
}

TEST(Form, ExceptionInAClickHandlerIsShownAndTheLoopGoesOn) {
  MessageBoxResponder boxes;
  boxes.expect("Bad value", mrOk);
  TForm form(nullptr);
  auto* button = new TButton(&form);
  button->SetParent(&form);
  button->OnClick = [](TObject*) { throw Exception("Bad value"); };
  auto* close = new TButton(&form);
  close->SetParent(&form);
  close->OnClick = [&](TObject*) { form.Close(); };
  whenModal([&](TForm&) {
    click(button);
    EXPECT_TRUE(form.Modal());
    click(close);
  });
  EXPECT_EQ(form.ShowModal(), mrCancel);
  ASSERT_EQ(boxes.count(), 1);
  EXPECT_EQ(boxes.last().text, "Bad value.");
  EXPECT_EQ(boxes.last().caption, Application->Title());
  EXPECT_EQ(boxes.last().buttons, "OK");
}

TEST(Form, PostedMessagesReachDispatchFromTheLoop) {
  struct Page : TForm {
    using TForm::TForm;
    void Dispatch(TMessage& m) override {
      if (m.Msg == WM_APP + 1234)
        received.push_back(static_cast<int>(m.WParam));
      else
        TForm::Dispatch(m);
    }
    std::vector<int> received;
  };
  Page page(nullptr);
  PostMessage(&page, WM_APP + 1234, 7);
  EXPECT_TRUE(page.received.empty());
  Application->ProcessMessages();
  EXPECT_EQ(page.received, std::vector<int>{7});
  // A message posted to a form deleted before the loop runs is dropped.
  auto* gone = new Page(nullptr);
  PostMessage(gone, WM_APP + 1234, 8);
  delete gone;
  Application->ProcessMessages();
}

TEST(Form, ApplicationMessageBoxesAndDialogsGoToTheResponder) {
  MessageBoxResponder boxes;
  boxes.expect("Delete?", mrYes).expect("Sure", mrNo).expect("Hello");
  EXPECT_EQ(Application->MessageBox("Delete?", "Title", MB_YESNO | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(MessageDlg("Sure", mtConfirmation, mbYesNoCancel), mrNo);
  ShowMessage("Hello");
  ASSERT_EQ(boxes.count(), 3);
  EXPECT_EQ(boxes.boxes()[0].buttons, "Yes,No");
  EXPECT_EQ(boxes.boxes()[1].caption, "Confirm");
  EXPECT_EQ(boxes.boxes()[1].buttons, "Yes,No,Cancel");
  EXPECT_EQ(boxes.boxes()[2].caption, Application->Title());
}

TEST(Form, UnexpectedBoxesAndUnmetExpectationsAreReported) {
  std::vector<std::string> problems;
  {
    MessageBoxResponder boxes([&](const std::string& p) { problems.push_back(p); });
    boxes.expect("never");
    EXPECT_EQ(Application->MessageBox("Surprise", "T", MB_OKCANCEL), IDCANCEL);
  }
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("Surprise"), std::string::npos);
  EXPECT_NE(problems[1].find("never"), std::string::npos);
}

// A chooser answers the boxes that no expectation takes, knowing their buttons.
TEST(Form, AChooserAnswersTheBoxesNoExpectationTakes) {
  MessageBoxResponder boxes;
  boxes.expect("Hello").choose(
      [](const MessageBoxRecord& box) { return box.buttons == "OK,Cancel" ? mrCancel : mrYes; });
  EXPECT_EQ(MessageDlg("Sure?", mtConfirmation, mbOK | mbCancel), mrCancel);
  EXPECT_EQ(Application->MessageBox("Delete?", "Title", MB_YESNO), IDYES);
  ShowMessage("Hello");
  ASSERT_EQ(boxes.count(), 3);
  EXPECT_EQ(boxes.boxes()[0].answer, mrCancel);
}

TEST(Form, ActivationEventsFollowTheUsersWindowSwitches) {
  TForm form(nullptr);
  int activations = 0, deactivations = 0;
  form.OnActivate = [&](TObject*) { ++activations; };
  form.OnDeactivate = [&](TObject*) { ++deactivations; };
  form.Show();
  EXPECT_EQ(activations, 1);
  deactivate(&form);
  activate(&form);
  activate(&form);
  EXPECT_EQ(activations, 2);
  EXPECT_EQ(deactivations, 1);
}

TEST(Form, ModalDialogPlacedInsideAnotherWindow) {
  TForm page(nullptr);
  page.Show();
  TForm progress(nullptr);
  progress.SetParent(&page);
  progress.SetBorderIcons(0);
  int ticks = 0;
  auto* timer = new TTimer(&progress);
  timer->SetInterval(1);
  timer->OnTimer = [&](TObject*) {
    if (++ticks == 3) progress.Close();
  };
  progress.OnClose = [&](TObject*, TCloseAction&) {
    timer->SetEnabled(false);
    progress.SetParent(nullptr);
  };
  EXPECT_EQ(progress.ShowModal(), mrCancel);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(page.ControlCount(), 0);
}

// A window always placed inside another control shows its controls in
// place, drawn and reachable, without a scrolling view of its own.
TEST(Form, AFixedWindowInsideAnotherShowsItsControls) {
  TForm host(nullptr);
  host.SetClientWidth(400);
  host.SetClientHeight(200);
  host.Show();
  auto* inner = new TForm(&host, fvFixed);
  inner->SetBorderStyle(bsNone);
  inner->SetClientWidth(300);
  inner->SetClientHeight(60);
  auto* panel = new TPanel(inner);
  panel->SetParent(inner);
  panel->SetBounds(100, 10, 50, 25);
  auto* button = new TButton(inner);
  button->SetParent(inner);
  button->SetBounds(10, 10, 80, 25);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  inner->SetParent(&host);
  inner->SetBounds(0, 120, inner->Width(), inner->Height());
  inner->Show();
  EXPECT_TRUE(waitUntil([&] { return paintCount(panel) > 0; }));
  EXPECT_TRUE(inView(panel));
  EXPECT_TRUE(inView(button));
  EXPECT_EQ(inner->ClientWidth(), 300);
  EXPECT_EQ(inner->ClientHeight(), 60);
  click(button);
  EXPECT_EQ(clicks, 1);
}

TEST(Form, PositionPlacesTheWindowWhenItShows) {
  TForm owner(nullptr);
  owner.SetBounds(100, 50, 400, 300);
  owner.Show();
  TForm* const mainForm = Application->MainForm();
  Application->SetMainForm(&owner);
  struct Case {
    TPosition position;
    int left, top;
  };
  const Case cases[] = {
      {poDesigned, 10, 20},
      {poScreenCenter, (Screen->Width() - 200) / 2, (Screen->Height() - 100) / 2},
      {poOwnerFormCenter, 200, 150},
      {poMainFormCenter, 200, 150},
  };
  for (const Case& c : cases) {
    TForm form(&owner);
    form.SetPosition(c.position);
    form.SetBounds(10, 20, 200, 100);
    form.Show();
    EXPECT_EQ(form.Left(), c.left) << c.position;
    EXPECT_EQ(form.Top(), c.top) << c.position;
  }
  Application->SetMainForm(mainForm);
}

// A window centred on the main window that would reach past the screen's
// work area is moved into it, its title bar first; one larger than the area
// has its top-left corner in it.
TEST(Form, CentredWindowIsKeptInsideTheWorkArea) {
  const TRect area = Screen->WorkAreaRect();
  struct Case {
    const char* what;
    TRect main;
    int width, height;
    int left, top;
  };
  const Case cases[] = {
      {"tall, below a main window at the top",
       {area.Left + 100, area.Top, area.Left + 500, area.Top + 200},
       300,
       500,
       area.Left + 150,
       area.Top},
      {"tall, above a main window at the bottom",
       {area.Left + 100, area.Bottom - 200, area.Left + 500, area.Bottom},
       300,
       500,
       area.Left + 150,
       area.Bottom - 500},
      {"wide, beside a main window at the left",
       {area.Left, area.Top + 100, area.Left + 200, area.Top + 300},
       500,
       100,
       area.Left,
       area.Top + 150},
      {"wide, beside a main window at the right",
       {area.Right - 200, area.Top + 100, area.Right, area.Top + 300},
       500,
       100,
       area.Right - 500,
       area.Top + 150},
      {"larger than the area",
       {area.Left + 100, area.Top + 100, area.Left + 500, area.Top + 300},
       area.Width() + 100,
       area.Height() + 60,
       area.Left,
       area.Top},
  };
  TForm* const mainForm = Application->MainForm();
  for (const Case& c : cases) {
    TForm main(nullptr);
    main.SetBounds(c.main.Left, c.main.Top, c.main.Width(), c.main.Height());
    main.Show();
    Application->SetMainForm(&main);
    TForm form(&main);
    form.SetPosition(poMainFormCenter);
    form.SetBounds(0, 0, c.width, c.height);
    form.Show();
    EXPECT_EQ(form.Left(), c.left) << c.what;
    EXPECT_EQ(form.Top(), c.top) << c.what;
  }
  Application->SetMainForm(mainForm);
}

TEST(Form, TabVisitsTheFieldsInReadingOrderThenTheButtons) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 240);
  auto place = [](TWinControl* control, TWinControl* parent, const char* name, int left, int top) {
    control->SetParent(parent);
    control->SetName(name);
    control->SetBounds(left, top, 80, 21);
    return control;
  };
  // Made in an order that is not the reading order.
  place(new TButton(&form), &form, "set", 300, 10);
  place(new TEdit(&form), &form, "second", 10, 40);
  auto* group = static_cast<TGroupBox*>(place(new TGroupBox(&form), &form, "group", 10, 70));
  group->SetBounds(10, 70, 200, 60);
  place(new TEdit(&form), group, "inGroup", 8, 20);
  place(new TEdit(&form), &form, "first", 10, 10);
  place(new TEdit(&form), &form, "noStop", 100, 10)->SetTabStop(false);
  // One line: the box sits two pixels lower than the edit on its right.
  place(new TEdit(&form), &form, "lineRight", 100, 160);
  place(new TCheckBox(&form), &form, "lineLeft", 10, 162);
  auto* status = new TStatusBar(&form);
  status->SetParent(&form);
  form.Show();
  form.SelectNext(nullptr);
  std::vector<std::string> visited;
  for (int i = 0; i < 7; ++i) {
    visited.push_back(form.ActiveControl()->Name());
    pressKey(form.ActiveControl(), VK_TAB);
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"first", "second", "inGroup", "lineLeft", "lineRight", "set", "first"}));
  pressKey(form.ActiveControl(), VK_TAB, ssShift);
  EXPECT_EQ(form.ActiveControl()->Name(), "first");
  pressKey(form.ActiveControl(), VK_TAB, ssShift);
  EXPECT_EQ(form.ActiveControl()->Name(), "set");
}

TEST(Form, ActiveControlSetBeforeShowingHasTheFocusWhenShown) {
  TForm form(nullptr);
  std::vector<std::string> log;
  std::vector<TEdit*> edits;
  for (const char* name : {"first", "second", "third"}) {
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetName(name);
    edit->OnEnter = [&log, edit](TObject*) { log.push_back("enter " + edit->Name()); };
    edit->OnExit = [&log, edit](TObject*) { log.push_back("exit " + edit->Name()); };
    edits.push_back(edit);
  }
  form.SetActiveControl(edits[1]);
  form.Show();
  EXPECT_EQ(form.ActiveControl(), edits[1]);
  EXPECT_TRUE(edits[1]->Focused());
  // The dialog's next-control message moves on in tab order.
  SendMessage(&form, WM_NEXTDLGCTL);
  EXPECT_EQ(form.ActiveControl(), edits[2]);
  form.SetActiveControl(edits[0]);
  EXPECT_TRUE(edits[0]->Focused());
  EXPECT_EQ(log, (std::vector<std::string>{"exit second", "enter third", "exit third", "enter first"}));
}

// A window whose contents are built step by step is drawn once, when the
// last lock ends.
TEST(Form, ALockedWindowIsDrawnWhenUnlocked) {
  TForm form(nullptr);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  form.LockDrawing();
  form.LockDrawing();
  form.Show();
  runFor(30);
  EXPECT_EQ(paintCount(panel), 0);
  form.UnlockDrawing();
  runFor(30);
  EXPECT_EQ(paintCount(panel), 0) << "the locks nest";
  form.UnlockDrawing();
  EXPECT_TRUE(waitUntil([&] { return paintCount(panel) > 0; }));
}

TEST(Form, BeepIsCounted) {
  const int before = beepCount();
  Beep();
  EXPECT_EQ(beepCount(), before + 1);
}

}  // namespace

}  // namespace form_test
