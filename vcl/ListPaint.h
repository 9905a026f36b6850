#pragma once
// How long a widget that changes in quick succession (a list view getting
// one row per answer of a walk, the static text counting them) holds its
// paint: the changes are painted together, at most this long after the
// first of them.

constexpr int PaintHoldMs = 30;
