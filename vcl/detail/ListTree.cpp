#include "vcl/detail/ListTree.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QSet>

#include "vcl/detail/ModuleStyle.h"
#include "vcl/detail/PaintThrottle.h"

namespace vcl::detail {

namespace {
// The user acts on the rows: those held back from the list join it first.
void endHoldOnInput(const ListTree* tree, const QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      if (auto* paint = PaintThrottle::on(tree)) paint->release();
      break;
    default:
      break;
  }
}
}  // namespace

bool ListTree::event(QEvent* event) {
  endHoldOnInput(this, event);
  const bool handled = QTreeWidget::event(event);
  // The list's own paint is its frame; the rows are painted on the viewport.
  if (event->type() == QEvent::Paint && hasFocus() && frameWidth() > 0) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Active, QPalette::Highlight));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  return handled;
}

void ListTree::keyPressEvent(QKeyEvent* event) {
  const QList<QTreeWidgetItem*> before = selectedItems();
  const QPointer<ListTree> alive(this);
  QTreeWidget::keyPressEvent(event);
  if (!alive || !rowsChosenByKey) return;
  const QList<QTreeWidgetItem*> after = selectedItems();
  if (QSet<QTreeWidgetItem*>(after.begin(), after.end()) != QSet<QTreeWidgetItem*>(before.begin(), before.end()))
    rowsChosenByKey();
}

void ListTree::paintEvent(QPaintEvent* event) {
  QTreeWidget::paintEvent(event);
  if (!hasFocus()) return;
  const QRect row = currentRowRect();
  if (row.isEmpty()) return;
  QPainter painter(viewport());
  const bool selected = selectionModel() && selectionModel()->isSelected(currentIndex());
  // Inside the row's last pixel line and column, where grid lines go.
  drawFocusDots(painter, row.adjusted(0, 0, -2, -2),
                palette().color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
}

// The current row across every column, as far as the viewport shows it.
QRect ListTree::currentRowRect() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return {};
  const QRect cell = visualRect(current);
  if (cell.isEmpty()) return {};
  const QRect row(header()->sectionViewportPosition(header()->logicalIndex(0)), cell.top(), header()->length(),
                  cell.height());
  return row.intersected(viewport()->rect());
}

// The view repaints only the cell whose current state changes; the outline
// spans the row.
void ListTree::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTreeWidget::currentChanged(current, previous);
  for (const QModelIndex& index : {previous, current}) {
    const QRect cell = index.isValid() ? visualRect(index) : QRect();
    if (!cell.isEmpty()) viewport()->update(0, cell.top(), viewport()->width(), cell.height());
  }
}

bool ListTree::viewportEvent(QEvent* event) {
  endHoldOnInput(this, event);
  return QTreeWidget::viewportEvent(event);
}

bool ListTree::hiddenOnPurpose() const { return isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide); }

// Laying rows out and sizing the scroll bars to them measures every row:
// the main window's unit list, never shown, spent 5 M instructions of the
// start-up on it. A list that grows holds its paint the longer, the longer
// that takes (PaintThrottle.h).
void ListTree::doItemsLayout() {
  layoutDeferred_ = hiddenOnPurpose();
  if (layoutDeferred_) return;
  QElapsedTimer took;
  took.start();
  QTreeWidget::doItemsLayout();
  if (auto* paint = PaintThrottle::on(this)) paint->laidOut(took.nsecsElapsed());
}

// The header's and the scroll bars' geometry follow every resize, column
// change and layout of the rows: a list not on the screen yet (its window
// being built, its tab not chosen) sizes them once, as it is shown.
void ListTree::updateGeometries() {
  geometriesDeferred_ = !isVisible();
  if (!geometriesDeferred_) QTreeWidget::updateGeometries();
}

void ListTree::showEvent(QShowEvent* event) {
  if (layoutDeferred_) doItemsLayout();
  if (geometriesDeferred_) updateGeometries();
  QTreeWidget::showEvent(event);
}

void ListTree::rowsInserted(const QModelIndex& parent, int start, int end) {
  QTreeWidget::rowsInserted(parent, start, end);
  if (hasFocus() && !currentIndex().isValid())
    selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
}

// The frame is the list's own paint, the rows the viewport's: both change.
void ListTree::focusInEvent(QFocusEvent* event) {
  QTreeWidget::focusInEvent(event);
  update();
  viewport()->update();
}

void ListTree::focusOutEvent(QFocusEvent* event) {
  QTreeWidget::focusOutEvent(event);
  update();
  viewport()->update();
}

}  // namespace vcl::detail
