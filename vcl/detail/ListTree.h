#pragma once
// The tree widget under a list view: a list view that has the keyboard
// focus shows it as the edits do, its frame drawn in the highlight
// colour, and outlines its current row (the row the arrow keys move and
// Space selects) with a dotted line, also when that row is not selected.
// Rows that arrive while the list has the focus and marks no row (read
// after it took the focus, or after a refresh emptied it) mark their first,
// as taking the focus does.

#include <QTreeWidget>

namespace vcl::detail {

class ListTree : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;

 private:
  QRect currentRowRect() const;
};

}  // namespace vcl::detail
