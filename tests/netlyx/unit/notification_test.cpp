// Traps and informs sent by a session, and notifications received through
// the listener and filtered per registration.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "fake_agent.h"
#include "netlyx/eventlist.h"
#include "netlyx/msgqueue.h"
#include "netlyx/notifyqueue.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/vb.h"
#include "support/TestProcess.h"

namespace notification_test {

namespace {

using Clock = std::chrono::steady_clock;

const char* const kLinkDown = "1.3.6.1.6.3.1.1.5.3";

Pdu notification(const char* id) {
  Pdu pdu;
  Vb vb{Oid("1.3.6.1.2.1.2.2.1.1.3")};
  vb.set_value(3);
  pdu += vb;
  pdu.set_notify_id(Oid(id));
  return pdu;
}

struct Heard {
  int calls = 0;
  int reason = 0;
  std::string id;
  std::string community;
  int bindings = 0;
};

void hear(int reason, Snmp*, Pdu& pdu, SnmpTarget& target, void* data) {
  auto* heard = static_cast<Heard*>(data);
  ++heard->calls;
  heard->reason = reason;
  Oid id;
  pdu.get_notify_id(id);
  heard->id = id.get_printable();
  heard->bindings = pdu.get_vb_count();
  if (target.get_type() == 1) heard->community = static_cast<CTarget&>(target).get_readcommunity();
}

// Runs the event loop until `heard` has `calls` notifications (at most two
// seconds), or for a short while when none is expected.
void pumpUntilHeard(const Heard& heard, int calls) {
  const auto limit = Clock::now() + (calls > 0 ? std::chrono::milliseconds(2000) : std::chrono::milliseconds(150));
  while (Clock::now() < limit && (calls == 0 || heard.calls < calls)) SNMPProcessEvents(10);
}

TEST(Trap, GoesOutOnceWithTheReadCommunityAndTheVersionsTrapType) {
  int status = -1;
  Snmp session(status, 0);
  ASSERT_EQ(status, 0);
  FakeAgent receiver;
  for (const auto& [version, type] : {std::pair{version1, PDU_V1TRAP}, std::pair{version2c, PDU_V2TRAP}}) {
    CTarget target = agentTarget(receiver, version);
    Pdu pdu = notification(kLinkDown);
    ASSERT_EQ(session.trap(pdu, target), 0);
    FakeAgent::Request request;
    ASSERT_TRUE(receiver.receive(request));
    EXPECT_EQ(request.pdu.get_type(), type);
    EXPECT_STREQ(request.community.get_printable(), "public");
    Oid id;
    request.pdu.get_notify_id(id);
    EXPECT_EQ(id, Oid(kLinkDown));
    TimeTicks stamp;
    request.pdu.get_notify_timestamp(stamp);
    EXPECT_NE(static_cast<unsigned long>(stamp), 0u);
  }
  EXPECT_EQ(snmpMessageQueue().GetCount(), 0);
}

TEST(Inform, TheResponseGivesItsHeaderToTheNotificationFields) {
  int status = -1;
  Snmp session(status, 0);
  ASSERT_EQ(status, 0);
  FakeAgent receiver;
  receiver.serve([](FakeAgent& a, const FakeAgent::Request& r) { a.echo(r); });
  CTarget target = agentTarget(receiver, version2c, kAnsweredTimeout, 0);
  Pdu pdu = notification(kLinkDown);
  pdu.set_notify_timestamp(TimeTicks(4242));
  ASSERT_EQ(session.inform(pdu, target), 0);
  EXPECT_EQ(pdu.get_vb_count(), 1);
  Oid id;
  pdu.get_notify_id(id);
  EXPECT_EQ(id, Oid(kLinkDown));
  TimeTicks stamp;
  pdu.get_notify_timestamp(stamp);
  EXPECT_EQ(static_cast<unsigned long>(stamp), 4242u);
}

class ListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CNotifyEventQueue::m_listen_port = static_cast<unsigned short>(testsupport::freeUdpPort());
    int status = -1;
    sender = std::make_unique<Snmp>(status, 0);
    ASSERT_EQ(status, 0);
    listener = std::make_unique<Snmp>(status, 0);
    ASSERT_EQ(status, 0);
  }
  CTarget listenerTarget(const char* community = "public") const {
    CTarget target(UdpAddress(("127.0.0.1/" + std::to_string(CNotifyEventQueue::m_listen_port)).c_str()), community,
                   community);
    target.set_version(version2c);
    return target;
  }
  std::unique_ptr<Snmp> sender;
  std::unique_ptr<Snmp> listener;
};

TEST_F(ListenerTest, AnEmptyFilterAcceptsEveryNotification) {
  Heard heard;
  ASSERT_EQ(listener->notify_register(OidCollection(), TargetCollection(), hear, &heard), 0);
  EXPECT_GE(snmpNotifyQueue().get_notify_fd(), 0);
  CTarget target = listenerTarget();
  Pdu pdu = notification(kLinkDown);
  ASSERT_EQ(sender->trap(pdu, target), 0);
  pumpUntilHeard(heard, 1);
  EXPECT_EQ(heard.calls, 1);
  EXPECT_EQ(heard.reason, SNMP_STATUS_NOTIFICATION);
  EXPECT_EQ(heard.id, kLinkDown);
  EXPECT_EQ(heard.community, "public");
  EXPECT_EQ(listener->notify_unregister(), 0);
  EXPECT_EQ(snmpNotifyQueue().get_notify_fd(), -1);
}

TEST_F(ListenerTest, FiltersByNotificationIdAndBySender) {
  OidCollection exact;
  exact += Oid(kLinkDown);
  TargetCollection fromLoopback;
  fromLoopback += CTarget(IpAddress("127.0.0.1"), "public", "public");
  TargetCollection otherCommunity;
  otherCommunity += CTarget(IpAddress("127.0.0.1"), "secret", "secret");

  struct Case {
    const OidCollection ids;
    const TargetCollection targets;
    const char* sent;
    int heard;
  };
  const Case cases[] = {
      {exact, TargetCollection(), kLinkDown, 1},
      {exact, TargetCollection(), "1.3.6.1.6.3.1.1.5.3.1", 0},  // one sub-identifier more
      {OidCollection(), fromLoopback, kLinkDown, 1},            // a plain address matches any port
      {OidCollection(), otherCommunity, kLinkDown, 0},
  };
  for (const auto& c : cases) {
    Heard heard;
    ASSERT_EQ(listener->notify_register(c.ids, c.targets, hear, &heard), 0);
    CTarget target = listenerTarget();
    Pdu pdu = notification(c.sent);
    ASSERT_EQ(sender->trap(pdu, target), 0);
    pumpUntilHeard(heard, c.heard);
    EXPECT_EQ(heard.calls, c.heard) << c.sent;
    OidCollection ids;
    TargetCollection targets;
    listener->get_notify_filter(ids, targets);
    EXPECT_EQ(ids.size(), c.ids.size());
    EXPECT_EQ(targets.size(), c.targets.size());
  }
  listener->notify_unregister();
}

TEST_F(ListenerTest, TwoSessionsShareTheListenerUntilBothLeave) {
  Heard first, second;
  ASSERT_EQ(listener->notify_register(OidCollection(), TargetCollection(), hear, &first), 0);
  ASSERT_EQ(sender->notify_register(OidCollection(), TargetCollection(), hear, &second), 0);
  CTarget target = listenerTarget();
  Pdu pdu = notification(kLinkDown);
  ASSERT_EQ(sender->trap(pdu, target), 0);
  pumpUntilHeard(first, 1);
  pumpUntilHeard(second, 1);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 1);
  listener->notify_unregister();
  EXPECT_GE(snmpNotifyQueue().get_notify_fd(), 0);
  sender.reset();  // a closed session leaves its registration too
  EXPECT_EQ(snmpNotifyQueue().get_notify_fd(), -1);
}

TEST_F(ListenerTest, APortInUseIsReported) {
  int status = -1;
  Snmp holder(status, CNotifyEventQueue::m_listen_port);
  ASSERT_EQ(status, 0);
  Heard heard;
  EXPECT_EQ(listener->notify_register(OidCollection(), TargetCollection(), hear, &heard), SNMP_STATUS_TRANSPORT_IN_USE);
  EXPECT_EQ(snmpNotifyQueue().GetCount(), 0);
}

}  // namespace

}  // namespace notification_test
