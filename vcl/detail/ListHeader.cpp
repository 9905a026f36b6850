#include "vcl/detail/ListHeader.h"

#include <QHash>
#include <QTreeView>

namespace vcl::detail {

namespace {

// What a header's size hint depends on: the same captions in the same font
// and style give the same hint in every list.
struct HintKey {
  QStringList captions;
  QFont font;
  const QStyle* style = nullptr;
  bool sortIndicator = false;
  bool operator==(const HintKey&) const = default;
};

size_t qHash(const HintKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.captions, key.font, key.style, key.sortIndicator);
}

constexpr qsizetype KeptHeaderHints = 1024;

}  // namespace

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
    hint_ = sharedHint(captions);
    captions_ = std::move(captions);
    font_ = font();
    style_ = style();
  }
  return hint_;
}

QSize ListHeader::sharedHint(const QStringList& captions) const {
  static QHash<HintKey, QSize> hints;
  HintKey key{captions, font(), style(), isSortIndicatorShown()};
  const auto found = hints.constFind(key);
  if (found != hints.cend()) return *found;
  if (hints.size() >= KeptHeaderHints) hints.clear();
  return *hints.insert(std::move(key), QHeaderView::sizeHint());
}

QStringList ListHeader::shownCaptions() const {
  QStringList captions;
  if (!model()) return captions;
  for (int i = 0; i < count(); ++i)
    if (!isSectionHidden(i)) captions.append(model()->headerData(i, orientation()).toString());
  return captions;
}

}  // namespace vcl::detail
