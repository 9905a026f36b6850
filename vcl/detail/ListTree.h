#pragma once
// The tree widget under a list view: a list view that has the keyboard
// focus shows it as the edits do, its frame drawn in the highlight
// colour, and outlines its current row (the row the arrow keys move and
// Space selects) with a dotted line, also when that row is not selected.
// Rows that arrive while the list has the focus and marks no row (read
// after it took the focus, or after a refresh emptied it) mark their first,
// as taking the focus does. A list hidden on purpose (one the program keeps
// its data in) lays its rows out when it is first shown; a list not shown
// yet sizes its header and scroll bars then. A key or a click on it ends
// a hold of its paint, so that it acts on every row added so far. A key
// that changes the selected rows tells so once it has been handled.

#include <QTreeWidget>
#include <functional>

namespace vcl::detail {

class ColumnFit;

class ListTree : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;
  // Sizes its columns to their texts; kept at hand, since every text a
  // walk's row takes is measured for it.
  ColumnFit* fit = nullptr;
  void doItemsLayout() override;
  // Runs after a key changed the selected rows (an arrow, Home, End,
  // Page Up or Down, Space, a row's first letters), the selection's own
  // signals sent.
  std::function<void()> rowsChosenByKey;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void updateGeometries() override;
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;

 private:
  QRect currentRowRect() const;
  bool hiddenOnPurpose() const;

  bool layoutDeferred_ = false;
  bool geometriesDeferred_ = false;
};

}  // namespace vcl::detail
