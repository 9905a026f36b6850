// Tab order of a form: the focusable leaf controls, siblings ordered by
// TabOrder (then by creation), containers walked depth first.
#include <algorithm>
#include <vector>

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

bool isContainer(const TWinControl* control) {
  return control->ControlCount() > 0 || dynamic_cast<const TPanel*>(control) ||
         dynamic_cast<const TGroupBox*>(control) || dynamic_cast<const TScrollBox*>(control);
}

void collectTabStops(const TWinControl* parent, std::vector<TWinControl*>& stops) {
  std::vector<TWinControl*> children;
  for (int i = 0; i < parent->ControlCount(); ++i)
    if (auto* child = dynamic_cast<TWinControl*>(parent->Controls(i)); child && !dynamic_cast<TForm*>(child))
      children.push_back(child);
  std::stable_sort(children.begin(), children.end(),
                   [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TWinControl* child : children) {
    if (!child->Visible() || !child->Enabled()) continue;
    if (isContainer(child))
      collectTabStops(child, stops);
    else if (child->TabStop())
      stops.push_back(child);
  }
}

}  // namespace

void TForm::SelectNext(TWinControl* current, bool forward) {
  std::vector<TWinControl*> stops;
  collectTabStops(this, stops);
  if (stops.empty()) return;
  const auto at = std::find(stops.begin(), stops.end(), current);
  const auto count = static_cast<std::ptrdiff_t>(stops.size());
  std::ptrdiff_t next = forward ? 0 : count - 1;
  if (at != stops.end()) next = ((at - stops.begin()) + (forward ? 1 : count - 1)) % count;
  stops[static_cast<std::size_t>(next)]->SetFocus();
}
