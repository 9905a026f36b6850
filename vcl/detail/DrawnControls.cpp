#include "vcl/detail/DrawnControls.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QVarLengthArray>
#include <QWidget>
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "vcl/detail/EventFilter.h"
#include "vcl/detail/Private.h"

namespace vcl::detail {

namespace {

// The area of a control in its parent's client area.
QRect areaOf(const TControl* control) { return {control->Left(), control->Top(), control->Width(), control->Height()}; }

// The control that the mouse acts on: from its press to its release, and
// while its handlers run. When it goes meanwhile, the rest of its press
// goes nowhere, as a freed widget's would.
struct MouseHold {
  TControl* control = nullptr;
  bool gone = false;
};

MouseHold& mouseHold() {
  static MouseHold hold;
  return hold;
}

// What a control that draws within its area may change of the painter
// (pen, brush, font, render hints), put back after it: a front panel's
// blink draws some thousand LEDs a period, where the painter's whole state
// saved, clipped and restored for each cost four times their drawing.
class DrawingState {
 public:
  explicit DrawingState(QPainter& painter)
      : painter_(painter),
        pen_(painter.pen()),
        brush_(painter.brush()),
        font_(painter.font()),
        hints_(painter.renderHints()) {}
  ~DrawingState() {
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
    if (painter_.font() != font_) painter_.setFont(font_);
    const QPainter::RenderHints now = painter_.renderHints();
    if (now == hints_) return;
    painter_.setRenderHints(now & ~hints_, false);
    painter_.setRenderHints(hints_ & ~now, true);
  }
  DrawingState(const DrawingState&) = delete;
  DrawingState& operator=(const DrawingState&) = delete;

 private:
  QPainter& painter_;
  const QPen pen_;
  const QBrush brush_;
  const QFont font_;
  const QPainter::RenderHints hints_;
};

// Rectangle tests inlined: a panel's paint tests its hundred controls
// against each rectangle of the region.
bool overlap(const QRect& a, const QRect& b) {
  return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool holds(const QRect& outer, const QRect& inner) {
  return outer.left() <= inner.left() && inner.right() <= outer.right() && outer.top() <= inner.top() &&
         inner.bottom() <= outer.bottom();
}

// Draws the parent's controls drawn by it that meet the rectangles, each in
// its area: windowed ones drawn by parent with their own such controls.
// The rectangles are the paint's, cut to the part of the parent's client
// area that shows (`shown`), in the parent's coordinates, where the
// painter's origin lies. `clipped`: the painter is clipped to a rectangle
// holding them all, so that a control that draws inside its area needs no
// clip of its own; fills under the paint's own region of many rectangles
// would cost several times their drawing.
// What lies under an opaque control that covers a rectangle of the region
// is not drawn there: a changed LED repaints its holder and itself alone,
// and LEDs changing apart on a panel do not draw the panel's picture under
// them again (which the toolkit drew in segments handed to its threads,
// each tick of the blink waiting for them).
void paintDrawn(TWinControl* parent, QPainter& painter, std::span<const QRect> rects, QRect shown, bool clipped) {
  QRect bounds;
  for (const QRect& rect : rects) bounds |= rect;
  const auto meets = [&](const QRect& area) {
    return !area.isEmpty() && overlap(bounds, area) &&
           std::any_of(rects.begin(), rects.end(), [&](const QRect& r) { return overlap(r, area); });
  };
  QVarLengthArray<TControl*, 32> meeting;
  for (TControl* c : Access::controls(parent))
    if (c->Visible() && drawnByParent(c) && meets(areaOf(c) & shown)) meeting.push_back(c);
  // For each rectangle the first of them drawn in it: the last opaque one
  // that covers it.
  QVarLengthArray<qsizetype, 32> firsts(rects.size(), 0);
  for (size_t k = 0; k < rects.size(); ++k)
    for (qsizetype i = meeting.size(); i-- > 0;)
      if (meeting[i]->data()->opaque && holds(areaOf(meeting[i]), rects[k])) {
        firsts[k] = i;
        break;
      }
  for (qsizetype i = 0; i < meeting.size(); ++i) {
    TControl* c = meeting[i];
    const QRect area = areaOf(c);
    const QRect visible = area & shown;
    // Where it shows, in its own coordinates.
    QVarLengthArray<QRect, 8> inside;
    for (size_t k = 0; k < rects.size(); ++k)
      if (i >= firsts[k] && overlap(rects[k], visible))
        inside.push_back((rects[k] & visible).translated(-area.topLeft()));
    if (inside.empty()) continue;
    ControlData* d = c->data();
    const auto draw = [&] {
      painter.translate(area.topLeft());
      d->paint(painter);
      ++d->paints;
      d->drawPending = false;
      if (auto* windowed = d->windowed)
        paintDrawn(windowed, painter, {inside.begin(), inside.end()}, visible.translated(-area.topLeft()), true);
      painter.translate(-area.topLeft());
    };
    if (d->drawsInside && visible == area) {
      const DrawingState state(painter);
      // Not yet clipped (among the window's own controls), the painter
      // holds no clip: one to the control's area, then none again.
      if (!clipped) painter.setClipRect(visible);
      draw();
      if (!clipped) painter.setClipping(false);
    } else {
      painter.save();
      painter.setClipRect(visible, Qt::IntersectClip);
      draw();
      painter.restore();
    }
  }
}

// The topmost control drawn by the parent at the point of its client area,
// the innermost where drawn windowed ones hold others.
TControl* drawnControlAt(TWinControl* parent, QPoint at) {
  const std::vector<TControl*>& children = Access::controls(parent);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    TControl* c = *it;
    if (!c->Visible() || !drawnByParent(c) || !areaOf(c).contains(at)) continue;
    if (auto* windowed = c->data()->windowed)
      if (TControl* inner = drawnControlAt(windowed, at - areaOf(c).topLeft())) return inner;
    return c;
  }
  return nullptr;
}

// The event filter of every widget that draws controls drawn by parent.
class DrawingFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Paint:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease:
      case QEvent::ToolTip:
        break;
      default:
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    TControl* control = controlOf(widget);
    TWinControl* host = control ? control->data()->windowed : nullptr;
    if (!host || host->data()->container != widget) return false;
    if (event->type() == QEvent::Paint) {
      // The widget's own drawing first, then the controls on it.
      static_cast<QObject*>(widget)->event(event);
      QPainter painter(widget);
      const QRegion& region = static_cast<QPaintEvent*>(event)->region();
      paintDrawn(host, painter, {region.begin(), region.end()}, widget->rect(), region.rectCount() == 1);
      return true;
    }
    if (event->type() == QEvent::ToolTip) return showHint(widget, host, static_cast<QHelpEvent*>(event));
    const QPointer<QObject> alive(watched);
    const bool handled = mouse(widget, host, static_cast<QMouseEvent*>(event));
    return handled || !alive;
  }

 private:
  static bool showHint(QWidget* widget, TWinControl* host, QHelpEvent* event) {
    // A control without a hint of its own shows that of its holder.
    for (TControl* c = drawnControlAt(host, event->pos()); c && drawnByParent(c); c = c->Parent()) {
      const QString hint = hintShownBy(c);
      if (hint.isEmpty()) continue;
      QRect area;
      drawingWidget(c, &area);
      QToolTip::showText(event->globalPos(), hint, widget, area);
      return true;
    }
    return false;
  }

  // Raises the control's mouse events as its own widget's filter would:
  // the control pressed takes the events until the release, which clicks
  // it when it comes over it.
  static bool mouse(QWidget* widget, TWinControl* host, QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    MouseHold& hold = mouseHold();
    TControl*& held = hold.control;
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press) {
      held = nullptr;
      hold.gone = false;
    } else if (hold.gone) {
      if (event->type() == QEvent::MouseButtonRelease) hold.gone = false;
      return true;
    }
    TControl* control = !press && held && drawingWidget(held) == widget ? held : drawnControlAt(host, at);
    if (!control) return false;
    QRect area;
    drawingWidget(control, &area);
    const QPoint p = at - area.topLeft();
    const TShiftState shift = shiftState(event->modifiers(), event->buttons());
    const TMouseButton button = event->button() == Qt::RightButton    ? mbRight
                                : event->button() == Qt::MiddleButton ? mbMiddle
                                                                      : mbLeft;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        held = control;
        fire(control, control->OnMouseDown, control, button, shift, p.x(), p.y());
        break;
      case QEvent::MouseButtonDblClick:
        held = control;
        fire(control, control->OnDblClick, control);
        break;
      case QEvent::MouseMove:
        fire(control, control->OnMouseMove, control, shift, p.x(), p.y());
        break;
      default: {
        held = control;
        fire(control, control->OnMouseUp, control, button, shift, p.x(), p.y());
        // A handler may have freed the control.
        if (held != control) {
          hold.gone = false;
          break;
        }
        held = nullptr;
        const bool over = p.x() >= 0 && p.y() >= 0 && p.x() < control->Width() && p.y() < control->Height();
        if (control->data()->clickOnMouse && event->button() == Qt::LeftButton && over && control->Enabled())
          fire(control, control->OnClick, control);
        break;
      }
    }
    return true;
  }
};

}  // namespace

bool drawnByParent(const TControl* control) {
  const ControlData* d = control->data();
  return !d->widget && d->paint && d->creation != wcWhenShown;
}

QWidget* drawingWidget(const TControl* control, QRect* area) {
  QRect placed = areaOf(control);
  const TWinControl* parent = control->Parent();
  while (parent && !parent->data()->widget) {
    if (!drawnByParent(parent)) return nullptr;
    placed.translate(parent->Left(), parent->Top());
    parent = parent->Parent();
  }
  if (area) *area = placed;
  return parent ? parent->data()->container : nullptr;
}

// A widget not shown draws nothing (Qt drops the update) and draws all of
// itself when it is shown: the panels' thousands of parts are placed, shown
// and coloured before their window is.
void drawAgain(const TControl* control) {
  QRect area;
  QWidget* widget = drawingWidget(control, &area);
  if (!widget || !widget->isVisible()) return;
  control->data()->drawPending = true;
  widget->update(area);
}

void drawAgainOnce(const TControl* control) {
  if (!control->data()->drawPending) drawAgain(control);
}

void hostDrawn(TWinControl* parent) {
  while (parent && !parent->data()->widget) parent = parent->Parent();
  if (!parent || parent->data()->drawsChildren) return;
  static auto* filter = new DrawingFilter();
  parent->data()->container->installEventFilter(filter);
  parent->data()->drawsChildren = true;
}

void releaseMouse(const TControl* control) {
  MouseHold& hold = mouseHold();
  if (hold.control != control) return;
  hold.control = nullptr;
  hold.gone = true;
}

bool drawnShown(const TControl* control) {
  for (const TControl* c = control; c; c = c->Parent()) {
    if (!c->Visible()) return false;
    if (c != control && c->data()->widget) return c->data()->container->isVisible();
  }
  return false;
}

QString hintShownBy(const TControl* control) {
  return control->ShowHint() ? toQt(control, control->Hint()) : QString();
}

QPalette shownPalette(const TControl* control) {
  const TWinControl* parent = control->Parent();
  const QWidget* drawing = drawingWidget(control);
  QPalette inherited = !parent                  ? QApplication::palette()
                       : parent->data()->widget ? parent->data()->container->palette()
                                                : shownPalette(parent);
  QPalette palette = inherited;
  if (control->data()->colorSet) setBackgroundRoles(palette, control->Color());
  if (control->data()->textColorSet) setTextRoles(palette, control->Font()->Color());
  const bool active = !drawing || drawing->isActiveWindow();
  palette.setCurrentColorGroup(!shownEnabled(control) ? QPalette::Disabled
                               : active               ? QPalette::Active
                                                      : QPalette::Inactive);
  return palette;
}

bool shownEnabled(const TControl* control) {
  for (const TControl* c = control; c; c = c->Parent()) {
    if (!c->Enabled()) return false;
    if (c != control && c->data()->widget) return c->data()->container->isEnabled();
  }
  return true;
}

}  // namespace vcl::detail
