#include "netlyx/eventlist.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "netlyx/msgqueue.h"
#include "netlyx/notifyqueue.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/usereventqueue.h"
#include "netlyx/v3hooks.h"

namespace {

// One pass at a time, callbacks included; recursive so that a callback may
// run a blocking request, which runs passes of its own.
SnmpSynchronized& eventLoopLock() {
  static auto* lock = new SnmpSynchronized;
  return *lock;
}

// Bounds the reading rounds of one pass, so that a peer that floods the
// socket cannot keep a pass from ever doing its retries.
constexpr int kMaxReadRounds = 64;

// Bumped when a pass begins and when it ends, so that a pass can tell
// whether another has run since a wait began: that one may have read what
// the wait saw.
std::atomic<unsigned long> passEdges{0};

// What a wait before a pass found: the sockets it watched, poll()'s result
// (-1 when it watched none or failed), and the count of pass edges when it
// began.
struct Waited {
  SnmpPollSet fds;
  int ready = -1;
  unsigned long passEdges = 0;
};

// Whether the earliest deadline of the event list has come.
bool deadlinePassed(CEventList& events) {
  msec deadline;
  events.GetNextTimeout(deadline);
  return deadline <= msec();
}

// One pass. Its first round takes what `waited` found instead of looking
// again, when no other pass has begun or ended since that wait began; it
// reads `rounds` rounds, and more while a deadline has come: a reply that
// has arrived is taken in before its request is re-sent or ended.
int runPass(Waited* waited, int rounds = kMaxReadRounds) {
  SnmpSynchronize pass(eventLoopLock());
  const bool waitIsFresh = waited && waited->ready >= 0 && waited->passEdges == passEdges.load();
  ++passEdges;
  CEventList& events = snmpEventList();
  SnmpPollSet fds;
  for (int round = 0; round < kMaxReadRounds; ++round) {
    if (round >= rounds && !deadlinePassed(events)) break;
    int ready;
    if (round == 0 && waitIsFresh) {
      fds = std::move(waited->fds);
      ready = waited->ready;
    } else {
      events.GetFdSets(fds);
      ready = fds.wait(0);
    }
    if (ready <= 0) break;
    events.HandleEvents(fds);
  }
  const int result = events.DoRetries(msec());
  ++passEdges;
  return result;
}

}  // namespace

CEventList::CEventList() {
  messageQueue_ = new CSNMPMessageQueue;
  notifyQueue_ = new CNotifyEventQueue;
  userSockets_ = new CUDEventQueue;
  userTimers_ = new CUTEventQueue;
  AddEntry(messageQueue_);
  AddEntry(notifyQueue_);
  AddEntry(userSockets_);
  AddEntry(userTimers_);
}

CEventList::~CEventList() = default;

void CEventList::AddEntry(CEvents* events) {
  SnmpSynchronize guard(*this);
  sources_.emplace_front(events);
}

std::vector<CEvents*> CEventList::activeSources() {
  SnmpSynchronize guard(*this);
  std::vector<CEvents*> active;
  for (auto& source : sources_)
    if (source->GetCount() > 0) active.push_back(source.get());
  return active;
}

int CEventList::GetNextTimeout(msec& deadline) {
  SnmpSynchronize guard(*this);
  deadline.SetInfinite();
  for (CEvents* source : activeSources()) {
    msec next(0, 0);
    if (source->GetNextTimeout(next) == 0 && next < deadline) deadline = next;
  }
  return 0;
}

void CEventList::GetFdSets(SnmpPollSet& fds) {
  SnmpSynchronize guard(*this);
  fds.clear();
  for (CEvents* source : activeSources()) source->GetFdSets(fds);
}

int CEventList::HandleEvents(const SnmpPollSet& fds) {
  int result = 0;
  for (CEvents* source : activeSources()) result = source->HandleEvents(fds);
  return result;
}

int CEventList::DoRetries(const msec& now) {
  SnmpSynchronize guard(*this);
  int result = 0;
  for (CEvents* source : activeSources()) result = source->DoRetries(now);
  return result;
}

int CEventList::GetCount() {
  SnmpSynchronize guard(*this);
  return static_cast<int>(sources_.size());
}

int CEventList::Done() {
  SnmpSynchronize guard(*this);
  if (done_ > 0) {
    --done_;
    return 1;
  }
  for (CEvents* source : activeSources())
    if (int d = source->Done()) return d;
  return 0;
}

CEventList& snmpEventList() {
  static auto* list = new CEventList;
  return *list;
}

CSNMPMessageQueue& snmpMessageQueue() { return snmpEventList().messageQueue(); }

int SNMPProcessPendingEvents() { return runPass(nullptr); }

int SNMPProcessReadable(int socket) {
  Waited waited;
  waited.passEdges = passEdges.load();
  waited.fds.found(socket, POLLIN);
  waited.ready = 1;
  return runPass(&waited, 1);
}

int SNMPProcessEvents(int max_wait_ms) {
  CEventList& events = snmpEventList();
  msec deadline(0, 0);
  events.GetNextTimeout(deadline);
  int64_t wait = msec().GetDelta(deadline);
  if (max_wait_ms >= 0 && (wait < 0 || wait > max_wait_ms)) wait = max_wait_ms;
  wait = std::min<int64_t>(wait, std::numeric_limits<int>::max());
  Waited waited;
  waited.passEdges = passEdges.load();
  events.GetFdSets(waited.fds);
  if (!waited.fds.empty()) {
    waited.ready = waited.fds.wait(static_cast<int>(wait));
  } else if (wait > 0) {  // nothing to watch: wait for the deadline only
    poll(nullptr, 0, static_cast<int>(wait));
  }
  return runPass(&waited);
}

std::vector<int> SNMPEventDescriptors() {
  SnmpPollSet fds;
  snmpEventList().GetFdSets(fds);
  std::vector<int> result;
  for (const auto& p : fds.fds()) result.push_back(p.fd);
  return result;
}

int SNMPBlockForResponse(unsigned long request_id, Pdu& pdu) {
  CSNMPMessageQueue& queue = snmpMessageQueue();
  while (!queue.Done(request_id)) {
    // Sleeps in poll until a reply arrives or the next deadline of any
    // request (a re-send, a time-out) has come.
    SNMPProcessEvents(-1);
  }
  SnmpSynchronize guard(queue);
  if (CSNMPMessage* message = queue.GetEntry(request_id)) {
    int status = 0;
    message->GetPdu(status, pdu);
    queue.DeleteEntry(request_id);
    return status;
  }
  snmp_v3_delete_cache_entry(request_id);
  return SNMP_STATUS_TIMEOUT;
}
