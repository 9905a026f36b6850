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

  // Asks for one paint however often the drawn state changes before it:
  // each update() costs the toolkit a walk over the window's widgets.
  void updateOnce() {
    if (updatePending_) return;
    updatePending_ = true;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    updatePending_ = false;
    ++paints;
    if (!paint) return;
    QPainter painter(this);
    paint(painter);
  }

 private:
  bool updatePending_ = false;
};

// Draws a 3-D edge of `width` pixels inside `rect`, raised or lowered;
// returns the rectangle inside it.
QRect drawEdge(QPainter& painter, QRect rect, bool raised, int width);

}  // namespace vcl::detail
