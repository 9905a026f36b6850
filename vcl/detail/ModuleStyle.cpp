#include "vcl/detail/ModuleStyle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QRadioButton>
#include <QStyleOption>

#include <algorithm>
#include <optional>

namespace vcl::detail {

namespace {
bool isBareBox(const QWidget* widget) {
  const auto* box = qobject_cast<const QAbstractButton*>(widget);
  return box && (qobject_cast<const QCheckBox*>(box) || qobject_cast<const QRadioButton*>(box)) &&
         box->text().isEmpty();
}

// A standard icon of the base style, loaded when it is first drawn or
// measured. Loading a style's icon file makes the toolkit load every
// picture format plug-in it has (and the vector graphics library behind
// one of them) to ask whether it reads the file; the menu bar asks for its
// overflow button's icon as it is built, so every start-up would pay for
// them before the first panel, for a button shown only when the menu bar
// does not fit its window.
class DeferredStandardIcon final : public QIconEngine {
 public:
  DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return loaded().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return loaded().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return loaded().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return loaded().availableSizes(mode, state);
  }
  bool isNull() override { return loaded().isNull(); }
  QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
  QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

 private:
  const QIcon& loaded() {
    if (!icon_) icon_ = style_ ? style_->standardIcon(which_) : QIcon();
    return *icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  std::optional<QIcon> icon_;
};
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

void ModuleStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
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

// The raster engine hands a fill or a line of 96 spans or more (lines of a
// rectangle, pixels of a line) to its pool of threads in parts and waits
// for them; a window's scroll bars took some 200 such parts at each first
// paint, each a switch between threads, which on one processor cost more
// than the drawing. A long scroll bar is drawn in pieces of up to 95
// pixels along it instead, each into a picture of the piece's size that is
// then put in place: the same pixels, all in the painting thread. (A clip
// to each piece would not do: the style's lines drawn across the pieces
// came out darker where they were drawn again.)
void ModuleStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const {
  const QRect bar = option->rect;
  const bool across = bar.width() > bar.height();
  const int length = across ? bar.width() : bar.height();
  const bool pieces = control == CC_ScrollBar && length > kScrollBarPiece &&
                      painter->device()->devicePixelRatio() == 1.0 &&
                      painter->transform().type() <= QTransform::TxTranslate;
  if (!pieces) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  for (int start = 0; start < length; start += kScrollBarPiece) {
    const int size = std::min(kScrollBarPiece, length - start);
    const QRect piece = across ? QRect(bar.left() + start, bar.top(), size, bar.height())
                               : QRect(bar.left(), bar.top() + start, bar.width(), size);
    QImage drawn(piece.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
      QPainter part(&drawn);
      part.setRenderHints(painter->renderHints());
      part.setFont(painter->font());
      part.translate(-piece.topLeft());
      QProxyStyle::drawComplexControl(control, option, &part, widget);
    }
    painter->drawImage(piece.topLeft(), drawn);
  }
}

QIcon ModuleStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
  // An option would give the direction the icon is drawn for; without one
  // it follows the application's, as it does when the icon is loaded later.
  const bool overflowButton =
      which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton;
  if (overflowButton && !option) return QIcon(new DeferredStandardIcon(baseStyle(), which));
  return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace vcl::detail
