#pragma once
// Paints a widget at most once every PaintHoldMs while it changes in quick
// succession: a list view while a walk adds one row per answer, a static
// text while it counts those rows. Each change would otherwise lay out and
// paint the widget again (a list its header and scroll bar as well). The
// changes made meanwhile are painted together once that time has passed;
// a change after a pause is painted at once.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "vcl/ListPaint.h"

class QWidget;

namespace vcl::detail {

class PaintThrottle : public QObject {
  Q_OBJECT

 public:
  // Kept as a child of the widget, whose lifetime it shares; counts the
  // paints of `paintedArea` (the widget itself, or a list's rows area).
  PaintThrottle(QWidget* widget, QWidget* paintedArea);
  // The widget's throttle, or nullptr when it has none.
  static PaintThrottle* on(const QWidget* widget);
  // The widget's throttle, made for the widget itself when it has none.
  static PaintThrottle* of(QWidget* widget);
  void changed();
  // Ends a hold at once: a picture taken of the widget while its paint is
  // held would leave its changes out.
  void release();
  int paints() const { return paints_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  int paints_ = 0;
  QElapsedTimer sincePaint_;
  QTimer resume_;
};

}  // namespace vcl::detail
