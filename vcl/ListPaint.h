#pragma once
// How long a list view holds the paint of rows added in quick succession
// (one per answer of a walk): they are painted together, at most this long
// after the first of them.

constexpr int ListRowPaintHoldMs = 30;
