#include "vcl/detail/ListCellDelegate.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QtMath>

namespace vcl::detail {

namespace {

const QColor GridColor(0xd0, 0xd0, 0xd0);
// Texts kept at most; a list whose cells keep changing starts afresh then.
constexpr qsizetype MaxTexts = 4096;

QStyle* styleOf(const QStyleOptionViewItem& option) {
  return option.widget ? option.widget->style() : QApplication::style();
}

// A cell whose look is only its background and one line of text that fits.
bool isPlain(const QStyleOptionViewItem& option) {
  const auto special =
      QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
  if (option.features & special) return false;
  if (option.state & (QStyle::State_HasFocus | QStyle::State_Editing)) return false;
  for (QChar c : option.text)
    if (c == u'\n' || c == QChar::LineSeparator || c == u'\t') return false;
  return true;
}

bool isOneLine(const QString& text) {
  // Searched for one by one, which the library does fast however long the text.
  for (QChar lineBreak : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
    if (text.contains(lineBreak)) return false;
  return true;
}

}  // namespace

QString ListCellDelegate::paintedText(const QString& text, int width) {
  // No character that shows is narrower than a pixel.
  qsizetype shown = std::max(width, 0) + 1;
  if (text.size() <= shown || !isOneLine(text)) return text;
  if (text.at(shown - 1).isHighSurrogate()) --shown;
  return text.left(shown) + QChar(0x2026);
}

QSize ListCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QSize size = cellSize(option, index);
  return gridLines_ ? size + QSize(1, 1) : size;
}

// What the styled delegate gives, worked out once per text for a plain cell
// in one font and style.
QSize ListCellDelegate::cellSize(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QVariant given = index.data(Qt::SizeHintRole);
  if (given.isValid()) return qvariant_cast<QSize>(given);
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  QStyle* style = styleOf(cell);
  if (!isPlain(cell)) return style->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), cell.widget);
  if (cell.font != sizesFont_ || style != sizesStyle_ || sizes_.size() >= MaxTexts) {
    sizes_.clear();
    sizesFont_ = cell.font;
    sizesStyle_ = style;
  }
  auto found = sizes_.find(cell.text);
  if (found == sizes_.end())
    found = sizes_.insert(cell.text, style->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), cell.widget));
  return *found;
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  if (gridLines_) cell.rect.adjust(0, 0, -1, -1);
  cell.text = paintedText(cell.text, cell.rect.width());
  if (!drawPlainText(painter, cell)) styleOf(cell)->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
  if (!gridLines_) return;
  const QRect& r = option.rect;
  painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), GridColor);
  painter->fillRect(QRect(r.left(), r.bottom(), r.width() - 1, 1), GridColor);
}

// Draws a plain cell as the style does, from laid-out text kept per string;
// false (nothing drawn) for any other cell.
bool ListCellDelegate::drawPlainText(QPainter* painter, const QStyleOptionViewItem& option) const {
  if (!isPlain(option)) return false;
  QStyle* style = styleOf(option);
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
  const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
  const QStaticText* text = nullptr;
  QSize textSize;
  if (!option.text.isEmpty()) {
    text = &laidOut(option);
    textSize = QSize(qCeil(text->size().width()), qCeil(text->size().height()));
    if (textSize.width() > textRect.width()) return false;
  }
  painter->save();
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
  if (text) {
    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active)) group = QPalette::Inactive;
    painter->setPen(option.palette.color(
        group, option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    const QRect place = QStyle::alignedRect(option.direction, option.displayAlignment, textSize, textRect);
    painter->drawStaticText(place.topLeft(), *text);
  }
  painter->restore();
  return true;
}

const QStaticText& ListCellDelegate::laidOut(const QStyleOptionViewItem& option) const {
  if (option.font != textsFont_ || texts_.size() >= MaxTexts) {
    texts_.clear();
    textsFont_ = option.font;
  }
  auto found = texts_.find(option.text);
  if (found != texts_.end()) return *found;
  QStaticText text(option.text);
  text.setTextFormat(Qt::PlainText);
  text.prepare(QTransform(), option.font);
  return *texts_.insert(option.text, text);
}

}  // namespace vcl::detail
