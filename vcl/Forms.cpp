#include "vcl/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "vcl/Dialogs.h"
#include "vcl/Menus.h"
#include "vcl/SysUtils.h"
#include "vcl/detail/EventFilter.h"
#include "vcl/detail/FormView.h"
#include "vcl/detail/MenuImpl.h"
#include "vcl/detail/Private.h"

using vcl::detail::Access;

namespace {

// Window-level events of a form: the user's resizing and closing, moving,
// activation.
class FormWindowFilter : public QObject {
 public:
  FormWindowFilter(TForm* form, QObject* parent) : QObject(parent), form_(form) {}
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Close:
        event->ignore();
        vcl::detail::guarded(form_, [this] { form_->Close(); });
        return true;
      case QEvent::Resize: {
        if (!form_->data()->widget->isWindow()) return false;
        const QSize s = static_cast<QResizeEvent*>(event)->size();
        Access::followWindow(form_, s.width(), std::max(s.height() - menuHeight(), 0));
        Access::keepTitleBarInWorkArea(form_);
        return false;
      }
      case QEvent::Move:
        Access::keepTitleBarInWorkArea(form_);
        return false;
      case QEvent::WindowActivate:
        vcl::detail::setFormActive(form_, true);
        Access::keepTitleBarInWorkArea(form_);
        return false;
      case QEvent::WindowDeactivate:
        vcl::detail::setFormActive(form_, false);
        return false;
      default:
        return false;
    }
  }

 private:
  int menuHeight() const;
  TForm* form_;
};

constexpr int kFrameWidth = 16;   // left and right borders together
constexpr int kFrameHeight = 39;  // caption bar and borders together
constexpr int kMenuHeight = 20;
// What a title bar holds beside the caption: the window's icon, its three
// buttons, the spaces between them and the frame's borders.
constexpr int kTitleBarBeside = 120;
// The sizes asked for that a report may still come for: hosting a stack's
// panels sizes the main window a few times per panel.
constexpr std::size_t kAskedViewsKept = 64;
constexpr int kOffscreenModalLimitMs = 90000;

std::vector<TForm*>& pendingFrees() {
  static std::vector<TForm*> list;
  return list;
}

int formMenuHeight(const TForm* form) { return form->Menu() ? kMenuHeight : 0; }

int FormWindowFilter::menuHeight() const { return formMenuHeight(form_); }

bool framed(const TForm* form) { return form->Parent() == nullptr && form->BorderStyle() != bsNone; }

}  // namespace

TForm::TForm(TComponent* AOwner, TFormView view) : TWinControl(AOwner), view_(view) {
  data()->form = true;
  auto* window = new QWidget(nullptr, Qt::Window);
  auto* client = new QWidget();
  if (view == fvScrolling)
    (new vcl::detail::FormView(window))->setWidget(client);
  else
    client->setParent(window);
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window->installEventFilter(new FormWindowFilter(this, window));
  vcl::detail::attachWidget(this, window, client);
  client->setAutoFillBackground(true);
  data()->clickOnMouse = true;
  TControl::SetVisible(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 320 + kFrameWidth, 240 + kFrameHeight);
}

TForm::~TForm() {
  MarkDestroying();
  // The controls freed after this are no longer on a form.
  data()->form = false;
  vcl::detail::cancelFree(this);
  if (Application->MainForm() == this) Application->SetMainForm(nullptr);
}

void TForm::BeforeDestruction() {
  vcl::detail::cancelFree(this);
  vcl::detail::fire(nullptr, OnDestroy, this);
}

void TForm::DoCreate() {
  if (created_) return;
  created_ = true;
  vcl::detail::fire(this, OnCreate, this);
}

void TForm::SetText(const std::string& text) {
  text_ = text;
  data()->widget->setWindowTitle(vcl::detail::toQt(this, text));
}

std::string TForm::Text() const { return text_; }

int TForm::CaptionFrameWidth() const {
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(vcl::detail::toQt(this, text_)) + kTitleBarBeside;
}

int TForm::ClientWidth() const { return Width() - (framed(this) ? kFrameWidth : 0); }

int TForm::ClientHeight() const { return Height() - (framed(this) ? kFrameHeight : 0) - formMenuHeight(this); }

void TForm::SetClientWidth(int v) { SetWidth(v + (framed(this) ? kFrameWidth : 0)); }

void TForm::SetClientHeight(int v) { SetHeight(v + (framed(this) ? kFrameHeight : 0) + formMenuHeight(this)); }

TRect TForm::AlignRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }

void TForm::SetBounds(int left, int top, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const bool resized = width != Width() || height != Height();
  const bool moved = left != Left() || top != Top();
  Access::setBoundsRaw(this, left, top, width, height);
  const QSize client(std::max(ClientWidth(), 0), std::max(ClientHeight(), 0));
  data()->container->resize(client);
  // The size the program gives is the window's designed size; the size
  // the client area takes from the window's (followWindow) is not.
  if (!followingWindow_) {
    designedClientWidth_ = client.width();
    designedClientHeight_ = client.height();
    QWidget* w = data()->widget;
    const int menu = formMenuHeight(this);
    const QSize view = w->isWindow() ? vcl::detail::viewSize(this, client, menu) : client;
    placeView(view.width(), view.height());
    if (w->isWindow()) {
      if (askedViews_.size() == kAskedViewsKept) askedViews_.erase(askedViews_.begin());
      askedViews_.emplace_back(view.width(), view.height());
      const QSize size(view.width(), view.height() + menu);
      if (moved || !w->isVisible()) {
        w->move(left, top);
        w->resize(size);
      } else {
        // A shown window that only changes its size keeps its client area
        // where it is: Qt would resize it from the position it was moved
        // to, frame included, and take the frame off that once more.
        w->setGeometry(QRect(w->geometry().topLeft(), size));
      }
    } else {
      w->setGeometry(left, top, view.width(), view.height() + menu);
    }
  }
  if (resized) {
    Realign();
    vcl::detail::fire(this, OnResize, this);
  }
  if (Parent() && Align() != alNone) Parent()->Realign();
}

void TForm::placeView(int width, int height) {
  const int menu = formMenuHeight(this);
  QWidget* client = data()->container;
  if (view_ == fvFixed)
    client->move(0, menu);
  else
    // The scrolling view: the client area is its widget, in its viewport.
    client->parentWidget()->parentWidget()->setGeometry(0, menu, width, height);
  if (menu_) menu_->impl()->bar->setGeometry(0, 0, width, menu);
}

// The window system reports the window's size. A size the program asked for
// before its latest changes nothing: the window takes the latest a moment
// later, and taking the earlier one for the user's would size the window
// back to it. Otherwise the user (or the window manager) gave the window a
// size: the client area fills it, never smaller than the program made it,
// and scrolls where the window is smaller.
void TForm::followWindow(int viewWidth, int viewHeight) {
  placeView(viewWidth, viewHeight);
  const auto asked = std::find(askedViews_.begin(), askedViews_.end(), std::pair(viewWidth, viewHeight));
  if (asked == askedViews_.end())
    askedViews_.clear();
  else if (std::next(asked) != askedViews_.end())
    return;
  const QSize client =
      vcl::detail::clientInView({viewWidth, viewHeight}, {designedClientWidth_, designedClientHeight_});
  if (client.width() == ClientWidth() && client.height() == ClientHeight()) return;
  followingWindow_ = true;
  SetClientWidth(client.width());
  SetClientHeight(client.height());
  followingWindow_ = false;
}

// A shown window sized again before Qt learnt where the window manager
// framed it is placed by its client area at the spot meant for its frame:
// the title bar then lies above the work area, where the user cannot reach
// it to move the window. Once the frame is known the window goes down: as
// the window is moved, sized or activated (the window manager framing it
// moves no client area that stays where it was). The move carries the size
// the window showed last: the size asked for last is asked for again.
void TForm::keepTitleBarInWorkArea() {
  QWidget* w = data()->widget;
  if (!w->isWindow() || !w->isVisible() || !w->screen()) return;
  const QRect frame = w->frameGeometry();
  const QRect area = w->screen()->availableGeometry();
  if (frame.top() >= area.top()) return;
  w->move(frame.left(), area.top());
  if (!askedViews_.empty()) w->resize(askedViews_.back().first, askedViews_.back().second + formMenuHeight(this));
}

void TForm::SetParent(TWinControl* parent) {
  QWidget* w = data()->widget;
  TWinControl::SetParent(parent);
  if (!parent) {
    w->setWindowFlags(Qt::Window);
    applyWindowFlags();
  }
  SetBounds(Left(), Top(), Width(), Height());
}

namespace {

// Where a window lies: where it shows on the screen (a window manager or
// the user may have put it elsewhere than the program did), as large as it
// shows with its frame.
TRect placedBounds(const TForm* form) {
  const QWidget* w = form->data()->widget;
  const QPoint at = w->isVisible() ? w->frameGeometry().topLeft() : QPoint(form->Left(), form->Top());
  const QSize frame = vcl::detail::frameExtent(form, nullptr);
  return {at.x(), at.y(), at.x() + w->width() + frame.width(), at.y() + w->height() + frame.height()};
}

}  // namespace

void TForm::placeOnScreen() {
  // The work area and the window manager's frame may have changed since
  // the window was last sized.
  SetBounds(Left(), Top(), Width(), Height());
  TRect around = {0, 0, Screen->Width(), Screen->Height()};
  TForm* reference = nullptr;
  if (position_ == poMainFormCenter) reference = Application->MainForm();
  if (position_ == poOwnerFormCenter) reference = dynamic_cast<TForm*>(Owner());
  if (reference == this) reference = nullptr;
  if (reference && reference->Visible()) {
    around = placedBounds(reference);
  } else if (position_ != poScreenCenter && position_ != poDesktopCenter && position_ != poMainFormCenter &&
             position_ != poOwnerFormCenter) {
    return;
  }
  // Centred, then moved so that its whole frame, title bar first, lies in
  // the screen's work area: a window above the screen's top could not even
  // be dragged down by its title bar. One larger than the area keeps its
  // top-left corner in it.
  const QSize frame = vcl::detail::frameExtent(this, reference);
  const int width = data()->widget->width() + frame.width(), height = data()->widget->height() + frame.height();
  const TRect area = Screen->WorkAreaRect();
  const int left = std::max(area.Left, std::min(around.Left + (around.Width() - width) / 2, area.Right - width));
  const int top = std::max(area.Top, std::min(around.Top + (around.Height() - height) / 2, area.Bottom - height));
  SetBounds(left, top, Width(), Height());
}

void TForm::SetVisible(bool visible) {
  if (visible && !created_) DoCreate();
  const bool wasShowing = TControl::Visible() && data()->widget->isVisible();
  if (Parent()) {
    TWinControl::SetVisible(visible);
  } else {
    if (visible) {
      placeOnScreen();
      if (!TControl::Visible()) TWinControl::SetVisible(true);
      data()->widget->show();
      data()->widget->activateWindow();
    } else {
      TWinControl::SetVisible(false);
      data()->widget->hide();
    }
  }
  const bool showing = visible && data()->widget->isVisible();
  if (showing && !wasShowing) {
    vcl::detail::fire(this, OnShow, this);
    // A window opens with the focus on its active control, else on the first
    // control of its tab order; a form hosted in another leaves the focus alone.
    if (!Parent()) SelectFirst();
    vcl::detail::setFormActive(this, true);
  } else if (!visible && wasShowing) {
    activated_ = false;
    vcl::detail::fire(this, OnHide, this);
  }
}

int TForm::ShowModal() {
  modalResult_ = mrNone;
  ++modalDepth_;
  QWidget* w = data()->widget;
  if (w->isWindow()) w->setWindowModality(Qt::ApplicationModal);
  SetVisible(true);
  ++vcl::detail::modalRuns();
  vcl::detail::modalForms().push_back(this);
  vcl::detail::modalLoopStarted(this);
  // Offscreen nobody can close a forgotten window: end the run loudly
  // instead of hanging.
  QTimer watchdog;
  if (QGuiApplication::platformName() == "offscreen") {
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
      std::fprintf(stderr, "modal window \"%s\" still open after %d s offscreen\n", text_.c_str(),
                   kOffscreenModalLimitMs / 1000);
      std::abort();
    });
    watchdog.start(kOffscreenModalLimitMs);
  }
  QEventLoop loop;
  while (true) {
    if (Application->Terminated() && modalResult_ == mrNone) modalResult_ = mrCancel;
    if (modalResult_ != mrNone) {
      closeModal();
      if (modalResult_ != mrNone) break;
    }
    loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    vcl::detail::runDeferredFrees();
  }
  std::erase(vcl::detail::modalForms(), this);
  SetVisible(false);
  if (w->isWindow()) w->setWindowModality(Qt::NonModal);
  --modalDepth_;
  return modalResult_;
}

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  // Wakes the modal loop so that it sees the result.
  if (modalDepth_ > 0 && result != mrNone) QCoreApplication::postEvent(qApp, new QEvent(QEvent::User));
}

bool TForm::CloseQuery() {
  bool canClose = true;
  vcl::detail::fire(this, OnCloseQuery, this, canClose);
  return canClose;
}

void TForm::doClose(TCloseAction& action) { vcl::detail::fire(this, OnClose, this, action); }

void TForm::closeModal() {
  TCloseAction action = caHide;
  if (CloseQuery()) {
    doClose(action);
  } else {
    action = caNone;
  }
  if (action == caNone)
    modalResult_ = mrNone;
  else if (action == caFree)
    Release();
}

void TForm::Close() {
  if (Modal()) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  doClose(action);
  if (action == caNone) return;
  if (Application->MainForm() == this) {
    Application->Terminate();
    SetVisible(false);
    return;
  }
  if (action == caFree)
    Release();
  else
    SetVisible(false);
}

void TForm::Release() { vcl::detail::scheduleFree(this); }

TWinControl* TForm::ActiveControl() const { return activeControl_; }

void TForm::SetActiveControl(TWinControl* control) {
  if (control && Visible() && data()->widget->isVisible() && control->CanFocus()) {
    control->SetFocus();
  } else {
    activeControl_ = control;
  }
}

void TForm::SetPosition(TPosition position) { position_ = position; }

void TForm::applyWindowFlags() {
  QWidget* w = data()->widget;
  if (!w->isWindow()) return;
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (borderStyle_ == bsNone) flags |= Qt::FramelessWindowHint;
  if (borderStyle_ == bsDialog || borderStyle_ == bsSingle) flags |= Qt::MSWindowsFixedSizeDialogHint;
  if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (borderIcons_ & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
  if (borderIcons_ & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
  const bool shown = w->isVisible();
  w->setWindowFlags(flags);
  if (shown) w->show();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  const int cw = ClientWidth(), ch = ClientHeight();
  borderStyle_ = style;
  applyWindowFlags();
  SetClientWidth(cw);
  SetClientHeight(ch);
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  applyWindowFlags();
}

void TForm::SetMenu(TMainMenu* menu) {
  const int cw = ClientWidth(), ch = ClientHeight();
  QWidget* w = data()->widget;
  if (auto* old = w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) old->setParent(nullptr);
  menu_ = menu;
  if (menu) {
    QMenuBar* bar = menu->impl()->bar;
    bar->setParent(w);
    bar->show();
  }
  SetClientWidth(cw);
  SetClientHeight(ch);
}

bool TForm::Active() const { return activated_; }

void TForm::Dispatch(TMessage& message) {
  if (message.Msg == WM_CLOSE) Close();
  if (message.Msg == WM_NEXTDLGCTL) SelectNext(ActiveControl());
}

void PostMessage(TForm* form, unsigned message, uintptr_t wParam, intptr_t lParam) {
  QCoreApplication::postEvent(form->data()->widget, new vcl::detail::MessageEvent(message, wParam, lParam));
}

intptr_t SendMessage(TForm* form, unsigned message, uintptr_t wParam, intptr_t lParam) {
  TMessage m{message, wParam, lParam, 0};
  vcl::detail::guarded(form, [&] { form->Dispatch(m); });
  return m.Result;
}

TApplication::TApplication() : TComponent(nullptr) {}

void TApplication::Initialize(int argc, char** argv) {
  static int count = 0;
  if (argc > 0 && argv) {
    count = argc;
    vcl::detail::startApp(count, argv);
  }
  vcl::detail::ensureApp();
}

void TApplication::Run() {
  vcl::detail::ensureApp();
  if (mainForm_) mainForm_->Show();
  while (!terminated_) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    vcl::detail::runDeferredFrees();
  }
}

void TApplication::Terminate() {
  terminated_ = true;
  if (QCoreApplication::instance()) QCoreApplication::postEvent(qApp, new QEvent(QEvent::User));
}

void TApplication::ProcessMessages() {
  vcl::detail::ensureApp();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  vcl::detail::runDeferredFrees();
}

void TApplication::HandleException(TObject* Sender) {
  try {
    throw;
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    if (OnException) {
      try {
        OnException(Sender, e);
      } catch (...) {
        std::fprintf(stderr, "exception in OnException handler\n");
      }
    } else {
      ShowException(e);
    }
  } catch (...) {
    ShowException(Exception("Unknown exception"));
  }
}

void TApplication::ShowException(const std::exception& e) {
  std::string message = e.what();
  // Messages end with a full stop (or their own punctuation).
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  MessageBox(message, title_, MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
  static const unsigned kButtons[] = {
      mbOK, mbOK | mbCancel, mbAbort | mbRetry | mbIgnore, mbYes | mbNo | mbCancel, mbYes | mbNo, mbRetry | mbCancel};
  const int kind = flags & 0x0F;
  const unsigned buttons = kind < 6 ? kButtons[kind] : mbOK;
  return vcl::detail::showMessageBox(caption, text, buttons, flags & 0xF0, (flags >> 8) & 0x0F);
}

int TScreen::Width() const {
  vcl::detail::ensureApp();
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 1024;
}

int TScreen::Height() const {
  vcl::detail::ensureApp();
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 768;
}

TRect TScreen::WorkAreaRect() const {
  vcl::detail::ensureApp();
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return {0, 0, Width(), Height()};
  const QRect area = s->availableGeometry();
  return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

void TScreen::SetCursor(TCursor cursor) {
  vcl::detail::ensureApp();
  if (cursor_ != crDefault) QApplication::restoreOverrideCursor();
  cursor_ = cursor;
  if (cursor == crHourGlass || cursor == crSQLWait)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (cursor != crDefault)
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

TForm* TScreen::ActiveForm() const {
  QWidget* w = QApplication::activeWindow();
  return w ? dynamic_cast<TForm*>(vcl::detail::controlOf(w)) : nullptr;
}

TWinControl* TScreen::ActiveControl() const {
  TForm* form = ActiveForm();
  return form ? form->ActiveControl() : nullptr;
}

TApplication* const Application = new TApplication();
TScreen* const Screen = new TScreen();

void Beep() {
  vcl::detail::countBeep();
  if (QApplication::instance()) QApplication::beep();
}

namespace vcl::detail {

void scheduleFree(TForm* form) {
  auto& list = pendingFrees();
  if (std::find(list.begin(), list.end(), form) == list.end()) list.push_back(form);
  ensureApp();
  QTimer::singleShot(0, qApp, [] { runDeferredFrees(); });
}

void cancelFree(TForm* form) {
  auto& list = pendingFrees();
  list.erase(std::remove(list.begin(), list.end(), form), list.end());
}

void runDeferredFrees() {
  auto& list = pendingFrees();
  for (size_t i = 0; i < list.size();) {
    TForm* form = list[i];
    if (form->Modal()) {
      ++i;
      continue;
    }
    list.erase(list.begin() + static_cast<long>(i));
    delete form;
    i = 0;
  }
}

void setFormActive(TForm* form, bool active) {
  bool& activated = Access::activated(form);
  if (activated == active) return;
  activated = active;
  fire(form, active ? form->OnActivate : form->OnDeactivate, form);
}

std::vector<TForm*>& modalForms() {
  static std::vector<TForm*> forms;
  return forms;
}

int& modalRuns() {
  static int runs = 0;
  return runs;
}

int& focusMoves() {
  static int moves = 0;
  return moves;
}

namespace {
QPointer<QWidget>& refusedPress() {
  static QPointer<QWidget> widget;
  return widget;
}

void refusePress(TWinControl* control) {
  refusedPress() = control->data()->widget;
  QTimer::singleShot(0, qApp, [] { refusedPress() = nullptr; });
}
}  // namespace

bool takeRefusedPress(const TControl* control) {
  if (!refusedPress() || refusedPress() != control->data()->widget) return false;
  refusedPress() = nullptr;
  return true;
}

// OnExit runs before the focus is given away; a handler that moves the focus
// itself (back to the control, as a failed validation does) decides where it
// ends, and the control that was to get it gets no OnEnter.
void focusMoved(TForm* form, TWinControl* control) {
  static bool exiting = false;
  static TWinControl* redirect = nullptr;
  static bool redirected = false;
  if (!form) return;
  if (exiting) {
    redirected = true;
    redirect = control;
    return;
  }
  ++focusMoves();
  refusedPress() = nullptr;
  TWinControl*& active = Access::activeControl(form);
  if (active == control) return;
  TWinControl* old = active;
  if (old) {
    exiting = true;
    redirected = false;
    const int runs = modalRuns();
    fire(old, old->OnExit, old);
    exiting = false;
    const bool refused = redirected && redirect != control;
    if (control && (refused || modalRuns() != runs)) refusePress(control);
    if (refused) {
      active = redirect;
      if (redirect) scrollIntoView(redirect->data()->widget);
      if (redirect && redirect != old) fire(redirect, redirect->OnEnter, redirect);
      return;
    }
  }
  active = control;
  // Whatever takes the focus is scrolled into view: Tab reaches no control
  // that the user cannot see.
  if (control) scrollIntoView(control->data()->widget);
  if (control) fire(control, control->OnEnter, control);
}

}  // namespace vcl::detail
