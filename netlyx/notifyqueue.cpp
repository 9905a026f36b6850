#include "netlyx/notifyqueue.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "netlyx/snmpstatus.h"
#include "netlyx/uxsnmp.h"

unsigned short CNotifyEventQueue::m_listen_port = 162;

namespace {

// The listener on every local address and `port`: its socket, or -21 (after
// a note on the error stream) or -22 when it cannot be opened.
int openListener(unsigned short port) {
  SnmpEndpoint any;
  any.assign("::", port);
  int status = 0;
  const int fd = snmp_open_socket(any, status);
  if (fd >= 0) return fd;
  if (status != SNMP_STATUS_TRANSPORT_IN_USE) return SNMP_STATUS_TRANSPORT_FAILED;
  std::fputs("bind error\n", stderr);
  return SNMP_STATUS_TRANSPORT_IN_USE;
}

// Whether a registered target's identity matches the sender's.
bool sameIdentity(SnmpTarget& sender, const SnmpTarget& registered) {
  OctetStr senderName, registeredName;
  if (sender.get_type() == 2) {
    auto& user = static_cast<UTarget&>(sender);
    user.get_security_name(senderName);
    if (registered.get_type() == 2) {
      const auto& other = static_cast<const UTarget&>(registered);
      return senderName == other.get_security_name() && user.get_security_model() == other.get_security_model();
    }
    if (registered.get_type() != 1) return false;
    static_cast<const CTarget&>(registered).get_readcommunity(registeredName);
    return sender.get_version() == registered.get_version() && senderName == registeredName;
  }
  if (sender.get_type() != 1) return false;
  static_cast<CTarget&>(sender).get_readcommunity(senderName);
  if (registered.get_type() == 1) {
    static_cast<const CTarget&>(registered).get_readcommunity(registeredName);
    return senderName == registeredName;
  }
  if (registered.get_type() != 2) return false;
  static_cast<const UTarget&>(registered).get_security_name(registeredName);
  return sender.get_version() == registered.get_version() && senderName == registeredName;
}

// A registered plain IP address matches the sender at any port.
bool sameAddress(const GenAddress& sender, const GenAddress& registered) {
  if (sender == registered) return true;
  if (sender.get_type() != type_udp || registered.get_type() != type_ip) return false;
  const IpAddress senderIp(sender), registeredIp(registered);
  return senderIp.valid() && registeredIp.valid() && senderIp == registeredIp;
}

}  // namespace

CNotifyEvent::CNotifyEvent(Snmp* session, const TargetCollection& targets, const OidCollection& ids,
                           const AddressCollection& addresses)
    : session_(session), targets_(targets), ids_(ids), addresses_(addresses) {}

int CNotifyEvent::notify_filter(const Oid& id, SnmpTarget& sender) const {
  if (targets_.size() > 0) {
    GenAddress senderAddress;
    if (!sender.get_address(senderAddress)) return 0;
    bool matched = false;
    for (int i = 0; i < targets_.size() && !matched; ++i) {
      const SnmpTarget& registered = targets_[i];
      GenAddress registeredAddress;
      if (!registered.get_address(registeredAddress)) continue;
      matched = sameAddress(senderAddress, registeredAddress) && sameIdentity(sender, registered);
    }
    if (!matched) return 0;
  }
  if (ids_.size() > 0) {
    bool matched = false;
    for (int i = 0; i < ids_.size() && !matched; ++i) matched = ids_[i] == id;
    if (!matched) return 0;
  }
  return 1;
}

int CNotifyEvent::Callback(SnmpTarget* sender, Pdu& pdu, int status) {
  if (!session_ || !session_->get_notify_callback()) return 0;
  Oid id;
  pdu.get_notify_id(id);
  CTarget nobody;
  SnmpTarget& from = sender ? *sender : nobody;
  if (sender && !notify_filter(id, from)) return 0;
  if (!sender && targets_.size() > 0) return 0;
  const int reason = status == SNMP_STATUS_TRANSPORT_FAILED ? SNMP_STATUS_TRANSPORT_FAILED : SNMP_STATUS_NOTIFICATION;
  session_->get_notify_callback()(reason, session_, pdu, from, session_->get_notify_callback_data());
  return 0;
}

CNotifyEventQueue::~CNotifyEventQueue() {
  if (listenSocket_ >= 0) close(listenSocket_);
}

int CNotifyEventQueue::AddEntry(Snmp* session, const OidCollection& ids, const TargetCollection& targets,
                                const AddressCollection& addresses) {
  SnmpSynchronize guard(*this);
  if (listenSocket_ < 0) {
    const int fd = openListener(m_listen_port);
    if (fd < 0) return fd;
    listenSocket_ = fd;
  }
  registrations_.push_front(std::make_unique<CNotifyEvent>(session, targets, ids, addresses));
  return SNMP_STATUS_SUCCESS;
}

CNotifyEvent* CNotifyEventQueue::GetEntry(Snmp* session) {
  SnmpSynchronize guard(*this);
  for (auto& registration : registrations_)
    if (registration->GetId() == session) return registration.get();
  return nullptr;
}

void CNotifyEventQueue::DeleteEntry(Snmp* session) {
  SnmpSynchronize guard(*this);
  for (auto it = registrations_.begin(); it != registrations_.end(); ++it) {
    if ((*it)->GetId() == session) {
      registrations_.erase(it);
      break;
    }
  }
  if (registrations_.empty() && listenSocket_ >= 0) {
    close(listenSocket_);
    listenSocket_ = -1;
  }
}

void CNotifyEventQueue::GetFdSets(SnmpPollSet& fds) {
  SnmpSynchronize guard(*this);
  if (listenSocket_ >= 0) fds.add(listenSocket_, POLLIN);
}

int CNotifyEventQueue::GetCount() {
  SnmpSynchronize guard(*this);
  return static_cast<int>(registrations_.size());
}

int CNotifyEventQueue::HandleEvents(const SnmpPollSet& fds) {
  SnmpSynchronize guard(*this);
  if (listenSocket_ < 0 || !fds.ready(listenSocket_, POLLIN)) return 0;
  Pdu pdu;
  SnmpTarget* sender = nullptr;
  const int status = receive_snmp_notification(listenSocket_, pdu, &sender);
  std::unique_ptr<SnmpTarget> owned(sender);
  if (status == SNMP_STATUS_SUCCESS || status == SNMP_STATUS_TRANSPORT_FAILED) {
    // A callback may unregister; walk a snapshot of the sessions.
    std::vector<Snmp*> sessions;
    for (auto& registration : registrations_) sessions.push_back(registration->GetId());
    for (Snmp* session : sessions)
      if (CNotifyEvent* registration = GetEntry(session)) registration->Callback(sender, pdu, status);
  }
  return status;
}

CNotifyEventQueue& snmpNotifyQueue() { return snmpEventList().notifyQueue(); }
