#include "vcl/detail/TabStrip.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionTab>

#include "vcl/detail/ModuleStyle.h"

namespace vcl::detail {

// The style's own mark is left out: the strip draws one mark of its own.
void TabStrip::initStyleOption(QStyleOptionTab* option, int tabIndex) const {
  QTabBar::initStyleOption(option, tabIndex);
  option->state &= ~QStyle::State_HasFocus;
}

void TabStrip::paintEvent(QPaintEvent* event) {
  QTabBar::paintEvent(event);
  if (!hasFocus() || currentIndex() < 0) return;
  QPainter painter(this);
  drawFocusDots(painter, tabRect(currentIndex()).adjusted(3, 3, -4, -3),
                palette().color(QPalette::Active, QPalette::WindowText));
}

// Left and Right go to the neighbouring tab that shows, passing hidden ones.
void TabStrip::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) return;
  const int step = event->key() == Qt::Key_Right ? 1 : -1;
  for (int index = currentIndex() + step; index >= 0 && index < count(); index += step)
    if (isTabVisible(index) && isTabEnabled(index)) {
      setCurrentIndex(index);
      return;
    }
}

}  // namespace vcl::detail
