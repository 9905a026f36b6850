#include "vcl/StdCtrls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <utility>

#include "vcl/Forms.h"
#include "vcl/detail/DrawnControls.h"
#include "vcl/detail/EventFilter.h"
#include "vcl/detail/PaintThrottle.h"
#include "vcl/detail/Private.h"
#include "vcl/detail/SyncedStrings.h"

using vcl::detail::fire;
using vcl::detail::fromQt;
using vcl::detail::showValue;
using vcl::detail::takeValue;
using vcl::detail::toQt;
using vcl::detail::widgetOf;

namespace {
Qt::Alignment qtAlignment(TAlignment a) {
  return (a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft);
}

// Fits a label-like control that sizes itself around its text and frame. A
// framed label indents its text besides the frame (by half an "x"): the
// width keeps a whole "x" for it, as the label's own size hint does, or the
// end of the text would be cut.
void fitAround(TControl* control, const QString& text, int frame) {
  QFontMetrics fm(vcl::detail::toQFont(*std::as_const(*control).Font()));
  const int indent = frame > 0 ? fm.horizontalAdvance(QLatin1Char('x')) : 0;
  control->SetBounds(control->Left(), control->Top(), std::max(fm.horizontalAdvance(text), 3) + frame + indent,
                     fm.height() + frame);
}

// Shows the text of a label-like control and, when it sizes itself, fits
// the control around the text and its frame.
void showText(TControl* control, const std::string& text, bool autoSize, int frame) {
  const QString q = toQt(control, text);
  widgetOf<QLabel>(control)->setText(q);
  if (autoSize) fitAround(control, q, frame);
}
}  // namespace

// ---- TLabel
// Drawn as a label widget draws plain text: the style's item text in the
// colours and state that the label takes of its parents.
TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  data()->paint = [this](QPainter& p) {
    const QRect area(0, 0, Width(), Height());
    const QPalette palette = vcl::detail::shownPalette(this);
    if (filled_) p.fillRect(area, palette.brush(QPalette::Window));
    const QString text = toQt(this, text_);
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment align = QStyle::visualAlignment(direction, qtAlignment(alignment_) | Qt::AlignTop);
    const int flags = static_cast<int>(align) | (wordWrap_ ? Qt::TextWordWrap : 0) |
                      (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    p.setFont(vcl::detail::toQFont(*std::as_const(*this).Font()));
    QApplication::style()->drawItemText(&p, area, flags, palette, vcl::detail::shownEnabled(this), text,
                                        QPalette::WindowText);
  };
  data()->drawsInside = true;
  data()->clickOnMouse = true;
  SetBounds(0, 0, 3, 13);
  fitText();
}

std::string TLabel::Text() const { return text_; }

void TLabel::SetText(const std::string& text) {
  text_ = text;
  fitText();
}

void TLabel::fitText() {
  if (autoSize_ && !wordWrap_) fitAround(this, toQt(this, text_), 0);
  Invalidate();
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  fitText();
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void TLabel::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  Invalidate();
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  filled_ = !transparent;
  Invalidate();
}

void TLabel::FontChanged() {
  TControl::FontChanged();
  fitText();
}

// ---- TStaticText
TStaticText::TStaticText(TComponent* AOwner) : TWinControl(AOwner) {
  auto* label = new QLabel();
  vcl::detail::attachWidget(this, label);
  data()->clickOnMouse = true;
  SetTabStop(false);
  SetBounds(0, 0, 4, 17);
  fitText();
}

std::string TStaticText::Text() const { return text_; }

void TStaticText::SetText(const std::string& text) {
  text_ = text;
  QLabel* label = widgetOf<QLabel>(this);
  // A text set while its window is being built is painted when shown.
  auto* paint = label->isVisible() ? vcl::detail::PaintThrottle::of(label) : nullptr;
  // While its paint is held the label takes its latest text as the hold
  // ends: each text taken at once (a walk's count of its rows, one per
  // reply) would post its window a layout and its label a paint, each a
  // wake-up of the event loop.
  if (paint && paint->holding()) {
    if (!textHeld_) {
      textHeld_ = true;
      QObject::connect(
          paint, &vcl::detail::PaintThrottle::released, label,
          [this] {
            textHeld_ = false;
            fitText();
          },
          Qt::SingleShotConnection);
    }
    return;
  }
  fitText();
  if (paint) paint->changed();
}

void TStaticText::fitText() { showText(this, text_, autoSize_, borderStyle_ == sbsNone ? 0 : 4); }

void TStaticText::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  fitText();
}

void TStaticText::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  widgetOf<QLabel>(this)->setAlignment(qtAlignment(alignment) | Qt::AlignVCenter);
}

void TStaticText::SetBorderStyle(TStaticBorderStyle style) {
  borderStyle_ = style;
  auto* label = widgetOf<QLabel>(this);
  label->setFrameStyle(style == sbsNone     ? QFrame::NoFrame
                       : style == sbsSingle ? (QFrame::Box | QFrame::Plain)
                                            : (QFrame::Panel | QFrame::Sunken));
  fitText();
}

void TStaticText::FontChanged() {
  TWinControl::FontChanged();
  fitText();
}

// ---- TEdit
TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
  auto* edit = new QLineEdit();
  vcl::detail::attachWidget(this, edit);
  data()->clickOnMouse = true;
  SetColor(clWindow);
  SetBounds(0, 0, 121, 21);
  QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString&) { textEdited(); });
}

std::string TEdit::Text() const { return takeValue(this, lastText_, widgetOf<QLineEdit>(this)->text()); }

void TEdit::SetText(const std::string& text) {
  auto* edit = widgetOf<QLineEdit>(this);
  const std::string before = Text();
  lastText_ = text;
  const QString q = showValue(this, text);
  if (q != edit->text()) {
    QSignalBlocker block(edit);
    edit->setText(q);
    // A text put into an edit the user is not typing in shows from its
    // beginning, as on Windows; Qt would scroll to its end.
    if (!Focused()) edit->setCursorPosition(0);
  }
  // Octets that look like the text shown are still another text.
  if (text != before) fireChange(false);
  fire(this, OnTextSet, this);
}

void TEdit::fireChange(bool typed) {
  // A handler may set the text again, or raise: the outer change is told
  // as it was.
  struct Restore {
    bool& flag;
    bool outer;
    ~Restore() { flag = outer; }
  } restore{typed_, std::exchange(typed_, typed)};
  fire(this, OnChange, this);
}

void TEdit::textEdited() {
  auto* edit = widgetOf<QLineEdit>(this);
  QString q = edit->text();
  if (charCase_ != ecNormal) q = charCase_ == ecUpperCase ? q.toUpper() : q.toLower();
  if (maxLength_ > 0 && q.size() > maxLength_) q.truncate(maxLength_);
  // Each change is taken from the octets before it, and the edit shows the
  // octets as they now are (a change may join octets into a character).
  const std::string now = takeValue(this, lastText_, q);
  q = showValue(this, now);
  if (q != edit->text()) {
    const int pos = std::min(static_cast<int>(q.size()), edit->cursorPosition());
    QSignalBlocker block(edit);
    edit->setText(q);
    edit->setCursorPosition(pos);
  }
  if (now == lastText_) return;
  lastText_ = now;
  modified_ = true;
  fireChange(true);
}

void TEdit::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  widgetOf<QLineEdit>(this)->setReadOnly(readOnly);
}

void TEdit::SetMaxLength(int length) { maxLength_ = std::max(length, 0); }

void TEdit::SetPasswordChar(char c) {
  passwordChar_ = c;
  widgetOf<QLineEdit>(this)->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

void TEdit::SetCharCase(TEditCharCase charCase) { charCase_ = charCase; }

void TEdit::SelectAll() { widgetOf<QLineEdit>(this)->selectAll(); }

int TEdit::SelStart() const {
  auto* edit = widgetOf<QLineEdit>(this);
  return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void TEdit::SetSelStart(int start) { widgetOf<QLineEdit>(this)->setCursorPosition(start); }

int TEdit::SelLength() const { return static_cast<int>(widgetOf<QLineEdit>(this)->selectedText().size()); }

void TEdit::SetSelLength(int length) {
  auto* edit = widgetOf<QLineEdit>(this);
  edit->setSelection(edit->cursorPosition(), length);
}

int TEdit::WidthShowingWhole() const {
  const auto* line = widgetOf<QLineEdit>(this);
  QStyleOptionFrame option;
  option.initFrom(line);
  option.rect = line->rect();
  option.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line) : 0;
  // The edit keeps a margin of two pixels on either side of its text.
  const QRect room = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line) - line->textMargins();
  const int around = line->width() - room.width() + 4;
  return line->fontMetrics().horizontalAdvance(line->text()) + around;
}

void TEdit::FontChanged() {
  TWinControl::FontChanged();
  // The octets as they were, shown in the new character set.
  QSignalBlocker block(widgetOf<QLineEdit>(this));
  widgetOf<QLineEdit>(this)->setText(showValue(this, lastText_));
}

// ---- TMemo
struct TMemo::LinesImpl : vcl::detail::SyncedStrings {};

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner), lines_(std::make_unique<LinesImpl>()) {
  auto* edit = new QPlainTextEdit();
  vcl::detail::attachWidget(this, edit);
  data()->clickOnMouse = true;
  SetColor(clWindow);
  SetBounds(0, 0, 185, 89);
  lines_->OnChange = [this](TObject*) {
    auto* e = widgetOf<QPlainTextEdit>(this);
    QString text;
    for (int i = 0; i < lines_->Count(); ++i) text += (i ? "\n" : "") + toQt(this, lines_->Get(i));
    {
      QSignalBlocker block(e);
      e->setPlainText(text);
      e->moveCursor(QTextCursor::End);
    }
    fire(this, OnChange, this);
  };
  QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] {
    auto* e = widgetOf<QPlainTextEdit>(this);
    const TNotifyEvent keep = lines_->OnChange;
    lines_->OnChange = nullptr;
    lines_->SetText(fromQt(this, e->toPlainText()));
    lines_->OnChange = keep;
    fire(this, OnChange, this);
  });
}

TMemo::~TMemo() { lines_->OnChange = nullptr; }

TStrings* TMemo::Lines() const { return lines_.get(); }

std::string TMemo::Text() const { return fromQt(this, widgetOf<QPlainTextEdit>(this)->toPlainText()); }

void TMemo::SetText(const std::string& text) { lines_->SetText(text); }

void TMemo::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  widgetOf<QPlainTextEdit>(this)->setReadOnly(readOnly);
}

void TMemo::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  widgetOf<QPlainTextEdit>(this)->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle style) {
  scrollBars_ = style;
  auto* e = widgetOf<QPlainTextEdit>(this);
  auto policy = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded; };
  e->setHorizontalScrollBarPolicy(policy(style == ssHorizontal || style == ssBoth));
  e->setVerticalScrollBarPolicy(policy(style == ssVertical || style == ssBoth));
}

// ---- TButton
TButton::TButton(TComponent* AOwner, TWidgetCreation creation) : TWinControl(AOwner) {
  CreateWidgetOrDefer(creation);
  SetBounds(0, 0, 75, 25);
}

void TButton::CreateWidget() {
  auto* button = new QPushButton();
  button->setAutoDefault(false);
  vcl::detail::attachWidget(this, button);
  if (!text_.empty()) button->setText(toQt(this, text_));
  if (default_) button->setDefault(true);
  QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
}

std::string TButton::Text() const { return text_; }

void TButton::SetText(const std::string& text) {
  text_ = text;
  if (auto* button = widgetOf<QPushButton>(this)) button->setText(toQt(this, text));
}

void TButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  if (auto* button = widgetOf<QPushButton>(this)) button->setDefault(isDefault);
}

void TButton::Click() {
  if (!Enabled()) return;
  if (modalResult_ != mrNone) {
    if (TForm* form = ParentForm()) form->SetModalResult(modalResult_);
  }
  fire(this, OnClick, this);
}

// ---- TCheckBox
namespace {
Qt::CheckState qtCheckState(TCheckBoxState state) {
  return state == cbChecked ? Qt::Checked : state == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
}

TCheckBoxState checkBoxState(Qt::CheckState state) {
  return state == Qt::Checked ? cbChecked : state == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
}
}  // namespace

TCheckBox::TCheckBox(TComponent* AOwner, TWidgetCreation creation) : TWinControl(AOwner) {
  CreateWidgetOrDefer(creation);
  SetBounds(0, 0, 97, 17);
}

void TCheckBox::CreateWidget() {
  auto* box = new QCheckBox();
  vcl::detail::attachWidget(this, box);
  if (!text_.empty()) box->setText(toQt(this, text_));
  if (allowGrayed_) box->setTristate(true);
  if (state_ != cbUnchecked) box->setCheckState(qtCheckState(state_));
  if (alignment_ == taLeftJustify) box->setLayoutDirection(Qt::RightToLeft);
  QObject::connect(box, &QCheckBox::clicked, box, [this, box] {
    state_ = checkBoxState(box->checkState());
    fire(this, OnClick, this);
  });
}

std::string TCheckBox::Text() const { return text_; }

void TCheckBox::SetText(const std::string& text) {
  text_ = text;
  if (auto* box = widgetOf<QCheckBox>(this)) box->setText(toQt(this, text));
}

void TCheckBox::SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }

void TCheckBox::SetState(TCheckBoxState state) {
  if (state == state_) return;
  state_ = state;
  if (auto* box = widgetOf<QCheckBox>(this)) {
    QSignalBlocker block(box);
    box->setCheckState(qtCheckState(state));
  }
  fire(this, OnClick, this);
}

void TCheckBox::SetAllowGrayed(bool allow) {
  allowGrayed_ = allow;
  if (auto* box = widgetOf<QCheckBox>(this)) box->setTristate(allow);
}

void TCheckBox::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  if (auto* box = widgetOf<QCheckBox>(this))
    box->setLayoutDirection(alignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

// ---- TRadioButton
TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner) {
  auto* button = new QRadioButton();
  vcl::detail::attachWidget(this, button);
  SetBounds(0, 0, 113, 17);
  QObject::connect(button, &QRadioButton::clicked, button, [this] { fire(this, OnClick, this); });
}

std::string TRadioButton::Text() const { return text_; }

void TRadioButton::SetText(const std::string& text) {
  text_ = text;
  widgetOf<QRadioButton>(this)->setText(toQt(this, text));
}

bool TRadioButton::Checked() const { return widgetOf<QRadioButton>(this)->isChecked(); }

void TRadioButton::SetChecked(bool checked) {
  if (checked == Checked()) return;
  auto* button = widgetOf<QRadioButton>(this);
  {
    QSignalBlocker block(button);
    button->setAutoExclusive(false);
    if (checked && Parent()) {
      for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
        if (other && other != this) {
          auto* w = widgetOf<QRadioButton>(other);
          const bool exclusive = w->autoExclusive();
          w->setAutoExclusive(false);
          w->setChecked(false);
          w->setAutoExclusive(exclusive);
        }
      }
    }
    button->setChecked(checked);
    button->setAutoExclusive(true);
  }
  if (checked) fire(this, OnClick, this);
}

// ---- TComboBox
struct TComboBox::ItemsImpl : vcl::detail::SyncedStrings {};

int TComboBox::WidthShowingWhole() const {
  const auto* combo = widgetOf<QComboBox>(this);
  const QFontMetrics metrics = combo->fontMetrics();
  int widest = metrics.horizontalAdvance(combo->currentText());
  for (int i = 0; i < combo->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = combo->isEditable();
  return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), combo).width();
}

TComboBox::TComboBox(TComponent* AOwner, TComboBoxStyle style)
    : TWinControl(AOwner), items_(std::make_unique<ItemsImpl>()), style_(style) {
  auto* combo = new QComboBox();
  combo->setEditable(style != csDropDownList);
  combo->setInsertPolicy(QComboBox::NoInsert);
  vcl::detail::attachWidget(this, combo);
  SetColor(clWindow);
  SetBounds(0, 0, 145, 21);
  items_->inserted = [this](int i, const std::string& s) {
    auto* box = widgetOf<QComboBox>(this);
    QSignalBlocker block(box);
    const QString text = box->currentText();
    const int index = ItemIndex();
    box->insertItem(i, showValue(this, s));
    // Adding items selects nothing.
    if (index < 0) box->setCurrentIndex(-1);
    if (style_ != csDropDownList) box->setEditText(text);
  };
  items_->replaced = [this](int i, const std::string& s) {
    QSignalBlocker block(widgetOf<QComboBox>(this));
    widgetOf<QComboBox>(this)->setItemText(i, showValue(this, s));
  };
  items_->deleted = [this](int i) {
    QSignalBlocker block(widgetOf<QComboBox>(this));
    widgetOf<QComboBox>(this)->removeItem(i);
  };
  items_->cleared = [this] {
    QSignalBlocker block(widgetOf<QComboBox>(this));
    widgetOf<QComboBox>(this)->clear();
  };
  QObject::connect(combo, &QComboBox::activated, combo, [this](int) {
    ShowUnlisted({});
    fire(this, OnChange, this);
    fire(this, OnClick, this);
    fire(this, OnSelect, this);
  });
  forwardTyping();
}

TComboBox::~TComboBox() {
  items_->inserted = nullptr;
  items_->replaced = nullptr;
  items_->deleted = nullptr;
  items_->cleared = nullptr;
}

TStrings* TComboBox::Items() const { return items_.get(); }

int TComboBox::ItemIndex() const {
  auto* combo = widgetOf<QComboBox>(this);
  const int index = combo->currentIndex();
  if (style_ != csDropDownList && index >= 0 && combo->currentText() != combo->itemText(index)) return -1;
  return index;
}

void TComboBox::SetItemIndex(int index) {
  auto* combo = widgetOf<QComboBox>(this);
  QSignalBlocker block(combo);
  ShowUnlisted({});
  if (index < 0 || index >= combo->count()) {
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(QString());
    return;
  }
  combo->setCurrentIndex(index);
}

// What the user types into an editable box's line is its change, taken
// from the octets before it.
void TComboBox::forwardTyping() {
  QLineEdit* line = widgetOf<QComboBox>(this)->lineEdit();
  if (!line) return;
  QObject::connect(line, &QLineEdit::textEdited, line, [this](const QString& text) {
    held_ = takeValue(this, held_, text);
    fire(this, OnChange, this);
  });
}

std::string TComboBox::Text() const {
  const int index = ItemIndex();
  if (index >= 0) return items_->Get(index);
  return takeValue(this, held_, widgetOf<QComboBox>(this)->currentText());
}

void TComboBox::SetText(const std::string& text) {
  auto* combo = widgetOf<QComboBox>(this);
  QSignalBlocker block(combo);
  const int index = items_->IndexOf(text);
  held_ = text;
  if (style_ == csDropDownList) {
    combo->setCurrentIndex(index);
    return;
  }
  if (index >= 0 && items_->Get(index) == text) combo->setCurrentIndex(index);
  combo->setEditText(showValue(this, text));
}

void TComboBox::ShowUnlisted(const std::string& text) {
  unlisted_ = text;
  widgetOf<QComboBox>(this)->setPlaceholderText(text.empty() ? QString() : showValue(this, text));
}

void TComboBox::Clear() {
  items_->Clear();
  SetItemIndex(-1);
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  auto* combo = widgetOf<QComboBox>(this);
  QSignalBlocker block(combo);
  const int index = ItemIndex();
  const QString text = combo->currentText();
  const bool wasEditable = combo->isEditable();
  // The box drops its line edit with a deferred delete, which takes the
  // focus from the box when it comes after the window opened on the box:
  // the line edit goes at once, and a box that had the focus keeps it.
  QLineEdit* dropped = style == csDropDownList ? combo->lineEdit() : nullptr;
  const bool focused = combo->hasFocus();
  combo->setEditable(style != csDropDownList);
  delete dropped;
  if (focused && !combo->hasFocus()) combo->setFocus();
  if (!wasEditable) forwardTyping();
  combo->setCurrentIndex(index);
  if (combo->isEditable()) combo->setEditText(index < 0 ? text : combo->itemText(index));
}

void TComboBox::SetDropDownCount(int count) {
  dropDownCount_ = count;
  widgetOf<QComboBox>(this)->setMaxVisibleItems(std::max(count, 1));
}

void TComboBox::SetMaxLength(int length) {
  maxLength_ = length;
  if (auto* e = widgetOf<QComboBox>(this)->lineEdit()) e->setMaxLength(length > 0 ? length : 32767);
}

bool TComboBox::DroppedDown() const { return widgetOf<QComboBox>(this)->view()->isVisible(); }

// ---- TGroupBox
TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
  vcl::detail::attachWidget(this, new QGroupBox());
  data()->clickOnMouse = true;
  SetBounds(0, 0, 185, 105);
}

std::string TGroupBox::Text() const { return text_; }

void TGroupBox::SetText(const std::string& text) {
  text_ = text;
  widgetOf<QGroupBox>(this)->setTitle(toQt(this, text));
}

TRect TGroupBox::AlignRect() const { return {2, 15, ClientWidth() - 2, ClientHeight() - 2}; }

// ---- TListBox
struct TListBox::ItemsImpl : vcl::detail::SyncedStrings {};

TListBox::TListBox(TComponent* AOwner) : TWinControl(AOwner), items_(std::make_unique<ItemsImpl>()) {
  auto* list = new QListWidget();
  vcl::detail::attachWidget(this, list);
  static_cast<vcl::detail::EventFilter*>(data()->filter)->watch(list->viewport());
  data()->clickOnMouse = true;
  SetColor(clWindow);
  SetBounds(0, 0, 121, 97);
  items_->inserted = [this](int i, const std::string& s) {
    widgetOf<QListWidget>(this)->insertItem(i, showValue(this, s));
  };
  items_->replaced = [this](int i, const std::string& s) {
    widgetOf<QListWidget>(this)->item(i)->setText(showValue(this, s));
  };
  items_->deleted = [this](int i) { delete widgetOf<QListWidget>(this)->takeItem(i); };
  items_->cleared = [this] { widgetOf<QListWidget>(this)->clear(); };
}

TListBox::~TListBox() {
  items_->inserted = nullptr;
  items_->replaced = nullptr;
  items_->deleted = nullptr;
  items_->cleared = nullptr;
}

TStrings* TListBox::Items() const { return items_.get(); }

int TListBox::ItemIndex() const { return widgetOf<QListWidget>(this)->currentRow(); }

void TListBox::SetItemIndex(int index) { widgetOf<QListWidget>(this)->setCurrentRow(index); }

void TListBox::Clear() { items_->Clear(); }
