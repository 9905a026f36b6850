#pragma once
// The process-wide event list and the event loop. The list holds the
// sources that wait for sockets or deadlines: the message queue of
// outstanding requests, the notification listener, user sockets and user
// timers. The library creates no thread: whoever drives the loop calls
// SNMPProcessPendingEvents (a pass that never waits) or SNMPProcessEvents
// (a pass after waiting for a socket or the next deadline), and every
// completion callback runs on that thread.

#include <list>
#include <memory>
#include <vector>

#include "netlyx/msec.h"
#include "netlyx/pollset.h"
#include "netlyx/snmpsync.h"

class Pdu;
class CSNMPMessageQueue;
class CNotifyEventQueue;
class CUDEventQueue;
class CUTEventQueue;

// An event source.
class CEvents : public SnmpSynchronized {
 public:
  virtual ~CEvents() = default;
  // 0 and the source's earliest deadline, or non-zero when it has none.
  virtual int GetNextTimeout(msec& deadline) = 0;
  // Adds the source's sockets to the set.
  virtual void GetFdSets(SnmpPollSet& fds) = 0;
  // The number of entries; a source with none is skipped by every pass.
  virtual int GetCount() = 0;
  // Handles the sockets that the last wait found ready.
  virtual int HandleEvents(const SnmpPollSet& fds) = 0;
  // Handles what is due at `now`.
  virtual int DoRetries(const msec& now) = 0;
  virtual int Done() = 0;
};

class CEventList : public SnmpSynchronized {
 public:
  CEventList();
  ~CEventList();
  CEventList(const CEventList&) = delete;
  CEventList& operator=(const CEventList&) = delete;

  // Adds a source at the front; the list owns it from then on.
  void AddEntry(CEvents* events);
  // The earliest deadline over the sources with entries, infinite when
  // none has one. Returns 0.
  int GetNextTimeout(msec& deadline);
  void GetFdSets(SnmpPollSet& fds);
  int HandleEvents(const SnmpPollSet& fds);
  int DoRetries(const msec& now);
  int GetCount();
  void SetDone() { ++done_; }
  int GetDone() const { return done_; }
  int Done();

  CSNMPMessageQueue& messageQueue() { return *messageQueue_; }
  CNotifyEventQueue& notifyQueue() { return *notifyQueue_; }
  CUDEventQueue& userSocketQueue() { return *userSockets_; }
  CUTEventQueue& userTimerQueue() { return *userTimers_; }

 private:
  std::vector<CEvents*> activeSources();

  std::list<std::unique_ptr<CEvents>> sources_;
  int done_ = 0;
  CSNMPMessageQueue* messageQueue_ = nullptr;
  CNotifyEventQueue* notifyQueue_ = nullptr;
  CUDEventQueue* userSockets_ = nullptr;
  CUTEventQueue* userTimers_ = nullptr;
};

// The one event list of the process and its message queue. Both live until
// the process ends (never destroyed, so sessions that outlive static
// destruction still find them).
CEventList& snmpEventList();
CSNMPMessageQueue& snmpMessageQueue();

// One pass: reads every datagram that has arrived on the watched sockets,
// hands replies to their requests and runs their callbacks, then re-sends
// or ends the requests whose deadline has passed. Never waits. Returns the
// result of the retry walk (0, or -22 when a re-send failed).
int SNMPProcessPendingEvents();

// A pass for a socket that the caller's own wait found readable (a socket
// notifier of the event loop that drives the library): reads what waits on
// it, hands the replies over and runs their callbacks (which may send the
// next requests) without looking at the sockets first, and looks no
// further: what comes next wakes the caller's wait again. Then the retries.
// A socket found empty after all (another pass read it) is left as it is.
int SNMPProcessReadable(int socket);

// Waits until a watched socket is readable or the earliest deadline has
// come, at most `max_wait_ms` (-1: no limit), then runs a pass.
int SNMPProcessEvents(int max_wait_ms = -1);

// The sockets that the event loop watches now, for callers that wake the
// loop when one of them becomes readable (a socket notifier).
std::vector<int> SNMPEventDescriptors();

// The wait of a blocking request: runs passes (waiting in poll between
// them, never sleeping past a reply or deadline) until the request has been
// answered or has ended. Copies the reply into `pdu` and returns its receive
// status, or -5 when the request timed out.
int SNMPBlockForResponse(unsigned long request_id, Pdu& pdu);
