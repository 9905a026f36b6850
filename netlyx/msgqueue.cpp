#include "netlyx/msgqueue.h"

#include <algorithm>
#include <utility>

#include "netlyx/snmpstatus.h"
#include "netlyx/target.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/v3hooks.h"
#include "netlyx/vb.h"

namespace {

const char* const kSysUpTime = "1.3.6.1.2.1.1.3.0";
const char* const kSnmpTrapOid = "1.3.6.1.6.3.1.1.4.1.0";

// A Response to an inform that starts with sysUpTime.0 and snmpTrapOID.0
// gives the stored PDU its notification fields and loses those bindings.
void takeInformHeader(Pdu& pdu) {
  if (pdu.get_vb_count() < 2) return;
  Vb first, second;
  pdu.get_vb(first, 0);
  pdu.get_vb(second, 1);
  if (first.get_syntax() != SMI_TIMETICKS || first.get_oid() != Oid(kSysUpTime)) return;
  if (second.get_syntax() != SMI_OID || second.get_oid() != Oid(kSnmpTrapOid)) return;
  TimeTicks stamp;
  Oid id;
  first.get_value(stamp);
  second.get_value(id);
  pdu.set_notify_timestamp(stamp);
  pdu.set_notify_id(id);
  pdu.delete_vb(1);
  pdu.delete_vb(0);
}

}  // namespace

CSNMPMessage::CSNMPMessage(unsigned long id, Snmp* session, int socket, const SnmpTarget& target, const Pdu& pdu,
                           const unsigned char* data, unsigned int length, const SnmpEndpoint& destination,
                           SnmpCompletionCallback callback, void* callback_data)
    : id_(id),
      session_(session),
      socket_(socket),
      target_(target.clone()),
      pdu_(pdu),
      message_(data, data + length),
      destination_(destination),
      callback_(callback),
      callbackData_(callback_data) {
  clear_error_status(&pdu_);
  clear_error_index(&pdu_);
  set_request_id(&pdu_, id);
  SetSendTime();
}

CSNMPMessage::~CSNMPMessage() {
  if (callback_ && release_) release_(callbackData_);
}

int CSNMPMessage::GetPdu(int& status, Pdu& pdu) const {
  pdu = pdu_;
  status = status_;
  return 0;
}

void CSNMPMessage::SetSendTime() {
  deadline_.refresh();
  // The clock is read in whole milliseconds, cut down; one more keeps a
  // deadline from falling due before the whole timeout has passed.
  deadline_ += static_cast<long>(target_->get_timeout()) * 10 + 1;
}

int CSNMPMessage::SetPdu(int status, Pdu&& pdu) {
  const bool inform = pdu_.get_type() == PDU_INFORM;
  received_ = true;
  pdu_ = std::move(pdu);
  status_ = status;
  if (inform && pdu_.get_type() == PDU_RESPONSE) takeInformHeader(pdu_);
  return 0;
}

int CSNMPMessage::ResendMessage() {
  if (received_) {
    SetSendTime();
    return 0;
  }
  if (target_->get_retry() <= 0) return SNMP_STATUS_TIMEOUT;
  target_->set_retry(target_->get_retry() - 1);
  SetSendTime();
  if (send_snmp_request(socket_, message_.data(), static_cast<unsigned int>(message_.size()), destination_) != 0)
    return SNMP_STATUS_TRANSPORT_FAILED;
  return 0;
}

int CSNMPMessage::Callback(int reason) {
  if (!callback_) return 1;
  SnmpCompletionCallback callback = callback_;
  callback_ = nullptr;
  callback(reason, session_, pdu_, *target_, callbackData_);
  return 0;
}

CSNMPMessageQueue::~CSNMPMessageQueue() = default;

CSNMPMessage* CSNMPMessageQueue::AddEntry(unsigned long request_id, Snmp* session, int socket, const SnmpTarget& target,
                                          const Pdu& pdu, const unsigned char* data, unsigned int length,
                                          const SnmpEndpoint& destination, SnmpCompletionCallback callback,
                                          void* callback_data) {
  auto message = std::make_unique<CSNMPMessage>(request_id, session, socket, target, pdu, data, length, destination,
                                                callback, callback_data);
  SnmpSynchronize guard(*this);
  entries_.push_front(std::move(message));
  return entries_.front().get();
}

CSNMPMessageQueue::Entries::iterator CSNMPMessageQueue::find(unsigned long request_id) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if ((*it)->GetId() == request_id) return it;
  return entries_.end();
}

CSNMPMessage* CSNMPMessageQueue::GetEntry(unsigned long request_id) {
  auto it = find(request_id);
  return it == entries_.end() ? nullptr : it->get();
}

int CSNMPMessageQueue::DeleteEntry(unsigned long request_id) {
  SnmpSynchronize guard(*this);
  auto it = find(request_id);
  if (it == entries_.end()) return SNMP_STATUS_INVALID_REQID;
  entries_.erase(it);
  return SNMP_STATUS_SUCCESS;
}

void CSNMPMessageQueue::finish(Entries::iterator it, int reason) {
  std::unique_ptr<CSNMPMessage> message = std::move(*it);
  entries_.erase(it);
  if (reason == SNMP_STATUS_TIMEOUT || reason == SNMP_STATUS_SESSION_DESTROYED)
    snmp_v3_delete_cache_entry(message->GetId());
  message->Callback(reason);
}

void CSNMPMessageQueue::expire(Entries::iterator it) {
  CSNMPMessage& message = **it;
  if (!message.GetMalformedReply()) {
    finish(it, SNMP_STATUS_TIMEOUT);
    return;
  }
  if (message.HasCallback())
    finish(it, SNMP_STATUS_MALFORMED_REPLY);
  else
    message.SetUnanswered(SNMP_STATUS_MALFORMED_REPLY);
}

void CSNMPMessageQueue::DeleteSocketEntry(int socket) {
  SnmpSynchronize guard(*this);
  // Each callback may change the queue, so look again after each one.
  for (;;) {
    auto it = entries_.begin();
    while (it != entries_.end() && (*it)->GetSocket() != socket) ++it;
    if (it == entries_.end()) return;
    finish(it, SNMP_STATUS_SESSION_DESTROYED);
  }
}

CSNMPMessage* CSNMPMessageQueue::GetNextTimeoutEntry() {
  SnmpSynchronize guard(*this);
  CSNMPMessage* earliest = nullptr;
  for (auto& message : entries_)
    if (!earliest || message->deadline() < earliest->deadline()) earliest = message.get();
  return earliest;
}

int CSNMPMessageQueue::GetNextTimeout(msec& deadline) {
  CSNMPMessage* next = GetNextTimeoutEntry();
  if (!next) return 1;
  next->GetSendTime(deadline);
  return 0;
}

void CSNMPMessageQueue::GetFdSets(SnmpPollSet& fds) {
  SnmpSynchronize guard(*this);
  for (auto& message : entries_) fds.add(message->GetSocket(), POLLIN);
}

int CSNMPMessageQueue::GetCount() {
  SnmpSynchronize guard(*this);
  return static_cast<int>(entries_.size());
}

int CSNMPMessageQueue::Done(unsigned long request_id) {
  SnmpSynchronize guard(*this);
  CSNMPMessage* message = GetEntry(request_id);
  return (!message || message->GetReceived()) ? 1 : 0;
}

void CSNMPMessageQueue::deliver(int socket, int status, Pdu&& reply, const SnmpEndpoint& from) {
  SnmpSynchronize guard(*this);
  const unsigned long id = reply.get_request_id();
  if (id == 0) return;
  auto it = find(id);
  // A reply counts only when it comes from the agent the request went to,
  // on the socket it was sent from, and the request is still waiting.
  if (it == entries_.end()) return;
  CSNMPMessage& message = **it;
  if (message.GetSocket() != socket || message.destination() != from || message.GetReceived()) return;
  // A reply that does not decode is dropped, so that a good one may still
  // follow; only the request's end says that one came.
  if (status == SNMP_STATUS_MALFORMED_REPLY) {
    message.SetMalformedReply();
    return;
  }
  // An SNMPv3 answer to a message no longer awaited (a copy of a
  // discovery report whose request has been sent again under the same
  // request id) answers nothing.
  if (status == SNMPV3_MP_UNKNOWN_MSGID) return;
  message.SetPdu(status, std::move(reply));
  // A reply that could not be processed (an SNMPv3 failure) is no
  // response: the callback learns the failure instead.
  const bool processed = status >= SNMP_ERROR_NO_ERROR && status <= SNMP_ERROR_INCONSISTENT_NAME;
  if (message.HasCallback()) finish(it, processed ? SNMP_STATUS_RESPONSE : status);
}

void CSNMPMessageQueue::readSocket(int socket) {
  // Each waiting request is answered by one datagram: reading as many as
  // wait (at least one, so that a stray datagram is taken out) spares the
  // read that finds the socket empty. Whatever else came is found by the
  // next round's look at the sockets.
  int awaiting = 0;
  {
    SnmpSynchronize guard(*this);
    for (auto& message : entries_) awaiting += message->GetSocket() == socket && !message->GetReceived();
  }
  const int reads = std::clamp(awaiting, 1, kMaxDatagramsPerRead);
  std::vector<unsigned char> buffer;
  for (int read = 0; read < reads; ++read) {
    {
      // Stop once no request waits on this socket any more (a
      // callback may have ended them or closed the session).
      SnmpSynchronize guard(*this);
      bool used = false;
      for (auto& message : entries_) used = used || message->GetSocket() == socket;
      if (!used) return;
    }
    Pdu reply;
    SnmpEndpoint from;
    int status = 0;
    if (!receive_snmp_response(socket, reply, from, buffer, status)) return;
    deliver(socket, status, std::move(reply), from);
  }
}

int CSNMPMessageQueue::HandleEvents(const SnmpPollSet& fds) {
  SnmpPollSet own;
  GetFdSets(own);
  for (const auto& p : own.fds())
    if (fds.ready(p.fd, POLLIN)) readSocket(p.fd);
  return 0;
}

int CSNMPMessageQueue::DoRetries(const msec& now) {
  SnmpSynchronize guard(*this);
  int result = 0;
  for (;;) {
    CSNMPMessage* due = GetNextTimeoutEntry();
    if (!due || now < due->deadline()) break;
    result = due->ResendMessage();
    if (result == SNMP_STATUS_TIMEOUT) {
      expire(find(due->GetId()));
      result = 0;
      continue;
    }
    if (result != 0) break;
  }
  return result;
}
