#include "vcl/Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "vcl/Forms.h"
#include "vcl/detail/DrawnControls.h"
#include "vcl/detail/Private.h"

using vcl::detail::ControlData;
using vcl::detail::drawnByParent;

namespace {
// Whether the parent's children are on the screen: where a control that
// makes its widget when shown makes it.
bool shownContainer(const TWinControl* parent) {
  return parent && parent->data()->container && parent->data()->container->isVisible();
}

// The edit, or the edit line of a combo box, that the widget is; nullptr
// for another widget.
QLineEdit* lineEditOf(QWidget* widget) {
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(widget);
}

}  // namespace

namespace vcl::detail {
void setBackgroundRoles(QPalette& palette, TColor color) {
  const QColor c = vcl::detail::toQColor(color);
  palette.setColor(QPalette::Window, c);
  palette.setColor(QPalette::Base, c);
  palette.setColor(QPalette::Button, c);
}

// Disabled text keeps the style's grey, here and in every control within
// that takes its colours from here: a control that takes no input looks it.
void setTextRoles(QPalette& palette, TColor color) {
  const QColor c = vcl::detail::toQColor(color);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(group, role, c);
}
}  // namespace vcl::detail

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), d_(std::make_unique<ControlData>()) {
  vcl::detail::ensureApp();
}

TFont* TControl::Font() {
  if (!font_) {
    font_ = std::make_unique<TFont>();
    font_->OnChanged = [this] {
      if (d_->widget) {
        vcl::detail::applyFont(this);
        if (auto* windowed = data()->windowed) vcl::detail::applyFontsWithin(windowed);
      }
      FontChanged();
    };
  }
  return font_.get();
}

const TFont* TControl::Font() const {
  static const TFont unchanged;
  return font_ ? font_.get() : &unchanged;
}

TControl::~TControl() {
  MarkDestroying();
  if (TForm* form = ParentForm()) {
    TWinControl*& active = vcl::detail::Access::activeControl(form);
    if (active == this) active = nullptr;
  }
  vcl::detail::releaseMouse(this);
  if (parent_ && visible_ && !parent_->Destroying() && drawnByParent(this)) vcl::detail::drawAgain(this);
  if (parent_) {
    auto& list = parent_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    TWinControl* parent = parent_;
    parent_ = nullptr;
    if (align_ != alNone && !parent->Destroying()) parent->Realign();
  }
  delete d_->widget;
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  TWinControl* old = parent_;
  const bool drawn = drawnByParent(this);
  if (old) {
    if (drawn && visible_) vcl::detail::drawAgain(this);
    auto& list = old->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  parent_ = parent;
  if (parent) parent->controls_.push_back(this);
  // A control with a widget, or one to make, needs its parent's widget.
  if (parent && !drawn && !parent->d_->widget && parent->d_->creation == wcWhenNeeded) parent->HandleNeeded();
  if (d_->widget) {
    vcl::detail::placeInParent(this);
  } else if (drawn) {
    if (parent) vcl::detail::hostDrawn(parent);
    if (parent && visible_) vcl::detail::drawAgain(this);
  } else if (visible_ && shownContainer(parent)) {
    widgetShown();
  }
  if (align_ != alNone) {
    if (old) old->Realign();
    if (parent) parent->Realign();
  }
  if (old) old->ChildrenChanged();
  if (parent) parent->ChildrenChanged();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const bool resized = width != width_ || height != height_;
  if (!resized && left == left_ && top == top_) return;
  const bool drawn = visible_ && parent_ && drawnByParent(this);
  if (drawn) vcl::detail::drawAgain(this);
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  vcl::detail::applyGeometry(this);
  if (drawn) vcl::detail::drawAgain(this);
  if (resized) {
    if (auto* self = data()->windowed) self->Realign();
  }
  if (parent_ && align_ != alNone) parent_->Realign();
  if (parent_) parent_->ChildrenChanged();
  if (resized) vcl::detail::fire(this, OnResize, this);
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->Realign();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  vcl::detail::applyVisibility(this);
  if (drawnByParent(this))
    vcl::detail::drawAgain(this);
  else if (visible && shownContainer(parent_))
    widgetShown();
  if (parent_ && align_ != alNone) parent_->Realign();
  if (parent_) parent_->ChildrenChanged();
}

bool TControl::Showing() const {
  if (!visible_) return false;
  if (!parent_) return d_->widget && d_->widget->isVisible();
  return parent_->Showing();
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!d_->widget) {
    if (drawnByParent(this)) vcl::detail::drawAgain(this);
    return;
  }
  d_->widget->setEnabled(enabled);
  if (enabled) regainFocus();
}

// A control that lost the focus because it (or its parent) was disabled for
// a while, as a window does while it reads, takes it back when enabled
// again, provided nothing else in its window has it meanwhile.
void TControl::regainFocus() {
  TForm* form = ParentForm();
  TWinControl* active = form ? form->ActiveControl() : nullptr;
  if (!active || active->Destroying() || !active->CanFocus()) return;
  bool inside = false;
  for (const TControl* c = active; c && !inside; c = c->Parent()) inside = c == this;
  QWidget* window = d_->widget->window();
  if (inside && window->isActiveWindow() && !window->focusWidget()) active->SetFocus();
}

bool TControl::HandleAllocated() const { return d_->widget != nullptr; }

void TControl::DeferWidget(TWidgetCreation creation) { d_->creation = creation; }

void TControl::HandleNeeded() {
  if (d_->widget || d_->creation == wcAtOnce) return;
  if (parent_ && !parent_->d_->widget) parent_->HandleNeeded();
  CreateWidget();
  if (!d_->widget) return;
  // What TControl keeps and a widget made at once would have been told.
  if (!enabled_) d_->widget->setEnabled(false);
  if (showHint_) SetHint(hint_);
  if (color_ != clBtnFace) ColorChanged();
  if (font_ && font_->Color() != clWindowText) FontChanged();
  if (parent_) vcl::detail::placeInParent(this);
  // The controls drawn on it so far by its parent are drawn by it now.
  if (auto* windowed = data()->windowed) {
    const auto& children = windowed->controls_;
    if (std::any_of(children.begin(), children.end(), drawnByParent)) vcl::detail::hostDrawn(windowed);
  }
}

void TControl::widgetShown() {
  if (d_->creation == wcWhenShown) HandleNeeded();
}

std::string TControl::Text() const { return text_; }

void TControl::SetText(const std::string& text) {
  text_ = text;
  Invalidate();
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  if (d_->widget) d_->widget->setToolTip(showHint_ ? vcl::detail::toQt(this, hint) : QString());
}

void TControl::SetShowHint(bool show) {
  showHint_ = show;
  SetHint(hint_);
}

void TControl::SetColor(TColor color) {
  color_ = color;
  ColorChanged();
}

void TControl::ColorChanged() {
  if (!d_->widget) {
    d_->colorSet = true;
    Invalidate();
    return;
  }
  const QPalette before = d_->widget->palette();
  QPalette pal = before;
  vcl::detail::setBackgroundRoles(pal, color_);
  // A page sets the colour its fields have already (read-only again for
  // each row it reads): nothing changes, nothing is drawn again.
  if (pal == before && pal.resolveMask() == before.resolveMask()) return;
  d_->widget->setPalette(pal);
  d_->widget->update();
}

void TControl::FontChanged() {
  if (!d_->widget) {
    d_->textColorSet = true;
    Invalidate();
    return;
  }
  QPalette pal = d_->widget->palette();
  vcl::detail::setTextRoles(pal, std::as_const(*this).Font()->Color());
  d_->widget->setPalette(pal);
}

void TControl::BringToFront() {
  if (parent_) {
    auto& list = parent_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.push_back(this);
  }
  if (d_->widget) d_->widget->raise();
  if (drawnByParent(this)) vcl::detail::drawAgain(this);
}

void TControl::SendToBack() {
  if (parent_) {
    auto& list = parent_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.insert(list.begin(), this);
  }
  if (d_->widget) d_->widget->lower();
  if (drawnByParent(this)) vcl::detail::drawAgain(this);
}

void TControl::Invalidate() {
  if (d_->widget)
    d_->widget->update();
  else if (drawnByParent(this))
    vcl::detail::drawAgain(this);
}

TForm* TControl::ParentForm() const {
  // A form hosted inside another control still is its controls' form.
  for (const TControl* c = this; c; c = c->parent_)
    if (c->d_->form) return static_cast<TForm*>(const_cast<TControl*>(c));
  return nullptr;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) { data()->windowed = this; }

void TWinControl::CreateWidgetOrDefer(TWidgetCreation creation) {
  if (creation == wcAtOnce)
    CreateWidget();
  else
    DeferWidget(creation);
}

TWinControl::~TWinControl() {
  MarkDestroying();
  // Children placed here die with this control (they unlink from their owners).
  while (!controls_.empty()) delete controls_.back();
  data()->windowed = nullptr;
}

void TWinControl::SetFocus() { vcl::detail::giveFocus(this, Qt::OtherFocusReason); }

void vcl::detail::giveFocus(TWinControl* control, Qt::FocusReason reason) {
  control->HandleNeeded();
  const int moves = focusMoves();
  QWidget* widget = control->data()->widget;
  if (widget) widget->setFocus(reason);
  // In the active window Qt has reported the change already; reporting it
  // again would make a change that the previous control's OnExit refused.
  if (focusMoves() == moves) focusMoved(control->ParentForm(), control);
  // Tab and Shift+Tab select the whole text of the edit they reach, as the
  // platform's edits do, so that typing replaces the value rather than
  // going before it; Qt does so itself only in the active window.
  const bool tabbed = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
  if (QLineEdit* line = tabbed && control->Focused() ? lineEditOf(widget) : nullptr) line->selectAll();
}

bool TWinControl::Focused() const {
  TForm* form = ParentForm();
  return form && vcl::detail::Access::activeControl(form) == this;
}

bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

void TWinControl::LockDrawing() {
  if (drawingLock_++ == 0 && data()->widget) data()->widget->setUpdatesEnabled(false);
}

void TWinControl::UnlockDrawing() {
  if (drawingLock_ > 0 && --drawingLock_ == 0 && data()->widget) data()->widget->setUpdatesEnabled(true);
}

void TWinControl::EnableAlign() {
  if (alignLock_ > 0 && --alignLock_ == 0) Realign();
}

TRect TWinControl::AlignRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }

void TWinControl::Realign() {
  if (alignLock_ || aligning_ || Destroying()) return;
  aligning_ = true;
  TRect r = AlignRect();
  auto take = [&](TAlign align, auto before) {
    std::vector<TControl*> list;
    for (TControl* c : controls_)
      if (c->align_ == align && c->visible_) list.push_back(c);
    std::stable_sort(list.begin(), list.end(), before);
    for (TControl* c : list) {
      switch (align) {
        case alTop:
          c->SetBounds(r.Left, r.Top, r.Width(), c->height_);
          r.Top += c->height_;
          break;
        case alBottom:
          c->SetBounds(r.Left, r.Bottom - c->height_, r.Width(), c->height_);
          r.Bottom -= c->height_;
          break;
        case alLeft:
          c->SetBounds(r.Left, r.Top, c->width_, std::max(r.Height(), 0));
          r.Left += c->width_;
          break;
        case alRight:
          c->SetBounds(r.Right - c->width_, r.Top, c->width_, std::max(r.Height(), 0));
          r.Right -= c->width_;
          break;
        default:
          c->SetBounds(r.Left, r.Top, std::max(r.Width(), 0), std::max(r.Height(), 0));
          break;
      }
    }
  };
  take(alTop, [](TControl* a, TControl* b) { return a->top_ < b->top_; });
  take(alBottom, [](TControl* a, TControl* b) { return a->top_ + a->height_ > b->top_ + b->height_; });
  take(alLeft, [](TControl* a, TControl* b) { return a->left_ < b->left_; });
  take(alRight, [](TControl* a, TControl* b) { return a->left_ + a->width_ > b->left_ + b->width_; });
  take(alClient, [](TControl*, TControl*) { return false; });
  aligning_ = false;
}

namespace vcl::detail {

void applyGeometry(TControl* control) {
  QWidget* w = control->data()->widget;
  if (!w || w->isWindow()) return;
  w->setGeometry(control->Left(), control->Top(), control->Width(), control->Height());
}

// Controls without a window of their own (labels, shapes, images) lie
// under the windowed ones of the same parent.
void stackInParent(TControl* control) {
  QWidget* w = control->data()->widget;
  if (control->data()->windowed) {
    w->raise();
    return;
  }
  for (TControl* sibling : Access::controls(control->Parent())) {
    if (sibling != control && sibling->data()->windowed && sibling->data()->widget) {
      w->stackUnder(sibling->data()->widget);
      return;
    }
  }
  w->raise();
}

void placeInParent(TControl* control) {
  QWidget* w = control->data()->widget;
  TWinControl* parent = control->Parent();
  w->setParent(parent ? parent->data()->container : nullptr, w->windowFlags() & ~Qt::Window);
  applyFont(control);
  if (parent) stackInParent(control);
  applyGeometry(control);
  applyVisibility(control);
}

void parentShown(TWinControl* parent) {
  for (TControl* child : Access::controls(parent))
    if (child->Visible()) Access::widgetShown(child);
}

void applyVisibility(TControl* control) {
  QWidget* w = control->data()->widget;
  if (!w || w->isWindow()) return;
  w->setVisible(control->Visible() && control->Parent() != nullptr);
}

}  // namespace vcl::detail
