#pragma once
// Test support for windows: scripted message-box answers, actions run inside
// modal loops, user-like input and screenshots. GUI tests run offscreen.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"
#include "vcl/detail/TestHooks.h"

class QObject;

namespace vcl::testing {

using MessageBoxRecord = vcl::detail::MessageBoxRecord;

// Reports a problem of the responder as a test failure.
inline void failTest(const std::string& problem) { ADD_FAILURE() << problem; }

// While it lives, answers every message box: by the first expectation whose
// text part the box's text contains, in the order given. A box that nothing
// expects, and an expectation left unmet at the end, fail the test.
class MessageBoxResponder {
 public:
  using Reporter = std::function<void(const std::string& problem)>;
  explicit MessageBoxResponder(Reporter report = failTest);
  ~MessageBoxResponder();
  MessageBoxResponder(const MessageBoxResponder&) = delete;
  MessageBoxResponder& operator=(const MessageBoxResponder&) = delete;

  // The next `times` boxes containing `textPart` get `answer`.
  MessageBoxResponder& expect(const std::string& textPart, int answer = mrOk, int times = 1);
  // Any number of boxes containing `textPart` (an empty part: any box) get `answer`.
  MessageBoxResponder& allow(const std::string& textPart, int answer = mrOk);
  // Every box that no expectation takes gets the answer the function gives
  // (a modal result among the box's buttons).
  MessageBoxResponder& choose(std::function<int(const MessageBoxRecord& box)> answer);
  // Any number of boxes containing `textPart` get their affirmative button:
  // Yes where the box has one, else OK, as a user who goes on answers.
  MessageBoxResponder& affirm(const std::string& textPart);

  const std::vector<MessageBoxRecord>& boxes() const;
  int count() const { return static_cast<int>(boxes().size()); }
  const MessageBoxRecord& last() const { return boxes().back(); }
  std::vector<std::string> texts() const;
  // Forgets the recorded boxes (the expectations stay).
  void clear();

 private:
  std::unique_ptr<vcl::detail::ResponderState> state_;
};

// Runs `action` inside the next modal loop that starts (ShowModal), once the
// window shows; actions queue up for nested loops in the order given.
void whenModal(std::function<void(TForm& form)> action);
size_t pendingModalActions();
void clearModalActions();
// Runs `open`, which is to show a modal window; `look` runs while it is
// shown (and closes it). When no modal window opened, the test fails and
// the queued actions are dropped, so that none runs later with what it
// refers to gone. Returns whether `look` ran. The failure names the
// caller's line (file and line default to the call site).
inline bool whileModal(const std::function<void()>& open, const std::function<void(TForm& form)>& look,
                       const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  bool looked = false;
  whenModal([&](TForm& form) {
    looked = true;
    look(form);
  });
  open();
  if (!looked) {
    clearModalActions();
    ADD_FAILURE_AT(file, line) << "no modal window opened";
  }
  return looked;
}

// The next message box shows as it does for a user, whatever responder is
// installed, and `action` runs inside its modal loop once it is the active
// window, with its text: for a test that answers it as a user does, with
// keys sent through the window system. Counted and dropped with the modal
// actions.
void whenMessageBox(std::function<void(const std::string& text)> action);

// Every control that takes the keyboard focus while it lives, in order, and
// those of them that were not in view (inView) as they took it.
class FocusTrail {
 public:
  FocusTrail();
  ~FocusTrail();
  FocusTrail(const FocusTrail&) = delete;
  FocusTrail& operator=(const FocusTrail&) = delete;
  const std::vector<TWinControl*>& controls() const { return controls_; }
  const std::vector<TWinControl*>& outOfView() const { return outOfView_; }

 private:
  std::vector<TWinControl*> controls_;
  std::vector<TWinControl*> outOfView_;
  std::unique_ptr<QObject> connection_;
};

// The control shows within its window and the window's part that shows it
// within the screen's work area: whole, or, where it is larger than the
// area its window has for it, filling that area (but for the margin a
// window keeps before a control it scrolls to).
bool inView(const TControl* control);
// How far the window's client area is scrolled across and down in the
// window: (0, 0) where it shows its top-left corner.
std::pair<int, int> scrollPosition(const TForm* form);
// The characters of the text, as the control shows it in its font, that no
// font of the system has a glyph for (drawn as boxes).
int missingGlyphs(const TControl* control, const std::string& text);
// The window system reports the window's size, client area and menu bar
// (the user or the window manager sized it, or a report of a size the
// program asked for earlier comes late), without sizing the window.
void reportWindowSize(TForm* form, int width, int height);
// The control's window scrolls it into view as the focus would, without
// giving it the focus (a mouse user scrolling to it); then inView.
bool scrolledIntoView(const TControl* control);

// Handles every event the window system has sent so far: input sent from
// outside (another program's keys) has reached the windows when it returns.
void syncWithWindowSystem();

// User-like input. Each raises the events a user's action would: a click
// on a control that takes the focus moves the focus there first (OnExit of
// the control that had it), then clicks.
void click(TControl* control);
void click(TMenuItem* item);
// Opens an item's sub-menu as the user does: the item's own OnClick runs.
void openSubMenu(TMenuItem* item);
// Opens it so and returns the captions of the entries it shows, in order
// ("-" for a line).
std::vector<std::string> shownSubMenu(TMenuItem* item);
// Whether the menu bar shows its overflow button (its items do not fit the
// window) and the button shows the platform style's own overflow icon.
bool menuOverflowShowsStyleIcon(TMainMenu* menu);
// Whether the control shows a scroll bar longer than a piece of the style's
// drawing, and every shown scroll bar in it has the pixels the
// platform style draws for it whole.
bool scrollBarsDrawnAsTheirStyle(const TControl* control);
void doubleClick(TControl* control);
// Presses the left button in the control's centre, moves by (dx, dy) with
// the button held and releases it there.
void drag(TControl* control, int dx, int dy);
void typeText(TWinControl* control, const std::string& text);
// Replaces an edit's text as the user does: the focus moves to the edit,
// its text is selected and the text typed over it (an empty text deletes
// it). The focus stays in the edit.
void typeOver(TEdit* edit, const std::string& text);
void pressKey(TWinControl* control, uint16_t key, TShiftState shift = 0);
// The focus comes to the control as a keyboard user brings it: Shift+Tab
// from the control to the one before it in the window's tab order, then
// Tab back. False where it did not come back (the control is the only
// stop, or a check on leaving one of them kept the focus).
bool tabInto(TWinControl* control);
// The same from the other side: Tab from the control to the one after it,
// then Shift+Tab back.
bool backTabInto(TWinControl* control);
// The key pressed where the keyboard focus is, whichever widget has it;
// false when nothing has the focus.
bool pressKeyAtFocus(uint16_t key, TShiftState shift = 0);
// The control that has the keyboard focus, or nullptr.
TWinControl* focusedControl();
// The control is drawn on the screen: it and every parent are shown, and it
// lies on the current page of a page control.
bool onScreen(const TControl* control);
// Focus moves to the control (OnExit of the previous one, OnEnter).
void focus(TWinControl* control);
// Focus leaves the control for no other control of its form: OnExit.
void exitFocus(TWinControl* control);
// A click on a row: the selection events, then OnClick.
void selectItem(TListView* view, int index);
// Real mouse clicks on a list view's rows, as the user makes them: on the
// row (with Ctrl held, a click on the selected row lets go of it), and in
// the empty space below the last row, which lets go of any. The latter
// returns false, clicking nothing, when the rows fill the list.
void clickRow(TListView* view, int index, TShiftState shift = 0);
bool clickBelowRows(TListView* view);
// A choice from the drop-down list: OnChange and OnSelect.
void selectItem(TComboBox* combo, int index);
// A click on a tab: OnChanging, OnChange.
void selectTab(TPageControl* pages, int index);
// Where the tab of the page lies in its tab strip as the strip shows it
// now, scrolled or not: from the strip's left edge, left and right.
std::pair<int, int> shownTabSpan(const TPageControl* pages, int index);
// The window becomes the active one (OnActivate), or stops being it
// (OnDeactivate), as when the user switches windows.
void activate(TForm* form);
// Waits until the window is the screen's active window, as a window manager
// makes a window it shows; offscreen, where a window closed a moment ago may
// still take the activation back, activates it as the user's click would.
bool waitActive(TForm* form);
void deactivate(TForm* form);

// Timers: run ticks now, or let real time pass with the event loop running
// (at least one pass of it, however late the test gets the processor back).
void tick(TTimer* timer, int times = 1);
void runFor(int milliseconds);
// How long a test waits for an effect (most of all what an agent's replies
// bring about) before it fails: the reads of a window that walks its table
// a row at a time take many round trips, each slowed by every other test on
// a loaded machine and by the sanitizers; the wait ends as soon as the
// effect is there.
inline constexpr int ReplyLimitMs = 30000;
// Runs the event loop until the condition holds or the time is up (and one
// pass after that, before the condition is asked the last time).
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = ReplyLimitMs);

// The control's text is drawn greyed, as that of a control that takes no
// input: it is disabled, and its colour differs from an enabled one's.
bool drawnDisabled(const TControl* control);

// The edit is wide enough for its whole text.
bool editTextFits(const TEdit* edit);
// The drop-down list shows the text it holds whole beside its arrow.
bool comboTextFits(const TComboBox* combo);
// The static text is wide enough for its whole text within its frame.
bool staticTextFits(const TStaticText* text);
// The control lies in an area that scrolls across: its window, or a
// scrolling box within it, is wider than it shows.
bool inAreaScrollingAcross(const TControl* control);
// The edit shows its whole text at once: it is wide enough for it, and no
// part of it is cut off by the window around it.
bool editShowsWholeText(const TEdit* edit);

// The hint the user sees over the control: empty unless ShowHint is on.
std::string shownHint(const TControl* control);

// The characters an edit, a combo box or a static text shows, in the
// control's character set (empty for another control); Text() gives the
// octets it holds, which may be in none.
std::string shownText(const TControl* control);

// The text a list view's cell is painted from, for the column's width: its
// text, or the part of a long one that the column can show and "…".
std::string paintedCellText(const TListView* view, int row, int column);

// Whether the cell's text fits its column's width with the cell's margins,
// its grid line and its check box, so that the style draws it whole rather
// than cut with "…".
bool cellShownWhole(const TListView* view, int row, int column);
// Whether the column is wide enough for its header's text.
bool headerShownWhole(const TListView* view, int column);
// The height of the list's header as shown, in pixels.
int shownHeaderHeight(const TListView* view);
// The width the column is shown with, in pixels; 0 for a hidden one.
int shownColumnWidth(const TListView* view, int column);
// The width inside the list for its columns, room for a vertical scroll bar
// kept, as more rows may bring it.
int columnRoom(const TListView* view);
// What of that the columns leave on the right of the last one; negative
// where they overflow the list.
int freeColumnSpace(const TListView* view);
// The width of the text in the list's font.
int listTextWidth(const TListView* view, const std::string& text);
// How many cell texts the lists have measured to fit their columns so far:
// a text that cannot widen its column is not measured.
int cellTextsMeasured();

// The font a control's text is shown in: its height in pixels and whether
// it is bold.
struct ShownFont {
  int pixels = 0;
  bool bold = false;
  bool operator==(const ShownFont&) const = default;
};
ShownFont shownFont(TControl* control);

// Saves a picture of the control (a form with its menu) as PNG.
bool screenshot(TControl* control, const std::string& path);
// Saves a picture of the whole screen as PNG: the windows where the window
// system shows them, with the frames a window manager draws around them.
bool screenshotScreen(const std::string& path);

// The window's frame on the screen, title bar and borders included, where
// the window system shows it; without a window manager, the window itself.
TRect shownFrame(const TForm* form);
// The part of the window that shows its client area (below its menu bar),
// on the screen: all of the client area, or, where the window is smaller
// than its client area, the part it scrolls in.
TRect shownClientArea(const TForm* form);
int beepCount();
// How often a drawn control (panel, shape, image) or the rows of a list
// view have been painted so far; -1 for other controls.
int paintCount(const TControl* control);

}  // namespace vcl::testing
