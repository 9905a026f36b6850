#include "vcl/Menus.h"

#include <algorithm>

#include "vcl/SysUtils.h"
#include "vcl/detail/MenuImpl.h"
#include "vcl/detail/Private.h"

namespace {
std::string withoutAccelerator(const std::string& caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}
}  // namespace

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), impl_(std::make_unique<Impl>()) {
  vcl::detail::ensureApp();
}

TMenuItem::~TMenuItem() {
  MarkDestroying();
  while (!items_.empty()) delete items_.back();
  if (parent_) parent_->Remove(this);
  delete impl_->menu;
  delete impl_->action;
}

TMenuItem::Impl* TMenuItem::impl() const {
  const_cast<TMenuItem*>(this)->materialize();
  return impl_.get();
}

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  sync();
}

void TMenuItem::SetVisible(bool visible) {
  visible_ = visible;
  sync();
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  sync();
}

void TMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  sync();
}

void TMenuItem::sync() {
  QAction* a = impl_->action;
  if (!a) return;
  // A separator is a line: a text would be drawn on it.
  const bool separator = caption_ == "-";
  a->setText(separator ? QString() : vcl::detail::toQt(caption_));
  a->setSeparator(separator);
  a->setVisible(visible_);
  a->setEnabled(enabled_);
  a->setCheckable(checked_);
  a->setChecked(checked_);
  if (impl_->menu) impl_->menu->setTitle(vcl::detail::toQt(caption_));
}

// A menu of some 700 items shows a few of them at a time: an item gets its
// action when the menu that holds it first opens (or it joins the menu
// bar), and its sub-menu's items theirs when that opens in turn.
void TMenuItem::materialize() {
  if (impl_->action) return;
  impl_->action = new QAction();
  QObject::connect(impl_->action, &QAction::triggered, impl_->action, [this] { Click(); });
  if (!items_.empty()) makeSubMenu();
  sync();
}

void TMenuItem::makeSubMenu() {
  QMenu* menu = impl_->menu = new QMenu();
  QObject::connect(menu, &QMenu::aboutToShow, menu, [this] {
    fillSubMenu();
    if (parent_) Click();
  });
  impl_->action->setMenu(menu);
}

void TMenuItem::fillSubMenu() {
  if (impl_->filled) return;
  impl_->filled = true;
  for (TMenuItem* item : items_) {
    item->materialize();
    impl_->menu->addAction(item->impl_->action);
  }
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (item->parent_) throw Exception("Menu inserted twice");
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  item->attachTo(this, index);
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  items_.erase(it);
  item->detach();
  item->parent_ = nullptr;
}

void TMenuItem::attachTo(TMenuItem* parent, int index) {
  menu_ = parent->menu_;
  QMenuBar* bar = menu_ && !parent->parent_ ? menu_->impl()->bar.data() : nullptr;
  // The parent's own action shows that it opens a sub-menu.
  if (parent->impl_->action && !parent->impl_->menu) parent->makeSubMenu();
  if (!bar && !parent->impl_->filled) return;
  materialize();
  TMenuItem* next = index + 1 < parent->Count() ? parent->items_[index + 1] : nullptr;
  QAction* before = next ? next->impl_->action : nullptr;
  if (bar)
    bar->insertAction(before, impl_->action);
  else
    parent->impl_->menu->insertAction(before, impl_->action);
}

void TMenuItem::detach() {
  if (!impl_->action) return;
  if (parent_ && parent_->impl_->menu) parent_->impl_->menu->removeAction(impl_->action);
  if (menu_ && menu_->impl()->bar) menu_->impl()->bar->removeAction(impl_->action);
  menu_ = nullptr;
}

int TMenuItem::MenuIndex() const {
  if (!parent_) return -1;
  const auto& list = parent_->items_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TMenuItem* TMenuItem::Find(const std::string& caption) const {
  for (TMenuItem* item : items_)
    if (SameText(withoutAccelerator(item->caption_), withoutAccelerator(caption))) return item;
  return nullptr;
}

void TMenuItem::Click() {
  if (!enabled_) return;
  vcl::detail::fire(this, OnClick, this);
}

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner), impl_(std::make_unique<Impl>()) {
  vcl::detail::ensureApp();
  impl_->bar = new QMenuBar();
  root_ = new TMenuItem(nullptr);
  root_->menu_ = this;
}

TMainMenu::~TMainMenu() {
  MarkDestroying();
  delete root_;
  delete impl_->bar;
}

TMenuItem* TMainMenu::FindPath(const std::vector<std::string>& captions) const {
  TMenuItem* item = root_;
  for (const std::string& caption : captions) {
    item = item->Find(caption);
    if (!item) return nullptr;
  }
  return item;
}
