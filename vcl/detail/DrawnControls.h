#pragma once
// Controls drawn by their parent: graphic controls (labels, shapes, images,
// bevels) never have a widget, and a windowed control made wcWhenNeeded has
// none until it needs one. The nearest parent with a widget draws them in
// its own paint, under its windowed children, in the order of the parent's
// controls, and passes them the mouse and hint events over them: a front
// panel shows some 90 LEDs and pictures with one widget instead of 90.

#include <QPalette>
#include <QRect>
#include <QString>

class TControl;
class TWinControl;
class QWidget;

namespace vcl::detail {

// Whether the control is drawn by its parent now.
bool drawnByParent(const TControl* control);

// The widget that draws a control drawn by its parent (the container of
// the nearest parent with a widget), or nullptr when it lies on none;
// `area` gets the control's rectangle in that widget.
QWidget* drawingWidget(const TControl* control, QRect* area = nullptr);

// Has the control drawn again; drawAgainOnce asks only once for several
// changes made before it is drawn.
void drawAgain(const TControl* control);
void drawAgainOnce(const TControl* control);

// Has the widget of the parent (or of the nearest parent above it with a
// widget) draw the controls drawn by parent on it; called as one is placed.
void hostDrawn(TWinControl* parent);

// The control stops taking the mouse events: it is going.
void releaseMouse(const TControl* control);

// Whether the control is shown on the screen, its parents shown.
bool drawnShown(const TControl* control);
// The hint the user sees over the control: empty unless ShowHint is on.
QString hintShownBy(const TControl* control);
// What the control's own widget would take of its parents: its colours
// (with the colour group of its state) and whether it is enabled.
QPalette shownPalette(const TControl* control);
bool shownEnabled(const TControl* control);

}  // namespace vcl::detail
