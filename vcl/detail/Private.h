#pragma once
// Internals shared by the window layer's sources; includes Qt.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "vcl/Controls.h"
#include "vcl/Forms.h"
#include "vcl/detail/ShownOctets.h"

class QTreeWidget;
class TListView;

namespace vcl::detail {

// What a control keeps of its widget, or of its drawing by its parent.
struct ControlData {
  QWidget* widget = nullptr;     // the control's own widget
  QWidget* container = nullptr;  // where child controls' widgets go
  QObject* filter = nullptr;     // the event filter that raises the control's events
  // Draws the control in its area (the painter's origin at its top left):
  // set for the controls that their parent draws while they have no widget
  // (graphic controls, windowed ones made wcWhenNeeded).
  std::function<void(QPainter&)> paint;
  // Whether its colour and its font's colour were set while its parent
  // draws it: they then take the place of its parent's in what it shows
  // (applied when drawn, where most such controls never need them).
  bool colorSet = false;
  bool textColorSet = false;
  int paints = 0;  // times drawn by its parent, for tests
  TWidgetCreation creation = wcAtOnce;
  bool clickOnMouse = false;  // a mouse click raises OnClick (no click signal)
  bool opaque = false;        // what it draws covers its whole area
  // What it draws stays within its area and changes no more of the painter
  // than its pen, brush, font and render hints: drawn without a clip.
  bool drawsInside = false;
  bool drawPending = false;    // asked to be drawn by its parent, not drawn yet
  bool drawsChildren = false;  // its container draws the controls drawn by parent on it
  bool form = false;           // the control is a TForm (found without a cast)
  // The control as a windowed one, or null: the layout and drawing ask it
  // thousands of times while a window is built, where a cast costs.
  TWinControl* windowed = nullptr;
};

// Starts the Qt application on first use (startApp with the program's
// command line, which must outlive the application).
void ensureApp();
void startApp(int& argc, char** argv);

// Gives a control its widget: maps it back to the control, installs the
// event filter, applies geometry, font and colour. `container` defaults to
// the widget itself.
void attachWidget(TControl* control, QWidget* widget, QWidget* container = nullptr);
// Gives the control's widget its font where the inherited one differs;
// applyFontsWithin does so for the descendants of a control whose font
// changed, which would otherwise inherit it.
void applyFont(const TControl* control);
void applyFontsWithin(TWinControl* parent);
// The control that owns a widget (or one of its ancestors), or nullptr.
TControl* controlOf(QWidget* widget);
template <class W>
W* widgetOf(const TControl* control) {
  return static_cast<W*>(control->data()->widget);
}

// Runs an event handler; exceptions go to Application->HandleException and
// never cross into Qt. Handlers of components being destroyed do not run.
void guarded(const TComponent* source, const std::function<void()>& call);
template <class Event, class... Args>
void fire(const TComponent* source, const Event& event, Args&&... args) {
  if (!event) return;
  guarded(source, [&] { event(std::forward<Args>(args)...); });
}

// Captions and other texts of the program: UTF-8, or Shift-JIS for a
// control whose font charset is 128; octets of neither show as in
// showOctets. Values held by edits, combo boxes and list cells go through
// showValue and takeValue (ShownOctets.h).
QString toQt(const TControl* control, const std::string& text);
std::string fromQt(const TControl* control, const QString& text);
QString toQt(const std::string& utf8);
std::string fromQt(const QString& text);

QColor toQColor(TColor color);
// The colours a control's colour sets, and those its font's colour sets.
void setBackgroundRoles(QPalette& palette, TColor color);
void setTextRoles(QPalette& palette, TColor color);
QFont toQFont(const TFont& font);

// Moves the keyboard focus to the control (SetFocus: for no reason of the
// keyboard's); Tab and Shift+Tab (Qt::TabFocusReason,
// Qt::BacktabFocusReason) select the whole text of the edit they reach.
void giveFocus(TWinControl* control, Qt::FocusReason reason);
// Focus bookkeeping: makes `control` the active control of its form and
// raises OnExit / OnEnter (control may be nullptr: focus leaves the form's
// controls).
void focusMoved(TForm* form, TWinControl* control);
// Focus changes reported to focusMoved so far (those made while an OnExit
// runs left out).
int& focusMoves();

// Modal runs (message boxes and modal windows) started so far.
int& modalRuns();
// The modal windows running, the innermost (the one the user is in) last.
std::vector<TForm*>& modalForms();
// True once after a focus change towards the control was refused (its
// predecessor's OnExit kept the focus) or brought up a modal run: the mouse
// press that caused the change is then dropped, as the box took the mouse.
// The mark lasts until the event loop goes on.
bool takeRefusedPress(const TControl* control);

// The window becomes (or stops being) the active one: OnActivate or
// OnDeactivate when that changes.
void setFormActive(TForm* form, bool active);

// Deferred frees and posted messages.
void scheduleFree(TForm* form);
void cancelFree(TForm* form);
void runDeferredFrees();

// Runs the actions that tests queued for the next modal loop.
void modalLoopStarted(TForm* form);
// A message box: buttons are TMsgDlgButtons, the icon an MB_ICON flag;
// returns the modal result of the chosen button (equal to the ID answers).
int showMessageBox(const std::string& caption, const std::string& text, unsigned buttons, int icon, int defaultButton);
// Answers a message box from the test responder when one is installed.
bool answerFromResponder(const std::string& caption, const std::string& text, unsigned buttons, int& answer);
void countBeep();

// Private members for the sources of the layer.
struct Access {
  static std::vector<TControl*>& controls(TWinControl* w) { return w->controls_; }
  static void setBoundsRaw(TControl* c, int l, int t, int w, int h) {
    c->left_ = l;
    c->top_ = t;
    c->width_ = w;
    c->height_ = h;
  }
  static TWinControl*& activeControl(TForm* f) { return f->activeControl_; }
  static void widgetShown(TControl* c) { c->widgetShown(); }
  static bool& activated(TForm* f) { return f->activated_; }
  static void followWindow(TForm* f, int viewWidth, int viewHeight) { f->followWindow(viewWidth, viewHeight); }
  static void keepTitleBarInWorkArea(TForm* f) { f->keepTitleBarInWorkArea(); }
  // A list view's widget, made now for a list that makes it when shown.
  static QTreeWidget* listTree(const TListView* view);
};

// Applies a control's stored geometry and visibility to its widget.
void applyGeometry(TControl* control);
void applyVisibility(TControl* control);
void stackInParent(TControl* control);
// Puts a control's widget in its parent's container, in place.
void placeInParent(TControl* control);
// The children that wait for a shown parent to make their widgets make them
// now: the parent's widget was shown.
void parentShown(TWinControl* parent);

}  // namespace vcl::detail
