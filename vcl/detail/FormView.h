#pragma once
// The part of a window that shows its client area. A window larger than the
// screen's work area opens at the work area's size and its client area
// scrolls in it, so that every control stays within reach of the mouse and
// of Tab; a window that fits shows its client area whole, at its designed
// size.

#include <QScrollArea>
#include <QSize>

class TForm;
class QWidget;

namespace vcl::detail {

// The scrolling view of a window's client area: it takes neither the focus
// nor keys, which go on to the window as they did without it. It shows a
// scroll bar only where the client area does not fit: left to itself, a
// scroll area that showed its bars at a smaller size can keep one once it
// is again exactly as large as its widget, and the bar then covers the
// widget's edge.
class FormView : public QScrollArea {
 public:
  explicit FormView(QWidget* window);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showBarsWhereNeeded();
};

// The size of a window's frame beyond its client area (menu bar left out):
// as the window manager frames this window, or else the window it is placed
// by, or the main window, and at least the program's own guess, which is
// all there is before any is framed.
QSize frameExtent(const TForm* form, const TForm* reference);

// The size of the view for a client area of the size given: the client
// area, or as much of it as the screen's work area holds with the window's
// frame, its menu bar (`menu` pixels high) and the scroll bars that the
// rest then needs.
QSize viewSize(const TForm* form, QSize client, int menu);

// The client area the view shows at the size given: the view's own area,
// less the scroll bars it needs, and never smaller than the program made
// the client area (`designed`), which then scrolls.
QSize clientInView(QSize view, QSize designed);

// The room kept beside a control brought into view, where its label is; a
// control larger than the view is in view where it fills all of the view
// but this much.
inline constexpr int kViewMargin = 50;

// The focused widget is brought into view in every scrolling area around
// it, the innermost first.
void scrollIntoView(QWidget* focused);

}  // namespace vcl::detail
