#pragma once
// The controls that the Tab key visits in a window, as the user meets them.

#include <string>
#include <vector>

class TForm;
class TWinControl;

namespace apptest {

struct TabVisit {
    TWinControl* control;
    bool button;
    // Where it lies in the window.
    int left;
    int top;
    int height;
    // The control's name, else its text and place, for messages.
    std::string label;
};

// Focuses the window's first control and presses Tab until the focus comes
// back to it (or stops moving): one visit per control, in order.
std::vector<TabVisit> TabVisits(TForm& window);

// Empty when every button comes after every other control; otherwise the
// visits from the first button on, as one text.
std::string ButtonsBeforeFields(const std::vector<TabVisit>& visits);

// Empty when the fields that share a parent are visited in reading order:
// lines from top to bottom, each from left to right (a field that reaches
// below the middle of another's height is on a later line); otherwise each
// pair out of order.
std::string FieldsOutOfReadingOrder(const std::vector<TabVisit>& visits);

} // namespace apptest
