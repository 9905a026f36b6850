#pragma once
// A widget drawn by a function (panels, shapes, images, bevels, status bars).

#include <QPainter>
#include <QWidget>
#include <functional>

namespace vcl::detail {

class PaintWidget : public QWidget {
 public:
  std::function<void(QPainter&)> paint;
  int paints = 0;  // times drawn, for tests of what is drawn again

 protected:
  void paintEvent(QPaintEvent*) override {
    ++paints;
    if (!paint) return;
    QPainter painter(this);
    paint(painter);
  }
};

// Draws a 3-D edge of `width` pixels inside `rect`, raised or lowered;
// returns the rectangle inside it.
QRect drawEdge(QPainter& painter, QRect rect, bool raised, int width);

}  // namespace vcl::detail
