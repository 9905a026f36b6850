// Tab order of a form: the focusable leaf controls, containers walked depth
// first (a form hosted inside the window, such as a picker, is one of them).
// Siblings go by TabOrder; at equal TabOrder the fields come before the
// buttons, each in reading order (lines from top to bottom, each from
// left to right), so that Tab visits what the user fills in before what
// acts on it.
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/detail/Private.h"

namespace {

bool isContainer(const TWinControl* control) {
  return control->ControlCount() > 0 || dynamic_cast<const TPanel*>(control) ||
         dynamic_cast<const TGroupBox*>(control) || dynamic_cast<const TScrollBox*>(control);
}

// A control still waiting to make its widget takes Tab once it has it.
bool takesTab(const TWinControl* control) {
  const QWidget* w = control->data()->widget;
  return control->TabStop() && (!w || (w->focusPolicy() & Qt::TabFocus));
}

std::vector<TWinControl*> tabChildren(const TWinControl* parent) {
  std::vector<TWinControl*> children;
  for (int i = 0; i < parent->ControlCount(); ++i)
    if (auto* child = parent->Controls(i)->data()->windowed) children.push_back(child);
  return children;
}

// Shown on its parent: a page that is not the current one hides its controls
// although each of them is Visible. A control still waiting to make its
// widget makes it when its parent is shown.
bool shownOn(const TWinControl* child, const TWinControl* parent) {
  const QWidget* w = child->data()->widget;
  return child->Visible() && (!w || w->isVisibleTo(parent->data()->widget));
}

// A button, or a container whose focusable controls are all buttons.
bool actsOnly(const TWinControl* control) {
  if (dynamic_cast<const TButton*>(control)) return true;
  if (!isContainer(control)) return false;
  bool any = false;
  for (const TWinControl* child : tabChildren(control)) {
    if (!isContainer(child) && !takesTab(child)) continue;
    if (!actsOnly(child)) return false;
    any = true;
  }
  return any;
}

// Reading order: lines from top to bottom, each from left to right. A
// control whose top lies above the middle of a line's first control is on
// that line.
void sortReadingOrder(std::vector<TWinControl*>::iterator first, std::vector<TWinControl*>::iterator last) {
  std::stable_sort(first, last, [](const TWinControl* a, const TWinControl* b) { return a->Top() < b->Top(); });
  while (first != last) {
    const int below = (*first)->Top() + (*first)->Height() / 2;
    const auto lineEnd = std::find_if(first, last, [below](const TWinControl* c) { return c->Top() >= below; });
    std::stable_sort(first, lineEnd, [](const TWinControl* a, const TWinControl* b) { return a->Left() < b->Left(); });
    first = lineEnd == first ? std::next(first) : lineEnd;
  }
}

void collectTabStops(const TWinControl* parent, std::vector<TWinControl*>& stops) {
  // Each child's kind is worked out once: a container's looks at
  // everything inside it.
  using Kind = std::pair<int, bool>;
  std::vector<std::pair<Kind, TWinControl*>> kinds;
  for (TWinControl* child : tabChildren(parent)) kinds.push_back({{child->TabOrder(), actsOnly(child)}, child});
  std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TWinControl*> children;
  for (const auto& kind : kinds) children.push_back(kind.second);
  for (auto group = kinds.begin(); group != kinds.end();) {
    const auto groupEnd = std::find_if(group, kinds.end(), [&](const auto& c) { return c.first != group->first; });
    sortReadingOrder(children.begin() + (group - kinds.begin()), children.begin() + (groupEnd - kinds.begin()));
    group = groupEnd;
  }
  for (TWinControl* child : children) {
    if (!shownOn(child, parent) || !child->Enabled()) continue;
    // A page control's tabs come before the controls of its page.
    if (dynamic_cast<const TPageControl*>(child) && takesTab(child)) stops.push_back(child);
    if (isContainer(child))
      collectTabStops(child, stops);
    else if (takesTab(child))
      stops.push_back(child);
  }
}

}  // namespace

void TForm::SelectFirst() {
  if (activeControl_ && activeControl_->CanFocus())
    activeControl_->SetFocus();
  else
    SelectNext(nullptr);
}

void TForm::SelectNext(TWinControl* current, bool forward) {
  std::vector<TWinControl*> stops;
  collectTabStops(this, stops);
  if (stops.empty()) return;
  const auto at = std::find(stops.begin(), stops.end(), current);
  const auto count = static_cast<std::ptrdiff_t>(stops.size());
  std::ptrdiff_t next = forward ? 0 : count - 1;
  if (at != stops.end()) next = ((at - stops.begin()) + (forward ? 1 : count - 1)) % count;
  vcl::detail::giveFocus(stops[static_cast<std::size_t>(next)], forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
