#pragma once
// Main menus and their items.

#include <memory>
#include <string>
#include <vector>

#include "vcl/Classes.h"

class TMainMenu;

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;
  const std::string& Caption() const { return caption_; }
  // "-" makes a separator.
  void SetCaption(const std::string& caption);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(index); }
  TMenuItem* operator[](int index) const { return Items(index); }
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  TMenuItem* Parent() const { return parent_; }
  int MenuIndex() const;
  // The child with that caption (ignoring '&' and case), or nullptr.
  TMenuItem* Find(const std::string& caption) const;
  // Runs OnClick as a user's choice would (exceptions are shown).
  void Click();

  // For an item with children: runs when its sub-menu opens.
  TNotifyEvent OnClick;

  // The item's action and sub-menu, made now where they wait for the menu
  // that holds them to open.
  struct Impl;
  Impl* impl() const;

 private:
  friend class TMainMenu;
  void attachTo(TMenuItem* parent, int index);
  void detach();
  void sync();
  void materialize();
  void makeSubMenu();
  void fillSubMenu();
  std::unique_ptr<Impl> impl_;
  std::string caption_;
  bool visible_ = true;
  bool enabled_ = true;
  bool checked_ = false;
  TMenuItem* parent_ = nullptr;
  TMainMenu* menu_ = nullptr;
  std::vector<TMenuItem*> items_;
};

class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TComponent* AOwner);
  ~TMainMenu() override;
  // The invisible root whose children form the menu bar.
  TMenuItem* Items() const { return root_; }
  // The item at a path of captions ("System", "Agent Management"), or nullptr.
  TMenuItem* FindPath(const std::vector<std::string>& captions) const;

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  std::unique_ptr<Impl> impl_;
  TMenuItem* root_;
};

using TPopupMenu = TMainMenu;
