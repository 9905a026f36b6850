#include "vcl/detail/FocusMarkStyle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPainter>
#include <QPen>
#include <QRadioButton>
#include <QStyleOption>

namespace vcl::detail {

namespace {
bool isBareBox(const QWidget* widget) {
  const auto* box = qobject_cast<const QAbstractButton*>(widget);
  return box && (qobject_cast<const QCheckBox*>(box) || qobject_cast<const QRadioButton*>(box)) &&
         box->text().isEmpty();
}
}  // namespace

void drawFocusDots(QPainter& painter, const QRect& rect, const QColor& color) {
  QPen dots(color);
  dots.setStyle(Qt::DotLine);
  painter.save();
  painter.setPen(dots);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect);
  painter.restore();
}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  if (element != PE_FrameFocusRect || !isBareBox(widget)) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // The box lies at the widget's left edge: the frame goes round it as far
  // as the widget reaches.
  const QRect box = option->rect.adjusted(-3, -3, 3, 3).intersected(widget->rect().adjusted(0, 0, -1, -1));
  drawFocusDots(*painter, box, option->palette.color(QPalette::Active, QPalette::WindowText));
}

}  // namespace vcl::detail
