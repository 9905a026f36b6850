#pragma once
// The controls that the Tab key visits in a window, as the user meets them:
// from the focus the window gives itself on opening, a key at a time.

#include <string>
#include <vector>

class TForm;
class TWinControl;

namespace apptest {

struct TabVisit {
    TWinControl* control;
    bool button;
    // Drawn on the screen.
    bool shown;
    // Where it lies in the window.
    int left;
    int top;
    int height;
    // The control's name, else its text and place, for messages.
    std::string label;
};

// Presses Tab (Shift+Tab when `backward`) where the focus is, from where the
// window put it, until the focus comes back to a control it visited, stops
// or leaves the window: one visit per control, in order. The first visit is
// the control the window opened with.
std::vector<TabVisit> TabVisits(TForm& window, bool backward = false);

// Empty when the window opened on its first field, or on its first button
// when it has no field to visit; otherwise the control it opened on.
std::string OpensElsewhere(const std::vector<TabVisit>& visits);

// Empty when every button comes after every other control; otherwise the
// visits from the first button on, as one text.
std::string ButtonsBeforeFields(const std::vector<TabVisit>& visits);

// Empty when the fields that share a parent are visited in reading order:
// lines from top to bottom, each from left to right (a field that reaches
// below the middle of another's height is on a later line); otherwise each
// pair out of order.
std::string FieldsOutOfReadingOrder(const std::vector<TabVisit>& visits);

// The visited controls that are not drawn on the screen, as one text.
std::string HiddenVisits(const std::vector<TabVisit>& visits);

// The shown, enabled controls of the window that take the user's input
// (buttons, check and radio boxes, drop-down lists, lists, edits that are
// not read-only), whatever their Tab stops say, and that no visit reached,
// as one text. A group of radio buttons is one
// Tab stop whose buttons the arrow keys move between: a radio button counts
// as reached when the arrow keys lead to it from a radio button that Tab
// visited. A page control's tab strip is one Tab stop too, whose tabs the
// arrow keys switch: a shown tab counts as reached when the arrow keys lead
// to it from the visited strip. The arrow keys are pressed, so the window's
// choices may change: check what Tab visits before.
std::string ControlsNotReached(TForm& window, const std::vector<TabVisit>& visits);

// The controls that ControlsNotReached finds on each other shown tab of the
// visited tab strips, as one text: the Right arrow pressed on the strip
// switches to the next tab (after Left as far as it goes, to the tabs before
// the one shown), then Tab pressed from the strip visits the window. Each
// strip is left on the page it showed.
std::string ControlsNotReachedOnOtherTabs(TForm& window, const std::vector<TabVisit>& visits);

// Empty when Shift+Tab visits the controls that Tab visits, in the opposite
// order; otherwise both orders.
std::string BackwardDiffers(const std::vector<TabVisit>& forward, const std::vector<TabVisit>& backward);

} // namespace apptest
