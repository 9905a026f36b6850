#pragma once
// Reception of notifications (traps and informs): one listener socket,
// opened with the first session's registration and closed with the last,
// passes every notification to the registrations whose filter accepts it.

#include <list>
#include <memory>

#include "netlyx/eventlist.h"
#include "netlyx/snmpcollection.h"

class Snmp;
class Pdu;
class SnmpTarget;

// One session's registration.
class CNotifyEvent {
 public:
  CNotifyEvent(Snmp* session, const TargetCollection& targets, const OidCollection& ids,
               const AddressCollection& addresses);
  Snmp* GetId() const { return session_; }
  const OidCollection& ids() const { return ids_; }
  const TargetCollection& targets() const { return targets_; }
  // 1 when the notification `id` from `sender` passes the filter.
  int notify_filter(const Oid& id, SnmpTarget& sender) const;
  // Hands the notification to the session's callback when it passes.
  int Callback(SnmpTarget* sender, Pdu& pdu, int status);

 private:
  Snmp* session_;
  TargetCollection targets_;
  OidCollection ids_;
  AddressCollection addresses_;
};

class CNotifyEventQueue : public CEvents {
 public:
  CNotifyEventQueue() = default;
  ~CNotifyEventQueue() override;

  // Adds the session's registration, opening the listener first when it
  // is the first one: 0, -22 (no socket) or -21 (port in use).
  int AddEntry(Snmp* session, const OidCollection& ids, const TargetCollection& targets,
               const AddressCollection& addresses);
  CNotifyEvent* GetEntry(Snmp* session);
  void DeleteEntry(Snmp* session);
  int get_notify_fd() const { return listenSocket_; }

  int GetNextTimeout(msec&) override { return 1; }
  void GetFdSets(SnmpPollSet& fds) override;
  int GetCount() override;
  int HandleEvents(const SnmpPollSet& fds) override;
  int DoRetries(const msec&) override { return 0; }
  int Done() override { return 0; }

  // The UDP port the listener binds to.
  static unsigned short m_listen_port;

 private:
  std::list<std::unique_ptr<CNotifyEvent>> registrations_;
  int listenSocket_ = -1;
};

CNotifyEventQueue& snmpNotifyQueue();

// Reads one notification from `socket`. `sender` receives a new target of
// the sender (CTarget for v1/v2c, UTarget for v3) that the caller frees.
int receive_snmp_notification(int socket, Pdu& pdu, SnmpTarget** sender);
