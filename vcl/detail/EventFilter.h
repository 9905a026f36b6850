#pragma once
// Turns a widget's Qt events into the control's mouse, key and window events.

#include <QEvent>
#include <QObject>

class TControl;

namespace vcl::detail {

// A window message posted to a form.
class MessageEvent : public QEvent {
 public:
  static const QEvent::Type kType;
  MessageEvent(unsigned msg, uintptr_t wParam, intptr_t lParam)
      : QEvent(kType), msg(msg), wParam(wParam), lParam(lParam) {}
  unsigned msg;
  uintptr_t wParam;
  intptr_t lParam;
};

class EventFilter : public QObject {
 public:
  EventFilter(TControl* control, QObject* parent) : QObject(parent), control_(control) {}
  // Also raise the control's events for a part of its widget (a viewport).
  void watch(QObject* part) { part->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool dispatch(QObject* watched, QEvent* event);
  bool keyPress(QEvent* event);
  TControl* control_;
  bool swallowedRelease_ = false;
};

// Key code and shift state of Qt key events.
uint16_t virtualKey(int qtKey);
unsigned shiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);

}  // namespace vcl::detail
