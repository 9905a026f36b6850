#include "vcl/detail/FormView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "vcl/Forms.h"
#include "vcl/detail/Private.h"

namespace vcl::detail {

namespace {

// Left and right borders together, and the caption bar with the borders
// above and below, of a window not framed yet.
constexpr int kGuessedFrameWidth = 16;
constexpr int kGuessedFrameHeight = 39;

int scrollBarExtent() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

struct Bars {
  bool across;
  bool down;
};

// The scroll bars a view of the size given needs for a client area of the
// size given: a bar along one side takes its room from the other.
Bars barsFor(QSize client, QSize view) {
  const int bar = scrollBarExtent();
  bool across = client.width() > view.width();
  bool down = client.height() > view.height();
  down = down || (across && client.height() > view.height() - bar);
  across = across || (down && client.width() > view.width() - bar);
  return {across, down};
}

Qt::ScrollBarPolicy policyFor(bool needed) { return needed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; }

}  // namespace

FormView::FormView(QWidget* window) : QScrollArea(window) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
  verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(false);
}

void FormView::keyPressEvent(QKeyEvent* event) { event->ignore(); }

// The bars are settled before the scroll area lays out its parts for the
// new size: settled after, they would be laid out again from inside that.
bool FormView::event(QEvent* event) {
  if (event->type() == QEvent::Resize) showBarsWhereNeeded();
  return QScrollArea::event(event);
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget() && event->type() == QEvent::Resize) showBarsWhereNeeded();
  return QScrollArea::eventFilter(watched, event);
}

void FormView::showBarsWhereNeeded() {
  if (!widget()) return;
  const Bars bars = barsFor(widget()->size(), size());
  if (horizontalScrollBarPolicy() != policyFor(bars.across)) setHorizontalScrollBarPolicy(policyFor(bars.across));
  if (verticalScrollBarPolicy() != policyFor(bars.down)) setVerticalScrollBarPolicy(policyFor(bars.down));
}

QSize frameExtent(const TForm* form, const TForm* reference) {
  if (form->BorderStyle() == bsNone) return {0, 0};
  const QSize guessed(kGuessedFrameWidth, kGuessedFrameHeight);
  for (const TForm* framed : {form, reference, static_cast<const TForm*>(Application->MainForm())}) {
    const QWindow* window = framed ? framed->data()->widget->windowHandle() : nullptr;
    if (!window || window->frameMargins().isNull()) continue;
    const QMargins margins = window->frameMargins();
    return guessed.expandedTo({margins.left() + margins.right(), margins.top() + margins.bottom()});
  }
  return guessed;
}

QSize viewSize(const TForm* form, QSize client, int menu) {
  const TRect area = Screen->WorkAreaRect();
  const QSize frame = frameExtent(form, nullptr);
  const int roomWidth = std::max(area.Width() - frame.width(), 0);
  const int roomHeight = std::max(area.Height() - frame.height() - menu, 0);
  const int bar = scrollBarExtent();
  const Bars bars = barsFor(client, {roomWidth, roomHeight});
  return {std::min(client.width() + (bars.down ? bar : 0), roomWidth),
          std::min(client.height() + (bars.across ? bar : 0), roomHeight)};
}

QSize clientInView(QSize view, QSize designed) {
  const int bar = scrollBarExtent();
  const Bars bars = barsFor(designed, view);
  return {std::max(designed.width(), view.width() - (bars.down ? bar : 0)),
          std::max(designed.height(), view.height() - (bars.across ? bar : 0))};
}

namespace {

// The scroll position that shows the part from `start` of `length` pixels
// in a view of `view` pixels now at `value`: unchanged where it shows, else
// the nearest that shows it with a margin beside it. A part larger than the
// view shows where it fills the view but the margin, else from its start,
// the margin before it: a window opening with the focus on a list wider
// than the window stays at its top-left corner, where the list's first
// columns are.
int positionShowing(int start, int length, int value, int view) {
  if (length >= view) {
    const int covered = std::min(start + length, value + view) - std::max(start, value);
    return covered >= view - kViewMargin ? value : start - kViewMargin;
  }
  const int margin = std::min(kViewMargin, (view - length) / 2);
  if (start - margin < value) return start - margin;
  if (start + length + margin > value + view) return start + length + margin - view;
  return value;
}

// The area scrolls to show the whole widget (Qt's own way shows an edit's
// text cursor alone).
void showWithin(QScrollArea* area, const QWidget* widget) {
  const QRect at(widget->mapTo(area->widget(), QPoint(0, 0)), widget->size());
  const QSize view = area->viewport()->size();
  QScrollBar* across = area->horizontalScrollBar();
  QScrollBar* down = area->verticalScrollBar();
  across->setValue(positionShowing(at.left(), at.width(), across->value(), view.width()));
  down->setValue(positionShowing(at.top(), at.height(), down->value(), view.height()));
}

}  // namespace

void scrollIntoView(QWidget* focused) {
  for (QWidget* w = focused ? focused->parentWidget() : nullptr; w && !w->isWindow(); w = w->parentWidget()) {
    auto* area = qobject_cast<QScrollArea*>(w);
    if (area && area->widget() && area->widget()->isAncestorOf(focused)) showWithin(area, focused);
  }
}

}  // namespace vcl::detail
