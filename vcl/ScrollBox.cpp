#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "vcl/Forms.h"
#include "vcl/detail/Private.h"

namespace {
QScrollArea* area(const TScrollBox* box) { return vcl::detail::widgetOf<QScrollArea>(box); }
}  // namespace

TScrollBox::TScrollBox(TComponent* AOwner, TWidgetCreation creation) : TWinControl(AOwner) {
  data()->clickOnMouse = true;
  CreateWidgetOrDefer(creation);
  SetBounds(0, 0, 185, 41);
}

void TScrollBox::CreateWidget() {
  auto* scroll = new QScrollArea();
  auto* canvas = new QWidget();
  canvas->setAutoFillBackground(true);
  scroll->setWidget(canvas);
  scroll->setWidgetResizable(false);
  vcl::detail::attachWidget(this, scroll, canvas);
  applyBorderStyle();
}

void TScrollBox::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  applyBorderStyle();
}

void TScrollBox::applyBorderStyle() {
  QScrollArea* s = area(this);
  if (!s) return;
  if (borderStyle_ == bsNone) {
    s->setFrameStyle(QFrame::NoFrame);
  } else {
    s->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    s->setLineWidth(2);
  }
  updateRange();
}

void TScrollBox::SetAutoScroll(bool autoScroll) {
  autoScroll_ = autoScroll;
  updateRange();
}

void TScrollBox::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  updateRange();
}

// The client area is the box less its frame and the scroll bars that the
// children's extent needs; the canvas covers the client area and the extent.
void TScrollBox::updateRange() {
  if (updating_ || !data()->widget) return;
  updating_ = true;
  QScrollArea* s = area(this);
  const int frame = borderStyle_ == bsNone ? 0 : 2;
  const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  int extentW = 0, extentH = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->Visible() || c->Align() != alNone) continue;
    extentW = std::max(extentW, c->Left() + c->Width());
    extentH = std::max(extentH, c->Top() + c->Height());
  }
  const int availW = std::max(Width() - 2 * frame, 0), availH = std::max(Height() - 2 * frame, 0);
  bool needH = autoScroll_ && extentW > availW, needV = autoScroll_ && extentH > availH;
  needH = needH || (needV && extentW > availW - bar);
  needV = needV || (needH && extentH > availH - bar);
  const int clientWidth = std::max(availW - (needV ? bar : 0), 0);
  const int clientHeight = std::max(availH - (needH ? bar : 0), 0);
  const bool resized = clientWidth != clientWidth_ || clientHeight != clientHeight_;
  clientWidth_ = clientWidth;
  clientHeight_ = clientHeight;
  // Most changes (a hidden child added, one moved within the extent) leave
  // the bars and the canvas as they are.
  const auto policy = [](bool need) { return need ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
  if (s->horizontalScrollBarPolicy() != policy(needH)) s->setHorizontalScrollBarPolicy(policy(needH));
  if (s->verticalScrollBarPolicy() != policy(needV)) s->setVerticalScrollBarPolicy(policy(needV));
  data()->container->resize(std::max(clientWidth_, extentW), std::max(clientHeight_, extentH));
  updating_ = false;
  if (resized) Realign();
}

void TScrollBox::ScrollInView(TControl* control) {
  HandleNeeded();
  area(this)->ensureVisible(control->Left() + control->Width() / 2, control->Top() + control->Height() / 2,
                            control->Width() / 2, control->Height() / 2);
}

// Without its widget the area shows its top left.
int TScrollBox::HorzPosition() const { return area(this) ? area(this)->horizontalScrollBar()->value() : 0; }
void TScrollBox::SetHorzPosition(int position) {
  HandleNeeded();
  area(this)->horizontalScrollBar()->setValue(position);
}
int TScrollBox::VertPosition() const { return area(this) ? area(this)->verticalScrollBar()->value() : 0; }
void TScrollBox::SetVertPosition(int position) {
  HandleNeeded();
  area(this)->verticalScrollBar()->setValue(position);
}
