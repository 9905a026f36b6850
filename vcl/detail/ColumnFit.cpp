#include "vcl/detail/ColumnFit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <limits>
#include <utility>

namespace vcl::detail {

ColumnFit::ColumnFit(QTreeWidget* view) : QObject(view), view_(view) {
  view->installEventFilter(this);
  pass_.setSingleShot(true);
  pass_.setInterval(0);
  QObject::connect(&pass_, &QTimer::timeout, this, [this] { fit(); });
}

void ColumnFit::setColumns(std::vector<Column> columns) {
  columns_ = std::move(columns);
  cellNeeds_.assign(columns_.size(), 0);
  pending_.clear();
  for (int i = 0; i < view_->topLevelItemCount(); ++i) pending_.insert(view_->topLevelItem(i));
  fit();
}

void ColumnFit::rowChanged(QTreeWidgetItem* row) {
  pending_.insert(row);
  schedule();
}

void ColumnFit::rowRemoved(QTreeWidgetItem* row) { pending_.remove(row); }

void ColumnFit::rowsCleared() {
  pending_.clear();
  std::fill(cellNeeds_.begin(), cellNeeds_.end(), 0);
  schedule();
}

void ColumnFit::schedule() {
  if (!pass_.isActive()) pass_.start();
}

bool ColumnFit::eventFilter(QObject*, QEvent* event) {
  // The free space follows the list's width.
  if (event->type() == QEvent::Resize || event->type() == QEvent::Show) schedule();
  return false;
}

void ColumnFit::measurePending() {
  if (pending_.isEmpty()) return;
  const QFontMetrics fm(view_->font());
  QStyle* style = view_->style();
  // The cell's margins, as its text is painted, and the right grid line.
  const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1) + 1;
  const int tick = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view_) + margins;
  for (QTreeWidgetItem* row : std::as_const(pending_)) {
    for (size_t i = 0; i < columns_.size(); ++i) {
      if (columns_[i].width <= 0) continue;
      const QString text = row->text(static_cast<int>(i));
      if (text.isEmpty()) continue;
      int need = fm.horizontalAdvance(text) + margins;
      if (i == 0 && row->data(0, Qt::CheckStateRole).isValid()) need += tick;
      cellNeeds_[i] = std::max(cellNeeds_[i], need);
    }
  }
  pending_.clear();
}

int ColumnFit::headerNeed(int column) const { return view_->header()->sectionSizeHint(column); }

void ColumnFit::fit() {
  pass_.stop();
  if (columns_.empty()) return;
  measurePending();
  const int count = static_cast<int>(columns_.size());
  const bool fills = columns_.back().fills;
  // Room is kept for a vertical scroll bar, which more rows may bring.
  const int room = view_->width() - 2 * view_->frameWidth() - view_->verticalScrollBar()->sizeHint().width();
  std::vector<int> widths(count, 0);
  int used = 0;
  for (int i = 0; i < count; ++i) {
    if (view_->isColumnHidden(i)) continue;
    widths[i] = columns_[i].width > 0 ? columns_[i].width : view_->columnWidth(i);
    used += widths[i];
  }
  int free = room - used;
  // The first column first: it tells the rows apart. Where the columns
  // overflow the list already, its scroll bar is there, and the first
  // column is shown whole all the same.
  const bool scrolls = free < 0;
  for (int i = 0; i < count; ++i) {
    if (view_->isColumnHidden(i) || columns_[i].width <= 0) continue;
    const int allowed = i == 0 && scrolls ? std::numeric_limits<int>::max() : free;
    const int grow = std::min(std::max(cellNeeds_[i], headerNeed(i)) - widths[i], allowed);
    if (grow <= 0) continue;
    widths[i] += grow;
    free -= grow;
  }
  if (fills && free > 0) widths[count - 1] += free;
  for (int i = 0; i < count; ++i)
    if (!view_->isColumnHidden(i) && view_->columnWidth(i) != widths[i]) view_->setColumnWidth(i, widths[i]);
}

}  // namespace vcl::detail
