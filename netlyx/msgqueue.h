#pragma once
// The queue of outstanding requests: each entry keeps the encoded datagram
// for re-sends, a clone of the target whose retries the re-sends consume,
// the destination the reply must come from, and the callback.

#include <list>
#include <memory>
#include <vector>

#include "netlyx/eventlist.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpcallback.h"
#include "netlyx/transport.h"

class SnmpTarget;

class CSNMPMessage {
 public:
  CSNMPMessage(unsigned long id, Snmp* session, int socket, const SnmpTarget& target, const Pdu& pdu,
               const unsigned char* data, unsigned int length, const SnmpEndpoint& destination,
               SnmpCompletionCallback callback, void* callback_data);
  ~CSNMPMessage();
  CSNMPMessage(const CSNMPMessage&) = delete;
  CSNMPMessage& operator=(const CSNMPMessage&) = delete;

  unsigned long GetId() const { return id_; }
  int GetSocket() const { return socket_; }
  Snmp* GetSession() const { return session_; }
  void GetSendTime(msec& deadline) const { deadline = deadline_; }
  const msec& deadline() const { return deadline_; }
  bool GetReceived() const { return received_; }
  // An answer with this request's id came but could not be decoded.
  void SetMalformedReply() { malformedReply_ = true; }
  bool GetMalformedReply() const { return malformedReply_; }
  // Ends a blocking request without a reply: its waiter collects `status`
  // with the request's own PDU.
  void SetUnanswered(int status) {
    received_ = true;
    status_ = status;
  }
  bool HasCallback() const { return callback_ != nullptr; }
  const SnmpEndpoint& destination() const { return destination_; }
  // Copies the stored PDU (the reply once received) and its status out.
  int GetPdu(int& status, Pdu& pdu) const;

  // Deadline = now + the target's timeout.
  void SetSendTime();
  // Stores a reply, taking its bindings over: marks the message received.
  int SetPdu(int status, Pdu&& pdu);
  // At the deadline: -5 when no retry is left (the caller ends the
  // request), else one retry is used, the datagram sent again and a new
  // deadline set: 0, or -22 when the send failed.
  int ResendMessage();
  // Runs the callback once with `reason`: 0, or 1 when there is none.
  int Callback(int reason);
  // Frees the callback data when the request goes without its callback
  // having run (cancelled, or the queue destroyed).
  void SetRelease(void (*release)(void*)) { release_ = release; }

 private:
  unsigned long id_;
  msec deadline_;
  Snmp* session_;
  int socket_;
  std::unique_ptr<SnmpTarget> target_;
  Pdu pdu_;
  std::vector<unsigned char> message_;
  SnmpEndpoint destination_;
  SnmpCompletionCallback callback_;
  void* callbackData_;
  void (*release_)(void*) = nullptr;
  int status_ = 0;
  bool received_ = false;
  bool malformedReply_ = false;
};

class CSNMPMessageQueue : public CEvents {
 public:
  CSNMPMessageQueue() = default;
  ~CSNMPMessageQueue() override;

  // Queues a request (at the front). Returns the new entry.
  CSNMPMessage* AddEntry(unsigned long request_id, Snmp* session, int socket, const SnmpTarget& target, const Pdu& pdu,
                         const unsigned char* data, unsigned int length, const SnmpEndpoint& destination,
                         SnmpCompletionCallback callback, void* callback_data);
  // The first entry with that id, or null. The caller holds the lock.
  CSNMPMessage* GetEntry(unsigned long request_id);
  // Deletes the entry without running its callback: 0, or -14 when none.
  int DeleteEntry(unsigned long request_id);
  // Ends every request sent on `socket`: each callback gets -8, then the
  // entry goes.
  void DeleteSocketEntry(int socket);
  CSNMPMessage* GetNextTimeoutEntry();
  // 1 when no request with that id is waiting any more (answered or gone).
  int Done(unsigned long request_id);

  int GetNextTimeout(msec& deadline) override;
  void GetFdSets(SnmpPollSet& fds) override;
  int GetCount() override;
  int HandleEvents(const SnmpPollSet& fds) override;
  int DoRetries(const msec& now) override;
  int Done() override { return 0; }

  // Datagrams read from one socket per round of a pass; whatever else
  // waits stays in the socket for the next round, so that a peer flooding
  // the socket cannot hold a pass.
  static constexpr int kMaxDatagramsPerRead = 16;

 private:
  using Entries = std::list<std::unique_ptr<CSNMPMessage>>;
  Entries::iterator find(unsigned long request_id);
  // Removes the entry from the queue, runs its callback with `reason` and
  // deletes it. Unlinking first keeps the queue consistent whatever the
  // callback does (new requests, cancels, closing the session).
  void finish(Entries::iterator it, int reason);
  // Ends a request whose retries are used up: as timed out, or as answered
  // malformed when an answer came that could not be decoded.
  void expire(Entries::iterator it);
  // Reads the datagrams waiting on `socket` (as many as requests wait on
  // it, at least one and at most kMaxDatagramsPerRead) and matches them.
  void readSocket(int socket);
  void deliver(int socket, int status, Pdu&& reply, const SnmpEndpoint& from);

  Entries entries_;
};
