#pragma once
// Widens the columns of a report-style list view whose given width cuts
// their header or a cell, as far as the free space on the right of the
// last column allows, so that the list gains no horizontal scroll bar:
// the first column, which tells the rows apart, first, then the others
// from left to right. Where the columns overflow the list already, the
// first column is shown whole regardless, as the scroll bar is there.
// A column never gets narrower than its given width.
// The texts are measured once per pass of the message loop, and only
// those of the rows added or changed since the last pass; a change of the
// columns measures only the columns that were not measured (a text's width
// does not depend on its column's), and a header's text once.

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace vcl::detail {

class ColumnFit : public QObject {
  Q_OBJECT

 public:
  // How a column is sized: its given width in pixels, which may grow
  // (0 or less: a width it keeps, hidden or fitted to its cells); the last
  // column may also take whatever the others leave.
  struct Column {
    int width = 0;
    bool fills = false;
  };

  // Kept as a child of the view, whose lifetime it shares.
  explicit ColumnFit(QTreeWidget* view);
  void setColumns(std::vector<Column> columns);
  void rowChanged(QTreeWidgetItem* row);
  void rowRemoved(QTreeWidgetItem* row);
  void rowsCleared();
  // Sizes the columns now rather than at the next pass.
  void fit();
  // The width of a header's text in the header's font, measured once.
  int captionWidth(const QString& caption);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void schedule();
  void measure(QTreeWidgetItem* row, const std::vector<int>& columns);
  void measurePending();
  int headerNeed(int column);

  QTreeWidget* view_;
  std::vector<Column> columns_;
  // The widest cell of each column that may grow; Unmeasured for the others.
  static constexpr int Unmeasured = -1;
  std::vector<int> cellNeeds_;
  struct Header {
    QString text;
    int need = 0;
  };
  std::vector<Header> headers_;
  QHash<QString, int> captionWidths_;
  QSet<QTreeWidgetItem*> pending_;
  QTimer pass_;
};

}  // namespace vcl::detail
