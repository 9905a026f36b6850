#pragma once
#include <string>

class MxSNMPRequest2Controls;
class MxSNMPRequest2Edits;

// How long a write waits for a running walk of its binder to end.
constexpr int WalkStopWaitMs = 1000;

// Processes window messages while the binder is busy, at most timeoutMs;
// true when it is idle. A completion that holds the binder busy while it
// runs a message loop of its own cannot end inside this wait, so every wait
// for a binder has its bound.
bool WaitWhileBusy(const MxSNMPRequest2Controls* binder, int timeoutMs);

// Stops a running walk of the binder and processes window messages until
// the binder is idle, at most timeoutMs; true when it is idle.
bool StopWalkAndWait(MxSNMPRequest2Controls* binder, int timeoutMs = WalkStopWaitMs);

// Writes the value into the row-status column of the selected row in one
// synchronous set, every other non-key column left out. With prepare the
// binder collects the row as before any write (selected row, then the
// controls); otherwise the values are re-read from the selected row alone.
// False (nothing written) without a selected row or a valid status column.
bool WriteRowStatus(MxSNMPRequest2Edits* binder, int statusIndex, const std::string& value, bool prepare);

// Deletes the selected row of a page's own table after "Are you sure to
// delete it?", then reads the table again; nothing without a selected row.
void DeleteTableRow(MxSNMPRequest2Edits* binder, int statusIndex, const std::string& value);
