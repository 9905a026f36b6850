#pragma once
// Draws the cells of a report-style list view: grid lines on the right and
// bottom edge of every cell when the view shows them, and plain one-line
// texts from laid-out text kept per string, so that repainting a list that
// grows row by row does not lay out every visible cell again.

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

  bool gridLines_ = false;
  mutable QHash<QString, QStaticText> texts_;
  mutable QFont textsFont_;
};

}  // namespace vcl::detail
