#pragma once
// Panels, radio groups, shapes, images, splitters, bevels and timers.

#include <memory>
#include <string>

#include "vcl/Controls.h"

class TPanel : public TWinControl {
 public:
  // A panel made wcWhenNeeded, such as the holder of a front panel's LED,
  // is drawn by its parent until it needs a widget.
  explicit TPanel(TComponent* AOwner, TWidgetCreation creation = wcAtOnce);
  std::string Text() const override;
  void SetText(const std::string& text) override;
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut cut);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut cut);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  // Inside the bevels and the border.
  TRect AlignRect() const override;

 protected:
  void CreateWidget() override;

 private:
  void restyle();
  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TAlignment alignment_ = taCenter;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
 public:
  explicit TBevel(TComponent* AOwner);
  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape shape);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle style);

 private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

class TRadioGroup : public TWinControl {
 public:
  explicit TRadioGroup(TComponent* AOwner);
  ~TRadioGroup() override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  TStrings* Items() const;
  int ItemIndex() const { return itemIndex_; }
  // Checks that item's button and fires OnClick when the index changes.
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  void SetBounds(int left, int top, int width, int height) override;

 private:
  friend struct vcl::detail::Access;
  struct ItemsImpl;
  void rebuild();
  void arrange();
  std::unique_ptr<ItemsImpl> items_;
  int itemIndex_ = -1;
  int columns_ = 1;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
 public:
  explicit TShape(TComponent* AOwner);
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType shape);
  TBrush* Brush() { return &brush_; }
  TPen* Pen() { return &pen_; }
  const TBrush* Brush() const { return &brush_; }
  const TPen* Pen() const { return &pen_; }

 private:
  void changed();
  bool coversItsArea() const;
  bool drawsInside() const;
  bool coversInOneColor() const;
  TShapeType shape_ = stRectangle;
  TBrush brush_;
  TPen pen_;
};

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* AOwner);
  TPicture* Picture() { return &picture_; }
  const TPicture* Picture() const { return &picture_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  bool Center() const { return center_; }
  void SetCenter(bool center);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool proportional);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  // Size follows the picture.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

 private:
  void pictureChanged();
  TPicture picture_;
  bool stretch_ = false;
  bool center_ = false;
  bool proportional_ = false;
  bool transparent_ = false;
  bool autoSize_ = false;
};

enum TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };

// Resizes the control that it sits next to when dragged. It keeps a widget
// of its own, unlike the other graphic controls: the mouse shows the
// resizing cursor over it without its parent following every move.
class TSplitter : public TControl {
 public:
  explicit TSplitter(TComponent* AOwner);
  int MinSize() const { return minSize_; }
  void SetMinSize(int size) { minSize_ = size; }
  TResizeStyle ResizeStyle() const { return resizeStyle_; }
  void SetResizeStyle(TResizeStyle style) { resizeStyle_ = style; }
  TNotifyEvent OnMoved;

 private:
  friend struct vcl::detail::Access;
  int minSize_ = 30;
  TResizeStyle resizeStyle_ = rsPattern;
};

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned ms);
  // A coarse timer of whole seconds may fire up to half a second early or
  // late, on a whole second of the clock: coarse timers then fire together
  // and wake the program once for all of them.
  bool Coarse() const { return coarse_; }
  void SetCoarse(bool coarse);
  TNotifyEvent OnTimer;

  // One tick now, as the event loop would run it (exceptions are shown).
  void Tick();

 private:
  void restart();
  struct Impl;
  std::shared_ptr<Impl> impl_;
  bool enabled_ = true;
  bool coarse_ = false;
  unsigned interval_ = 1000;
};
