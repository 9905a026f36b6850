#pragma once
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "vcl/Menus.h"

struct TMenuItem::Impl {
  QAction* action = nullptr;  // the item's entry in its parent's menu
  QMenu* menu = nullptr;      // the sub-menu, once the item has children
};

struct TMainMenu::Impl {
  QPointer<QMenuBar> bar;
};
