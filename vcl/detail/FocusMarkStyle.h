#pragma once
// The application's look: the platform's style, except that a check or
// radio box without a caption marks the keyboard focus with a dotted frame
// around its box, as plain as the frame around a caption, where the style
// would only tint the box's edge.

#include <QProxyStyle>

namespace vcl::detail {

class FocusMarkStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace vcl::detail
