#include "vcl/ComCtrls.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTreeWidget>
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "vcl/SysUtils.h"
#include "vcl/detail/ColumnFit.h"
#include "vcl/detail/EventFilter.h"
#include "vcl/detail/ListCellDelegate.h"
#include "vcl/detail/ListHeader.h"
#include "vcl/detail/ListTree.h"
#include "vcl/detail/PaintThrottle.h"
#include "vcl/detail/PaintWidget.h"
#include "vcl/detail/Private.h"
#include "vcl/detail/TabStrip.h"

using vcl::detail::fire;
using vcl::detail::fromQt;
using vcl::detail::showValue;
using vcl::detail::toQColor;
using vcl::detail::toQt;
using vcl::detail::widgetOf;

namespace {
// The native list lets go of its selection as the button goes down beside
// the rows, or with Ctrl on the selected row, before the click; Qt would
// wait for the release, so that OnClick would still find the row selected.
class PressLetsGoOfTheRow : public QObject {
 public:
  PressLetsGoOfTheRow(TListView* view, QTreeWidget* tree) : QObject(tree), view_(view), tree_(tree) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress) return false;
    auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() != Qt::LeftButton || !view_->Selected()) return false;
    QTreeWidgetItem* row = tree_->itemAt(press->position().toPoint());
    if (!row) {
      view_->ClearSelection();
      return false;
    }
    if (!(press->modifiers() & Qt::ControlModifier) || !row->isSelected()) return false;
    // Qt would select the row again from this press.
    view_->ClearSelection();
    return true;
  }

 private:
  TListView* view_;
  QTreeWidget* tree_;
};
}  // namespace

// ---- TStatusBar
void TStatusPanel::SetText(const std::string& text) {
  text_ = text;
  bar_->redraw();
}

void TStatusPanel::SetWidth(int width) {
  width_ = width;
  bar_->redraw();
}

void TStatusPanel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  bar_->redraw();
}

int TStatusPanel::Index() const {
  const auto& list = bar_->Panels()->panels_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

TStatusPanel* TStatusPanels::Add() {
  panels_.push_back(std::unique_ptr<TStatusPanel>(new TStatusPanel(bar_)));
  bar_->redraw();
  return panels_.back().get();
}

void TStatusPanels::Clear() {
  panels_.clear();
  bar_->redraw();
}

void TStatusPanels::Delete(int index) {
  panels_.erase(panels_.begin() + index);
  bar_->redraw();
}

namespace {
// A text of the bar: where it is drawn, within its sunken cell.
struct StatusCell {
  QRect cell;
  QRect text;
  const std::string* shown;
  TAlignment alignment;
};

std::vector<StatusCell> statusCells(const TStatusBar& bar, QRect all) {
  const auto cell = [](QRect r, const std::string& text, TAlignment a) {
    const QRect edged = r.adjusted(0, 2, -2, -1);
    // Within the cell's sunken edge of one pixel, two pixels from each side.
    return StatusCell{edged, edged.adjusted(1, 1, -1, -1).adjusted(2, 0, -2, 0), &text, a};
  };
  if (bar.SimplePanel() || bar.Panels()->Count() == 0) return {cell(all, bar.SimpleText(), taLeftJustify)};
  std::vector<StatusCell> cells;
  int x = 0;
  for (int i = 0; i < bar.Panels()->Count(); ++i) {
    TStatusPanel* panel = bar.Panels()->Items(i);
    const bool last = i == bar.Panels()->Count() - 1;
    const int width = last ? std::max(all.width() - x, panel->Width()) : panel->Width();
    cells.push_back(cell(QRect(x, 0, width, all.height()), panel->Text(), panel->Alignment()));
    x += width;
  }
  return cells;
}

int statusTextFlags(TAlignment a, bool wrap) {
  const int h = a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
  return h | Qt::AlignVCenter | (wrap ? Qt::TextWordWrap : 0);
}
}  // namespace

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner), panels_(new TStatusPanels(this)) {
  auto* w = new vcl::detail::PaintWidget();
  w->paint = [this](QPainter& p) {
    const QRect all = data()->widget->rect();
    p.fillRect(all, toQColor(Color()));
    const TFont* font = std::as_const(*this).Font();
    p.setFont(vcl::detail::toQFont(*font));
    for (const StatusCell& cell : statusCells(*this, all)) {
      vcl::detail::drawEdge(p, cell.cell, false, 1);
      p.setPen(toQColor(font->Color()));
      p.drawText(cell.text, statusTextFlags(cell.alignment, lines_ > 1), toQt(this, *cell.shown));
    }
  };
  // Filled edge to edge: nothing under the bar is drawn first.
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  vcl::detail::attachWidget(this, w);
  data()->clickOnMouse = true;
  // It shows what happened; nothing in it takes the keyboard.
  SetTabStop(false);
  SetBounds(0, 0, 200, 19);
  SetAlign(alBottom);
}

TStatusBar::~TStatusBar() = default;

void TStatusBar::SetSimpleText(const std::string& text) {
  simpleText_ = text;
  redraw();
}

void TStatusBar::SetSimplePanel(bool simple) {
  simplePanel_ = simple;
  redraw();
}

void TStatusBar::SetLines(int lines) {
  const int spacing = QFontMetrics(vcl::detail::toQFont(*std::as_const(*this).Font())).lineSpacing();
  SetHeight(Height() + (lines - lines_) * spacing);
  lines_ = lines;
  redraw();
}

bool TStatusBar::TextShownWhole(int panel) const {
  const std::vector<StatusCell> cells = statusCells(*this, data()->widget->rect());
  const StatusCell& cell = cells.at(cells.size() == 1 ? 0 : static_cast<std::size_t>(panel));
  const QFontMetrics metrics(vcl::detail::toQFont(*std::as_const(*this).Font()));
  const QRect needed =
      metrics.boundingRect(cell.text, statusTextFlags(cell.alignment, lines_ > 1), toQt(this, *cell.shown));
  return needed.width() <= cell.text.width() && needed.height() <= cell.text.height();
}

void TStatusBar::redraw() { Invalidate(); }

// ---- TListView
namespace {
// The list's widget if it has one yet (a list made wcWhenShown may not).
QTreeWidget* made(const TListView* view) { return widgetOf<QTreeWidget>(view); }
vcl::detail::ColumnFit* columnFit(const QTreeWidget* tree) {
  return static_cast<const vcl::detail::ListTree*>(tree)->fit;
}
}  // namespace

// The item's row in the list's widget. It shows the item's texts rather than
// keeping copies of them, and knows its item by its type rather than by a
// value in its cells: a list of tens of thousands of rows held every text
// twice, and a row was half a dozen heap blocks more than its item.
struct TListItem::Impl : QTreeWidgetItem {
  // The sub-items, each change of which the row shows.
  class SubItems : public TStringList {
   public:
    explicit SubItems(TListItem* item) : item_(item) {}
    void Put(int index, const std::string& s) override {
      TStringList::Put(index, s);
      item_->textsChanged();
    }
    void Insert(int index, const std::string& s) override {
      TStringList::Insert(index, s);
      item_->textsChanged();
    }
    void Delete(int index) override {
      TStringList::Delete(index);
      item_->textsChanged();
    }
    void Clear() override {
      TStringList::Clear();
      item_->textsChanged();
    }

   private:
    TListItem* item_;
  };

  explicit Impl(TListItem* owner) : item(owner), subItems(owner) {}

  QVariant data(int column, int role) const override {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return QTreeWidgetItem::data(column, role);
    if (column == 0) return showValue(item->ListView(), item->Caption());
    if (column > 0 && column <= subItems.Count()) return showValue(item->ListView(), subItems.Get(column - 1));
    return {};
  }

  TListItem* item;
  SubItems subItems;
  int index = 0;
};

namespace {
TListItem* itemOf(QTreeWidgetItem* row) { return row ? static_cast<TListItem::Impl*>(row)->item : nullptr; }

// The widget hears that the texts of a row it holds changed, from its first
// column to its last.
void showTexts(QTreeWidgetItem* row) {
  QTreeWidget* t = row->treeWidget();
  if (!t) return;
  emit t->model()->dataChanged(t->indexFromItem(row, 0), t->indexFromItem(row, t->columnCount() - 1));
}
}  // namespace

TListItem::TListItem(TListView* view) : view_(view), impl_(std::make_unique<Impl>(this)) {}

TListItem::~TListItem() {
  if (QTreeWidget* t = made(view_)) columnFit(t)->rowRemoved(impl_.get());
}

void TListItem::textsChanged() {
  showTexts(impl_.get());
  view_->itemChanged(this, ctText);
}

void TListItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  textsChanged();
}

TStrings* TListItem::SubItems() const { return &impl_->subItems; }

void TListItem::SetTexts(const std::string& caption, const std::vector<std::string>& subItems) {
  caption_ = caption;
  TStringList& texts = impl_->subItems;
  texts.TStringList::Clear();
  for (const std::string& text : subItems) texts.TStringList::Insert(texts.Count(), text);
  textsChanged();
}

bool TListItem::Selected() const { return impl_->isSelected(); }

void TListItem::SetSelected(bool selected) {
  {
    QTreeWidget* t = view_->tree();
    QSignalBlocker block(t);
    if (selected && !view_->MultiSelect()) {
      t->clearSelection();
      t->setCurrentItem(impl_.get(), 0, QItemSelectionModel::NoUpdate);
    }
    impl_->setSelected(selected);
  }
  view_->selectionChanged();
}

bool TListItem::Checked() const { return impl_->checkState(0) == Qt::Checked; }

void TListItem::SetChecked(bool checked) { impl_->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked); }

bool TListItem::Focused() const {
  QTreeWidget* t = made(view_);
  return t && t->currentItem() == impl_.get();
}

void TListItem::SetFocused(bool focused) {
  if (focused) {
    QTreeWidget* t = view_->tree();
    QSignalBlocker block(t->selectionModel());
    t->setCurrentItem(impl_.get(), 0, QItemSelectionModel::NoUpdate);
  }
}

int TListItem::Index() const { return impl_->index; }

void TListItem::Delete() { view_->Items()->Delete(Index()); }

void TListItem::MakeVisible(bool) { view_->tree()->scrollToItem(impl_.get()); }

void TListView::PaintAddedRows() {
  QTreeWidget* t = made(this);
  if (!t) return;
  columnFit(t)->fit();
  vcl::detail::PaintThrottle::on(t)->release();
}

// Rows added while the list's paint is held join its widget together as the
// hold ends: the widget lays all its rows out again after each change of its
// rows, and a walk that gave it its rows one by one, each followed by a pass
// of the message loop, cost a layout of every row so far per row.
void TListView::addHeldRows() const {
  QTreeWidget* t = made(this);
  TListItems& items = *items_;
  if (!t || items.inWidget_ == items.Count()) return;
  QList<QTreeWidgetItem*> rows;
  rows.reserve(items.Count() - items.inWidget_);
  for (auto item = items.items_.begin() + items.inWidget_; item != items.items_.end(); ++item)
    rows.append((*item)->impl());
  t->insertTopLevelItems(items.inWidget_, rows);
  items.inWidget_ = items.Count();
}

TListItem* TListItems::Add() { return Insert(Count()); }

TListItem* TListItems::Insert(int index) {
  index = std::clamp(index, 0, Count());
  const bool appended = index == Count();
  if (!appended) view_->addHeldRows();
  auto* item = new TListItem(view_);
  if (view_->Checkboxes()) item->impl()->setCheckState(0, Qt::Unchecked);
  items_.insert(items_.begin() + index, std::unique_ptr<TListItem>(item));
  numberFrom(index);
  if (QTreeWidget* t = made(view_)) {
    auto* paint = vcl::detail::PaintThrottle::on(t);
    paint->changed();
    if (!appended) {
      t->insertTopLevelItem(index, item->impl());
      ++inWidget_;
    } else if (!paint->holding()) {
      view_->addHeldRows();
    }
  }
  view_->itemChanged(item, ctState);
  return item;
}

void TListItems::numberFrom(int index) {
  for (int i = index; i < Count(); ++i) items_[static_cast<size_t>(i)]->impl()->index = i;
}

void TListItems::Delete(int index) {
  if (index < 0 || index >= Count()) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  // The window hears that its row is gone while the row is still listed,
  // as when the user lets go of it. Nor does the removal choose another
  // row, as Qt would for the row it took as current.
  TListItem* leaving = items_[index].get();
  if (leaving->Selected()) leaving->SetSelected(false);
  if (leaving->Focused()) made(view_)->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  std::erase(view_->selected_, leaving);
  std::unique_ptr<TListItem> item = std::move(items_[index]);
  items_.erase(items_.begin() + index);
  if (index < inWidget_) --inWidget_;
  numberFrom(index);
}

void TListItems::Clear() {
  // A list emptied (a read starting again, say) lets go of its selection
  // with the events of a click beside the rows: a window that went on
  // offering the buttons of a row no longer listed would act on nothing.
  view_->ClearSelection();
  QTreeWidget* t = made(view_);
  QSignalBlocker block(t);
  view_->selected_.clear();
  takeRowsOut();
  items_.clear();
  if (t) columnFit(t)->rowsCleared();
}

// All at once: taken one by one, each row taken as current moved the
// current row to the next, which laid every row out again.
void TListItems::takeRowsOut() {
  if (QTreeWidget* t = made(view_)) t->invisibleRootItem()->takeChildren();
  inWidget_ = 0;
}

int TListItems::IndexOf(const TListItem* item) const {
  const int index = item && item->ListView() == view_ ? item->impl()->index : -1;
  return index >= 0 && index < Count() && items_[static_cast<size_t>(index)].get() == item ? index : -1;
}

void TListColumn::SetCaption(const std::string& caption) {
  caption_ = caption;
  view_->columnsChanged();
}

int TListColumn::Width() const {
  if (width_ >= 0) return width_;
  return view_->tree()->header()->sectionSize(Index());
}

void TListColumn::SetWidth(int width) {
  width_ = width;
  view_->columnsChanged();
}

void TListColumn::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  view_->columnsChanged();
}

void TListColumn::SetKey(bool key) {
  key_ = key;
  view_->columnsChanged();
}

int TListColumn::Index() const {
  const auto& list = view_->Columns()->columns_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

TListColumn* TListColumns::Add() {
  columns_.push_back(std::unique_ptr<TListColumn>(new TListColumn(view_)));
  view_->columnsChanged();
  return columns_.back().get();
}

void TListColumns::Clear() {
  columns_.clear();
  view_->columnsChanged();
}

void TListColumns::Delete(int index) {
  columns_.erase(columns_.begin() + index);
  view_->columnsChanged();
}

void TListColumns::EndUpdate() {
  if (updating_ > 0 && --updating_ == 0) view_->columnsChanged();
}

TListView::TListView(TComponent* AOwner, TWidgetCreation creation)
    : TWinControl(AOwner), columns_(new TListColumns(this)), items_(new TListItems(this)) {
  data()->clickOnMouse = true;
  SetColor(clWindow);
  SetBounds(0, 0, 250, 150);
  CreateWidgetOrDefer(creation);
}

void TListView::CreateWidget() {
  auto* t = new vcl::detail::ListTree();
  new vcl::detail::ListHeader(t);
  t->setRootIsDecorated(false);
  t->setUniformRowHeights(true);
  t->setColumnCount(1);
  t->setHeaderLabels({QString()});
  t->header()->setStretchLastSection(false);
  t->header()->setSectionsMovable(false);
  t->setSelectionBehavior(QAbstractItemView::SelectItems);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setMouseTracking(true);
  t->viewport()->setMouseTracking(true);
  t->setItemDelegate(new vcl::detail::ListCellDelegate(t));
  auto* paint = new vcl::detail::PaintThrottle(t, t->viewport());
  QObject::connect(paint, &vcl::detail::PaintThrottle::released, t, [this] { addHeldRows(); });
  t->fit = new vcl::detail::ColumnFit(t);
  vcl::detail::attachWidget(this, t);
  static_cast<vcl::detail::EventFilter*>(data()->filter)->watch(t->viewport());
  // Installed after the control's filter, so that it runs before it.
  t->viewport()->installEventFilter(new PressLetsGoOfTheRow(this, t));
  ColorChanged();
  // The header keeps the face of buttons whatever colour the rows get, so
  // that it does not read as one more row.
  QPalette header = t->header()->palette();
  for (QPalette::ColorRole role : {QPalette::Button, QPalette::Window})
    header.setColor(role, QApplication::palette().color(QPalette::Active, QPalette::Button));
  t->header()->setPalette(header);
  t->header()->setAutoFillBackground(true);
  applyRowSelect();
  applyGridLines();
  applyHideSelection();
  applyMultiSelect();
  // What the list took before it had its widget.
  if (columns_->Count() > 0) columnsChanged();
  addHeldRows();
  QObject::connect(t, &QTreeWidget::itemSelectionChanged, t, [this] { selectionChanged(); });
  // A row chosen with the keyboard is chosen as by a click on it: a window
  // that acts on the clicked row acts on it too.
  t->rowsChosenByKey = [this] { fire(this, OnClick, this); };
  QObject::connect(t->header(), &QHeaderView::sectionClicked, t, [this](int index) {
    if (columnClick_ && index < columns_->Count()) fire(this, OnColumnClick, this, columns_->Items(index));
  });
}

// Whoever asks for the widget finds every row in it.
QTreeWidget* TListView::tree() const {
  const_cast<TListView*>(this)->HandleNeeded();
  addHeldRows();
  return made(this);
}

QTreeWidget* vcl::detail::Access::listTree(const TListView* view) { return view->tree(); }

TListView::~TListView() {
  if (QTreeWidget* t = made(this)) {
    t->blockSignals(true);
    // The widget outlives the list for a moment: the end of a hold finds no rows to add.
    vcl::detail::PaintThrottle::on(t)->disconnect(t);
  }
  items_->takeRowsOut();
  items_->items_.clear();
}

void TListView::columnsChanged() {
  QTreeWidget* t = made(this);
  if (columns_->updating_ > 0 || !t) return;
  // The rows not in the widget yet are measured for the new columns too.
  for (auto item = items_->items_.begin() + items_->inWidget_; item != items_->items_.end(); ++item)
    columnFit(t)->rowChanged((*item)->impl());
  const int count = std::max(columns_->Count(), 1);
  t->setColumnCount(count);
  // A header never hidden shows with its list; shown explicitly while the
  // list is not, it would measure every caption at once for its size
  // (the main window's unit list, never shown, paid 4 M instructions).
  QHeaderView* header = t->header();
  const bool headed = columns_->Count() > 0;
  if (!headed || (header->isHidden() && header->testAttribute(Qt::WA_WState_ExplicitShowHide)))
    header->setVisible(headed);
  // A last column sized to its header also takes the width the others leave,
  // as the native list does, with room kept for a vertical scroll bar.
  int left = t->width() - 2 * t->frameWidth() - t->verticalScrollBar()->sizeHint().width();
  std::vector<vcl::detail::ColumnFit::Column> fit;
  // The header hears of all captions at once: told of each caption and
  // alignment apart, it laid its sections out again each time.
  QSignalBlocker quiet(t->model());
  for (int i = 0; i < columns_->Count(); ++i) {
    TListColumn* c = columns_->Items(i);
    const QString caption = toQt(this, c->Caption());
    t->headerItem()->setText(i, caption);
    const int align = c->Alignment() == taCenter         ? Qt::AlignHCenter
                      : c->Alignment() == taRightJustify ? Qt::AlignRight
                                                         : Qt::AlignLeft;
    t->headerItem()->setTextAlignment(i, Qt::Alignment(align) | Qt::AlignVCenter);
    const int w = c->width_;
    const bool last = i + 1 == columns_->Count();
    const int given = w == ColumnHeaderWidth ? columnFit(t)->captionWidth(caption) + 16 : w;
    t->setColumnHidden(i, w == 0);
    if (w > 0)
      t->setColumnWidth(i, w);
    else if (w == ColumnHeaderWidth)
      t->setColumnWidth(i, std::max(given, last ? left : 0));
    else if (w == ColumnTextWidth)
      t->resizeColumnToContents(i);
    left -= t->isColumnHidden(i) ? 0 : t->columnWidth(i);
    fit.push_back({given, w == ColumnHeaderWidth && last, c->Key()});
  }
  quiet.unblock();
  if (columns_->Count() > 0) header->headerDataChanged(Qt::Horizontal, 0, columns_->Count() - 1);
  columnFit(t)->setColumns(std::move(fit));
}

namespace {
// The selected items in list order, found from the selection rather than
// by asking every row.
std::vector<TListItem*> selectedItems(const TListView* view) {
  std::vector<TListItem*> items;
  if (QTreeWidget* t = made(view))
    for (QTreeWidgetItem* row : t->selectedItems()) items.push_back(itemOf(row));
  std::ranges::sort(items, {}, &TListItem::Index);
  return items;
}
}  // namespace

// Raises the selection events for every item whose selection changed.
void TListView::selectionChanged() {
  std::vector<TListItem*> now = selectedItems(this);
  std::vector<TListItem*> off, on;
  const auto byIndex = [](const TListItem* a, const TListItem* b) { return a->Index() < b->Index(); };
  std::ranges::set_difference(selected_, now, std::back_inserter(off), byIndex);
  std::ranges::set_difference(now, selected_, std::back_inserter(on), byIndex);
  selected_ = std::move(now);
  for (TListItem* item : off) {
    fire(this, OnChange, this, item, ctState);
    fire(this, OnSelectItem, this, item, false);
  }
  for (TListItem* item : on) {
    fire(this, OnChange, this, item, ctState);
    fire(this, OnSelectItem, this, item, true);
  }
}

void TListView::itemChanged(TListItem* item, TItemChange change) {
  QTreeWidget* t = made(this);
  if (change == ctText && t) columnFit(t)->rowChanged(item->impl());
  fire(this, OnChange, this, item, change);
}

TListItem* TListView::Selected() const {
  const std::vector<TListItem*> items = selectedItems(this);
  return items.empty() ? nullptr : items.front();
}

void TListView::SetSelected(TListItem* item) {
  if (!item) {
    ClearSelection();
    return;
  }
  item->SetSelected(true);
}

int TListView::ItemIndex() const {
  TListItem* item = Selected();
  return item ? item->Index() : -1;
}

void TListView::SetItemIndex(int index) {
  if (index < 0 || index >= items_->Count())
    ClearSelection();
  else
    items_->Item(index)->SetSelected(true);
}

int TListView::SelCount() const { return static_cast<int>(selectedItems(this).size()); }

void TListView::ClearSelection() {
  // A list without its widget has no row selected.
  if (QTreeWidget* t = made(this)) {
    QSignalBlocker block(t);
    t->clearSelection();
  }
  selectionChanged();
}

TListItem* TListView::GetItemAt(int x, int y) const {
  QTreeWidget* t = tree();
  const QPoint p = t->viewport()->mapFrom(t, QPoint(x, y));
  if (!t->viewport()->rect().contains(p)) return nullptr;
  return itemOf(t->itemAt(p));
}

void TListView::SetRowSelect(bool rowSelect) {
  rowSelect_ = rowSelect;
  applyRowSelect();
}

void TListView::applyRowSelect() {
  if (QTreeWidget* t = made(this))
    t->setSelectionBehavior(rowSelect_ ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TListView::SetGridLines(bool gridLines) {
  gridLines_ = gridLines;
  applyGridLines();
}

void TListView::applyGridLines() {
  QTreeWidget* t = made(this);
  if (!t) return;
  auto* cells = static_cast<vcl::detail::ListCellDelegate*>(t->itemDelegate());
  cells->setGridLines(gridLines_);
  emit cells->sizeHintChanged(QModelIndex());
}

void TListView::SetHideSelection(bool hide) {
  hideSelection_ = hide;
  applyHideSelection();
}

void TListView::applyHideSelection() {
  QTreeWidget* t = made(this);
  if (!t) return;
  QPalette pal = t->palette();
  pal.setColor(QPalette::Inactive, QPalette::Highlight,
               hideSelection_ ? pal.color(QPalette::Inactive, QPalette::Base)
                              : pal.color(QPalette::Active, QPalette::Highlight));
  pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
               hideSelection_ ? pal.color(QPalette::Inactive, QPalette::Text)
                              : pal.color(QPalette::Active, QPalette::HighlightedText));
  t->setPalette(pal);
}

void TListView::SetMultiSelect(bool multi) {
  multiSelect_ = multi;
  applyMultiSelect();
}

void TListView::applyMultiSelect() {
  if (QTreeWidget* t = made(this))
    t->setSelectionMode(multiSelect_ ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TListView::SetCheckboxes(bool checkboxes) {
  checkboxes_ = checkboxes;
  for (auto& item : items_->items_) {
    if (checkboxes)
      item->impl()->setCheckState(0, Qt::Unchecked);
    else
      item->impl()->setData(0, Qt::CheckStateRole, QVariant());
  }
}

void TListView::FontChanged() {
  // Measured again in the new font with the rows the widget holds.
  addHeldRows();
  TWinControl::FontChanged();
  // The rows show their texts in the new font's character set.
  if (QTreeWidget* t = made(this); t && t->topLevelItemCount() > 0)
    emit t->model()->dataChanged(t->indexFromItem(t->topLevelItem(0), 0),
                                 t->indexFromItem(t->topLevelItem(t->topLevelItemCount() - 1), t->columnCount() - 1));
  columnsChanged();
}

// ---- TPageControl / TTabSheet
TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
  auto* w = new QWidget();
  w->setAutoFillBackground(true);
  vcl::detail::attachWidget(this, w);
  data()->clickOnMouse = true;
  SetColor(clBtnFace);
  SetAlign(alClient);
}

TTabSheet::~TTabSheet() {
  if (pageControl_) pageControl_->removePage(this);
}

void TTabSheet::SetPageControl(TPageControl* pageControl) {
  if (pageControl == pageControl_) return;
  if (pageControl_) pageControl_->removePage(this);
  pageControl_ = pageControl;
  TControl::SetParent(pageControl);
  if (pageControl) pageControl->insertPage(this);
}

void TTabSheet::SetParent(TWinControl* parent) {
  if (auto* pc = dynamic_cast<TPageControl*>(parent)) {
    SetPageControl(pc);
    return;
  }
  SetPageControl(nullptr);
  TControl::SetParent(parent);
}

void TTabSheet::SetText(const std::string& text) {
  text_ = text;
  if (pageControl_) pageControl_->syncTabs();
}

void TTabSheet::SetTabVisible(bool visible) {
  tabVisible_ = visible;
  if (pageControl_) pageControl_->syncTabs();
}

int TTabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  const auto& pages = pageControl_->pages_;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int index) {
  if (!pageControl_) return;
  auto& pages = pageControl_->pages_;
  pages.erase(pages.begin() + PageIndex());
  pages.insert(pages.begin() + std::clamp(index, 0, static_cast<int>(pages.size())), this);
  pageControl_->syncTabs();
}

int TTabSheet::TabIndex() const {
  if (!pageControl_ || !tabVisible_) return -1;
  int index = 0;
  for (TTabSheet* page : pageControl_->pages_) {
    if (page == this) return index;
    if (page->tabVisible_) ++index;
  }
  return -1;
}

namespace {
QTabBar* tabBar(const TPageControl* pc) {
  return pc->data()->widget->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
}
}  // namespace

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
  auto* w = new QWidget();
  auto* bar = new vcl::detail::TabStrip(w);
  bar->setDrawBase(true);
  bar->setExpanding(false);
  // The tab strip is the control's one Tab stop: it takes the focus for
  // the control, marks its current tab, and the arrow keys switch the tabs.
  bar->setFocusPolicy(Qt::TabFocus);
  w->setFocusProxy(bar);
  vcl::detail::attachWidget(this, w);
  static_cast<vcl::detail::EventFilter*>(data()->filter)->watch(bar);
  SetBounds(0, 0, 289, 193);
  QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int index) { userSelectedTab(index); });
}

TPageControl::~TPageControl() {
  for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
  pages_.clear();
  tabBar(this)->blockSignals(true);
}

// Without a visible tab there is no tab row: the sheets fill the control.
int TPageControl::barHeight() const {
  const bool anyTab = std::any_of(pages_.begin(), pages_.end(), [](TTabSheet* p) { return p->TabVisible(); });
  return !anyTab ? 0 : tabHeight_ > 0 ? tabHeight_ : 20;
}

TRect TPageControl::AlignRect() const { return {0, barHeight(), ClientWidth(), ClientHeight()}; }

void TPageControl::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  tabBar(this)->setGeometry(0, 0, Width(), barHeight());
}

void TPageControl::SetTabHeight(int height) {
  tabHeight_ = std::max(height, 0);
  tabBar(this)->setGeometry(0, 0, Width(), barHeight());
  Realign();
}

void TPageControl::insertPage(TTabSheet* page) {
  pages_.push_back(page);
  if (!active_) active_ = page;
  syncTabs();
}

void TPageControl::removePage(TTabSheet* page) {
  pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
  if (active_ == page) {
    active_ = nullptr;
    for (TTabSheet* p : pages_)
      if (p->TabVisible()) {
        active_ = p;
        break;
      }
  }
  syncTabs();
}

// The strip holds the tabs that show, and no others: Qt's strip, given
// hidden tabs after the shown ones, scrolls the shown ones away from its
// left edge when the arrow keys switch tabs.
void TPageControl::syncTabs() {
  QTabBar* bar = tabBar(this);
  syncing_ = true;
  std::vector<const TTabSheet*> shown;
  std::copy_if(pages_.begin(), pages_.end(), std::back_inserter(shown), [](TTabSheet* p) { return p->TabVisible(); });
  // Tabs are changed in place, only where they differ: a bar rebuilt for
  // every change of a picker's twelve units costs its layout each time.
  const int count = static_cast<int>(shown.size());
  while (bar->count() > count) bar->removeTab(bar->count() - 1);
  while (bar->count() < count) bar->addTab(QString());
  for (int i = 0; i < count; ++i) {
    const QString caption = toQt(this, shown[static_cast<size_t>(i)]->Caption());
    if (bar->tabText(i) != caption) bar->setTabText(i, caption);
  }
  syncing_ = false;
  bar->setGeometry(0, 0, Width(), barHeight());
  bar->setVisible(barHeight() > 0);
  // Without a tab to show, there is no strip to take the focus.
  data()->widget->setFocusPolicy(barHeight() > 0 ? Qt::TabFocus : Qt::NoFocus);
  Realign();
  showActive();
}

void TPageControl::showActive() {
  syncing_ = true;
  for (TTabSheet* page : pages_) page->SetVisible(page == active_);
  const int index = active_ ? active_->TabIndex() : -1;
  if (index >= 0) tabBar(this)->setCurrentIndex(index);
  syncing_ = false;
}

void TPageControl::userSelectedTab(int tabIndex) {
  if (syncing_) return;
  const auto page = std::find_if(pages_.begin(), pages_.end(), [&](TTabSheet* p) { return p->TabIndex() == tabIndex; });
  if (page != pages_.end()) userSelectedPage(*page);
}

void TPageControl::userSelectedPage(TTabSheet* page) {
  if (page == active_) return;
  bool allow = true;
  fire(this, OnChanging, this, allow);
  if (allow) active_ = page;
  showActive();
  if (allow) fire(this, OnChange, this);
}

void TPageControl::SelectNextPage(bool goForward) {
  const int count = PageCount();
  const int active = ActivePageIndex();
  const int from = active >= 0 ? active : goForward ? count - 1 : 0;
  for (int step = 1; step <= count; ++step) {
    const int index = (from + (goForward ? step : count - step)) % count;
    if (pages_[index]->TabVisible()) {
      userSelectedPage(pages_[index]);
      return;
    }
  }
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->PageControl() != this) return;
  active_ = page;
  showActive();
}

int TPageControl::ActivePageIndex() const {
  if (!active_) return -1;
  return static_cast<int>(std::find(pages_.begin(), pages_.end(), active_) - pages_.begin());
}

void TPageControl::SetActivePageIndex(int index) {
  SetActivePage(index >= 0 && index < PageCount() ? pages_[index] : nullptr);
}

// ---- TProgressBar
TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner) {
  auto* bar = new QProgressBar();
  bar->setTextVisible(false);
  vcl::detail::attachWidget(this, bar);
  SetBounds(0, 0, 150, 16);
  sync();
}

void TProgressBar::sync() {
  auto* bar = widgetOf<QProgressBar>(this);
  bar->setRange(min_, max_);
  bar->setValue(std::clamp(position_, min_, max_));
}

void TProgressBar::SetMin(int v) {
  min_ = v;
  sync();
}

void TProgressBar::SetMax(int v) {
  max_ = v;
  sync();
}

void TProgressBar::SetPosition(int v) {
  position_ = std::clamp(v, min_, max_);
  sync();
}

void TProgressBar::StepIt() {
  position_ += step_;
  if (position_ > max_) position_ = min_ + (position_ - max_);
  sync();
}
