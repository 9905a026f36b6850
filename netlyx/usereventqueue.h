#pragma once
// Event sources for the application's own sockets and timers, run by the
// same event loop as the requests.

#include <list>

#include "netlyx/eventlist.h"

// Conditions a user socket is watched for.
enum : int { SNMP_FD_READ = 1, SNMP_FD_WRITE = 2, SNMP_FD_EXCEPT = 4 };

typedef void (*SnmpUserSocketCallback)(void* callback_data, int socket, unsigned long id);
typedef void (*SnmpUserTimerCallback)(void* callback_data, unsigned long id);

class CUDEventQueue : public CEvents {
 public:
  // Watches `socket` for `conditions`; returns the entry's id.
  unsigned long AddEntry(int socket, int conditions, SnmpUserSocketCallback callback, void* callback_data);
  // 0, or -14 when no entry has that id.
  int DeleteEntry(unsigned long id);

  int GetNextTimeout(msec&) override { return 1; }
  void GetFdSets(SnmpPollSet& fds) override;
  int GetCount() override;
  int HandleEvents(const SnmpPollSet& fds) override;
  int DoRetries(const msec&) override { return 0; }
  int Done() override { return 0; }

 private:
  struct Entry {
    unsigned long id;
    int socket;
    int conditions;
    SnmpUserSocketCallback callback;
    void* callback_data;
  };
  std::list<Entry> entries_;
  unsigned long lastId_ = 0;
};

class CUTEventQueue : public CEvents {
 public:
  // Runs `callback` once at `when`; returns the entry's id.
  unsigned long AddEntry(const msec& when, SnmpUserTimerCallback callback, void* callback_data);
  // 0, or -14 when no entry has that id.
  int DeleteEntry(unsigned long id);

  int GetNextTimeout(msec& deadline) override;
  void GetFdSets(SnmpPollSet&) override {}
  int GetCount() override;
  int HandleEvents(const SnmpPollSet&) override { return DoRetries(msec()); }
  int DoRetries(const msec& now) override;
  int Done() override { return 0; }

 private:
  struct Entry {
    unsigned long id;
    msec when;
    SnmpUserTimerCallback callback;
    void* callback_data;
  };
  std::list<Entry> entries_;
  unsigned long lastId_ = 0;
};
