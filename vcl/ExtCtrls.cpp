#include "vcl/ExtCtrls.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <utility>

#include "vcl/detail/DrawnControls.h"
#include "vcl/detail/PaintWidget.h"
#include "vcl/detail/Picture.h"
#include "vcl/detail/Private.h"
#include "vcl/detail/SyncedStrings.h"

using vcl::detail::fire;
using vcl::detail::PaintWidget;
using vcl::detail::toQColor;
using vcl::detail::toQt;
using vcl::detail::widgetOf;

namespace {
PaintWidget* paintWidget(TControl* control, std::function<void(QPainter&)> paint) {
  auto* w = new PaintWidget();
  w->paint = std::move(paint);
  vcl::detail::attachWidget(control, w);
  control->data()->clickOnMouse = true;
  return w;
}
}  // namespace

// ---- TPanel
TPanel::TPanel(TComponent* AOwner, TWidgetCreation creation) : TWinControl(AOwner) {
  data()->paint = [this](QPainter& p) {
    QRect r(0, 0, Width(), Height());
    p.fillRect(r, toQColor(Color()));
    r.adjust(0, 0, -1, -1);
    if (bevelOuter_ != bvNone) r = vcl::detail::drawEdge(p, r, bevelOuter_ == bvRaised, bevelWidth_);
    r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    if (bevelInner_ != bvNone) r = vcl::detail::drawEdge(p, r, bevelInner_ == bvRaised, bevelWidth_);
    if (text_.empty()) return;
    const TFont* font = std::as_const(*this).Font();
    p.setPen(toQColor(font->Color()));
    p.setFont(vcl::detail::toQFont(*font));
    const int h = alignment_ == taCenter         ? Qt::AlignHCenter
                  : alignment_ == taRightJustify ? Qt::AlignRight
                                                 : Qt::AlignLeft;
    p.drawText(r, h | Qt::AlignVCenter, toQt(this, text_));
  };
  // The fill covers the whole panel, so what lies under it need not be
  // drawn first: a change of a transparent control on it (a label's text)
  // then repaints this panel alone, not every panel it lies on.
  data()->opaque = true;
  data()->drawsInside = true;
  data()->clickOnMouse = true;
  CreateWidgetOrDefer(creation);
  SetBounds(0, 0, 185, 41);
}

void TPanel::CreateWidget() {
  PaintWidget* w = paintWidget(this, data()->paint);
  w->setAttribute(Qt::WA_OpaquePaintEvent);
}

std::string TPanel::Text() const { return text_; }

void TPanel::SetText(const std::string& text) {
  text_ = text;
  Invalidate();
}

// A setter that changes nothing draws and lays out nothing again: an LED
// holder is given its bevels once for each shape placed on it.
void TPanel::restyle() {
  Invalidate();
  Realign();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
  if (bevelOuter_ == cut) return;
  bevelOuter_ = cut;
  restyle();
}

void TPanel::SetBevelInner(TBevelCut cut) {
  if (bevelInner_ == cut) return;
  bevelInner_ = cut;
  restyle();
}

void TPanel::SetBevelWidth(int width) {
  if (bevelWidth_ == width) return;
  bevelWidth_ = width;
  restyle();
}

void TPanel::SetBorderWidth(int width) {
  if (borderWidth_ == width) return;
  borderWidth_ = width;
  restyle();
}

void TPanel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

TRect TPanel::AlignRect() const {
  int inset = borderWidth_;
  if (bevelOuter_ != bvNone) inset += bevelWidth_;
  if (bevelInner_ != bvNone) inset += bevelWidth_;
  return {inset, inset, ClientWidth() - inset, ClientHeight() - inset};
}

// ---- TBevel
TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
  data()->paint = [this](QPainter& p) {
    const QRect r = QRect(0, 0, Width(), Height()).adjusted(0, 0, -1, -1);
    const bool raised = style_ == bsRaised;
    switch (shape_) {
      case bsBox:
        vcl::detail::drawEdge(p, r, raised, 1);
        break;
      case bsFrame:
        vcl::detail::drawEdge(p, r, raised, 1);
        vcl::detail::drawEdge(p, r.adjusted(1, 1, -1, -1), !raised, 1);
        break;
      case bsTopLine:
        vcl::detail::drawEdge(p, QRect(r.left(), r.top(), r.width(), 1), raised, 1);
        break;
      case bsBottomLine:
        vcl::detail::drawEdge(p, QRect(r.left(), r.bottom() - 1, r.width(), 1), raised, 1);
        break;
      case bsLeftLine:
        vcl::detail::drawEdge(p, QRect(r.left(), r.top(), 1, r.height()), raised, 1);
        break;
      case bsRightLine:
        vcl::detail::drawEdge(p, QRect(r.right() - 1, r.top(), 1, r.height()), raised, 1);
        break;
      case bsSpacer:
        break;
    }
  };
  data()->drawsInside = true;
  SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape) {
  shape_ = shape;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle style) {
  style_ = style;
  Invalidate();
}

// ---- TRadioGroup
struct TRadioGroup::ItemsImpl : vcl::detail::SyncedStrings {
  std::vector<QRadioButton*> buttons;
};

TRadioGroup::TRadioGroup(TComponent* AOwner) : TWinControl(AOwner), items_(std::make_unique<ItemsImpl>()) {
  vcl::detail::attachWidget(this, new QGroupBox());
  SetBounds(0, 0, 185, 105);
  items_->OnChange = [this](TObject*) { rebuild(); };
}

void TRadioGroup::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  if (items_) arrange();
}

TRadioGroup::~TRadioGroup() { items_->OnChange = nullptr; }

std::string TRadioGroup::Text() const { return text_; }

void TRadioGroup::SetText(const std::string& text) {
  text_ = text;
  widgetOf<QGroupBox>(this)->setTitle(toQt(this, text));
}

TStrings* TRadioGroup::Items() const { return items_.get(); }

void TRadioGroup::rebuild() {
  for (QRadioButton* b : items_->buttons) delete b;
  items_->buttons.clear();
  auto* box = widgetOf<QGroupBox>(this);
  for (int i = 0; i < items_->Count(); ++i) {
    auto* b = new QRadioButton(toQt(this, items_->Get(i)), box);
    b->setChecked(i == itemIndex_);
    QObject::connect(b, &QRadioButton::clicked, b, [this, i] {
      if (i == itemIndex_) return;
      itemIndex_ = i;
      fire(this, OnClick, this);
    });
    b->show();
    items_->buttons.push_back(b);
  }
  if (itemIndex_ >= items_->Count()) itemIndex_ = -1;
  arrange();
}

void TRadioGroup::arrange() {
  const int count = static_cast<int>(items_->buttons.size());
  if (count == 0) return;
  const int columns = std::max(columns_, 1);
  const int rows = (count + columns - 1) / columns;
  const int top = 20, colWidth = (Width() - 8) / columns;
  const int rowHeight = std::max((Height() - top - 4) / std::max(rows, 1), 1);
  for (int i = 0; i < count; ++i) {
    const int col = i / rows, row = i % rows;
    items_->buttons[i]->setGeometry(8 + col * colWidth, top + row * rowHeight, colWidth - 4, std::min(rowHeight, 17));
  }
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= items_->Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  for (int i = 0; i < static_cast<int>(items_->buttons.size()); ++i) {
    QRadioButton* b = items_->buttons[i];
    QSignalBlocker block(b);
    b->setAutoExclusive(false);
    b->setChecked(i == index);
    b->setAutoExclusive(true);
  }
  fire(this, OnClick, this);
}

void TRadioGroup::SetColumns(int columns) {
  columns_ = std::max(columns, 1);
  arrange();
}

// ---- TShape
TShape::TShape(TComponent* AOwner) : TGraphicControl(AOwner) {
  data()->paint = [this](QPainter& p) {
    if (coversInOneColor()) {
      p.fillRect(0, 0, Width(), Height(), toQColor(brush_.Color()));
      return;
    }
    p.setRenderHint(QPainter::Antialiasing, shape_ == stEllipse || shape_ == stCircle);
    QPen pen(toQColor(pen_.Color()));
    pen.setWidth(pen_.Width());
    p.setPen(pen_.Width() > 0 ? pen : QPen(Qt::NoPen));
    p.setBrush(brush_.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(toQColor(brush_.Color())));
    QRect r = QRect(0, 0, Width(), Height()).adjusted(0, 0, -1, -1);
    if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
      const int side = std::min(r.width(), r.height());
      r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    switch (shape_) {
      case stEllipse:
      case stCircle:
        p.drawEllipse(r);
        break;
      case stRoundRect:
      case stRoundSquare:
        p.drawRoundedRect(r, 4, 4);
        break;
      default:
        p.drawRect(r);
        break;
    }
  };
  data()->clickOnMouse = true;
  brush_.OnChanged = [this] { changed(); };
  pen_.OnChanged = [this] { changed(); };
  SetBounds(0, 0, 65, 65);
  changed();
}

void TShape::SetShape(TShapeType shape) {
  shape_ = shape;
  changed();
}

// Setting a colour changes brush and pen one after the other: the shape
// asks to be drawn once for both.
void TShape::changed() {
  data()->opaque = coversItsArea();
  data()->drawsInside = drawsInside();
  vcl::detail::drawAgainOnce(this);
}

// A filled rectangle with its one-pixel outline covers every pixel of the
// control: what lies beneath is then not drawn again when it changes
// (front-panel LEDs change often).
bool TShape::coversItsArea() const { return shape_ == stRectangle && brush_.Style() == bsSolid && pen_.Width() == 1; }

// Without smoothing, an outline of at most a pixel lies on the area's
// outermost pixels; a smoothed or wider one spills over them.
bool TShape::drawsInside() const { return pen_.Width() <= 1 && shape_ != stEllipse && shape_ != stCircle; }

// The outline then lies on the outermost pixels of the area, in the fill's
// colour: one fill draws both.
bool TShape::coversInOneColor() const { return coversItsArea() && pen_.Color() == brush_.Color(); }

// ---- TImage
TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner) {
  data()->paint = [this](QPainter& p) {
    const QImage& image = picture_.data()->image;
    if (image.isNull()) return;
    const QRect area(0, 0, Width(), Height());
    QSize size = image.size();
    if (stretch_)
      size = proportional_ ? image.size().scaled(area.size(), Qt::KeepAspectRatio) : area.size();
    else if (proportional_ && (size.width() > area.width() || size.height() > area.height()))
      size = image.size().scaled(area.size(), Qt::KeepAspectRatio);
    QPoint at(0, 0);
    if (center_) at = QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    p.drawImage(QRect(at, size), image);
  };
  data()->clickOnMouse = true;
  picture_.OnChanged = [this] { pictureChanged(); };
  SetBounds(0, 0, 105, 105);
}

void TImage::pictureChanged() {
  if (autoSize_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  Invalidate();
}

void TImage::SetStretch(bool stretch) {
  stretch_ = stretch;
  Invalidate();
}

void TImage::SetCenter(bool center) {
  center_ = center;
  Invalidate();
}

void TImage::SetProportional(bool proportional) {
  proportional_ = proportional;
  Invalidate();
}

void TImage::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void TImage::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  pictureChanged();
}

// ---- TSplitter
namespace {
// The aligned neighbour that a splitter resizes: the control on the same
// side that touches it.
TControl* splitTarget(TSplitter* s) {
  TWinControl* parent = s->Parent();
  if (!parent) return nullptr;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (c == s || c->Align() != s->Align() || !c->Visible()) continue;
    switch (s->Align()) {
      case alLeft:
        if (c->Left() + c->Width() == s->Left()) return c;
        break;
      case alRight:
        if (c->Left() == s->Left() + s->Width()) return c;
        break;
      case alTop:
        if (c->Top() + c->Height() == s->Top()) return c;
        break;
      case alBottom:
        if (c->Top() == s->Top() + s->Height()) return c;
        break;
      default:
        break;
    }
  }
  return nullptr;
}

class SplitterDrag : public QObject {
 public:
  SplitterDrag(TSplitter* splitter, QObject* parent) : QObject(parent), splitter_(splitter) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      start_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      target_ = splitTarget(splitter_);
      size_ = target_ ? (vertical() ? target_->Width() : target_->Height()) : 0;
    } else if (event->type() == QEvent::MouseMove && target_) {
      const QPoint d = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - start_;
      int delta = vertical() ? d.x() : d.y();
      if (splitter_->Align() == alRight || splitter_->Align() == alBottom) delta = -delta;
      const int size = std::max(size_ + delta, splitter_->MinSize());
      if (vertical())
        target_->SetWidth(size);
      else
        target_->SetHeight(size);
    } else if (event->type() == QEvent::MouseButtonRelease && target_) {
      target_ = nullptr;
      fire(splitter_, splitter_->OnMoved, splitter_);
    }
    return false;
  }

 private:
  bool vertical() const { return splitter_->Align() == alLeft || splitter_->Align() == alRight; }
  TSplitter* splitter_;
  TControl* target_ = nullptr;
  QPoint start_;
  int size_ = 0;
};
}  // namespace

TSplitter::TSplitter(TComponent* AOwner) : TControl(AOwner) {
  PaintWidget* w = paintWidget(this, [this](QPainter& p) { p.fillRect(data()->widget->rect(), toQColor(Color())); });
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  data()->clickOnMouse = false;
  w->installEventFilter(new SplitterDrag(this, w));
  w->setCursor(Qt::SplitHCursor);
  SetBounds(0, 0, 3, 100);
  SetAlign(alLeft);
}

// ---- TTimer
struct TTimer::Impl {
  QTimer* timer = new QTimer();
  int ticking = 0;  // nested OnTimer calls running
};

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  vcl::detail::ensureApp();
  impl_ = std::make_shared<Impl>();
  QObject::connect(impl_->timer, &QTimer::timeout, impl_->timer, [this] { Tick(); });
  restart();
}

TTimer::~TTimer() {
  impl_->timer->stop();
  impl_->timer->disconnect();
  // Deleted from its own OnTimer: the Qt timer goes once its signal is done.
  if (impl_->ticking > 0)
    impl_->timer->deleteLater();
  else
    delete impl_->timer;
}

void TTimer::Tick() {
  if (!enabled_) return;
  // Holds the state while the handler runs, which may delete this timer.
  const std::shared_ptr<Impl> impl = impl_;
  ++impl->ticking;
  fire(this, OnTimer, this);
  --impl->ticking;
}

void TTimer::restart() {
  impl_->timer->stop();
  if (enabled_ && interval_ > 0) impl_->timer->start(static_cast<int>(interval_));
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  restart();
}

void TTimer::SetCoarse(bool coarse) {
  if (coarse == coarse_) return;
  coarse_ = coarse;
  impl_->timer->setTimerType(coarse ? Qt::VeryCoarseTimer : Qt::CoarseTimer);
  restart();
}

void TTimer::SetInterval(unsigned ms) {
  if (ms == interval_) return;
  interval_ = ms;
  restart();
}
