#include "vcl/Buttons.h"

#include <QPixmap>
#include <QPushButton>

#include "vcl/detail/Picture.h"
#include "vcl/detail/Private.h"

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {
  glyph_.OnChanged = [this] { glyphChanged(); };
}

void TBitBtn::glyphChanged() {
  auto* button = vcl::detail::widgetOf<QPushButton>(this);
  const QImage& image = glyph_.data()->image;
  if (image.isNull()) {
    button->setIcon(QIcon());
    return;
  }
  // The bottom-left pixel's colour is transparent, as in button pictures.
  QImage picture = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = picture.pixel(0, picture.height() - 1);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) == key) picture.setPixel(x, y, qRgba(0, 0, 0, 0));
  button->setIcon(QIcon(QPixmap::fromImage(picture)));
  button->setIconSize(picture.size());
}

void TBitBtn::SetLayout(TButtonLayout layout) {
  layout_ = layout;
  vcl::detail::widgetOf<QPushButton>(this)->setLayoutDirection(layout == blGlyphRight ? Qt::RightToLeft
                                                                                      : Qt::LeftToRight);
}
