// Reports that would never let a request through: an agent whose engine is
// latched at the highest boot count answers every authenticated request
// with a not-in-time-window report. The request is sent again once for
// discovery and once for the time window, then ends with that failure,
// blocking or not, and leaves no cache row.

#include "library_agent.h"

#include "netlyx/eventlist.h"
#include "netlyx/mp.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/usm.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/v3status.h"
#include "netlyx/vb.h"
#include "support/PduBuilders.h"

#include <gtest/gtest.h>

#include <chrono>

namespace v3_report_bounds_test {

namespace {

constexpr unsigned int kLatchedBoots = 0x7FFFFFFF;
// The probe, the request with the learnt engine ID and its one re-send.
constexpr int kMostSends = 3;

void registerUser() {
  usmAddUserName(OctetStr("latched"), SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_DES, OctetStr("authpass123"),
                 OctetStr("privpass123"));
}

bool notInTimeWindow(int status) {
  return status == SNMPv3_USM_NOT_IN_TIME_WINDOW || status == SNMPV3_MP_NOT_IN_TIME_WINDOW;
}

struct Completion {
  int calls = 0;
  int reason = 0;
};

void remember(int reason, Snmp*, Pdu&, SnmpTarget&, void* data) {
  auto* completion = static_cast<Completion*>(data);
  ++completion->calls;
  completion->reason = reason;
}

class V3ReportBounds : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(agent.running());
    ASSERT_EQ(status, 0);
    mpFinish();
    ASSERT_EQ(mpInit(&session, OctetStr("MxNetlyx_Application"), 1), SNMPV3_MP_OK);
    registerUser();
  }
  void TearDown() override { mpFinish(); }

  UTarget target() const {
    UTarget t = testsupport::v3Target(agent.address(), "latched");
    t.set_retry(0);
    return t;
  }

  static Pdu request() { return testsupport::pduAtLevel("1.3.6.1.2.1.1.1.0", SNMP_SECURITY_LEVEL_AUTH_PRIV); }

  LibraryAgent agent{{"ksw-latched-agent", kLatchedBoots, registerUser, "never"}};
  int status = -1;
  Snmp session{status, 0};
};

TEST_F(V3ReportBounds, ABlockingRequestEndsWithTheReportsFailure) {
  UTarget t = target();
  Pdu pdu = request();
  const int result = session.get(pdu, t);
  EXPECT_TRUE(notInTimeWindow(result)) << result;
  EXPECT_LE(agent.requestsSeen(), kMostSends);
  EXPECT_EQ(mpGetCacheEntryCount(), 0);
}

TEST_F(V3ReportBounds, ACallbackRequestEndsWithTheReportsFailure) {
  UTarget t = target();
  Pdu pdu = request();
  Completion done;
  ASSERT_EQ(session.get(pdu, t, remember, &done), SNMP_STATUS_SUCCESS);
  using Clock = std::chrono::steady_clock;
  const auto limit = Clock::now() + std::chrono::seconds(3);
  while (done.calls == 0 && Clock::now() < limit) SNMPProcessEvents(20);
  // Anything sent again after the end would show here.
  const auto settle = Clock::now() + std::chrono::milliseconds(300);
  while (Clock::now() < settle) SNMPProcessEvents(20);
  EXPECT_EQ(done.calls, 1);
  EXPECT_TRUE(notInTimeWindow(done.reason)) << done.reason;
  EXPECT_LE(agent.requestsSeen(), kMostSends);
  EXPECT_EQ(mpGetCacheEntryCount(), 0);
}

}  // namespace

}  // namespace v3_report_bounds_test
