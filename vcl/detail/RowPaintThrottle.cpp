#include "vcl/detail/RowPaintThrottle.h"

#include <QEvent>
#include <QWidget>

namespace vcl::detail {

RowPaintThrottle::RowPaintThrottle(QWidget* view, QWidget* rowsArea) : QObject(view), view_(view) {
  rowsArea->installEventFilter(this);
  resume_.setSingleShot(true);
  QObject::connect(&resume_, &QTimer::timeout, this, [this] { view_->setUpdatesEnabled(true); });
}

void RowPaintThrottle::release() {
  if (!resume_.isActive()) return;
  resume_.stop();
  view_->setUpdatesEnabled(true);
}

void RowPaintThrottle::rowAdded() {
  // A hidden view paints nothing, and one held already is painted when its
  // hold ends.
  if (!view_->isVisible() || resume_.isActive()) return;
  if (!sincePaint_.isValid() || sincePaint_.elapsed() >= ListRowPaintHoldMs) return;
  view_->setUpdatesEnabled(false);
  resume_.start(static_cast<int>(ListRowPaintHoldMs - sincePaint_.elapsed()));
}

bool RowPaintThrottle::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    ++paints_;
    sincePaint_.start();
  }
  return false;
}

}  // namespace vcl::detail
