#include "vcl/detail/PaintWidget.h"

namespace vcl::detail {

QRect drawEdge(QPainter& painter, QRect rect, bool raised, int width) {
  const QColor light(255, 255, 255), dark(160, 160, 160);
  for (int i = 0; i < width; ++i) {
    painter.setPen(raised ? light : dark);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(raised ? dark : light);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    rect.adjust(1, 1, -1, -1);
  }
  return rect;
}

}  // namespace vcl::detail
