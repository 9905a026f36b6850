#pragma once
// Paints a list view at most once every ListRowPaintHoldMs while rows are
// added to it in quick succession, as a walk adds one row per answer: each
// added row would otherwise lay out and paint the whole view, its header
// and its scroll bar again. The rows added meanwhile are painted together
// once that time has passed; a row added after a pause is painted at once.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "vcl/ListPaint.h"

class QWidget;

namespace vcl::detail {

class RowPaintThrottle : public QObject {
  Q_OBJECT

 public:
  // Kept as a child of the view, whose lifetime it shares; counts the
  // paints of the view's rows area.
  RowPaintThrottle(QWidget* view, QWidget* rowsArea);
  void rowAdded();
  // Ends a hold at once: a picture taken of the view while its paint is
  // held would leave its rows out.
  void release();
  int paints() const { return paints_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* view_;
  int paints_ = 0;
  QElapsedTimer sincePaint_;
  QTimer resume_;
};

}  // namespace vcl::detail
