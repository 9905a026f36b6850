#pragma once
// A button with a picture.

#include "vcl/StdCtrls.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* AOwner, TWidgetCreation creation = wcAtOnce);
  // Load with Glyph()->LoadFromFile(path); the picture shows beside the caption.
  TPicture* Glyph() { return &glyph_; }
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout layout);

 protected:
  void CreateWidget() override;

 private:
  void glyphChanged();
  void applyLayout();
  TPicture glyph_;
  TButtonLayout layout_ = blGlyphLeft;
};

// A flat tool button; the same as TBitBtn here.
using TSpeedButton = TBitBtn;
