#pragma once
// The header of a report-style list view. The view asks for the header's
// size hint at each layout of its rows, which it does for every row added,
// and the header measures every caption for it each time a column's width
// has changed; the hint is kept instead until a shown caption, the font or
// the style changes, and shared with every list of the same captions, font
// and style (a window opened again makes its lists anew).

#include <QFont>
#include <QHeaderView>
#include <QStringList>

class QTreeView;

namespace vcl::detail {

class ListHeader : public QHeaderView {
 public:
  // Takes the place of the view's own header, with its settings.
  explicit ListHeader(QTreeView* view);
  QSize sizeHint() const override;

 private:
  QStringList shownCaptions() const;
  QSize sharedHint(const QStringList& captions) const;

  mutable QSize hint_;
  mutable QStringList captions_;
  mutable QFont font_;
  mutable const QStyle* style_ = nullptr;
};

}  // namespace vcl::detail
