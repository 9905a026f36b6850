#pragma once
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "vcl/Menus.h"

struct TMenuItem::Impl {
  QAction* action = nullptr;  // the item's entry in its parent's menu, once that opened
  QMenu* menu = nullptr;      // the sub-menu, once the item has children and its action
  bool filled = false;        // the sub-menu holds its items' actions (it opened)
};

struct TMainMenu::Impl {
  QPointer<QMenuBar> bar;
};
