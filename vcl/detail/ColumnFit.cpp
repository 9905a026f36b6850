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
  cellNeeds_.resize(columns_.size(), Unmeasured);
  headers_.resize(columns_.size());
  // A column that does not grow is not kept measured; one that grows now
  // and was not is measured over every row.
  std::vector<int> unmeasured;
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i].width <= 0) {
      cellNeeds_[i] = Unmeasured;
    } else if (cellNeeds_[i] == Unmeasured) {
      cellNeeds_[i] = 0;
      unmeasured.push_back(static_cast<int>(i));
    }
  }
  if (!unmeasured.empty())
    for (int i = 0; i < view_->topLevelItemCount(); ++i) measure(view_->topLevelItem(i), unmeasured);
  fit();
}

void ColumnFit::rowChanged(QTreeWidgetItem* row) {
  pending_.insert(row);
  schedule();
}

void ColumnFit::rowRemoved(QTreeWidgetItem* row) { pending_.remove(row); }

void ColumnFit::rowsCleared() {
  pending_.clear();
  for (int& need : cellNeeds_)
    if (need != Unmeasured) need = 0;
  schedule();
}

void ColumnFit::schedule() {
  if (!pass_.isActive()) pass_.start();
}

bool ColumnFit::eventFilter(QObject*, QEvent* event) {
  // The free space follows the list's width; texts are measured anew in
  // another font.
  if (event->type() == QEvent::FontChange) {
    for (int& need : cellNeeds_)
      if (need != Unmeasured) need = 0;
    for (int i = 0; i < view_->topLevelItemCount(); ++i) pending_.insert(view_->topLevelItem(i));
    headers_.assign(headers_.size(), {});
    captionWidths_.clear();
  }
  if (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::FontChange)
    schedule();
  return false;
}

void ColumnFit::measure(QTreeWidgetItem* row, const std::vector<int>& columns) {
  const QFontMetrics fm(view_->font());
  QStyle* style = view_->style();
  // The cell's margins, as its text is painted, and the right grid line.
  const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1) + 1;
  for (int i : columns) {
    const QString text = row->text(i);
    if (text.isEmpty()) continue;
    int need = fm.horizontalAdvance(text) + margins;
    if (i == 0 && row->data(0, Qt::CheckStateRole).isValid())
      need += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view_) + margins;
    cellNeeds_[static_cast<size_t>(i)] = std::max(cellNeeds_[static_cast<size_t>(i)], need);
  }
}

void ColumnFit::measurePending() {
  if (pending_.isEmpty()) return;
  std::vector<int> growing;
  for (size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].width > 0) growing.push_back(static_cast<int>(i));
  for (QTreeWidgetItem* row : std::as_const(pending_)) measure(row, growing);
  pending_.clear();
}

int ColumnFit::captionWidth(const QString& caption) {
  const auto known = captionWidths_.constFind(caption);
  if (known != captionWidths_.cend()) return *known;
  const int width = QFontMetrics(view_->header()->font()).horizontalAdvance(caption);
  captionWidths_.insert(caption, width);
  return width;
}

int ColumnFit::headerNeed(int column) {
  Header& header = headers_[static_cast<size_t>(column)];
  const QString text = view_->headerItem()->text(column);
  if (header.text != text || header.need == 0) header = {text, view_->header()->sectionSizeHint(column)};
  return header.need;
}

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
