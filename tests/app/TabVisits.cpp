#include "TabVisits.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "vcl/Buttons.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Testing.h"

namespace apptest {

namespace {

std::string VisitLabel(const TWinControl& control, int left, int top) {
    if (!control.Name().empty())
        return control.Name();
    return "\"" + control.Text() + "\" at " + std::to_string(left) + "," + std::to_string(top);
}

// The control's place in the window, from the places of its parents.
std::pair<int, int> PlaceInWindow(const TControl& control) {
    int left = 0, top = 0;
    for (const TControl* c = &control; c && !dynamic_cast<const TForm*>(c); c = c->Parent()) {
        left += c->Left();
        top += c->Top();
    }
    return {left, top};
}

// The field comes before the other in reading order.
bool ReadBefore(const TabVisit& field, const TabVisit& other) {
    if (field.top + field.height / 2 <= other.top)
        return true;
    const bool sameLine = field.top < other.top + other.height / 2;
    return sameLine && field.left < other.left;
}

} // namespace

std::vector<TabVisit> TabVisits(TForm& window) {
    window.SelectNext(nullptr);
    std::vector<TabVisit> visits;
    std::set<TWinControl*> visited;
    for (TWinControl* focused = window.ActiveControl(); focused && visited.insert(focused).second;
         focused = window.ActiveControl()) {
        const auto [left, top] = PlaceInWindow(*focused);
        visits.push_back({focused, dynamic_cast<TButton*>(focused) != nullptr, left, top, focused->Height(),
                          VisitLabel(*focused, left, top)});
        vcl::testing::pressKey(focused, VK_TAB);
    }
    return visits;
}

std::string ButtonsBeforeFields(const std::vector<TabVisit>& visits) {
    const auto firstButton = std::find_if(visits.begin(), visits.end(), [](const TabVisit& v) { return v.button; });
    const bool fieldAfter = std::any_of(firstButton, visits.end(), [](const TabVisit& v) { return !v.button; });
    if (!fieldAfter)
        return "";
    std::string order;
    for (auto visit = firstButton; visit != visits.end(); ++visit)
        order += (order.empty() ? "" : ", ") + visit->label;
    return order;
}

std::string FieldsOutOfReadingOrder(const std::vector<TabVisit>& visits) {
    std::string pairs;
    std::map<const TWinControl*, const TabVisit*> lastOfParent;
    for (const TabVisit& visit : visits) {
        if (visit.button)
            continue;
        const TabVisit*& last = lastOfParent[visit.control->Parent()];
        if (last && ReadBefore(visit, *last))
            pairs += (pairs.empty() ? "" : ", ") + visit.label + " after " + last->label;
        last = &visit;
    }
    return pairs;
}

} // namespace apptest
