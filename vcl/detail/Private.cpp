#include "vcl/detail/Private.h"

#include <map>
#include <utility>

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>

#include "vcl/detail/EventFilter.h"
#include "vcl/detail/KeysTypedAhead.h"
#include "vcl/detail/ModuleStyle.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace vcl::detail {

namespace {
const char* const kControlProperty = "vclControl";

// Qt with the application font. Under the leak checker, the caches the font
// configuration library keeps for the whole process, made as Qt starts and
// loads its first font, are marked as no leak here: matched by library name
// at exit instead, they cost every test program a run of the symbolizer.
QApplication* newApplication(int& argc, char** argv) {
#if defined(__SANITIZE_ADDRESS__)
  __lsan::ScopedDisabler fontCaches;
#endif
  auto* app = new QApplication(argc, argv);
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  app->setFont(font);
#if defined(__SANITIZE_ADDRESS__)
  QFontMetrics(font).horizontalAdvance('x');
#endif
  return app;
}

}  // namespace

void startApp(int& argc, char** argv) {
  if (QApplication::instance()) return;
  QApplication* app = newApplication(argc, argv);
  app->setStyle(new ModuleStyle());
  app->setQuitOnLastWindowClosed(false);
  handKeysTypedAhead(app);
  // The user's focus changes make the control its form's active control.
  QObject::connect(app, &QApplication::focusChanged, app, [](QWidget*, QWidget* now) {
    // Every control marks the focus, however it came there: a keyboard user
    // must see where Tab went, also after a click or on opening.
    if (now) now->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    TControl* control = controlOf(now);
    if (!control || control->Destroying()) return;
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (windowed && !dynamic_cast<TForm*>(control)) focusMoved(windowed->ParentForm(), windowed);
  });
}

void ensureApp() {
  static int argc = 1;
  static char name[] = "ksw7430";
  static char* argv[] = {name, nullptr};
  startApp(argc, argv);
}

void attachWidget(TControl* control, QWidget* widget, QWidget* container) {
  ControlData* d = control->data();
  d->widget = widget;
  d->container = container ? container : widget;
  widget->setProperty(kControlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(control)));
  auto* filter = new EventFilter(control, widget);
  d->filter = filter;
  widget->installEventFilter(filter);
  applyFont(control);
  applyGeometry(control);
  applyVisibility(control);
}

// Each font set on a widget sends it a change event, and some widgets pay
// dearly for one (a combo box builds its drop-down list), so a widget gets
// its control's font only where the font it inherits differs. Once set,
// the font stays set: a later change of a parent's font does not reach it.
void applyFont(const TControl* control) {
  QWidget* widget = control->data()->widget;
  const QFont font = toQFont(*control->Font());
  if (widget->testAttribute(Qt::WA_SetFont) || widget->font() != font) widget->setFont(font);
}

void applyFontsWithin(TWinControl* parent) {
  for (TControl* child : Access::controls(parent)) {
    if (!child->data()->widget) continue;
    applyFont(child);
    if (auto* windowed = child->data()->windowed) applyFontsWithin(windowed);
  }
}

TControl* controlOf(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant v = w->property(kControlProperty);
    if (v.isValid()) return reinterpret_cast<TControl*>(v.value<quintptr>());
  }
  return nullptr;
}

void guarded(const TComponent* source, const std::function<void()>& call) {
  for (const TComponent* c = source; c; c = c->Owner())
    if (c->Destroying()) return;
  try {
    call();
  } catch (...) {
    Application->HandleException(const_cast<TComponent*>(source));
  }
}

QString toQt(const std::string& utf8) { return showOctets(nullptr, utf8, false).text; }

std::string fromQt(const QString& text) { return text.toStdString(); }

QString toQt(const TControl* control, const std::string& text) { return showOctets(control, text, false).text; }

std::string fromQt(const TControl* control, const QString& text) { return encodeFor(control, text); }

QColor toQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

QFont toQFont(const TFont& font) {
  // A window asks for the same two or three fonts hundreds of times (each
  // widget, each paint of a panel); a font made from a family name looks
  // the family up each time. Kept for the whole process, as Qt's own font
  // caches are.
  const int pixels = std::max(1, font.Height() < 0 ? -font.Height() : font.Height());
  const TFontStyles style = font.Style() & (fsBold | fsItalic | fsUnderline | fsStrikeOut);
  static auto* made = new std::map<std::pair<int, TFontStyles>, QFont>();
  const auto [known, added] = made->try_emplace({pixels, style}, QString("DejaVu Sans"));
  if (added) {
    QFont& f = known->second;
    f.setPixelSize(pixels);
    f.setBold(style & fsBold);
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
  }
  return known->second;
}

}  // namespace vcl::detail

// Leak checkers: the font configuration library keeps caches for the whole
// process on purpose, and so does the message bus library that Qt's X11
// platform opens on a real display.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
