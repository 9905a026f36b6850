#include "vcl/Graphics.h"

#include <algorithm>
#include <cmath>

#include "vcl/SysUtils.h"
#include "vcl/detail/Picture.h"

int TFont::Height() const { return -static_cast<int>(std::lround(size_ * 96.0 / 72.0)); }

void TFont::SetHeight(int h) {
  size_ = static_cast<int>(std::lround(std::abs(h) * 72.0 / 96.0));
  Changed();
}

void TFont::Assign(const TFont& other) {
  color_ = other.color_;
  name_ = other.name_;
  size_ = other.size_;
  style_ = other.style_;
  charset_ = other.charset_;
  Changed();
}

TColor ColorToRGB(TColor color) {
  if ((color & clSystemColor) != clSystemColor) return color & 0xFFFFFF;
  // The usual desktop palette for the system colours.
  switch (color & 0xFF) {
    case 1:
      return 0x000000;
    case 4:
    case 15:
      return 0xF0F0F0;
    case 5:
    case 14:
      return 0xFFFFFF;
    case 7:
    case 8:
    case 18:
      return 0x000000;
    case 13:
      return 0xD77800;
    case 16:
      return 0xA0A0A0;
    case 17:
      return 0x6D6D6D;
    case 24:
      return 0xE1FFFF;
    default:
      return 0xC8C8C8;
  }
}

TPicture::TPicture() : data_(std::make_unique<Data>()) {}
TPicture::~TPicture() = default;

void TPicture::LoadFromFile(const std::string& path) {
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
  QImage image;
  if (lower.ends_with(".jpg") || lower.ends_with(".jpeg")) {
    std::string error;
    image = vcl::detail::decodeJpeg(path, error);
    if (image.isNull()) throw Exception(error);
  } else if (!image.load(QString::fromStdString(path))) {
    throw Exception("Cannot load picture \"" + path + "\"");
  }
  data_->image = image;
  Changed();
}

void TPicture::Assign(const TPicture& other) {
  data_->image = other.data_->image;
  Changed();
}

void TPicture::Clear() {
  data_->image = QImage();
  Changed();
}

bool TPicture::Empty() const { return data_->image.isNull(); }
int TPicture::Width() const { return data_->image.width(); }
int TPicture::Height() const { return data_->image.height(); }

TColor TPicture::Pixel(int x, int y) const {
  if (!data_->image.valid(x, y)) return -1;
  const QRgb p = data_->image.pixel(x, y);
  return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16);
}
