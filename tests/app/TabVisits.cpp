#include "TabVisits.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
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
std::pair<int, int> PlaceInWindow(const TControl& control, const TForm& window) {
    int left = 0, top = 0;
    for (const TControl* c = &control; c && c != &window; c = c->Parent()) {
        left += c->Left();
        top += c->Top();
    }
    return {left, top};
}

bool InWindow(const TControl& control, const TForm& window) {
    for (const TControl* c = &control; c; c = c->Parent())
        if (c == &window)
            return true;
    return false;
}

// The field comes before the other in reading order.
bool ReadBefore(const TabVisit& field, const TabVisit& other) {
    if (field.top + field.height / 2 <= other.top)
        return true;
    const bool sameLine = field.top < other.top + other.height / 2;
    return sameLine && field.left < other.left;
}

std::string JoinedLabels(const std::vector<std::string>& labels) {
    std::string text;
    for (const std::string& label : labels)
        text += (text.empty() ? "" : ", ") + label;
    return text;
}

std::string Labels(const std::vector<TabVisit>& visits) {
    std::vector<std::string> labels;
    for (const TabVisit& visit : visits)
        labels.push_back(visit.label);
    return JoinedLabels(labels);
}

// A control of a kind that takes the user's input, whatever its Tab stop
// says: buttons, boxes, lists and the edits the user may type into.
bool ActsOn(const TWinControl& control) {
    if (const auto* edit = dynamic_cast<const TEdit*>(&control))
        return !edit->ReadOnly();
    if (const auto* memo = dynamic_cast<const TMemo*>(&control))
        return !memo->ReadOnly();
    return dynamic_cast<const TButton*>(&control) || dynamic_cast<const TCheckBox*>(&control) ||
           dynamic_cast<const TRadioButton*>(&control) || dynamic_cast<const TComboBox*>(&control) ||
           dynamic_cast<const TListView*>(&control) || dynamic_cast<const TListBox*>(&control);
}

bool IsContainer(const TWinControl& control) {
    return control.ControlCount() > 0 || dynamic_cast<const TPanel*>(&control) ||
           dynamic_cast<const TGroupBox*>(&control) || dynamic_cast<const TScrollBox*>(&control) ||
           dynamic_cast<const TForm*>(&control);
}

// A page control with a tab to show: its tab strip is a control of its own.
bool ShowsTabs(const TWinControl& control) {
    const auto* pages = dynamic_cast<const TPageControl*>(&control);
    if (!pages)
        return false;
    for (int i = 0; i < pages->PageCount(); ++i)
        if (pages->Pages(i)->TabVisible())
            return true;
    return false;
}

void CollectActedOn(const TWinControl& parent, std::vector<const TWinControl*>& controls) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const auto* child = dynamic_cast<const TWinControl*>(parent.Controls(i));
        if (!child || !vcl::testing::onScreen(child) || !child->CanFocus())
            continue;
        if (ShowsTabs(*child))
            controls.push_back(child);
        if (IsContainer(*child))
            CollectActedOn(*child, controls);
        else if (ActsOn(*child))
            controls.push_back(child);
    }
}

// The radio buttons that the arrow keys lead to from the visited ones,
// these included: each button reached is left by every arrow in turn.
std::set<const TWinControl*> RadiosByArrows(const std::vector<TabVisit>& visits) {
    std::set<const TWinControl*> reached;
    std::vector<TWinControl*> pending;
    for (const TabVisit& visit : visits)
        if (dynamic_cast<TRadioButton*>(visit.control) && reached.insert(visit.control).second)
            pending.push_back(visit.control);
    while (!pending.empty()) {
        TWinControl* from = pending.back();
        pending.pop_back();
        for (const uint16_t arrow : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT}) {
            if (!from->CanFocus())
                break;
            vcl::testing::pressKey(from, arrow);
            TWinControl* to = vcl::testing::focusedControl();
            if (dynamic_cast<TRadioButton*>(to) && reached.insert(to).second)
                pending.push_back(to);
        }
    }
    return reached;
}

// The tabs of the strip that the arrow keys reach, the shown one included:
// from the strip, Left as far as it goes, then Right as far as it goes,
// `switched` called on each tab the first time the keys switch to it. The
// strip is left on the page it showed.
std::set<const TTabSheet*> TabsByArrows(TPageControl& pages,
                                        const std::function<void(const TTabSheet&)>& switched = {}) {
    TTabSheet* const shown = pages.ActivePage();
    std::set<const TTabSheet*> reached{shown};
    for (const uint16_t arrow : {VK_LEFT, VK_RIGHT})
        for (TTabSheet* before = nullptr; before != pages.ActivePage();) {
            before = pages.ActivePage();
            vcl::testing::pressKey(&pages, arrow);
            if (reached.insert(pages.ActivePage()).second && switched)
                switched(*pages.ActivePage());
        }
    pages.SetActivePage(shown);
    return reached;
}

// The visited tab strips that take the focus.
std::vector<std::pair<const TabVisit*, TPageControl*>> TabStrips(const std::vector<TabVisit>& visits) {
    std::vector<std::pair<const TabVisit*, TPageControl*>> strips;
    for (const TabVisit& visit : visits)
        if (auto* pages = dynamic_cast<TPageControl*>(visit.control); pages && pages->CanFocus())
            strips.emplace_back(&visit, pages);
    return strips;
}

// The shown tabs of the visited tab strips that the arrow keys do not reach.
std::vector<std::string> TabsNotByArrows(const std::vector<TabVisit>& visits) {
    std::vector<std::string> missed;
    for (const auto& [visit, pages] : TabStrips(visits)) {
        const std::set<const TTabSheet*> reached = TabsByArrows(*pages);
        for (int i = 0; i < pages->PageCount(); ++i)
            if (pages->Pages(i)->TabVisible() && !reached.contains(pages->Pages(i)))
                missed.push_back("tab \"" + pages->Pages(i)->Caption() + "\" of " + visit->label);
    }
    return missed;
}

} // namespace

std::vector<TabVisit> TabVisits(TForm& window, bool backward) {
    std::vector<TabVisit> visits;
    std::set<TWinControl*> visited;
    for (TWinControl* focused = vcl::testing::focusedControl();
         focused && InWindow(*focused, window) && visited.insert(focused).second;
         focused = vcl::testing::focusedControl()) {
        const auto [left, top] = PlaceInWindow(*focused, window);
        visits.push_back({focused, dynamic_cast<TButton*>(focused) != nullptr, vcl::testing::onScreen(focused), left,
                          top, focused->Height(), VisitLabel(*focused, left, top)});
        if (!vcl::testing::pressKeyAtFocus(VK_TAB, backward ? ssShift : 0))
            break;
    }
    return visits;
}

std::string OpensElsewhere(const std::vector<TabVisit>& visits) {
    if (visits.empty())
        return "no control has the focus";
    const bool anyField = std::any_of(visits.begin(), visits.end(), [](const TabVisit& v) { return !v.button; });
    return visits.front().button && anyField ? visits.front().label : "";
}

std::string ButtonsBeforeFields(const std::vector<TabVisit>& visits) {
    const auto firstButton = std::find_if(visits.begin(), visits.end(), [](const TabVisit& v) { return v.button; });
    const bool fieldAfter = std::any_of(firstButton, visits.end(), [](const TabVisit& v) { return !v.button; });
    if (!fieldAfter)
        return "";
    return Labels({firstButton, visits.end()});
}

std::string FieldsOutOfReadingOrder(const std::vector<TabVisit>& visits) {
    std::vector<std::string> pairs;
    std::map<const TWinControl*, const TabVisit*> lastOfParent;
    for (const TabVisit& visit : visits) {
        if (visit.button)
            continue;
        const TabVisit*& last = lastOfParent[visit.control->Parent()];
        if (last && ReadBefore(visit, *last))
            pairs.push_back(visit.label + " after " + last->label);
        last = &visit;
    }
    return JoinedLabels(pairs);
}

std::string HiddenVisits(const std::vector<TabVisit>& visits) {
    std::vector<TabVisit> hidden;
    std::copy_if(visits.begin(), visits.end(), std::back_inserter(hidden), [](const TabVisit& v) { return !v.shown; });
    return Labels(hidden);
}

std::string ControlsNotReached(TForm& window, const std::vector<TabVisit>& visits) {
    std::vector<const TWinControl*> controls;
    CollectActedOn(window, controls);
    const std::set<const TWinControl*> radios = RadiosByArrows(visits);
    std::vector<std::string> missed;
    for (const TWinControl* control : controls)
        if (!radios.contains(control) &&
            std::none_of(visits.begin(), visits.end(), [&](const TabVisit& v) { return v.control == control; })) {
            const auto [left, top] = PlaceInWindow(*control, window);
            missed.push_back(VisitLabel(*control, left, top));
        }
    for (const std::string& tab : TabsNotByArrows(visits))
        missed.push_back(tab);
    return JoinedLabels(missed);
}

std::string ControlsNotReachedOnOtherTabs(TForm& window, const std::vector<TabVisit>& visits) {
    std::vector<std::string> missed;
    for (const auto& [visit, pages] : TabStrips(visits))
        TabsByArrows(*pages, [&](const TTabSheet& tab) {
            const std::string notReached = ControlsNotReached(window, TabVisits(window));
            if (!notReached.empty())
                missed.push_back("on tab \"" + tab.Caption() + "\": " + notReached);
        });
    return JoinedLabels(missed);
}

std::string BackwardDiffers(const std::vector<TabVisit>& forward, const std::vector<TabVisit>& backward) {
    // Both start on the control the window opened with.
    std::vector<TabVisit> reversed = backward;
    if (!reversed.empty())
        std::reverse(reversed.begin() + 1, reversed.end());
    const bool same = std::equal(forward.begin(), forward.end(), reversed.begin(), reversed.end(),
                                 [](const TabVisit& a, const TabVisit& b) { return a.control == b.control; });
    return same ? "" : "Tab: " + Labels(forward) + "; Shift+Tab: " + Labels(backward);
}

} // namespace apptest
