#include "netlyx/usereventqueue.h"

#include <vector>

#include "netlyx/snmpstatus.h"

namespace {

short pollEvents(int conditions) {
  short events = 0;
  if (conditions & SNMP_FD_READ) events |= POLLIN;
  if (conditions & SNMP_FD_WRITE) events |= POLLOUT;
  if (conditions & SNMP_FD_EXCEPT) events |= POLLPRI;
  return events;
}

template <class Entries>
int eraseById(Entries& entries, unsigned long id) {
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->id == id) {
      entries.erase(it);
      return SNMP_STATUS_SUCCESS;
    }
  }
  return SNMP_STATUS_INVALID_REQID;
}

}  // namespace

unsigned long CUDEventQueue::AddEntry(int socket, int conditions, SnmpUserSocketCallback callback,
                                      void* callback_data) {
  SnmpSynchronize guard(*this);
  entries_.push_front(Entry{++lastId_, socket, conditions, callback, callback_data});
  return lastId_;
}

int CUDEventQueue::DeleteEntry(unsigned long id) {
  SnmpSynchronize guard(*this);
  return eraseById(entries_, id);
}

void CUDEventQueue::GetFdSets(SnmpPollSet& fds) {
  SnmpSynchronize guard(*this);
  for (const auto& entry : entries_) fds.add(entry.socket, pollEvents(entry.conditions));
}

int CUDEventQueue::GetCount() {
  SnmpSynchronize guard(*this);
  return static_cast<int>(entries_.size());
}

int CUDEventQueue::HandleEvents(const SnmpPollSet& fds) {
  SnmpSynchronize guard(*this);
  // Callbacks may add or remove entries: collect the ready ones first.
  std::vector<Entry> ready;
  for (const auto& entry : entries_)
    if (fds.ready(entry.socket, pollEvents(entry.conditions))) ready.push_back(entry);
  for (const auto& entry : ready) {
    bool stillThere = false;
    for (const auto& e : entries_) stillThere = stillThere || e.id == entry.id;
    if (stillThere) entry.callback(entry.callback_data, entry.socket, entry.id);
  }
  return 0;
}

unsigned long CUTEventQueue::AddEntry(const msec& when, SnmpUserTimerCallback callback, void* callback_data) {
  SnmpSynchronize guard(*this);
  entries_.push_front(Entry{++lastId_, when, callback, callback_data});
  return lastId_;
}

int CUTEventQueue::DeleteEntry(unsigned long id) {
  SnmpSynchronize guard(*this);
  return eraseById(entries_, id);
}

int CUTEventQueue::GetNextTimeout(msec& deadline) {
  SnmpSynchronize guard(*this);
  if (entries_.empty()) return 1;
  deadline.SetInfinite();
  for (const auto& entry : entries_)
    if (entry.when < deadline) deadline = entry.when;
  return 0;
}

int CUTEventQueue::GetCount() {
  SnmpSynchronize guard(*this);
  return static_cast<int>(entries_.size());
}

int CUTEventQueue::DoRetries(const msec& now) {
  SnmpSynchronize guard(*this);
  for (;;) {
    auto earliest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (earliest == entries_.end() || it->when < earliest->when) earliest = it;
    if (earliest == entries_.end() || now < earliest->when) return 0;
    // The entry goes before its callback runs, so that it runs once.
    const Entry due = *earliest;
    entries_.erase(earliest);
    due.callback(due.callback_data, due.id);
  }
}
