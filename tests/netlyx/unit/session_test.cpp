// The session against a scripted agent: replies, retries and time-outs,
// matching of replies, cancelling, closing, and requests from callbacks.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "fake_agent.h"
#include "netlyx/eventlist.h"
#include "netlyx/msgqueue.h"
#include "netlyx/pollset.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/vb.h"

namespace session_test {

namespace {

using Clock = std::chrono::steady_clock;

Pdu pduOf(const char* oid) {
  Pdu pdu;
  Vb vb{Oid(oid)};
  pdu += vb;
  return pdu;
}

struct Completion {
  int calls = 0;
  int reason = 0;
  int errorStatus = -1;
  unsigned short type = 0;
  std::string value;
};

void record(int reason, Snmp*, Pdu& pdu, SnmpTarget&, void* data) {
  auto* c = static_cast<Completion*>(data);
  ++c->calls;
  c->reason = reason;
  c->errorStatus = pdu.get_error_status();
  c->type = pdu.get_type();
  Vb vb;
  if (pdu.get_vb(vb, 0) && vb.get_value_ptr()) c->value = vb.get_value_ptr()->get_printable();
}

// Runs event-loop passes until `done` or `span` has passed.
template <class Predicate>
void pumpUntil(Predicate done, std::chrono::milliseconds span = std::chrono::seconds(2)) {
  const auto limit = Clock::now() + span;
  while (!done() && Clock::now() < limit) SNMPProcessEvents(20);
}

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = std::make_unique<Snmp>(status, 0);
    ASSERT_EQ(status, 0);
  }
  int status = -1;
  std::unique_ptr<Snmp> session;
  FakeAgent agent;
};

TEST_F(SessionTest, AsyncGetCompletesOnceThroughTheEventLoop) {
  CTarget target = agentTarget(agent);
  Pdu pdu = pduOf("1.3.6.1.2.1.1.5.0");
  Completion done;
  ASSERT_EQ(session->get(pdu, target, record, &done), 0);
  FakeAgent::Request request;
  ASSERT_TRUE(agent.receive(request));
  EXPECT_EQ(request.pdu.get_type(), PDU_GET);
  EXPECT_EQ(request.pdu.get_request_id(), pdu.get_request_id());
  agent.reply(request);
  pumpUntil([&] { return done.calls > 0; });
  SNMPProcessPendingEvents();
  EXPECT_EQ(done.calls, 1);
  EXPECT_EQ(done.reason, SNMP_STATUS_RESPONSE);
  EXPECT_EQ(done.type, PDU_RESPONSE);
  EXPECT_EQ(done.value, "value");
  EXPECT_EQ(snmpMessageQueue().GetCount(), 0);
}

TEST_F(SessionTest, BlockingRequestsReturnTheReplyOrTheAgentsError) {
  agent.serve([](FakeAgent& a, const FakeAgent::Request& r) {
    a.reply(r, r.pdu.get_type() == PDU_SET ? SNMP_ERROR_NOT_WRITABLE : 0, "answer");
  });
  CTarget target = agentTarget(agent);
  Pdu pdu = pduOf("1.3.6.1.2.1.1.5.0");
  EXPECT_EQ(session->get(pdu, target), 0);
  EXPECT_EQ(pdu.get_type(), PDU_RESPONSE);
  Vb vb;
  ASSERT_TRUE(pdu.get_vb(vb, 0));
  EXPECT_STREQ(vb.get_value_ptr()->get_printable(), "answer");

  Pdu set = pduOf("1.3.6.1.2.1.1.5.0");
  EXPECT_EQ(session->set(set, target), SNMP_ERROR_NOT_WRITABLE);
  EXPECT_EQ(set.get_error_status(), SNMP_ERROR_NOT_WRITABLE);
}

TEST_F(SessionTest, UnansweredRequestIsSentOncePerRetryThenTimesOut) {
  for (int retries : {0, 1, 2}) {
    CTarget target = agentTarget(agent, version2c, 10, retries);
    Pdu pdu = pduOf("1.3.6.1.2.1.1.5.0");
    const auto start = Clock::now();
    EXPECT_EQ(session->get(pdu, target), SNMP_STATUS_TIMEOUT);
    const auto elapsed = Clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(100 * (retries + 1)));
    EXPECT_LT(elapsed, std::chrono::milliseconds(100 * (retries + 1) + 1500));
    // The caller's PDU still holds the request.
    EXPECT_EQ(pdu.get_type(), PDU_GET);
    EXPECT_EQ(pdu.get_vb_count(), 1);
    int copies = 0;
    FakeAgent::Request request;
    while (agent.receive(request, 0)) {
      EXPECT_EQ(request.pdu.get_request_id(), pdu.get_request_id());
      ++copies;
    }
    EXPECT_EQ(copies, retries + 1) << "retries " << retries;
  }
}

TEST_F(SessionTest, RepliesFromAnotherAddressOrWithAnotherIdAreDropped) {
  agent.serve([](FakeAgent& a, const FakeAgent::Request& r) {
    a.replyFromElsewhere(r);
    FakeAgent::Request wrongId = r;
    set_request_id(&wrongId.pdu, 40000);  // never handed out, so never queued
    a.reply(wrongId);
  });
  CTarget target = agentTarget(agent, version2c, 10, 0);
  Pdu pdu = pduOf("1.3.6.1.2.1.1.5.0");
  EXPECT_EQ(session->get(pdu, target), SNMP_STATUS_TIMEOUT);

  Completion done;
  Pdu async = pduOf("1.3.6.1.2.1.1.5.0");
  ASSERT_EQ(session->get(async, target, record, &done), 0);
  pumpUntil([&] { return done.calls > 0; });
  EXPECT_EQ(done.calls, 1);
  EXPECT_EQ(done.reason, SNMP_STATUS_TIMEOUT);
}

// A request waiting alone on its socket is answered by one datagram; those
// that came before its reply (another request's id, bytes that are no
// message) do not hold the reply back past the pass that finds them.
TEST_F(SessionTest, DatagramsAheadOfAReplyAreReadInTheSamePass) {
  CTarget target = agentTarget(agent, version2c, 500, 0);
  Completion done;
  Pdu pdu = pduOf("1.3.6.1.2.1.1.5.0");
  ASSERT_EQ(session->get(pdu, target, record, &done), 0);
  FakeAgent::Request request;
  ASSERT_TRUE(agent.receive(request));
  FakeAgent::Request wrongId = request;
  set_request_id(&wrongId.pdu, 40000);
  agent.reply(wrongId);
  agent.send(request, {0x01, 0x02, 0x03});
  agent.reply(request);
  SnmpPollSet fds;
  fds.add(session->get_socket(), POLLIN);
  ASSERT_EQ(fds.wait(2000), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the last of the three lands
  SNMPProcessPendingEvents();
  EXPECT_EQ(done.calls, 1);
  EXPECT_EQ(done.reason, SNMP_STATUS_RESPONSE);
}

// A request reflected at the manager, or any other PDU with the request's
// id, answers nothing: the Response that follows it does.
TEST_F(SessionTest, OnlyAResponseAnswersARequest) {
  struct Case {
    snmp_version version;
    unsigned short type;
  } cases[] = {{version1, PDU_GET},      {version1, PDU_SET},     {version2c, PDU_GET},
               {version2c, PDU_GETNEXT}, {version2c, PDU_SET},    {version2c, PDU_GETBULK},
               {version2c, PDU_INFORM},  {version2c, PDU_V2TRAP}, {version2c, PDU_REPORT}};
  for (const auto& c : cases) {
    SCOPED_TRACE("version " + std::to_string(c.version) + ", type " + std::to_string(c.type));
    CTarget target = agentTarget(agent, c.version, 300, 0);
    Completion done;
    Pdu pdu = pduOf("1.3.6.1.2.1.1.5.0");
    ASSERT_EQ(session->get(pdu, target, record, &done), 0);
    FakeAgent::Request request;
    ASSERT_TRUE(agent.receive(request));
    agent.answerAs(request, c.type, "reflected");
    pumpUntil([&] { return done.calls > 0; }, std::chrono::milliseconds(150));
    EXPECT_EQ(done.calls, 0) << "ended by a PDU of type " << done.type;
    agent.reply(request);
    pumpUntil([&] { return done.calls > 0; });
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(done.reason, SNMP_STATUS_RESPONSE);
    EXPECT_EQ(done.type, PDU_RESPONSE);
    EXPECT_EQ(done.value, "value");
  }
}

TEST_F(SessionTest, AReplyTooLargeToUseEndsTheRequestAsTooBig) {
  agent.serve(
      [](FakeAgent& a, const FakeAgent::Request& r) { a.send(r, FakeAgent::oversizedResponse(r, 3000, true)); });
  CTarget target = agentTarget(agent, version2c, kAnsweredTimeout, 0);
  Pdu pdu = pduOf("1.3.6.1.2.1.1.1.0");
  EXPECT_EQ(session->get(pdu, target), SNMP_ERROR_TOO_BIG);

  Completion done;
  Pdu async = pduOf("1.3.6.1.2.1.1.1.0");
  ASSERT_EQ(session->get(async, target, record, &done), 0);
  pumpUntil([&] { return done.calls > 0; });
  EXPECT_EQ(done.reason, SNMP_STATUS_RESPONSE);
  EXPECT_EQ(done.errorStatus, SNMP_ERROR_TOO_BIG);
}

// A reply refused whole for a value longer than its type allows is still
// an answer: the request ends, after its retries as an unanswered one
// does, as answered malformed, unless a good reply follows.
TEST_F(SessionTest, AReplyThatDoesNotDecodeEndsTheRequestAsMalformed) {
  const std::vector<unsigned char> integerOf9Octets = {0x02, 0x09, 0x01, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<unsigned char> counterOf5Octets = {0x41, 0x05, 0x01, 0, 0, 0, 0};
  for (const auto& value : {integerOf9Octets, counterOf5Octets}) {
    SCOPED_TRACE(value[0]);
    FakeAgent malformed;
    malformed.serve(
        [value](FakeAgent& a, const FakeAgent::Request& r) { a.send(r, FakeAgent::responseCarrying(r, value)); });
    CTarget target = agentTarget(malformed, version2c, 20, 1);
    Pdu pdu = pduOf("1.3.6.1.2.1.1.1.0");
    EXPECT_EQ(session->get(pdu, target), SNMP_STATUS_MALFORMED_REPLY);
    EXPECT_EQ(pdu.get_type(), PDU_GET);

    Completion done;
    Pdu async = pduOf("1.3.6.1.2.1.1.1.0");
    ASSERT_EQ(session->get(async, target, record, &done), 0);
    pumpUntil([&] { return done.calls > 0; });
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(done.reason, SNMP_STATUS_MALFORMED_REPLY);
  }

  agent.serve([&](FakeAgent& a, const FakeAgent::Request& r) {
    a.send(r, FakeAgent::responseCarrying(r, integerOf9Octets));
    a.reply(r);
  });
  CTarget target = agentTarget(agent, version2c, kAnsweredTimeout, 0);
  Pdu pdu = pduOf("1.3.6.1.2.1.1.1.0");
  EXPECT_EQ(session->get(pdu, target), 0);
  EXPECT_EQ(pdu.get_type(), PDU_RESPONSE);
}

TEST_F(SessionTest, RepliesLargerThanAMessageBufferAreReceived) {
  agent.serve([](FakeAgent& a, const FakeAgent::Request& r) {
    a.send(r, FakeAgent::oversizedResponse(r, r.pdu.get_vb_count() == 1 ? 3600 : 60000));
  });
  CTarget target = agentTarget(agent, version2c, kAnsweredTimeout, 0);
  for (int bindings : {1, 2}) {
    Pdu pdu;
    for (int i = 0; i < bindings; ++i) {
      Vb vb{Oid("1.3.6.1.2.1.1.1.0")};
      pdu += vb;
    }
    EXPECT_EQ(session->get(pdu, target), 0);
    Vb vb;
    ASSERT_TRUE(pdu.get_vb(vb, 0));
    EXPECT_EQ(std::string(vb.get_value_ptr()->get_printable()).size(), bindings == 1 ? 3600u : 60000u);
  }
}

TEST_F(SessionTest, CancelledRequestNeverCallsBack) {
  CTarget target = agentTarget(agent, version2c, 10, 0);
  Pdu pdu = pduOf("1.3.6.1.2.1.1.5.0");
  Completion done;
  ASSERT_EQ(session->get(pdu, target, record, &done), 0);
  const unsigned long id = pdu.get_request_id();
  EXPECT_EQ(session->cancel(id), 0);
  EXPECT_EQ(session->cancel(id), SNMP_STATUS_INVALID_REQID);
  FakeAgent::Request request;
  ASSERT_TRUE(agent.receive(request));
  agent.reply(request);
  const auto limit = Clock::now() + std::chrono::milliseconds(300);
  while (Clock::now() < limit) SNMPProcessEvents(20);
  EXPECT_EQ(done.calls, 0);
}

TEST_F(SessionTest, ClosingTheSessionEndsItsRequestsWithSessionDestroyed) {
  CTarget target = agentTarget(agent, version2c, 100, 1);
  Completion first, second;
  Pdu a = pduOf("1.3.6.1.2.1.1.5.0");
  Pdu b = pduOf("1.3.6.1.2.1.1.6.0");
  ASSERT_EQ(session->get(a, target, record, &first), 0);
  ASSERT_EQ(session->get_next(b, target, record, &second), 0);
  session.reset();
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(first.reason, SNMP_STATUS_SESSION_DESTROYED);
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(second.reason, SNMP_STATUS_SESSION_DESTROYED);
  EXPECT_EQ(snmpMessageQueue().GetCount(), 0);
  // Replies that arrive later find nothing to deliver to.
  FakeAgent::Request request;
  while (agent.receive(request, 50)) agent.reply(request);
  SNMPProcessPendingEvents();
  EXPECT_EQ(first.calls, 1);
}

struct Chain {
  Snmp* session;
  CTarget* target;
  Completion inner;
  int blockingStatus = 1;
  bool blocking = false;
  int outerCalls = 0;
};

void sendNextFromCallback(int, Snmp* session, Pdu&, SnmpTarget&, void* data) {
  auto* chain = static_cast<Chain*>(data);
  ++chain->outerCalls;
  Pdu next = pduOf("1.3.6.1.2.1.1.6.0");
  if (chain->blocking)
    chain->blockingStatus = session->get(next, *chain->target);
  else
    session->get_next(next, *chain->target, record, &chain->inner);
}

TEST_F(SessionTest, ACallbackMaySendTheNextRequestOrWaitForABlockingOne) {
  agent.serve([](FakeAgent& a, const FakeAgent::Request& r) { a.reply(r); });
  CTarget target = agentTarget(agent, version2c, kAnsweredTimeout, 0);
  for (bool blocking : {false, true}) {
    Chain chain{session.get(), &target, {}, 1, blocking, 0};
    Pdu first = pduOf("1.3.6.1.2.1.1.5.0");
    ASSERT_EQ(session->get(first, target, sendNextFromCallback, &chain), 0);
    pumpUntil([&] { return blocking ? chain.blockingStatus != 1 : chain.inner.calls > 0; });
    EXPECT_EQ(chain.outerCalls, 1);
    if (blocking) {
      EXPECT_EQ(chain.blockingStatus, 0);
    } else {
      EXPECT_EQ(chain.inner.calls, 1);
      EXPECT_EQ(chain.inner.reason, SNMP_STATUS_RESPONSE);
    }
  }
}

// The loop that drives the library found the session's socket readable:
// one pass takes the reply in and the callback's next request leaves in it;
// a socket found empty after all (another pass read it) holds no pass up.
TEST_F(SessionTest, APassForASocketFoundReadableTakesItsReplyAndSendsTheNextRequest) {
  CTarget target = agentTarget(agent, version2c, kAnsweredTimeout, 0);
  Chain chain{session.get(), &target, {}, 1, false, 0};
  Pdu first = pduOf("1.3.6.1.2.1.1.5.0");
  ASSERT_EQ(session->get(first, target, sendNextFromCallback, &chain), 0);
  SnmpPollSet fds;
  fds.add(session->get_socket(), POLLIN);
  FakeAgent::Request request;
  ASSERT_TRUE(agent.receive(request));
  agent.reply(request);
  ASSERT_EQ(fds.wait(2000), 1);
  SNMPProcessReadable(session->get_socket());
  EXPECT_EQ(chain.outerCalls, 1);
  FakeAgent::Request next;
  ASSERT_TRUE(agent.receive(next)) << "the next request did not leave in the pass";
  SNMPProcessReadable(session->get_socket());
  EXPECT_EQ(chain.inner.calls, 0);
  agent.reply(next);
  ASSERT_EQ(fds.wait(2000), 1);
  SNMPProcessReadable(session->get_socket());
  EXPECT_EQ(chain.inner.calls, 1);
  EXPECT_EQ(chain.inner.reason, SNMP_STATUS_RESPONSE);
  EXPECT_EQ(snmpMessageQueue().GetCount(), 0);
}

// A reply that has arrived is taken in before its request's deadline sends
// it again, also when the round for the socket found readable read
// something else first.
TEST_F(SessionTest, AReplyInTheSocketIsTakenInBeforeItsRequestIsSentAgain) {
  CTarget target = agentTarget(agent, version2c, 10, 1);
  Completion done;
  Pdu pdu = pduOf("1.3.6.1.2.1.1.5.0");
  ASSERT_EQ(session->get(pdu, target, record, &done), 0);
  FakeAgent::Request request;
  ASSERT_TRUE(agent.receive(request));
  agent.send(request, {0x01, 0x02, 0x03});
  agent.reply(request);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the deadline passes
  SNMPProcessReadable(session->get_socket());
  EXPECT_EQ(done.calls, 1);
  EXPECT_EQ(done.reason, SNMP_STATUS_RESPONSE);
  FakeAgent::Request again;
  EXPECT_FALSE(agent.receive(again, 100)) << "the answered request was sent again";
}

TEST_F(SessionTest, BulkGoesAsGetNextToVersion1AndCarriesItsCountsToVersion2c) {
  struct Case {
    snmp_version version;
    unsigned short wire;
    int errorStatus;
    int errorIndex;
  };
  for (const Case c : {Case{version1, PDU_GETNEXT, 0, 0}, Case{version2c, PDU_GETBULK, 1, 7}}) {
    CTarget target = agentTarget(agent, c.version, 10, 0);
    Pdu pdu = pduOf("1.3.6.1.2.1.1");
    Completion done;
    ASSERT_EQ(session->get_bulk(pdu, target, 1, 7, record, &done), 0);
    FakeAgent::Request request;
    ASSERT_TRUE(agent.receive(request));
    EXPECT_EQ(request.pdu.get_type(), c.wire);
    EXPECT_EQ(request.pdu.get_error_status(), c.errorStatus);
    EXPECT_EQ(request.pdu.get_error_index(), c.errorIndex);
    EXPECT_EQ(session->cancel(pdu.get_request_id()), 0);
  }
}

TEST_F(SessionTest, CommunitiesFollowTheOperation) {
  CTarget target = agentTarget(agent, version2c, 10, 0);
  Completion done;
  Pdu get = pduOf("1.3.6.1.2.1.1.5.0");
  Pdu set = pduOf("1.3.6.1.2.1.1.5.0");
  ASSERT_EQ(session->get(get, target, record, &done), 0);
  ASSERT_EQ(session->set(set, target, record, &done), 0);
  FakeAgent::Request request;
  ASSERT_TRUE(agent.receive(request));
  EXPECT_STREQ(request.community.get_printable(), "public");
  ASSERT_TRUE(agent.receive(request));
  EXPECT_STREQ(request.community.get_printable(), "private");
  session->cancel(get.get_request_id());
  session->cancel(set.get_request_id());
}

TEST_F(SessionTest, RequestsThatFailTheirChecksSendNothing) {
  CTarget target = agentTarget(agent);
  Completion done;
  Pdu pdu = pduOf("1.3.6.1.2.1.1.5.0");
  pdu.set_type(PDU_GET);
  EXPECT_EQ(session->snmp_engine(pdu, 0, 0, target, record, &done), SNMP_STATUS_INVALID_CALLBACK);
  pdu.set_type(PDU_GET_ASYNC);
  EXPECT_EQ(session->snmp_engine(pdu, 0, 0, target, nullptr, nullptr), SNMP_STATUS_INVALID_CALLBACK);

  CTarget v3 = target;
  v3.set_version(version3);
  EXPECT_EQ(session->get(pdu, v3), SNMP_STATUS_INVALID_TARGET);
  UTarget user(UdpAddress(agent.address().c_str()), "public", 3);
  user.set_version(version1);
  EXPECT_EQ(session->get(pdu, user), SNMP_STATUS_INVALID_TARGET);
  CTarget nowhere;
  EXPECT_EQ(session->get(pdu, nowhere), SNMP_STATUS_INVALID_TARGET);

  FakeAgent::Request request;
  EXPECT_FALSE(agent.receive(request, 100));
  EXPECT_EQ(done.calls, 0);
}

TEST_F(SessionTest, AUserTargetBelowVersion3SendsItsNameAsCommunity) {
  UTarget user(UdpAddress(agent.address().c_str()), "secret", 2);
  user.set_version(version2c);
  user.set_timeout(10);
  user.set_retry(0);
  Completion done;
  Pdu pdu = pduOf("1.3.6.1.2.1.1.5.0");
  ASSERT_EQ(session->get(pdu, user, record, &done), 0);
  FakeAgent::Request request;
  ASSERT_TRUE(agent.receive(request));
  EXPECT_STREQ(request.community.get_printable(), "secret");
  EXPECT_EQ(request.version, version2c);
  session->cancel(pdu.get_request_id());
}

TEST(SessionBind, ASecondSessionOnTheSamePortIsRefused) {
  int status = -1;
  Snmp first(status, 0);
  ASSERT_EQ(status, 0);
  sockaddr_in6 bound{};
  socklen_t length = sizeof bound;
  ASSERT_EQ(getsockname(first.get_socket(), reinterpret_cast<sockaddr*>(&bound), &length), 0);
  for (int option : {SO_REUSEADDR, SO_REUSEPORT}) {
    int on = -1;
    socklen_t size = sizeof on;
    ASSERT_EQ(getsockopt(first.get_socket(), SOL_SOCKET, option, &on, &size), 0);
    EXPECT_EQ(on, 0) << option;
  }
  int second = 0;
  Snmp clash(second, ntohs(bound.sin6_port));
  EXPECT_EQ(second, SNMP_STATUS_TRANSPORT_IN_USE);
  EXPECT_EQ(clash.get_socket(), -1);
}

TEST(SessionBind, ASessionOnOneIPv4AddressTalksFromIt) {
  int status = -1;
  Snmp session(status, UdpAddress("127.0.0.1/0"));
  ASSERT_EQ(status, 0);
  FakeAgent agent;
  CTarget target = agentTarget(agent);
  Completion done;
  Pdu pdu = pduOf("1.3.6.1.2.1.1.5.0");
  ASSERT_EQ(session.get(pdu, target, record, &done), 0);
  FakeAgent::Request request;
  ASSERT_TRUE(agent.receive(request));
  EXPECT_EQ(request.from.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
  agent.reply(request);
  pumpUntil([&] { return done.calls > 0; });
  EXPECT_EQ(done.reason, SNMP_STATUS_RESPONSE);
  int unsupported = 0;
  Snmp nowhere(unsupported, UdpAddress("192.0.2.1/0"));
  EXPECT_NE(unsupported, 0);
}

// Takes the lowest free descriptors (raising the soft limit when needed) so
// that the next one opened is numbered above `floor`.
class DescriptorFiller {
 public:
  explicit DescriptorFiller(int floor) : floor_(floor) {
    if (getrlimit(RLIMIT_NOFILE, &saved_) != 0) return;
    rlimit raised = saved_;
    const auto wanted = static_cast<rlim_t>(floor + 64);
    if (raised.rlim_cur != RLIM_INFINITY && raised.rlim_cur < wanted) raised.rlim_cur = wanted;
    if (setrlimit(RLIMIT_NOFILE, &raised) != 0) return;
    for (int fd = 0; fd >= 0 && fd < floor;) {
      fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
      if (fd >= 0) held_.push_back(fd);
    }
  }
  ~DescriptorFiller() {
    for (int fd : held_) close(fd);
    setrlimit(RLIMIT_NOFILE, &saved_);
  }
  DescriptorFiller(const DescriptorFiller&) = delete;
  DescriptorFiller& operator=(const DescriptorFiller&) = delete;
  bool filled() const { return !held_.empty() && held_.back() >= floor_; }

 private:
  int floor_;
  rlimit saved_{};
  std::vector<int> held_;
};

TEST(SessionDescriptors, ASocketNumberedAbove1024IsWaitedOnAndServed) {
  DescriptorFiller filler(1100);
  if (!filler.filled()) GTEST_SKIP() << "descriptors above 1100 cannot be opened here";
  FakeAgent agent;
  agent.serve([](FakeAgent& a, const FakeAgent::Request& r) { a.reply(r); });
  int status = -1;
  Snmp session(status, 0);
  ASSERT_EQ(status, 0);
  EXPECT_GT(session.get_socket(), 1024);
  CTarget target = agentTarget(agent, version2c, kAnsweredTimeout, 0);
  Pdu blocking = pduOf("1.3.6.1.2.1.1.5.0");
  EXPECT_EQ(session.get(blocking, target), 0);
  Completion done;
  Pdu async = pduOf("1.3.6.1.2.1.1.5.0");
  ASSERT_EQ(session.get(async, target, record, &done), 0);
  pumpUntil([&] { return done.calls > 0; });
  EXPECT_EQ(done.calls, 1);
  EXPECT_EQ(done.reason, SNMP_STATUS_RESPONSE);
}

TEST(RequestIds, StayInTheirRange) {
  unsigned long previous = make_request_id();
  for (int i = 0; i < 40000; ++i) {
    const unsigned long id = make_request_id();
    ASSERT_GE(id, 1000u);
    ASSERT_LE(id, 32767u);
    ASSERT_TRUE(id == previous + 1 || (previous == 32767 && id == 1000));
    previous = id;
  }
}

TEST_F(SessionTest, OneReadOfTheSessionSocketTakesABoundedNumberOfReplies) {
  constexpr int kRequests = 3 * CSNMPMessageQueue::kMaxDatagramsPerRead;
  CTarget target = agentTarget(agent, version2c, 500, 0);
  std::vector<Completion> done(kRequests);
  for (Completion& completion : done) {
    Pdu pdu = pduOf("1.3.6.1.2.1.1.5.0");
    ASSERT_EQ(session->get(pdu, target, record, &completion), 0);
  }
  FakeAgent::Request request;
  for (int i = 0; i < kRequests; ++i) {
    ASSERT_TRUE(agent.receive(request));
    agent.reply(request);
  }
  SnmpPollSet fds;
  fds.add(session->get_socket(), POLLIN);
  ASSERT_EQ(fds.wait(2000), 1);
  snmpMessageQueue().HandleEvents(fds);
  auto answered = [&] {
    int n = 0;
    for (const Completion& completion : done) n += completion.calls;
    return n;
  };
  EXPECT_GE(answered(), 1);
  EXPECT_LE(answered(), CSNMPMessageQueue::kMaxDatagramsPerRead);
  // The rest stayed in the socket for the following rounds.
  pumpUntil([&] { return answered() == kRequests; });
  EXPECT_EQ(answered(), kRequests);
}

struct Closer {
  std::unique_ptr<Snmp>* session;
  Completion first;
};

void closeSessionFromCallback(int reason, Snmp* session, Pdu& pdu, SnmpTarget& target, void* data) {
  auto* closer = static_cast<Closer*>(data);
  record(reason, session, pdu, target, &closer->first);
  closer->session->reset();
}

TEST_F(SessionTest, ACallbackMayCloseItsSession) {
  agent.serve([](FakeAgent& a, const FakeAgent::Request& r) {
    if (r.pdu.get_type() == PDU_GET) a.reply(r);
  });
  CTarget target = agentTarget(agent, version2c, 100, 0);
  Closer closer{&session, {}};
  Completion other;
  Pdu first = pduOf("1.3.6.1.2.1.1.5.0");
  Pdu second = pduOf("1.3.6.1.2.1.1.6.0");
  ASSERT_EQ(session->get_next(second, target, record, &other), 0);
  ASSERT_EQ(session->get(first, target, closeSessionFromCallback, &closer), 0);
  pumpUntil([&] { return closer.first.calls > 0; });
  EXPECT_EQ(closer.first.calls, 1);
  EXPECT_EQ(closer.first.reason, SNMP_STATUS_RESPONSE);
  EXPECT_EQ(session, nullptr);
  EXPECT_EQ(other.calls, 1);
  EXPECT_EQ(other.reason, SNMP_STATUS_SESSION_DESTROYED);
  EXPECT_EQ(snmpMessageQueue().GetCount(), 0);
}

TEST_F(SessionTest, TheEventLoopWatchesTheSessionSocketWhileRequestsWait) {
  CTarget target = agentTarget(agent, version2c, 100, 0);
  Completion done;
  Pdu pdu = pduOf("1.3.6.1.2.1.1.5.0");
  EXPECT_TRUE(SNMPEventDescriptors().empty());
  ASSERT_EQ(session->get(pdu, target, record, &done), 0);
  const auto fds = SNMPEventDescriptors();
  ASSERT_EQ(fds.size(), 1u);
  EXPECT_EQ(fds[0], session->get_socket());
  int status = -1;
  Snmp other(status, 0);
  EXPECT_EQ(other.cancel(pdu.get_request_id()), SNMP_STATUS_INVALID_REQID);
  EXPECT_EQ(session->cancel(pdu.get_request_id()), 0);
}

}  // namespace

}  // namespace session_test
