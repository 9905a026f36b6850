#pragma once
// The tab bar of a page control: the control's one Tab stop. With the
// keyboard focus it outlines its current tab with a dotted line; the arrow
// keys switch the tabs, and it keeps every key it is sent, so that the page
// control's key events are raised once.

#include <QTabBar>

namespace vcl::detail {

class TabStrip : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  void initStyleOption(QStyleOptionTab* option, int tabIndex) const override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vcl::detail
