// A callback request to an SNMPv3 agent whose engine ID is not yet known
// is sent again after the agent's discovery report. The caller still
// cancels it by the request id it was given, and nothing calls back after
// that. The test relays the datagrams between session and agent itself, so
// that it holds the re-sent request until the cancel has happened.

#include "library_agent.h"
#include "relay.h"

#include "netlyx/eventlist.h"
#include "netlyx/mp.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/usm.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/vb.h"
#include "support/PduBuilders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace v3_cancel_after_discovery_test {

namespace {

void registerUser() {
  usmAddUserName(OctetStr("plain"), SNMP_AUTHPROTOCOL_NONE, SNMP_PRIVPROTOCOL_NONE, OctetStr(""), OctetStr(""));
}

void count(int, Snmp*, Pdu&, SnmpTarget&, void* data) { ++*static_cast<int*>(data); }

void pumpFor(std::chrono::milliseconds span) {
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) SNMPProcessEvents(20);
}

class V3CancelAfterDiscovery : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(agent.running());
    ASSERT_EQ(status, 0);
    mpFinish();
    ASSERT_EQ(mpInit(&session, OctetStr("MxNetlyx_Application"), 1), SNMPV3_MP_OK);
    registerUser();
  }
  void TearDown() override { mpFinish(); }

  LibraryAgent agent{{"ksw-relayed-agent", 1, registerUser, "answer"}};
  Relay relay;
  int status = -1;
  Snmp session{status, 0};
};

TEST_F(V3CancelAfterDiscovery, TheResentRequestIsCancelledByItsFirstIdAndNeverCallsBack) {
  UTarget target = testsupport::v3Target(relay.address(), "plain");
  target.set_timeout(500);
  target.set_retry(0);
  Pdu pdu = testsupport::pduAtLevel("1.3.6.1.2.1.1.1.0", SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV);
  int calls = 0;
  ASSERT_EQ(session.get(pdu, target, count, &calls), SNMP_STATUS_SUCCESS);
  const unsigned long id = pdu.get_request_id();
  const sockaddr_in toAgent = loopback(agent.address());

  // The probe goes to the agent, its discovery report back to the session,
  // which sends the request again.
  Relay::Datagram probe, report, resent, response;
  ASSERT_TRUE(relay.take(probe, 2000));
  relay.send(probe, toAgent);
  ASSERT_TRUE(relay.take(report, 2000));
  relay.send(report, probe.from);
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!relay.waiting() && std::chrono::steady_clock::now() < limit) SNMPProcessEvents(20);
  ASSERT_TRUE(relay.take(resent, 0));

  // A late copy of the report answers nothing.
  relay.send(report, probe.from);
  pumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(calls, 0);

  EXPECT_EQ(session.cancel(id), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(mpGetCacheEntryCount(), 0);

  // The agent's answer to the re-sent request finds nothing to deliver to.
  relay.send(resent, toAgent);
  ASSERT_TRUE(relay.take(response, 2000));
  relay.send(response, probe.from);
  pumpFor(std::chrono::milliseconds(300));
  EXPECT_EQ(calls, 0);
}

}  // namespace

}  // namespace v3_cancel_after_discovery_test
