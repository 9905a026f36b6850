#pragma once
#include <functional>
#include <string>
#include <vector>

class MxSNMPRequest2Controls;
class MxSNMPRequest2Edits;
class TComponent;

// The answer when a request of the binder is still out after the wait for it.
constexpr const char* StillReadingText = "The table is still being read; try again when the read has ended.";

// How long a wait for one request of the binder lasts at most: as long as
// the request itself waits for its reply over all its tries, and a moment
// for its completion to run. A reply that comes later than any shorter
// wait would otherwise find the press that waited for it given up.
int ReplyWaitMs(const MxSNMPRequest2Controls* binder);

// Processes window messages while the condition holds, at most timeoutMs;
// true when it no longer holds.
bool WaitWhile(const std::function<bool()>& pending, int timeoutMs);

// Processes window messages while the binder is busy, at most timeoutMs;
// true when it is idle. A completion that holds the binder busy while it
// runs a message loop of its own cannot end inside this wait, so every wait
// for a binder has its bound.
bool WaitWhileBusy(const MxSNMPRequest2Controls* binder, int timeoutMs);

// Stops a running walk of the binder and processes window messages until
// the binder is idle, for as long as its request may take; true when it is
// idle. stopped (when given) tells whether a walk was stopped.
bool StopWalkAndWait(MxSNMPRequest2Controls* binder, bool* stopped = nullptr);

// Frees a closing window's requests and pickers in the order that frees
// nothing still in use: every binder made inactive and waited for (bounded),
// then the binders deleted, then the port pickers their check boxes were
// bound to. Null entries are skipped.
void ReleaseBindersAndPickers(const std::vector<MxSNMPRequest2Controls*>& binders,
                              const std::vector<TComponent*>& pickers);

// Writes the value into the row-status column of the selected row in one
// synchronous set, every other non-key column left out. With prepare the
// binder collects the row as before any write (selected row, then the
// controls); otherwise the values are re-read from the selected row alone.
// False (nothing written) without a selected row or a valid status column.
bool WriteRowStatus(MxSNMPRequest2Edits* binder, int statusIndex, const std::string& value, bool prepare);

// Deletes the selected row of a page's own table after "Are you sure to
// delete it?", then reads the table again; nothing without a selected row.
void DeleteTableRow(MxSNMPRequest2Edits* binder, int statusIndex, const std::string& value);

// Reads through a synchronous binder, its request made active first; a read
// that fails shows the failure in the binder's status line, which the
// framework leaves silent for synchronous reads. True when the read
// succeeded.
bool ReadShowingFailure(MxSNMPRequest2Controls* binder);
