#include "vcl/detail/EventFilter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <utility>

#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/detail/Private.h"

namespace vcl::detail {

const QEvent::Type MessageEvent::kType = static_cast<QEvent::Type>(QEvent::registerEventType());

uint16_t virtualKey(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<uint16_t>('A' + qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<uint16_t>('0' + qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return static_cast<uint16_t>(VK_F1 + qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    default:
      return 0;
  }
}

unsigned shiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  unsigned s = 0;
  if (modifiers & Qt::ShiftModifier) s |= ssShift;
  if (modifiers & Qt::AltModifier) s |= ssAlt;
  if (modifiers & Qt::ControlModifier) s |= ssCtrl;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

namespace {
// The form's default (Enter) or cancel (Escape) button, if visible and enabled.
TButton* dialogButton(TWinControl* parent, bool isDefault) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (!c->Visible() || !c->Enabled()) continue;
    if (auto* b = dynamic_cast<TButton*>(c); b && (isDefault ? b->Default() : b->Cancel())) return b;
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (TButton* b = dialogButton(w, isDefault)) return b;
  }
  return nullptr;
}

// The window the user sees: a form hosted in another (a picker) is part of it.
TForm* outermostForm(TForm* form) {
  while (form && form->Parent())
    if (TForm* host = form->Parent()->ParentForm())
      form = host;
    else
      break;
  return form;
}

// The nearest page control around the control whose tab strip shows.
TPageControl* enclosingPageControl(TControl* control) {
  for (TControl* c = control; c; c = c->Parent())
    if (auto* pages = dynamic_cast<TPageControl*>(c); pages && (pages->data()->widget->focusPolicy() & Qt::TabFocus))
      return pages;
  return nullptr;
}

TMouseButton mouseButton(Qt::MouseButton b) {
  return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

// The control's own view of its mouse events: client coordinates.
QPoint clientPoint(TControl* control, QObject* watched, QMouseEvent* e) {
  auto* w = qobject_cast<QWidget*>(watched);
  const QPoint p = e->position().toPoint();
  return w ? w->mapTo(control->data()->widget, p) : p;
}
}  // namespace

bool EventFilter::keyPress(QEvent* event) {
  auto* control = dynamic_cast<TWinControl*>(control_);
  if (!control) return false;
  auto* e = static_cast<QKeyEvent*>(event);
  TForm* form = control->ParentForm();
  const bool preview = form && form != control && form->KeyPreview();
  uint16_t key = virtualKey(e->key());
  const TShiftState shift = shiftState(e->modifiers());
  if (key) {
    if (preview) fire(form, form->OnKeyDown, form, key, shift);
    if (key) fire(control, control->OnKeyDown, control, key, shift);
    if (!key) return true;
    const bool enter = key == VK_RETURN, escape = key == VK_ESCAPE;
    // Escape leaves the modal window the user is in, the innermost one,
    // wherever the focus is (a page's panel shown in its Edit dialog
    // belongs to the page): by its cancel button, else as its title bar's
    // close box does (a dialog given up writes nothing).
    if (escape && !modalForms().empty()) {
      TForm* modal = modalForms().back();
      if (TButton* cancel = dialogButton(modal, false))
        cancel->Click();
      else
        modal->Close();
      return true;
    }
    // Enter and Escape press the window's default and cancel buttons.
    TForm* window = outermostForm(form);
    if (window && (enter || escape) && !dynamic_cast<TButton*>(control) && !dynamic_cast<TMemo*>(control)) {
      if (TButton* b = dialogButton(window, enter)) {
        b->Click();
        return true;
      }
    }
    // Ctrl+Tab and Ctrl+Shift+Tab switch the tabs of the page control that
    // holds the focus; its tab strip takes the focus, as the page it was on
    // may go.
    if (key == VK_TAB && (shift & ssCtrl) && !(shift & ssAlt)) {
      if (TPageControl* pages = enclosingPageControl(control)) {
        pages->SetFocus();
        pages->SelectNextPage(!(shift & ssShift));
        return true;
      }
    }
    // Tab and Shift+Tab move through the window's tab order, as the
    // next-control message does; a memo keeps its own.
    if (window && key == VK_TAB && !(shift & (ssCtrl | ssAlt)) && !dynamic_cast<TMemo*>(control)) {
      window->SelectNext(control, !(shift & ssShift));
      return true;
    }
  }
  const QString text = e->text();
  if (text.size() != 1) return false;
  const QChar qc = text.at(0);
  if (qc.unicode() > 0xFF) return false;
  char ch = static_cast<char>(qc.unicode());
  const char typed = ch;
  if (preview) fire(form, form->OnKeyPress, form, ch);
  if (ch) fire(control, control->OnKeyPress, control, ch);
  if (ch == 0) return true;
  if (ch == typed) return false;
  // A handler replaced the character: type the replacement instead.
  if (auto* edit = qobject_cast<QLineEdit*>(control->data()->widget)) {
    if (static_cast<unsigned char>(ch) >= 0x20) {
      if (!edit->isReadOnly()) {
        edit->insert(QString(QChar(static_cast<unsigned char>(ch))));
        emit edit->textEdited(edit->text());
      }
      return true;
    }
  }
  return false;
}

bool EventFilter::eventFilter(QObject* watched, QEvent* event) {
  // A handler may delete the window (and this filter): the event then ends here.
  const QPointer<QObject> alive(watched);
  const bool handled = dispatch(watched, event);
  return handled || !alive;
}

bool EventFilter::dispatch(QObject* watched, QEvent* event) {
  TControl* c = control_;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      // The press whose focus change was refused ends with the box: the
      // control neither acts nor stays drawn pressed.
      swallowedRelease_ = takeRefusedPress(c);
      if (swallowedRelease_) return true;
      auto* e = static_cast<QMouseEvent*>(event);
      const QPoint p = clientPoint(c, watched, e);
      fire(c, c->OnMouseDown, c, mouseButton(e->button()), shiftState(e->modifiers(), e->buttons()), p.x(), p.y());
      return false;
    }
    case QEvent::MouseButtonRelease: {
      if (std::exchange(swallowedRelease_, false)) return true;
      auto* e = static_cast<QMouseEvent*>(event);
      const QPoint p = clientPoint(c, watched, e);
      fire(c, c->OnMouseUp, c, mouseButton(e->button()), shiftState(e->modifiers(), e->buttons()), p.x(), p.y());
      if (c->data()->clickOnMouse && e->button() == Qt::LeftButton && c->data()->widget->rect().contains(p) &&
          c->Enabled())
        fire(c, c->OnClick, c);
      return false;
    }
    case QEvent::MouseButtonDblClick:
      fire(c, c->OnDblClick, c);
      return false;
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      const QPoint p = clientPoint(c, watched, e);
      fire(c, c->OnMouseMove, c, shiftState(e->modifiers(), e->buttons()), p.x(), p.y());
      return false;
    }
    case QEvent::Show:
      if (auto* parent = dynamic_cast<TWinControl*>(c); parent && watched == c->data()->widget) parentShown(parent);
      return false;
    case QEvent::KeyPress:
      return keyPress(event);
    case QEvent::KeyRelease: {
      auto* control = dynamic_cast<TWinControl*>(c);
      auto* e = static_cast<QKeyEvent*>(event);
      uint16_t key = virtualKey(e->key());
      if (control && key) fire(control, control->OnKeyUp, control, key, shiftState(e->modifiers()));
      return false;
    }
    default:
      break;
  }
  if (event->type() == MessageEvent::kType) {
    if (auto* form = dynamic_cast<TForm*>(c)) {
      auto* e = static_cast<MessageEvent*>(event);
      TMessage message{e->msg, e->wParam, e->lParam, 0};
      guarded(form, [&] { form->Dispatch(message); });
    }
    return true;
  }
  return false;
}

}  // namespace vcl::detail
