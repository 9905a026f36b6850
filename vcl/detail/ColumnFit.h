#pragma once
// Widens the columns of a report-style list view whose given width cuts
// their header or a cell. A key column, which tells the rows apart (the
// first shown column and those marked so), is shown whole, and so is every
// other column whose texts the list is wide enough to show whole or are at
// most forty digits wide, the list scrolling where the columns come to
// overflow it. A column of longer texts (octets in hex, port lists) stays
// cut; those take what free space is left on the right of the last column,
// from left to right.
// A column never gets narrower than its given width.
// The texts are measured once per pass of the message loop, and only
// those of the rows added or changed since the last pass; a change of the
// columns measures only the columns that were not measured (a text's width
// does not depend on its column's), and a header's text once; a text's
// width in a font is measured once for the program (TextWidths.h). A list
// hidden on purpose is measured and sized when it is shown.

#include <QObject>
#include <QSet>
#include <QSize>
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
  // column may also take whatever the others leave; a key column.
  struct Column {
    int width = 0;
    bool fills = false;
    bool key = false;
  };

  // Kept as a child of the view, whose lifetime it shares.
  explicit ColumnFit(QTreeWidget* view);
  void setColumns(std::vector<Column> columns);
  void rowChanged(QTreeWidgetItem* row);
  void rowRemoved(QTreeWidgetItem* row);
  void rowsCleared();
  // Sizes the columns now rather than at the next pass (a list hidden on
  // purpose: when it is shown).
  void fit();
  // The width of a header's text in the header's font.
  int captionWidth(const QString& caption);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void schedule();
  void measure(QTreeWidgetItem* row, const std::vector<int>& columns);
  void measurePending();
  int cellMargins() const;
  int headerNeed(int column);

  QTreeWidget* view_;
  std::vector<Column> columns_;
  // The widest cell of each column that may grow; Unmeasured for the others.
  static constexpr int Unmeasured = -1;
  std::vector<int> cellNeeds_;
  struct Header {
    QString text;
    QSize size;
    int need = 0;
  };
  std::vector<Header> headers_;
  int wholeDigitsWidth_ = 0;  // forty digits in the list's font
  QSet<QTreeWidgetItem*> pending_;
  QTimer pass_;
};

}  // namespace vcl::detail
