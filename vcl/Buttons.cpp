#include "vcl/Buttons.h"

#include <QPixmap>
#include <QPushButton>

#include "vcl/detail/Picture.h"
#include "vcl/detail/Private.h"

TBitBtn::TBitBtn(TComponent* AOwner, TWidgetCreation creation) : TButton(AOwner, creation) {
  glyph_.OnChanged = [this] { glyphChanged(); };
}

void TBitBtn::CreateWidget() {
  TButton::CreateWidget();
  if (!glyph_.data()->image.isNull()) glyphChanged();
  if (layout_ != blGlyphLeft) applyLayout();
}

void TBitBtn::glyphChanged() {
  auto* button = vcl::detail::widgetOf<QPushButton>(this);
  if (!button) return;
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
  if (HandleAllocated()) applyLayout();
}

void TBitBtn::applyLayout() {
  vcl::detail::widgetOf<QPushButton>(this)->setLayoutDirection(layout_ == blGlyphRight ? Qt::RightToLeft
                                                                                       : Qt::LeftToRight);
}
