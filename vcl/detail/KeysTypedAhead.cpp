#include "vcl/detail/KeysTypedAhead.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <cstring>
#include <deque>

namespace vcl::detail {

namespace {

// Once a key is let through, the next waits until the first has reached its
// window; one that Qt takes no further (a key of a window it no longer
// shows) releases the next after this.
constexpr int KeyPassLimitMs = 200;

// Marks a key sent back by sendNext in the byte of the event that the X
// server leaves as the sender wrote it and that it leaves zero in the keys
// it reports itself (a key another program sends, as a test tool's, has it
// zero as well).
constexpr uint8_t SentBackMark = 0x4b;

QWindow* windowWithId(xcb_window_t id) {
  for (QWindow* window : QGuiApplication::allWindows())
    if (window->handle() && window->winId() == id) return window;
  return nullptr;
}

// The modal window that keeps the user's input from the window, if any, as
// Qt judges it when it drops a key.
QWindow* blockingModal(QWindow* window) {
  QWindow* modal = QGuiApplication::modalWindow();
  if (!modal || !modal->handle() || !modal->isVisible() || window == modal ||
      modal->isAncestorOf(window, QWindow::IncludeTransients))
    return nullptr;
  return modal;
}

class KeysTypedAhead : public QObject, public QAbstractNativeEventFilter {
 public:
  static KeysTypedAhead& instance() {
    static auto* keys = new KeysTypedAhead();
    return *keys;
  }

  void install(QApplication* app) {
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    connection_ = x11->connection();
    passLimit_.setSingleShot(true);
    passLimit_.setInterval(KeyPassLimitMs);
    connect(&passLimit_, &QTimer::timeout, this, [this] { passed(); });
    app->installNativeEventFilter(this);
    app->installEventFilter(this);
  }

  void boxEnded() { boxEnded_ = true; }

  void boxCodeReturned() {
    if (!boxEnded_) return;
    QTimer::singleShot(0, this, [this] {
      boxEnded_ = false;
      if (!inFlight_) sendNext();
    });
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    auto* key = static_cast<xcb_key_press_event_t*>(message);
    const int kind = key->response_type & 0x7f;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    QWindow* addressed = windowWithId(key->event);
    if (!addressed) return false;
    // One sent back by sendNext is let through; one the user typed waits
    // behind those still waiting, or behind the one let through.
    const bool sentBack = (key->response_type & 0x80) && key->pad0 == SentBackMark;
    if (!sentBack && (inFlight_ || boxEnded_ || !waiting_.empty())) {
      xcb_key_press_event_t copy;
      std::memcpy(&copy, key, sizeof copy);
      waiting_.push_back(copy);
      return true;
    }
    if (QWindow* modal = blockingModal(addressed)) key->event = static_cast<xcb_window_t>(modal->winId());
    inFlight_ = true;
    passLimit_.start();
    return false;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The key let through has reached its window (or the shortcuts).
    const bool arrived = event->type() == QEvent::ShortcutOverride ||
                         ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
                          event->spontaneous() && watched->isWindowType());
    if (arrived && inFlight_ && !arrived_) {
      arrived_ = true;
      passLimit_.stop();
      QTimer::singleShot(0, this, [this] { passed(); });
    }
    return false;
  }

 private:
  void passed() {
    if (!inFlight_) return;
    inFlight_ = false;
    arrived_ = false;
    sendNext();
  }

  // The next key goes out through the X server again, addressed to the
  // window it was typed into or to the modal window that now blocks it.
  void sendNext() {
    if (boxEnded_ || waiting_.empty()) return;
    xcb_key_press_event_t key = waiting_.front();
    waiting_.pop_front();
    QWindow* addressed = windowWithId(key.event);
    if (!addressed) return sendNext();
    if (QWindow* modal = blockingModal(addressed)) key.event = static_cast<xcb_window_t>(modal->winId());
    key.pad0 = SentBackMark;
    inFlight_ = true;
    passLimit_.start();
    xcb_send_event(connection_, 0, key.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
    xcb_flush(connection_);
  }

  xcb_connection_t* connection_ = nullptr;
  bool inFlight_ = false;
  // The key in flight has reached its window; the next follows from the
  // event loop.
  bool arrived_ = false;
  bool boxEnded_ = false;
  QTimer passLimit_;
  std::deque<xcb_key_press_event_t> waiting_;
};

}  // namespace

void handKeysTypedAhead(QApplication* app) {
  if (QGuiApplication::platformName() == "xcb") KeysTypedAhead::instance().install(app);
}

KeysWaitAfterBox::KeysWaitAfterBox(QDialog& box) {
  QObject::connect(&box, &QDialog::finished, &box, [] { KeysTypedAhead::instance().boxEnded(); });
}

KeysWaitAfterBox::~KeysWaitAfterBox() { KeysTypedAhead::instance().boxCodeReturned(); }

}  // namespace vcl::detail
