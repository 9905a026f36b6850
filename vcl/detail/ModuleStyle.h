#pragma once
// The application's look: the platform's style, except that a check or
// radio box without a caption marks the keyboard focus with a dotted frame
// around its box, as plain as the frame around a caption, where the style
// would only tint the box's edge; and that the icons of the bars' overflow
// buttons are loaded when first drawn (see ModuleStyle.cpp); and that a long
// scroll bar is drawn in pieces (see ModuleStyle.cpp).

#include <QProxyStyle>

class QColor;
class QPainter;
class QRect;

namespace vcl::detail {

// The dotted focus mark every control of ours draws itself: a box round
// rect in the given colour.
void drawFocusDots(QPainter& painter, const QRect& rect, const QColor& color);

// The longest piece of a scroll bar drawn at once, in pixels along it.
inline constexpr int kScrollBarPiece = 95;

class ModuleStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace vcl::detail
