#include "vcl/detail/ColumnFit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTreeWidget>
#include <QtMath>
#include <algorithm>
#include <numeric>
#include <utility>

#include "vcl/detail/TestHooks.h"
#include "vcl/detail/TextWidths.h"

namespace vcl::detail {

namespace {
constexpr int WholeDigits = 40;
}  // namespace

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
    wholeDigitsWidth_ = 0;
  }
  if (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::FontChange)
    schedule();
  return false;
}

void ColumnFit::measure(QTreeWidgetItem* row, const std::vector<int>& columns) {
  // The text as it is laid out to be painted, in fractions of a pixel. A
  // text that surely fits in its column's widest so far cannot widen it
  // and is not measured: most rows' texts, where each row's differ.
  const QFont font = view_->font();
  const int margins = cellMargins();
  for (int i : columns) {
    const QString text = row->text(i);
    if (text.isEmpty()) continue;
    int around = margins;
    if (i == 0 && row->data(0, Qt::CheckStateRole).isValid())
      around += view_->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view_) + margins;
    int& widest = cellNeeds_[static_cast<size_t>(i)];
    if (widest > around && surelyFits(font, text, widest - around)) continue;
    ++cellTextsMeasured();
    widest = std::max(widest, qCeil(textAdvance(font, text)) + around);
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

int ColumnFit::captionWidth(const QString& caption) { return textWidth(view_->header()->font(), caption); }

int ColumnFit::cellMargins() const {
  // The cell's margins, as its text is painted, and the right grid line.
  return 2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1) + 1;
}

int ColumnFit::headerNeed(int column) {
  // The header's text between the margins the style draws it in; the
  // section's size hint keeps room for a sort mark too, which these lists
  // never show. Worked out once for a text and the header's size.
  QHeaderView* header = view_->header();
  const QString text = view_->headerItem()->text(column);
  Header& known = headers_[static_cast<size_t>(column)];
  if (known.text == text && known.size == header->size() && known.need > 0) return known.need;
  QStyleOptionHeader section;
  section.initFrom(header);
  section.rect = QRect(0, 0, header->width(), header->height());
  section.orientation = Qt::Horizontal;
  section.state |= QStyle::State_Horizontal;
  const int margins =
      section.rect.width() - header->style()->subElementRect(QStyle::SE_HeaderLabel, &section, header).width();
  known = {text, header->size(), qCeil(textAdvance(header->font(), text)) + margins};
  return known.need;
}

void ColumnFit::fit() {
  pass_.stop();
  // A list hidden on purpose (one the program keeps its data in) is sized
  // when it is shown: measuring its texts is most of a fit.
  if (columns_.empty() || (view_->isHidden() && view_->testAttribute(Qt::WA_WState_ExplicitShowHide))) return;
  measurePending();
  const int count = static_cast<int>(columns_.size());
  const bool fills = columns_.back().fills;
  // Room is kept for a vertical scroll bar, which more rows may bring.
  const int room = view_->width() - 2 * view_->frameWidth() - view_->verticalScrollBar()->sizeHint().width();
  std::vector<int> widths(count, 0);
  int firstShown = -1;
  for (int i = 0; i < count; ++i) {
    if (view_->isColumnHidden(i)) continue;
    if (firstShown < 0) firstShown = i;
    widths[i] = columns_[i].width > 0 ? columns_[i].width : view_->columnWidth(i);
  }
  const auto grows = [&](int i) { return !view_->isColumnHidden(i) && columns_[i].width > 0; };
  const auto need = [&](int i) { return std::max(cellNeeds_[i], headerNeed(i)); };
  const auto isKey = [&](int i) { return i == firstShown || columns_[i].key; };
  // The key columns tell the rows apart: they are shown whole. So is every
  // other column whose texts the list can show whole, or that are at most
  // forty digits wide (an address), the list scrolling where the columns
  // come to overflow it: a scroll bar hides nothing for good.
  if (wholeDigitsWidth_ == 0)
    wholeDigitsWidth_ = QFontMetrics(view_->font()).horizontalAdvance(QString(WholeDigits, u'0'));
  const int wholeUpTo = std::max(room, wholeDigitsWidth_ + cellMargins());
  for (int i = 0; i < count; ++i)
    if (grows(i) && (isKey(i) || need(i) <= wholeUpTo)) widths[i] = std::max(widths[i], need(i));
  int free = room - std::accumulate(widths.begin(), widths.end(), 0);
  // A longer text (octets in hex, a port list) stays cut; its column takes
  // what free space is left, from left to right.
  for (int i = 0; i < count && free > 0; ++i) {
    if (!grows(i)) continue;
    const int grow = std::min(need(i) - widths[i], free);
    if (grow <= 0) continue;
    widths[i] += grow;
    free -= grow;
  }
  if (fills && free > 0) widths[count - 1] += free;
  for (int i = 0; i < count; ++i)
    if (!view_->isColumnHidden(i) && view_->columnWidth(i) != widths[i]) view_->setColumnWidth(i, widths[i]);
}

}  // namespace vcl::detail
