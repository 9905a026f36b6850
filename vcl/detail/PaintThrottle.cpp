#include "vcl/detail/PaintThrottle.h"

#include <QEvent>
#include <QHash>
#include <QWidget>
#include <algorithm>

namespace vcl::detail {

namespace {
// The hold is at least this many times the widget's last layout.
constexpr qint64 HoldPerLayout = 10;

// Each widget's throttle, found at every row a walk adds and every text
// its count takes: a search of the widget's children cost more than the
// rest of the row's way into the list.
QHash<const QWidget*, PaintThrottle*>& throttles() {
  static QHash<const QWidget*, PaintThrottle*> all;
  return all;
}
}  // namespace

PaintThrottle::PaintThrottle(QWidget* widget, QWidget* paintedArea) : QObject(widget), widget_(widget) {
  throttles().insert(widget, this);
  paintedArea->installEventFilter(this);
  resume_.setSingleShot(true);
  QObject::connect(&resume_, &QTimer::timeout, this, [this] {
    emit released();
    widget_->setUpdatesEnabled(true);
  });
}

PaintThrottle::~PaintThrottle() { throttles().remove(widget_); }

PaintThrottle* PaintThrottle::on(const QWidget* widget) { return throttles().value(widget, nullptr); }

PaintThrottle* PaintThrottle::of(QWidget* widget) {
  if (auto* made = on(widget)) return made;
  return new PaintThrottle(widget, widget);
}

void PaintThrottle::release() {
  if (!resume_.isActive()) return;
  resume_.stop();
  emit released();
  widget_->setUpdatesEnabled(true);
}

void PaintThrottle::changed() {
  // A hidden widget paints nothing, and one held already is painted when
  // its hold ends.
  if (!widget_->isVisible() || resume_.isActive()) return;
  const qint64 hold = std::max<qint64>(PaintHoldMs, HoldPerLayout * layoutNs_ / 1'000'000);
  if (!sincePaint_.isValid() || sincePaint_.elapsed() >= hold) return;
  widget_->setUpdatesEnabled(false);
  resume_.start(static_cast<int>(hold - sincePaint_.elapsed()));
}

bool PaintThrottle::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    ++paints_;
    sincePaint_.start();
  }
  return false;
}

}  // namespace vcl::detail
