#include "vcl/Testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QProxyStyle>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "vcl/detail/DrawnControls.h"
#include "vcl/detail/FormView.h"
#include "vcl/detail/ListCellDelegate.h"
#include "vcl/detail/MenuImpl.h"
#include "vcl/detail/ModuleStyle.h"
#include "vcl/detail/PaintThrottle.h"
#include "vcl/detail/PaintWidget.h"
#include "vcl/detail/Private.h"

namespace vcl::testing {

namespace {
void sendKey(QWidget* w, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
  QApplication::sendEvent(w, &release);
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
  QApplication::sendEvent(w, &e);
}

QTreeWidget* treeOf(const TListView* view) { return detail::Access::listTree(view); }

// A press and release at the point of the list's viewport, the focus
// moving to the list first as the mouse's does.
void clickViewport(TListView* view, QPoint at, Qt::KeyboardModifiers modifiers) {
  if (view->CanFocus()) view->SetFocus();
  QWidget* viewport = treeOf(view)->viewport();
  sendMouse(viewport, QEvent::MouseButtonPress, at, modifiers);
  sendMouse(viewport, QEvent::MouseButtonRelease, at, modifiers);
}
}  // namespace

MessageBoxResponder::MessageBoxResponder(Reporter report) : state_(std::make_unique<vcl::detail::ResponderState>()) {
  state_->report = std::move(report);
  detail::responders().push_back(state_.get());
}

MessageBoxResponder::~MessageBoxResponder() {
  auto& list = detail::responders();
  list.erase(std::remove(list.begin(), list.end(), state_.get()), list.end());
  for (const auto& e : state_->expectations)
    if (e.remaining > 0) state_->report("expected message box never shown: \"" + e.textPart + "\"");
}

MessageBoxResponder& MessageBoxResponder::expect(const std::string& textPart, int answer, int times) {
  state_->expectations.push_back({textPart, answer, times});
  return *this;
}

MessageBoxResponder& MessageBoxResponder::allow(const std::string& textPart, int answer) {
  state_->expectations.push_back({textPart, answer, -1});
  return *this;
}

MessageBoxResponder& MessageBoxResponder::choose(std::function<int(const MessageBoxRecord& box)> answer) {
  state_->chooser = std::move(answer);
  return *this;
}

MessageBoxResponder& MessageBoxResponder::affirm(const std::string& textPart) {
  state_->expectations.push_back({textPart, mrNone, -1, true});
  return *this;
}

const std::vector<MessageBoxRecord>& MessageBoxResponder::boxes() const { return state_->boxes; }

std::vector<std::string> MessageBoxResponder::texts() const {
  std::vector<std::string> v;
  for (const auto& b : state_->boxes) v.push_back(b.text);
  return v;
}

void MessageBoxResponder::clear() { state_->boxes.clear(); }

void whenModal(std::function<void(TForm&)> action) { detail::modalActions().push_back(std::move(action)); }
size_t pendingModalActions() { return detail::modalActions().size() + detail::messageBoxActions().size(); }
void clearModalActions() {
  detail::modalActions().clear();
  detail::messageBoxActions().clear();
}

namespace {
// The control's widget, made now when it waits to be shown: the user acts
// on what the control shows.
QWidget* widgetOf(TControl* control) {
  control->HandleNeeded();
  return control->data()->widget;
}

// Where the mouse acts on the control: its widget, or the widget that draws
// it; `area` gets the control's rectangle there.
QWidget* mouseTarget(TControl* control, QRect& area) {
  if (detail::drawnByParent(control)) return detail::drawingWidget(control, &area);
  area = QRect(0, 0, control->Width(), control->Height());
  return widgetOf(control);
}

QPoint centreOf(const QRect& area) {
  return area.topLeft() + QPoint(std::max(area.width() / 2, 0), std::max(area.height() / 2, 0));
}
}  // namespace

void click(TControl* control) {
  // A click first gives the focus to a control that takes it; when that is
  // refused or brings up a box, the press is dropped as the mouse's is.
  auto* windowed = dynamic_cast<TWinControl*>(control);
  if (windowed && windowed->TabStop() && windowed->CanFocus() && !dynamic_cast<TForm*>(control)) windowed->SetFocus();
  QRect area;
  QWidget* w = mouseTarget(control, area);
  if (!w) return;
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (!detail::takeRefusedPress(control)) button->click();
    return;
  }
  sendMouse(w, QEvent::MouseButtonPress, centreOf(area));
  sendMouse(w, QEvent::MouseButtonRelease, centreOf(area));
}

void click(TMenuItem* item) { item->Click(); }

void openSubMenu(TMenuItem* item) {
  if (QMenu* menu = item->impl()->menu) emit menu->aboutToShow();
}

std::vector<std::string> shownSubMenu(TMenuItem* item) {
  std::vector<std::string> captions;
  QMenu* menu = item->impl()->menu;
  if (!menu) return captions;
  emit menu->aboutToShow();
  for (const QAction* action : menu->actions())
    if (action->isVisible()) captions.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  return captions;
}

bool menuOverflowShowsStyleIcon(TMainMenu* menu) {
  const QMenuBar* bar = menu->impl()->bar;
  const auto* overflow = bar ? bar->findChild<const QToolButton*>() : nullptr;
  const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
  if (!overflow || !overflow->isVisible() || !style) return false;
  const QSize size = overflow->iconSize();
  const QImage shown = overflow->icon().pixmap(size).toImage();
  const QImage own =
      style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(size).toImage();
  return !own.isNull() && shown == own;
}

bool scrollBarsDrawnAsTheirStyle(const TControl* control) {
  const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
  QWidget* widget = control->data()->widget;
  if (!style || !widget) return false;
  bool tall = false;
  for (QScrollBar* bar : widget->findChildren<QScrollBar*>()) {
    if (!bar->isVisible()) continue;
    tall = tall || std::max(bar->width(), bar->height()) > detail::kScrollBarPiece;
    QImage shown(bar->size(), QImage::Format_ARGB32_Premultiplied);
    bar->render(&shown);
    bar->setStyle(style->baseStyle());
    QImage whole(bar->size(), QImage::Format_ARGB32_Premultiplied);
    bar->render(&whole);
    bar->setStyle(nullptr);
    if (shown != whole) return false;
  }
  return tall;
}

void doubleClick(TControl* control) {
  QRect area;
  QWidget* w = mouseTarget(control, area);
  if (!w) return;
  sendMouse(w, QEvent::MouseButtonDblClick, centreOf(area));
}

void drag(TControl* control, int dx, int dy) {
  QRect area;
  QWidget* w = mouseTarget(control, area);
  if (!w) return;
  const QPoint start = centreOf(area);
  const QPoint end = start + QPoint(dx, dy);
  sendMouse(w, QEvent::MouseButtonPress, start);
  sendMouse(w, QEvent::MouseMove, end);
  sendMouse(w, QEvent::MouseButtonRelease, end);
}

void focus(TWinControl* control) { control->SetFocus(); }

namespace {
// The widget that the keyboard sends the control's keys to: the part that
// takes the focus for it, if any.
QWidget* keyTarget(TWinControl* control) {
  QWidget* w = widgetOf(control);
  while (w->focusProxy()) w = w->focusProxy();
  return w;
}
}  // namespace

void typeText(TWinControl* control, const std::string& text) {
  if (!control->Focused()) control->SetFocus();
  QWidget* w = keyTarget(control);
  const QString typed = detail::toQt(control, text);
  for (qsizetype i = 0; i < typed.size(); ++i) {
    const QChar c = typed[i];
    // A character beyond the 16-bit plane comes as one key, as a keyboard sends it.
    if (c.isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate())
      sendKey(w, Qt::Key_unknown, typed.mid(i++, 2), Qt::NoModifier);
    else if (c == '\r' || c == '\n')
      sendKey(w, Qt::Key_Return, "\r", Qt::NoModifier);
    else if (c == '\b')
      sendKey(w, Qt::Key_Backspace, "\b", Qt::NoModifier);
    else if (c >= 'a' && c <= 'z')
      sendKey(w, Qt::Key_A + (c.unicode() - 'a'), c, Qt::NoModifier);
    else if (c >= 'A' && c <= 'Z')
      sendKey(w, Qt::Key_A + (c.unicode() - 'A'), c, Qt::ShiftModifier);
    else
      sendKey(w, c.unicode() < 0x80 ? int(c.unicode()) : int(Qt::Key_unknown), c, Qt::NoModifier);
  }
}

void typeOver(TEdit* edit, const std::string& text) {
  if (!edit->Focused()) edit->SetFocus();
  edit->SelectAll();
  typeText(edit, text.empty() ? "\b" : text);
}

namespace {
struct KeyStroke {
  int qtKey;
  QString text;
  Qt::KeyboardModifiers modifiers;
};

// The key event that the keyboard sends for the key and shift state.
KeyStroke keyStroke(uint16_t key, TShiftState shift) {
  static const std::pair<uint16_t, int> kKeys[] = {
      {VK_BACK, Qt::Key_Backspace}, {VK_TAB, Qt::Key_Tab},       {VK_RETURN, Qt::Key_Return},
      {VK_ESCAPE, Qt::Key_Escape},  {VK_SPACE, Qt::Key_Space},   {VK_PRIOR, Qt::Key_PageUp},
      {VK_NEXT, Qt::Key_PageDown},  {VK_END, Qt::Key_End},       {VK_HOME, Qt::Key_Home},
      {VK_LEFT, Qt::Key_Left},      {VK_UP, Qt::Key_Up},         {VK_RIGHT, Qt::Key_Right},
      {VK_DOWN, Qt::Key_Down},      {VK_INSERT, Qt::Key_Insert}, {VK_DELETE, Qt::Key_Delete}};
  KeyStroke stroke{key, {}, {}};
  for (const auto& [vk, qk] : kKeys)
    if (vk == key) stroke.qtKey = qk;
  if (key >= VK_F1 && key < VK_F1 + 24) stroke.qtKey = Qt::Key_F1 + (key - VK_F1);
  if (shift & ssShift) stroke.modifiers |= Qt::ShiftModifier;
  if (shift & ssCtrl) stroke.modifiers |= Qt::ControlModifier;
  if (shift & ssAlt) stroke.modifiers |= Qt::AltModifier;
  // Shift+Tab arrives as a key of its own.
  if (key == VK_TAB && (shift & ssShift)) stroke.qtKey = Qt::Key_Backtab;
  if (key == VK_RETURN)
    stroke.text = "\r";
  else if (key == VK_BACK)
    stroke.text = "\b";
  else if (key == VK_ESCAPE)
    stroke.text = QString(QChar(27));
  else if (key == VK_SPACE)
    stroke.text = " ";
  return stroke;
}
}  // namespace

void pressKey(TWinControl* control, uint16_t key, TShiftState shift) {
  const KeyStroke stroke = keyStroke(key, shift);
  if (!control->Focused()) control->SetFocus();
  sendKey(keyTarget(control), stroke.qtKey, stroke.text, stroke.modifiers);
}

bool tabInto(TWinControl* control) {
  pressKey(control, VK_TAB, ssShift);
  TWinControl* before = focusedControl();
  if (!before || before == control) return false;
  pressKey(before, VK_TAB);
  return focusedControl() == control;
}

bool backTabInto(TWinControl* control) {
  pressKey(control, VK_TAB);
  TWinControl* after = focusedControl();
  if (!after || after == control) return false;
  pressKey(after, VK_TAB, ssShift);
  return focusedControl() == control;
}

bool pressKeyAtFocus(uint16_t key, TShiftState shift) {
  QWidget* w = QApplication::focusWidget();
  if (!w) return false;
  const KeyStroke stroke = keyStroke(key, shift);
  sendKey(w, stroke.qtKey, stroke.text, stroke.modifiers);
  return true;
}

bool onScreen(const TControl* control) {
  if (detail::drawnByParent(control)) return detail::drawnShown(control);
  const QWidget* w = control->data()->widget;
  return w && w->isVisible();
}

void whenMessageBox(std::function<void(const std::string& text)> action) {
  detail::messageBoxActions().push_back(std::move(action));
}

FocusTrail::FocusTrail() : connection_(std::make_unique<QObject>()) {
  QObject::connect(qApp, &QApplication::focusChanged, connection_.get(), [this](QWidget*, QWidget* now) {
    auto* control = dynamic_cast<TWinControl*>(detail::controlOf(now));
    if (!control) return;
    controls_.push_back(control);
    if (!inView(control)) outOfView_.push_back(control);
  });
}

bool inView(const TControl* control) {
  const QWidget* w = control->data()->widget;
  if (!w || !w->isVisible()) return false;
  // What the control's parents and the screen's work area leave room for,
  // on the screen, and what of the control shows there.
  const TRect area = Screen->WorkAreaRect();
  QRect room(area.Left, area.Top, area.Width(), area.Height());
  for (const QWidget* c = w->parentWidget(); c; c = c->parentWidget())
    room &= QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
  const QRect whole(w->mapToGlobal(QPoint(0, 0)), w->size());
  const QRect shown = whole & room;
  // A control larger than the room fills it, but for the margin a window
  // keeps before a control it scrolls to.
  const auto fills = [](int shown, int whole, int room) {
    return shown >= (whole <= room ? whole : room - detail::kViewMargin);
  };
  return fills(shown.width(), whole.width(), room.width()) && fills(shown.height(), whole.height(), room.height());
}

std::pair<int, int> scrollPosition(const TForm* form) {
  for (const QWidget* w = form->data()->container; w; w = w->parentWidget())
    if (const auto* view = qobject_cast<const QScrollArea*>(w))
      return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()};
  return {0, 0};
}

int missingGlyphs(const TControl* control, const std::string& text) {
  const QWidget* w = control->data()->widget;
  QTextLayout layout(detail::toQt(control, text), w ? w->font() : detail::toQFont(*control->Font()));
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  int missing = 0;
  for (const QGlyphRun& run : layout.glyphRuns())
    for (const quint32 glyph : run.glyphIndexes()) missing += glyph == 0 ? 1 : 0;
  return missing;
}

void reportWindowSize(TForm* form, int width, int height) {
  QWidget* window = form->data()->widget;
  QResizeEvent report(QSize(width, height), window->size());
  QApplication::sendEvent(window, &report);
}

bool scrolledIntoView(const TControl* control) {
  detail::scrollIntoView(control->data()->widget);
  return inView(control);
}

FocusTrail::~FocusTrail() = default;

void syncWithWindowSystem() { QGuiApplication::sync(); }

TWinControl* focusedControl() { return dynamic_cast<TWinControl*>(detail::controlOf(QApplication::focusWidget())); }

void exitFocus(TWinControl* control) {
  QWidget* w = control->data()->widget;
  if (w && w->hasFocus()) w->clearFocus();
  if (control->Focused()) detail::focusMoved(control->ParentForm(), nullptr);
}

void selectItem(TListView* view, int index) {
  view->Items()->Item(index)->SetSelected(true);
  detail::fire(view, view->OnClick, view);
}

void clickRow(TListView* view, int index, TShiftState shift) {
  auto* tree = treeOf(view);
  QTreeWidgetItem* row = tree->topLevelItem(index);
  tree->scrollToItem(row);
  Qt::KeyboardModifiers modifiers;
  if (shift & ssCtrl) modifiers |= Qt::ControlModifier;
  if (shift & ssShift) modifiers |= Qt::ShiftModifier;
  const QRect rect = tree->visualItemRect(row);
  clickViewport(view, QPoint(rect.left() + 4, rect.center().y()), modifiers);
}

bool clickBelowRows(TListView* view) {
  auto* tree = treeOf(view);
  const int count = tree->topLevelItemCount();
  const int bottom = count ? tree->visualItemRect(tree->topLevelItem(count - 1)).bottom() : -1;
  if (bottom < 0 || bottom + 4 >= tree->viewport()->height()) return false;
  clickViewport(view, QPoint(4, (bottom + tree->viewport()->height()) / 2), Qt::NoModifier);
  return true;
}

std::string paintedCellText(const TListView* view, int row, int column) {
  auto* tree = treeOf(view);
  const QString text = tree->topLevelItem(row)->text(column);
  return detail::fromQt(view, detail::ListCellDelegate::paintedText(text, tree->columnWidth(column)));
}

bool cellShownWhole(const TListView* view, int row, int column) {
  auto* tree = treeOf(view);
  const QTreeWidgetItem* item = tree->topLevelItem(row);
  // The cell as the style lays it out, less the grid line on its right.
  QStyleOptionViewItem cell;
  cell.initFrom(tree);
  cell.rect = QRect(0, 0, tree->columnWidth(column) - (view->GridLines() ? 1 : 0), tree->fontMetrics().height());
  cell.features = QStyleOptionViewItem::HasDisplay;
  if (item->data(column, Qt::CheckStateRole).isValid()) cell.features |= QStyleOptionViewItem::HasCheckIndicator;
  cell.text = item->text(column);
  const QRect textRect = tree->style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, tree);
  const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
  // The text's width as it is laid out to be painted, in fractions of a pixel.
  return QFontMetricsF(tree->font()).horizontalAdvance(cell.text) + 2 * margin <= textRect.width();
}

bool headerShownWhole(const TListView* view, int column) {
  auto* tree = treeOf(view);
  QHeaderView* header = tree->header();
  QStyleOptionHeaderV2 section;
  section.initFrom(header);
  section.rect = QRect(0, 0, tree->columnWidth(column), header->height());
  section.text = tree->headerItem()->text(column);
  section.textAlignment = Qt::Alignment(tree->headerItem()->textAlignment(column));
  section.orientation = Qt::Horizontal;
  section.state |= QStyle::State_Horizontal;
  // The room the style leaves the header's text, which it cuts with "…" beyond.
  const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &section, header);
  return QFontMetricsF(header->font()).horizontalAdvance(section.text) <= label.width();
}

int shownHeaderHeight(const TListView* view) { return treeOf(view)->header()->height(); }

int shownColumnWidth(const TListView* view, int column) {
  auto* tree = treeOf(view);
  return tree->isColumnHidden(column) ? 0 : tree->columnWidth(column);
}

int columnRoom(const TListView* view) {
  auto* tree = treeOf(view);
  return tree->width() - 2 * tree->frameWidth() - tree->verticalScrollBar()->sizeHint().width();
}

int freeColumnSpace(const TListView* view) { return columnRoom(view) - treeOf(view)->header()->length(); }

int listTextWidth(const TListView* view, const std::string& text) {
  auto* tree = treeOf(view);
  return qCeil(QFontMetricsF(tree->font()).horizontalAdvance(detail::showValue(view, text)));
}

ShownFont shownFont(TControl* control) {
  const QFont font = detail::drawnByParent(control) ? detail::toQFont(*control->Font()) : widgetOf(control)->font();
  return {font.pixelSize(), font.bold()};
}

void selectItem(TComboBox* combo, int index) {
  auto* box = static_cast<QComboBox*>(combo->data()->widget);
  box->setCurrentIndex(index);
  emit box->activated(index);
}

void selectTab(TPageControl* pages, int index) {
  auto* bar = pages->data()->widget->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
  bar->setCurrentIndex(pages->Pages(index)->TabIndex());
}

std::pair<int, int> shownTabSpan(const TPageControl* pages, int index) {
  const auto* bar = pages->data()->widget->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
  const QRect tab = bar->tabRect(pages->Pages(index)->TabIndex());
  return {tab.left(), tab.left() + tab.width()};
}

void activate(TForm* form) { detail::setFormActive(form, true); }

// The wait ends with the activation; its limit allows for a loaded machine,
// where the window manager that activates the window waits its turn too.
bool waitActive(TForm* form) {
  QWidget* window = form->data()->widget;
  if (!window->isActiveWindow()) window->activateWindow();
  return waitUntil([window] { return window->isActiveWindow(); }, 30000);
}

void deactivate(TForm* form) { detail::setFormActive(form, false); }

void tick(TTimer* timer, int times) {
  for (int i = 0; i < times; ++i) timer->Tick();
}

namespace {
// How often a wait looks again at what comes without an event of the loop
// (a file another process writes, a reply that a blocking request took),
// and so how far past its time a quiet loop may run.
constexpr int RecheckMs = 5;

void runLoopPass() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  detail::runDeferredFrees();
}

// Sleeps until the loop has something to handle (a socket, a timer, a
// posted event, the wait's own recheck), and handles it.
void runLoopWhenDue() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
  detail::runDeferredFrees();
}
}  // namespace

// On a loaded machine the test may get the processor back only after the
// time is up: the loop still runs once then, so that what came in while the
// test waited for its turn is handled.
void runFor(int milliseconds) {
  detail::ensureApp();
  QDeadlineTimer deadline(milliseconds);
  QTimer recheck;
  recheck.start(RecheckMs);
  runLoopPass();
  while (!deadline.hasExpired()) runLoopWhenDue();
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
  detail::ensureApp();
  QDeadlineTimer deadline(timeoutMs);
  QTimer recheck;
  recheck.start(RecheckMs);
  while (!condition()) {
    if (deadline.hasExpired()) {
      runLoopPass();
      return condition();
    }
    runLoopWhenDue();
  }
  return true;
}

bool screenshot(TControl* control, const std::string& path) {
  QRect area;
  QWidget* w = mouseTarget(control, area);
  if (!w) return false;
  for (detail::PaintThrottle* held : w->findChildren<detail::PaintThrottle*>()) held->release();
  const QPixmap picture = detail::drawnByParent(control) ? w->grab(area) : w->grab();
  return picture.save(QString::fromStdString(path), "PNG");
}

bool screenshotScreen(const std::string& path) {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->grabWindow(0).save(QString::fromStdString(path), "PNG");
}

TRect shownFrame(const TForm* form) {
  const QRect frame = form->data()->widget->frameGeometry();
  return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

TRect shownClientArea(const TForm* form) {
  const QWidget* window = form->data()->widget;
  const int menu = form->Menu() ? form->Menu()->impl()->bar->height() : 0;
  const QPoint at = window->mapToGlobal(QPoint(0, menu));
  return {at.x(), at.y(), at.x() + window->width(), at.y() + window->height() - menu};
}

namespace {
// What the parent drew of the control holds text in the disabled colour
// and none in the enabled one.
bool drawnDisabledByParent(const TControl* control) {
  const QPalette palette = detail::shownPalette(control);
  const QColor disabled = palette.color(QPalette::Disabled, QPalette::WindowText);
  const QColor enabled = palette.color(QPalette::Active, QPalette::WindowText);
  QRect area;
  QWidget* drawing = detail::drawingWidget(control, &area);
  if (detail::shownEnabled(control) || disabled == enabled || !drawing) return false;
  const QImage image = drawing->grab(area).toImage();
  bool greyed = false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel == enabled) return false;
      greyed = greyed || pixel == disabled;
    }
  return greyed;
}
}  // namespace

bool drawnDisabled(const TControl* control) {
  if (detail::drawnByParent(control)) return drawnDisabledByParent(control);
  const QWidget* w = widgetOf(const_cast<TControl*>(control));
  const QPalette& palette = w->palette();
  const QPalette::ColorRole text = w->foregroundRole();
  return !w->isEnabled() && palette.color(QPalette::Disabled, text) != palette.color(QPalette::Active, text);
}

bool editTextFits(const TEdit* edit) {
  const auto* line = static_cast<const QLineEdit*>(widgetOf(const_cast<TEdit*>(edit)));
  QStyleOptionFrame option;
  option.initFrom(line);
  option.rect = line->rect();
  option.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line) : 0;
  // The edit keeps a margin of two pixels on either side of its text.
  const QRect room = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line) - line->textMargins();
  return line->fontMetrics().horizontalAdvance(line->text()) <= room.width() - 4;
}

bool comboTextFits(const TComboBox* combo) {
  const auto* box = static_cast<const QComboBox*>(widgetOf(const_cast<TComboBox*>(combo)));
  QStyleOptionComboBox option;
  option.initFrom(box);
  option.editable = box->isEditable();
  const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
  return box->fontMetrics().horizontalAdvance(box->currentText()) <= field.width();
}

bool staticTextFits(const TStaticText* text) {
  const auto* label = static_cast<const QLabel*>(widgetOf(const_cast<TStaticText*>(text)));
  // A text held with the label's paint joins it first.
  if (auto* held = detail::PaintThrottle::on(label)) held->release();
  const QFontMetrics metrics = label->fontMetrics();
  // A framed label without an indent of its own indents its text by half an
  // "x" on the side it is aligned to.
  int indent = label->indent();
  if (indent < 0)
    indent = label->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 - label->margin() : 0;
  if (label->alignment() & Qt::AlignHCenter) indent = 0;
  const int room = label->contentsRect().width() - 2 * label->margin() - std::max(indent, 0);
  return metrics.horizontalAdvance(label->text()) <= room;
}

bool inAreaScrollingAcross(const TControl* control) {
  for (const QWidget* w = control->data()->widget; w && !w->isWindow(); w = w->parentWidget())
    if (const auto* area = qobject_cast<const QScrollArea*>(w))
      if (area->widget() && area->widget()->width() > area->viewport()->width()) return true;
  return false;
}

bool editShowsWholeText(const TEdit* edit) {
  const QWidget* line = widgetOf(const_cast<TEdit*>(edit));
  return editTextFits(edit) && line->visibleRegion() == QRegion(line->rect());
}

std::string shownHint(const TControl* control) {
  if (detail::drawnByParent(control)) return detail::fromQt(control, detail::hintShownBy(control));
  return detail::fromQt(control, widgetOf(const_cast<TControl*>(control))->toolTip());
}

std::string shownText(const TControl* control) {
  QWidget* w = widgetOf(const_cast<TControl*>(control));
  if (auto* combo = qobject_cast<QComboBox*>(w)) return detail::fromQt(control, combo->currentText());
  if (auto* label = qobject_cast<QLabel*>(w)) return detail::fromQt(control, label->text());
  return detail::fromQt(control, qobject_cast<QLineEdit*>(w) ? static_cast<QLineEdit*>(w)->text() : QString());
}

int beepCount() { return detail::beeps(); }

int cellTextsMeasured() { return detail::cellTextsMeasured(); }

int paintCount(const TControl* control) {
  if (detail::drawnByParent(control)) return control->data()->paints;
  QWidget* widget = control->data()->widget;
  if (const auto* drawn = dynamic_cast<const detail::PaintWidget*>(widget)) return drawn->paints;
  const auto* held = detail::PaintThrottle::on(widget);
  return held ? held->paints() : -1;
}

}  // namespace vcl::testing
