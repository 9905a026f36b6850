#pragma once
#include <QImage>

#include "vcl/Graphics.h"

struct TPicture::Data {
  QImage image;
};

namespace vcl::detail {
// Decodes a JPEG file with libjpeg; a null image when it cannot.
QImage decodeJpeg(const std::string& path, std::string& error);
}  // namespace vcl::detail
