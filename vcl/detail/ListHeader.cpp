#include "vcl/detail/ListHeader.h"

#include <QTreeView>

namespace vcl::detail {

ListHeader::ListHeader(QTreeView* view) : QHeaderView(Qt::Horizontal, view) {
  const QHeaderView* own = view->header();
  setSectionsMovable(own->sectionsMovable());
  setSectionsClickable(own->sectionsClickable());
  setHighlightSections(own->highlightSections());
  setStretchLastSection(own->stretchLastSection());
  setDefaultAlignment(own->defaultAlignment());
  view->setHeader(this);
}

QSize ListHeader::sizeHint() const {
  QStringList captions = shownCaptions();
  if (!hint_.isValid() || captions != captions_ || font() != font_ || style() != style_) {
    hint_ = QHeaderView::sizeHint();
    captions_ = std::move(captions);
    font_ = font();
    style_ = style();
  }
  return hint_;
}

QStringList ListHeader::shownCaptions() const {
  QStringList captions;
  if (!model()) return captions;
  for (int i = 0; i < count(); ++i)
    if (!isSectionHidden(i)) captions.append(model()->headerData(i, orientation()).toString());
  return captions;
}

}  // namespace vcl::detail
