#pragma once
// Fonts, brushes, pens and pictures. Each tells its control when it changes.

#include <functional>
#include <memory>
#include <string>

#include "vcl/Classes.h"

// A font charset; 128 means the control's texts are Shift-JIS bytes.
using TFontCharset = int;
constexpr TFontCharset ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128;

using TFontStyles = unsigned;
constexpr TFontStyles fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;

// Base of the drawing attributes: owners are told of every change.
class TGraphicsObject : public TObject {
 public:
  std::function<void()> OnChanged;  // set by the owning control

 protected:
  void Changed() {
    if (OnChanged) OnChanged();
  }
};

class TFont : public TGraphicsObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor c) {
    color_ = c;
    Changed();
  }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& n) {
    name_ = n;
    Changed();
  }
  // Size in points; Height in pixels (negative: character height).
  int Size() const { return size_; }
  void SetSize(int s) {
    size_ = s;
    Changed();
  }
  int Height() const;
  void SetHeight(int h);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles s) {
    style_ = s;
    Changed();
  }
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset c) {
    charset_ = c;
    Changed();
  }
  void Assign(const TFont& other);

 private:
  TColor color_ = clWindowText;
  std::string name_ = "MS Sans Serif";
  int size_ = 8;
  TFontStyles style_ = 0;
  TFontCharset charset_ = DEFAULT_CHARSET;
};

enum TBrushStyle { bsSolid, bsClear };

class TBrush : public TGraphicsObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor c) {
    color_ = c;
    Changed();
  }
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle s) {
    style_ = s;
    Changed();
  }

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

class TPen : public TGraphicsObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor c) {
    color_ = c;
    Changed();
  }
  int Width() const { return width_; }
  void SetWidth(int w) {
    width_ = w;
    Changed();
  }

 private:
  TColor color_ = clBlack;
  int width_ = 1;
};

// A picture loaded from a BMP, PNG or JPEG file (JPEG decoded with libjpeg).
class TPicture : public TGraphicsObject {
 public:
  TPicture();
  ~TPicture() override;
  // Throws Exception when the file is missing or cannot be decoded.
  void LoadFromFile(const std::string& path);
  void Assign(const TPicture& other);
  void Clear();
  bool Empty() const;
  int Width() const;
  int Height() const;
  // Colour of one pixel (0x00BBGGRR), for tests; -1 outside the picture.
  TColor Pixel(int x, int y) const;

  struct Data;
  Data* data() const { return data_.get(); }

 private:
  std::unique_ptr<Data> data_;
};
using TBitmap = TPicture;

// Converts a colour (system colours included) to 0x00BBGGRR.
TColor ColorToRGB(TColor color);
