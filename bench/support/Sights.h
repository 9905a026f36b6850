#pragma once
// What a window of the module shows, taken as the sight its floor is to
// show with bare Qt widgets (bench/floors).

#include <string>
#include <vector>

#include "bench/floors/BareWindows.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

// The list view's column captions and cell texts, at the given size.
inline floors::ListSight ListSightOf(const TListView& view, int width, int height) {
    floors::ListSight sight{width, height, {}, {}};
    for (int c = 0; c < view.Columns()->Count(); ++c)
        sight.headers.push_back(view.Columns()->Items(c)->Caption());
    for (int r = 0; r < view.Items()->Count(); ++r) {
        const TListItem* item = view.Items()->Item(r);
        std::vector<std::string> cells{item->Caption()};
        for (int c = 0; c < item->SubItems()->Count(); ++c)
            cells.push_back(item->SubItems()->Strings(c));
        sight.rows.push_back(std::move(cells));
    }
    return sight;
}

// The list view's texts in a window of the window's size.
inline floors::ListSight ListSightOf(const TForm& window, const TListView& view) {
    return ListSightOf(view, window.Width(), window.Height());
}

inline floors::ControlKind KindOf(const TControl* control) {
    using floors::ControlKind;
    if (dynamic_cast<const TEdit*>(control) || dynamic_cast<const TMemo*>(control))
        return ControlKind::Edit;
    if (dynamic_cast<const TComboBox*>(control))
        return ControlKind::Combo;
    if (dynamic_cast<const TCheckBox*>(control))
        return ControlKind::Check;
    if (dynamic_cast<const TRadioButton*>(control))
        return ControlKind::Radio;
    if (dynamic_cast<const TButton*>(control))
        return ControlKind::Button;
    if (dynamic_cast<const TLabel*>(control) || dynamic_cast<const TStaticText*>(control))
        return ControlKind::Label;
    if (dynamic_cast<const TListView*>(control) || dynamic_cast<const TListBox*>(control))
        return ControlKind::List;
    if (dynamic_cast<const TPageControl*>(control))
        return ControlKind::Tabs;
    return ControlKind::Frame;
}

// Counts the controls under `parent` by kind: all of them, or only those
// that have their widget (a control made when first shown and never shown
// has none); takes the texts of the list views on show.
inline void CountControls(const TWinControl& parent, bool withWidgetOnly, floors::DialogSight& sight) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const TControl* control = parent.Controls(i);
        if (!withWidgetOnly || control->HandleAllocated())
            ++sight.controls[static_cast<int>(KindOf(control))];
        const auto* list = dynamic_cast<const TListView*>(control);
        if (list && list->Showing())
            sight.lists.push_back(ListSightOf(*list, list->Width(), list->Height()));
        if (const auto* children = dynamic_cast<const TWinControl*>(control))
            CountControls(*children, withWidgetOnly, sight);
    }
}

// The window's controls, all or those with their widget, in a dialog of
// its size.
inline floors::DialogSight DialogSightOf(const TForm& window, bool withWidgetOnly) {
    floors::DialogSight sight;
    sight.width = window.Width();
    sight.height = window.Height();
    CountControls(window, withWidgetOnly, sight);
    return sight;
}
