#pragma once
// The in-process floors of the page benchmarks: what bare Qt widgets take to
// show the same sight as a window of the module, built, shown and painted in
// the benchmark's own process (whose application object the module made),
// so that the benchmark measures the module and its floor in the same run,
// on the same core.

#include <string>
#include <vector>

namespace floors {

// A list view of rows in a window of the given size.
struct ListSight {
    int width = 0;
    int height = 0;
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
};

// Milliseconds from building a window holding a bare list view filled with
// the rows to the list's first paint with them; the window is gone after.
double BareListViewMs(const ListSight& sight);

// The kinds of control a window holds, each counted.
enum class ControlKind { Edit, Combo, Check, Radio, Button, Label, List, Tabs, Frame, Count };

struct DialogSight {
    int width = 0;
    int height = 0;
    int controls[static_cast<int>(ControlKind::Count)] = {};
    // What the window's list views show, in their order: the floor's lists
    // hold the same columns and rows at the same size.
    std::vector<ListSight> lists;
    int Total() const;
};

// Milliseconds from building a bare dialog holding the counted controls,
// placed in a grid as a window places them, the first of its lists holding
// what the sight's lists show, to its first paint.
double BareDialogMs(const DialogSight& sight);

} // namespace floors
