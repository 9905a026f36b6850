// Events of edits, check boxes, radio buttons and combo boxes.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"

#include "vcl/Testing.h"

namespace edit_controls_test {

using namespace vcl::testing;

namespace {

struct Fixture : ::testing::Test {
  Fixture() {
    form = new TForm(nullptr);
    form->Show();
  }
  ~Fixture() override { delete form; }
  template <class C, class... Args>
  C* make(Args... args) {
    auto* c = new C(form, args...);
    c->SetParent(form);
    return c;
  }
  TForm* form;
};

using CheckControls = Fixture;

TEST_F(CheckControls, SettingCheckedFromCodeFiresOnClickOnlyOnChange) {
  auto* box = make<TCheckBox>();
  auto* radio = make<TRadioButton>();
  auto* other = make<TRadioButton>();
  int boxClicks = 0, radioClicks = 0;
  box->OnClick = [&](TObject* s) {
    EXPECT_EQ(s, box);
    ++boxClicks;
  };
  radio->OnClick = [&](TObject*) { ++radioClicks; };
  struct Case {
    std::function<void()> act;
    int boxClicks, radioClicks;
  };
  const Case cases[] = {
      {[&] { box->SetChecked(true); }, 1, 0},
      {[&] { box->SetChecked(true); }, 1, 0},  // no change: no click
      {[&] { box->SetChecked(false); }, 2, 0},
      {[&] { click(box); }, 3, 0},  // the user's click
      {[&] { radio->SetChecked(true); }, 3, 1},
      {[&] { other->SetChecked(true); }, 3, 1},  // unchecks the sibling silently
      {[&] { click(radio); }, 3, 2},
  };
  for (const Case& c : cases) {
    c.act();
    EXPECT_EQ(boxClicks, c.boxClicks);
    EXPECT_EQ(radioClicks, c.radioClicks);
  }
  EXPECT_TRUE(box->Checked());
  EXPECT_TRUE(radio->Checked());
  EXPECT_FALSE(other->Checked());
}

// A box that makes its widget when shown keeps what it is told until then,
// and its widget starts from that: a click toggles the kept state, a
// disabled box ignores clicks.
TEST_F(CheckControls, ABoxMadeWhenShownKeepsItsStateUntilItsParentIsShown) {
  auto* panel = make<TPanel>();
  panel->Hide();
  auto* box = new TCheckBox(panel, wcWhenShown);
  auto* off = new TCheckBox(panel, wcWhenShown);
  int clicks = 0;
  box->OnClick = [&](TObject*) { ++clicks; };
  box->SetCaption("17");
  box->SetBounds(20, 4, 40, 17);
  box->SetParent(panel);
  box->SetChecked(true);
  box->SetHint("port 17");
  box->SetShowHint(true);
  off->Hide();
  off->SetParent(panel);
  EXPECT_FALSE(box->HandleAllocated());
  EXPECT_FALSE(onScreen(box));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(box->Caption(), "17");
  EXPECT_EQ(box->BoundsRect().Right, 60);

  panel->Show();
  EXPECT_TRUE(box->HandleAllocated());
  EXPECT_TRUE(onScreen(box));
  EXPECT_EQ(shownHint(box), "port 17");
  EXPECT_FALSE(off->HandleAllocated()) << "a hidden box waits until it is shown";
  click(box);
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(clicks, 2);
  off->Show();
  EXPECT_TRUE(off->HandleAllocated());

  auto* unseen = new TCheckBox(panel, wcWhenShown);
  panel->Hide();
  unseen->SetParent(panel);
  unseen->SetEnabled(false);
  EXPECT_FALSE(unseen->HandleAllocated());
  click(unseen);
  EXPECT_FALSE(unseen->Checked()) << "a disabled box takes no click";
  unseen->SetEnabled(true);
  click(unseen);
  EXPECT_TRUE(unseen->Checked()) << "the user acts on a box wherever it is";
}

using ComboBox = Fixture;

TEST_F(ComboBox, CodeChangesDoNotFireOnChangeButTheUsersChoiceDoes) {
  auto* combo = make<TComboBox>();
  combo->SetStyle(csDropDownList);
  combo->Items()->Add("Enabled");
  combo->Items()->Add("Disabled");
  int changes = 0;
  combo->OnChange = [&](TObject*) { ++changes; };
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->Text(), "Disabled");
  combo->SetText("enabled");
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(combo->Items()->IndexOf("DISABLED"), 1);
  selectItem(combo, 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(combo->ItemIndex(), 1);
  combo->SetItemIndex(-1);
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
}

TEST_F(ComboBox, AddingItemsSelectsNothingInEitherStyle) {
  // The style set after the box is made, or given as it is made.
  for (const bool given : {false, true}) {
    for (TComboBoxStyle style : {csDropDown, csDropDownList}) {
      auto* combo = given ? make<TComboBox>(style) : make<TComboBox>();
      if (!given) combo->SetStyle(style);
      EXPECT_EQ(combo->Style(), style);
      combo->Items()->Add("first");
      combo->Items()->Add("second");
      EXPECT_EQ(combo->ItemIndex(), -1) << style;
      EXPECT_EQ(combo->Text(), "") << style;
      combo->SetItemIndex(1);
      combo->Items()->Insert(0, "zero");
      EXPECT_EQ(combo->ItemIndex(), 2) << style;
      EXPECT_EQ(combo->Text(), "second") << style;
    }
  }
  auto* late = make<TComboBox>();
  late->Items()->Add("a");
  late->SetStyle(csDropDownList);
  EXPECT_EQ(late->ItemIndex(), -1);
}

TEST_F(ComboBox, EditableTextKeepsWhatIsTypedOrSet) {
  auto* combo = make<TComboBox>();
  combo->Items()->Add("other");
  combo->SetText("free text");
  EXPECT_EQ(combo->Text(), "free text");
  EXPECT_EQ(combo->ItemIndex(), -1);
  combo->SetText("other");
  EXPECT_EQ(combo->ItemIndex(), 0);
}

// A drop-down list gives up the line edit of an editable box, deleted once
// the window's loop runs again; a box that had the focus when its style
// changed (as a box the window opened on, when it shows its first values)
// keeps it, and Tab goes on from there.
TEST(ComboBoxFocus, ABoxBecomingADropDownListKeepsTheFocus) {
  TForm window(nullptr);
  auto* combo = new TComboBox(&window);
  combo->SetParent(&window);
  combo->Items()->Add("time-interval");
  auto* edit = new TEdit(&window);
  edit->SetParent(&window);
  edit->SetTop(40);
  TTimer later(&window);
  later.SetEnabled(false);
  later.SetInterval(20);
  TWinControl* focusAfterTheLoop = nullptr;
  TWinControl* focusAfterTab = nullptr;
  later.OnTimer = [&](TObject*) {
    later.SetEnabled(false);
    focusAfterTheLoop = focusedControl();
    pressKeyAtFocus(VK_TAB);
    focusAfterTab = focusedControl();
    window.Close();
  };
  whileModal([&] { window.ShowModal(); },
             [&](TForm&) {
               ASSERT_TRUE(waitActive(&window));
               ASSERT_EQ(focusedControl(), combo);
               combo->SetStyle(csDropDownList);
               later.SetEnabled(true);
             });
  EXPECT_EQ(focusAfterTheLoop, combo);
  EXPECT_EQ(focusAfterTab, edit);
}

using Edit = Fixture;

TEST_F(Edit, SettingTextFiresOnChangeWhenItDiffersAndReentrantly) {
  auto* edit = make<TEdit>();
  std::vector<std::string> seen;
  edit->OnChange = [&](TObject*) {
    seen.push_back(edit->Text());
    // A handler that corrects the text sets it again.
    if (edit->Text() == "abc") edit->SetText("ABC");
  };
  edit->SetText("x");
  edit->SetText("x");
  edit->SetText("abc");
  EXPECT_EQ(seen, (std::vector<std::string>{"x", "abc", "ABC"}));
  EXPECT_EQ(edit->Text(), "ABC");
}

TEST_F(Edit, EventsCanBeSavedAndChained) {
  auto* edit = make<TEdit>();
  std::vector<std::string> log;
  edit->OnChange = [&](TObject*) { log.push_back("page"); };
  const TNotifyEvent saved = edit->OnChange;
  edit->OnChange = [&, saved](TObject* s) {
    log.push_back("binder");
    if (saved) saved(s);
  };
  edit->SetText("1");
  EXPECT_EQ(log, (std::vector<std::string>{"binder", "page"}));
  edit->OnChange = saved;
  edit->SetText("2");
  EXPECT_EQ(log.back(), "page");
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(Edit, TypingRaisesKeyPressWithAModifiableKeyAndOnChange) {
  auto* edit = make<TEdit>();
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  edit->OnKeyPress = [](TObject*, char& key) {
    if (key == 'x')
      key = 0;  // swallowed
    else if (key >= 'a' && key <= 'z')
      key = static_cast<char>(key - 32);  // replaced
  };
  typeText(edit, "ab1x2");
  EXPECT_EQ(edit->Text(), "AB12");
  EXPECT_EQ(changes, 4);
  EXPECT_TRUE(edit->Modified());
}

TEST_F(Edit, TextFromCodeShowsFromItsBeginningUnlessTheUserTypes) {
  auto* edit = make<TEdit>();
  auto* other = make<TEdit>();
  other->SetFocus();
  edit->SetText("a text longer than the edit is wide");
  EXPECT_EQ(edit->SelStart(), 0);
  typeText(edit, "!");
  EXPECT_EQ(edit->Text(), "!a text longer than the edit is wide");
  edit->SetText("typed into");
  EXPECT_EQ(edit->SelStart(), 10);
}

TEST_F(Edit, ReadOnlyMaxLengthAndPasswordChar) {
  auto* edit = make<TEdit>();
  edit->SetMaxLength(3);
  typeText(edit, "12345");
  EXPECT_EQ(edit->Text(), "123");
  edit->SetText("123456");  // code is not limited
  EXPECT_EQ(edit->Text(), "123456");
  edit->SetReadOnly(true);
  typeText(edit, "9");
  EXPECT_EQ(edit->Text(), "123456");
  edit->SetPasswordChar('*');
  EXPECT_EQ(edit->PasswordChar(), '*');
  EXPECT_EQ(edit->Text(), "123456");
}

TEST_F(Edit, OnExitWhenTheFocusLeaves) {
  auto* first = make<TEdit>();
  auto* second = make<TEdit>();
  std::vector<std::string> log;
  first->OnExit = [&](TObject*) { log.push_back("exit first"); };
  second->OnEnter = [&](TObject*) { log.push_back("enter second"); };
  second->OnExit = [&](TObject*) { log.push_back("exit second"); };
  first->SetFocus();
  EXPECT_TRUE(first->Focused());
  focus(second);
  exitFocus(second);
  EXPECT_EQ(log, (std::vector<std::string>{"exit first", "enter second", "exit second"}));
  EXPECT_EQ(form->ActiveControl(), nullptr);
}

TEST_F(Edit, OnExitMayKeepTheFocusAfterAFailedCheck) {
  MessageBoxResponder boxes;
  boxes.expect("Bad VLAN ID");
  auto* vid = make<TEdit>();
  auto* next = make<TEdit>();
  int entered = 0;
  next->OnEnter = [&](TObject*) { ++entered; };
  vid->OnExit = [&](TObject*) {
    if (vid->Text() == "5000") {
      Application->MessageBox("Bad VLAN ID", "ksw7430", MB_OK);
      vid->SetFocus();
    }
  };
  vid->SetFocus();
  vid->SetText("5000");
  focus(next);
  EXPECT_EQ(form->ActiveControl(), vid);
  EXPECT_EQ(entered, 0);
  vid->SetText("100");
  focus(next);
  EXPECT_EQ(form->ActiveControl(), next);
  EXPECT_EQ(entered, 1);
}

// Tab and Shift+Tab into an edit, or into the edit line of a combo box,
// select its whole text, as the platform's edits do: what a keyboard user
// types replaces the value, never goes before it ("7" over "100" giving
// "7100").
TEST_F(Edit, TabAndShiftTabIntoAnEditSelectItsWholeTextSoTypingReplacesIt) {
  struct Case {
    const char* what;
    TShiftState shift;
    bool combo;
  };
  const Case cases[] = {
      {"Tab into an edit", 0, false},
      {"Shift+Tab into an edit", ssShift, false},
      {"Tab into a combo box's edit line", 0, true},
      {"Shift+Tab into a combo box's edit line", ssShift, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TForm window(nullptr);
    window.SetBounds(0, 0, 300, 200);
    const auto place = [&window](TWinControl* control, int top) {
      control->SetParent(&window);
      control->SetBounds(10, top, 120, 21);
      return control;
    };
    auto* before = static_cast<TEdit*>(place(new TEdit(&window), 10));
    TWinControl* target = c.combo ? place(new TComboBox(&window), 40) : place(new TEdit(&window), 40);
    auto* after = static_cast<TEdit*>(place(new TEdit(&window), 70));
    target->SetText("100");
    window.Show();
    ASSERT_TRUE(waitActive(&window));
    // The edit had the focus before, its caret left at the end of its value.
    target->SetFocus();
    TWinControl* from = c.shift ? static_cast<TWinControl*>(after) : before;
    from->SetFocus();
    pressKey(from, VK_TAB, c.shift);
    ASSERT_EQ(focusedControl(), target);
    typeText(target, "7");
    EXPECT_EQ(target->Text(), "7");
  }
}

TEST_F(Edit, ClickingAButtonAfterTypingRunsOnExitFirst) {
  auto* edit = make<TEdit>();
  auto* button = make<TButton>();
  std::vector<std::string> log;
  edit->OnExit = [&](TObject*) { log.push_back("exit " + edit->Text()); };
  button->OnClick = [&](TObject*) { log.push_back("click"); };
  typeText(edit, "42");
  click(button);
  EXPECT_EQ(log, (std::vector<std::string>{"exit 42", "click"}));
}

// A mouse press first moves the focus; when leaving the edit keeps the
// focus or brings up a box, the box takes the mouse and the press is lost.
// The test helper's click must do the same as the mouse.
TEST_F(Edit, AClickWhoseFocusChangeIsRefusedOrInterruptedIsDroppedByHelperAndMouseAlike) {
  MessageBoxResponder boxes;
  boxes.allow("Bad VLAN ID").allow("VLAN 4000 is reserved");
  auto* vid = make<TEdit>();
  auto* button = make<TButton>();
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  vid->OnExit = [&](TObject*) {
    if (vid->Text() == "5000") {
      Application->MessageBox("Bad VLAN ID", "ksw7430", MB_OK);
      vid->SetFocus();
    } else if (vid->Text() == "4000") {
      Application->MessageBox("VLAN 4000 is reserved", "ksw7430", MB_OK);
    }
  };
  struct Way {
    const char* name;
    std::function<void()> press;
  };
  const Way ways[] = {
      {"test helper", [&] { click(button); }},
      // What a mouse press does: the focus change, then the press and release.
      {"mouse",
       [&] {
         focus(button);
         drag(button, 0, 0);
       }},
  };
  struct Case {
    const char* text;
    int boxes;
    int clicks;
    TWinControl* focused;
  };
  const Case cases[] = {{"5000", 1, 0, vid}, {"4000", 1, 0, button}, {"100", 0, 1, button}};
  for (const Way& way : ways) {
    for (const Case& c : cases) {
      vid->SetFocus();
      vid->SetText(c.text);
      boxes.clear();
      clicks = 0;
      way.press();
      EXPECT_EQ(boxes.count(), c.boxes) << way.name << " " << c.text;
      EXPECT_EQ(clicks, c.clicks) << way.name << " " << c.text;
      EXPECT_EQ(form->ActiveControl(), c.focused) << way.name << " " << c.text;
    }
  }
}

TEST_F(Edit, KeyDownCarriesTheShiftState) {
  auto* edit = make<TEdit>();
  uint16_t seenKey = 0;
  TShiftState seenShift = 0;
  edit->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState shift) {
    seenKey = key;
    seenShift = shift;
  };
  pressKey(edit, VK_DELETE, ssCtrl | ssShift);
  EXPECT_EQ(seenKey, VK_DELETE);
  EXPECT_EQ(seenShift, ssCtrl | ssShift);
}

TEST_F(Edit, ShiftJisCharsetControlsTakeAndGiveShiftJisBytes) {
  const std::string sjis = "\x93\xfa\x96\x7b";  // two kanji in Shift-JIS
  auto* edit = make<TEdit>();
  auto* typed = make<TEdit>();
  auto* label = make<TLabel>();
  auto* combo = make<TComboBox>();
  struct Case {
    const char* control;
    TFont* font;
    std::function<void()> set;
    std::function<std::string()> get;
  };
  const Case cases[] = {
      {"edit", edit->Font(), [&] { edit->SetText(sjis); }, [&] { return edit->Text(); }},
      {"typed edit", typed->Font(), [&] { typeText(typed, sjis); }, [&] { return typed->Text(); }},
      {"label", label->Font(), [&] { label->SetCaption(sjis); }, [&] { return label->Caption(); }},
      {"combo box", combo->Font(), [&] { combo->SetText(sjis); }, [&] { return combo->Text(); }},
  };
  for (const Case& c : cases) {
    c.font->SetCharset(SHIFTJIS_CHARSET);
    c.set();
    EXPECT_EQ(c.get(), sjis) << c.control;
  }
  // Items of a Shift-JIS combo box are chosen by their bytes.
  combo->Items()->Add(sjis);
  combo->SetText("");
  selectItem(combo, 0);
  EXPECT_EQ(combo->Text(), sjis);
}

// What an agent holds need not be UTF-8: each control shows it without
// losing an octet and gives back the octets it was given, and the octets the
// user did not touch around what they typed.
TEST_F(Edit, OctetsOfAnyKindShowWithoutLossAndComeBackAsTheyWere) {
  struct Case {
    const char* kind;
    std::string octets;
    TFontCharset charset;
    std::string shown;  // what a control of the default character set shows
  };
  const Case cases[] = {
      {"Latin-1",
       "L\xE4"
       "b",
       DEFAULT_CHARSET,
       "L\u00E4"
       "b"},
      {"Shift-JIS", "\x83\x65\x83\x58\x83\x67", DEFAULT_CHARSET,
       "\u0192"
       "e\u0192"
       "X\u0192"
       "g"},
      {"Shift-JIS on a Japanese page", "\x83\x65\x83\x58\x83\x67", SHIFTJIS_CHARSET, ""},
      // Octets holding a control are no text: they show in hexadecimal.
      {"binary", std::string("\x00\x01\xFF\x7F\x81", 5), DEFAULT_CHARSET, "0001FF7F81"},
      {"an OUI", std::string("\x00\x1B\x7A", 3), DEFAULT_CHARSET, "001B7A"},
      {"UTF-8 ending in a zero", std::string("B\xC3\xBCro\x00", 6), DEFAULT_CHARSET, "42C3BC726F00"},
      {"a control octet before a continuation octet", "\x1B\x85", DEFAULT_CHARSET, "1B85"},
      {"a control octet on a Japanese page", "\x83\x65\x01", SHIFTJIS_CHARSET, "836501"},
      {"tabs and line breaks in a text", "a\tb\r\nc", DEFAULT_CHARSET, "a\tb\r\nc"},
      {"no Shift-JIS on a Japanese page",
       "\x83"
       "A\xFC",
       SHIFTJIS_CHARSET, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto* edit = make<TEdit>();
    auto* combo = make<TComboBox>();
    auto* list = make<TComboBox>(csDropDownList);
    auto* view = make<TListView>();
    for (TControl* control : std::initializer_list<TControl*>{edit, combo, list, view})
      control->Font()->SetCharset(c.charset);
    view->SetViewStyle(vsReport);
    view->Columns()->Add()->SetWidth(300);
    view->Items()->Add()->SetCaption(c.octets);
    edit->SetText(c.octets);
    combo->SetText(c.octets);
    list->Items()->Add(c.octets);
    selectItem(list, 0);
    EXPECT_EQ(edit->Text(), c.octets);
    EXPECT_EQ(combo->Text(), c.octets);
    EXPECT_EQ(list->Text(), c.octets);
    if (c.charset == DEFAULT_CHARSET || !c.shown.empty()) {
      EXPECT_EQ(shownText(edit), c.shown);
      EXPECT_EQ(shownText(combo), c.shown);
      EXPECT_EQ(paintedCellText(view, 0, 0), c.shown);
    }
    pressKey(edit, VK_END);
    typeText(edit, "s");
    EXPECT_EQ(edit->Text(), c.octets + "s");
    pressKey(edit, VK_HOME);
    typeText(edit, "x");
    EXPECT_EQ(edit->Text(), "x" + c.octets + "s");
    delete edit;
    delete combo;
    delete list;
    delete view;
  }
}

// Octets shown in hexadecimal are the agent's where the user leaves them;
// what the user types among them is characters, as in any value.
TEST_F(Edit, WhatIsTypedAmongOctetsShownInHexadecimalIsCharacters) {
  auto* edit = make<TEdit>();
  edit->SetText(std::string("\x00\x1B\x7A", 3));
  pressKey(edit, VK_END);
  typeText(edit, "4");
  EXPECT_EQ(edit->Text(), std::string("\x00\x1B\x7A"
                                      "4",
                                      4));
  EXPECT_EQ(shownText(edit), "001B7A34");
  typeOver(edit, "Acme");
  EXPECT_EQ(edit->Text(), "Acme");
  EXPECT_EQ(shownText(edit), "Acme");
}

// A character beyond the 16-bit plane shows as two halves: a change that
// replaces it by one sharing its first half keeps both halves together.
TEST_F(Edit, ACharacterReplacedByOneSharingItsFirstHalfIsWrittenWhole) {
  auto* edit = make<TEdit>();
  edit->SetText(
      "a\xF0\x9F\x98\x80"
      "b");
  edit->SetFocus();
  edit->SetSelStart(1);
  edit->SetSelLength(2);
  typeText(edit, "\xF0\x9F\x98\x81");
  EXPECT_EQ(edit->Text(),
            "a\xF0\x9F\x98\x81"
            "b");
  pressKey(edit, VK_END);
  pressKey(edit, VK_LEFT);
  pressKey(edit, VK_BACK);
  EXPECT_EQ(edit->Text(), "ab");
}

// A changed character goes out in the control's character set; the octets
// before and after it stay the agent's.
TEST_F(Edit, ACharacterTypedAmongOctetsIsWrittenInTheControlsCharacterSet) {
  auto* edit = make<TEdit>();
  edit->SetText("B\xFCro");
  pressKey(edit, VK_END);
  pressKey(edit, VK_LEFT);
  pressKey(edit, VK_LEFT);
  pressKey(edit, VK_BACK);
  typeText(edit, "\u00E4");
  EXPECT_EQ(edit->Text(), "B\xC3\xA4ro");
  // Octets that look like the text shown are another text all the same.
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  edit->SetText("B\xC3\xA4ro");
  edit->SetText("B\xE4ro");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(edit->Text(), "B\xE4ro");
}

}  // namespace

}  // namespace edit_controls_test
