#pragma once
// One opening of a window that lists a table's rows, from its menu command
// to its list painted with the last row of the read, measured.

#include <string>

#include "bench/table_scale/SystemCalls.h"

class TMenuItem;

struct Opening {
    // Command to the list painted after the read's end; negative when that
    // did not come within the limit.
    double ms = -1;
    // The rows listed then, or at the limit.
    int rows = 0;
    // The read's failure, when it failed, or End's.
    std::string failure;
    // The process's processor time from the command to that moment.
    double cpuSeconds = 0;
    // The most its heap handed out meanwhile (looked at every 100 ms and
    // at the end) above what it had before the command.
    double peakKb = 0;
    // The longest gap between two ticks of a 5 ms timer while the rows were
    // read: how long the window did not answer the user.
    double longestPauseMs = 0;
    // End pressed in the list to the list painted again (when asked for);
    // negative when that did not come within the limit.
    double scrollMs = -1;
    // The process's system calls from the command to the read's end (when
    // asked for).
    SystemCalls::Counts calls;
};

// Opens the window of `item` (shown in a modal loop), waits at most
// `limitMs` for its rows, presses End in its list when asked and closes it;
// counts its system calls on `calls` when given.
Opening OpenTable(TMenuItem* item, int limitMs, bool scrollToEnd, SystemCalls* calls = nullptr);
