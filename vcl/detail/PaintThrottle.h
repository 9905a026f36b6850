#pragma once
// Paints a widget at most once every PaintHoldMs while it changes in quick
// succession: a list view while a walk adds one row per answer, a static
// text while it counts those rows. Each change would otherwise lay out and
// paint the widget again (a list its header and scroll bar as well). The
// changes made meanwhile are painted together once that time has passed;
// a change after a pause is painted at once. A widget that lays out all it
// holds before it paints a change (a list view its rows) is held for ten
// times its last layout where that is longer: however many rows a walk
// brings, at most a tenth of its time goes into laying them out.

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
  ~PaintThrottle() override;
  // The widget's throttle, or nullptr when it has none.
  static PaintThrottle* on(const QWidget* widget);
  // The widget's throttle, made for the widget itself when it has none.
  static PaintThrottle* of(QWidget* widget);
  void changed();
  // Ends a hold at once: a picture taken of the widget while its paint is
  // held would leave its changes out.
  void release();
  // Whether the widget's paint is held now.
  bool holding() const { return resume_.isActive(); }
  // The widget laid out what it shows, in that many nanoseconds.
  void laidOut(qint64 nanoseconds) { layoutNs_ = nanoseconds; }
  int paints() const { return paints_; }

 signals:
  // The hold has ended: what waited for it joins the widget now.
  void released();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  int paints_ = 0;
  qint64 layoutNs_ = 0;
  QElapsedTimer sincePaint_;
  QTimer resume_;
};

}  // namespace vcl::detail
