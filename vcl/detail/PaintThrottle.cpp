#include "vcl/detail/PaintThrottle.h"

#include <QEvent>
#include <QWidget>

namespace vcl::detail {

PaintThrottle::PaintThrottle(QWidget* widget, QWidget* paintedArea) : QObject(widget), widget_(widget) {
  paintedArea->installEventFilter(this);
  resume_.setSingleShot(true);
  QObject::connect(&resume_, &QTimer::timeout, this, [this] { widget_->setUpdatesEnabled(true); });
}

PaintThrottle* PaintThrottle::on(const QWidget* widget) {
  return widget->findChild<PaintThrottle*>(QString(), Qt::FindDirectChildrenOnly);
}

PaintThrottle* PaintThrottle::of(QWidget* widget) {
  if (auto* made = on(widget)) return made;
  return new PaintThrottle(widget, widget);
}

void PaintThrottle::release() {
  if (!resume_.isActive()) return;
  resume_.stop();
  widget_->setUpdatesEnabled(true);
}

void PaintThrottle::changed() {
  // A hidden widget paints nothing, and one held already is painted when
  // its hold ends.
  if (!widget_->isVisible() || resume_.isActive()) return;
  if (!sincePaint_.isValid() || sincePaint_.elapsed() >= PaintHoldMs) return;
  widget_->setUpdatesEnabled(false);
  resume_.start(static_cast<int>(PaintHoldMs - sincePaint_.elapsed()));
}

bool PaintThrottle::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    ++paints_;
    sincePaint_.start();
  }
  return false;
}

}  // namespace vcl::detail
