#pragma once
// Draws the cells of a report-style list view: grid lines on the right and
// bottom edge of every cell when the view shows them, and plain one-line
// texts from laid-out text kept per string, so that repainting a list that
// grows row by row does not lay out every visible cell again. The size of a
// plain cell is kept per string too: the view asks for its first row's at
// each layout, which a list does for every row added.

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace vcl::detail {

class ListCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The text a cell `width` pixels wide is painted from: a one-line text
  // longer than the cell could show in any font is cut to the characters
  // it can, followed by an ellipsis, so that eliding it costs what a short
  // text does and shows the same; the cell itself keeps the whole text.
  static QString paintedText(const QString& text, int width);

  void setGridLines(bool gridLines) { gridLines_ = gridLines; }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  bool drawPlainText(QPainter* painter, const QStyleOptionViewItem& option) const;
  const QStaticText& laidOut(const QStyleOptionViewItem& option) const;
  QSize cellSize(const QStyleOptionViewItem& option, const QModelIndex& index) const;

  bool gridLines_ = false;
  mutable QHash<QString, QStaticText> texts_;
  mutable QFont textsFont_;
  mutable QHash<QString, QSize> sizes_;
  mutable QFont sizesFont_;
  mutable const QStyle* sizesStyle_ = nullptr;
};

}  // namespace vcl::detail
