#include "v3_snmpd.h"

#include "netlyx/eventlist.h"
#include "netlyx/mp.h"
#include "netlyx/oid.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/usm.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/v3status.h"
#include "netlyx/vb.h"
#include "support/PduBuilders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>

namespace v3_snmpd_test {

namespace {

const char* const kSysDescr = "1.3.6.1.2.1.1.1.0";
const char* const kSysObjectId = "1.3.6.1.2.1.1.2.0";
const char* const kSysLocation = "1.3.6.1.2.1.1.6.0";

UsmBytes bytes(const char* s) { return s ? UsmBytes(s, s + std::strlen(s)) : UsmBytes{}; }

int authNumber(const char* auth) {
  if (!auth) return SNMP_AUTHPROTOCOL_NONE;
  return std::strcmp(auth, "MD5") == 0 ? SNMP_AUTHPROTOCOL_HMACMD5 : SNMP_AUTHPROTOCOL_HMACSHA;
}

int levelOf(const V3User& user) {
  return user.priv   ? SNMP_SECURITY_LEVEL_AUTH_PRIV
         : user.auth ? SNMP_SECURITY_LEVEL_AUTH_NOPRIV
                     : SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV;
}

class V3Interop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    agent = new V3Snmpd;
    started = agent->start();
  }
  static void TearDownTestSuite() {
    delete agent;
    agent = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(started) << "snmpd did not start";
    ASSERT_EQ(status, 0);
    mpFinish();
    ASSERT_EQ(mpInit(&session, OctetStr("MxNetlyx_Application"), 1), SNMPV3_MP_OK);
    for (const V3User& user : kV3Users) registerUser(user, kV3AuthPassword);
  }
  void TearDown() override { mpFinish(); }

  static void registerUser(const V3User& user, const char* authPassword) {
    ASSERT_EQ(usmAddUserName(
                  bytes(user.name), authNumber(user.auth), user.priv ? SNMP_PRIVPROTOCOL_DES : SNMP_PRIVPROTOCOL_NONE,
                  user.auth ? bytes(authPassword) : UsmBytes{}, user.priv ? bytes(kV3PrivPassword) : UsmBytes{}),
              SNMPv3_USM_OK);
  }

  UTarget target(const char* user) { return testsupport::v3Target(agent->address(), user); }

  static Pdu request(const char* oid, int level) { return testsupport::pduAtLevel(oid, level); }

  static std::string valueText(const Pdu& pdu) {
    Vb vb;
    pdu.get_vb(vb, 0);
    return vb.get_printable_value();
  }

  static V3Snmpd* agent;
  static bool started;
  int status = -99;
  Snmp session{status, 0};
};

V3Snmpd* V3Interop::agent = nullptr;
bool V3Interop::started = false;

TEST_F(V3Interop, GetAndGetNextAtEveryLevel) {
  for (const V3User& user : kV3Users) {
    SCOPED_TRACE(user.name);
    UTarget t = target(user.name);
    Pdu pdu = request(kSysDescr, levelOf(user));
    ASSERT_EQ(session.get(pdu, t), SNMP_STATUS_SUCCESS);
    EXPECT_EQ(pdu.get_type(), PDU_RESPONSE);
    EXPECT_EQ(valueText(pdu).rfind("Linux", 0), 0u) << valueText(pdu);

    Pdu next = request(kSysDescr, levelOf(user));
    ASSERT_EQ(session.get_next(next, t), SNMP_STATUS_SUCCESS);
    Vb vb;
    next.get_vb(vb, 0);
    EXPECT_STREQ(vb.get_printable_oid(), kSysObjectId);
  }
  EXPECT_EQ(mpGetCacheEntryCount(), 0);
}

TEST_F(V3Interop, SetIsReadBackAtEveryLevel) {
  for (const V3User& user : kV3Users) {
    SCOPED_TRACE(user.name);
    UTarget t = target(user.name);
    const std::string text = std::string("rack 7 of ") + user.name;
    Pdu set;
    Vb vb{Oid(kSysLocation)};
    vb.set_value(OctetStr(text.c_str()));
    set += vb;
    set.set_security_level(levelOf(user));
    ASSERT_EQ(session.set(set, t), SNMP_STATUS_SUCCESS);
    Pdu get = request(kSysLocation, levelOf(user));
    ASSERT_EQ(session.get(get, t), SNMP_STATUS_SUCCESS);
    EXPECT_EQ(valueText(get), text);
  }
}

TEST_F(V3Interop, DiscoveryLearnsTheAgentsEngineId) {
  OctetStr engine;
  EXPECT_NE(mpGetFromEngineIDTable(engine, OctetStr(agent->address().c_str())), SNMPV3_MP_OK);
  UTarget t = target("md5des");
  Pdu pdu = request(kSysDescr, SNMP_SECURITY_LEVEL_AUTH_PRIV);
  ASSERT_EQ(session.get(pdu, t), SNMP_STATUS_SUCCESS);
  ASSERT_EQ(mpGetFromEngineIDTable(engine, OctetStr(agent->address().c_str())), SNMPV3_MP_OK);
  EXPECT_GE(engine.len(), 5u);
  OctetStr targetEngine;
  t.get_engine_id(targetEngine);
  EXPECT_EQ(targetEngine, engine);
  long boots = 0, time = 0;
  EXPECT_EQ(usmGetTime(bytes(""), &boots, &time), SNMPv3_USM_UNKNOWN_ENGINEID);
  EXPECT_EQ(usmGetTime(UsmBytes(engine.data(), engine.data() + engine.len()), &boots, &time), SNMPv3_USM_OK);
  EXPECT_GE(boots, 1);
}

TEST_F(V3Interop, FailuresEndWithTheirStatus) {
  // Learn the engine first, so that each failure is the agent's answer to
  // a real request.
  {
    UTarget t = target("noauth");
    Pdu pdu = request(kSysDescr, SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV);
    ASSERT_EQ(session.get(pdu, t), SNMP_STATUS_SUCCESS);
  }
  registerUser(kV3Users[3], "wrongpass1");
  {
    UTarget t = target("md5des");
    Pdu pdu = request(kSysDescr, SNMP_SECURITY_LEVEL_AUTH_PRIV);
    EXPECT_EQ(session.get(pdu, t), SNMPv3_USM_AUTHENTICATION_FAILURE) << "wrong password";
  }
  ASSERT_EQ(
      usmAddUserName(bytes("stranger"), SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_NONE, bytes("authpass123"), {}),
      SNMPv3_USM_OK);
  {
    UTarget t = target("stranger");
    Pdu pdu = request(kSysDescr, SNMP_SECURITY_LEVEL_AUTH_NOPRIV);
    EXPECT_EQ(session.get(pdu, t), SNMPv3_USM_UNKNOWN_SECURITY_NAME) << "unknown user";
  }
  {
    UTarget t = target("noauth");
    const unsigned char bogus[] = {0x80, 0x00, 0x1f, 0x88, 0x04, 'b', 'o', 'g', 'u', 's'};
    t.set_engine_id(OctetStr(bogus, sizeof bogus));
    Pdu pdu = request(kSysDescr, SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV);
    EXPECT_EQ(session.get(pdu, t), SNMPv3_USM_UNKNOWN_ENGINEID) << "wrong engine";
  }
  {
    UTarget t = target("md5auth");
    Pdu pdu = request(kSysDescr, SNMP_SECURITY_LEVEL_AUTH_PRIV);
    EXPECT_EQ(session.get(pdu, t), SNMPv3_USM_UNSUPPORTED_SECURITY_LEVEL) << "no privacy key";
  }
  EXPECT_EQ(mpGetCacheEntryCount(), 0);
}

struct AsyncResult {
  int reason = 0;
  int calls = 0;
  int errorStatus = -1;
};

void remember(int reason, Snmp*, Pdu& pdu, SnmpTarget&, void* data) {
  auto* result = static_cast<AsyncResult*>(data);
  result->reason = reason;
  result->errorStatus = pdu.get_error_status();
  ++result->calls;
}

bool pumpUntil(const AsyncResult& result, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (result.calls == 0 && std::chrono::steady_clock::now() < end) SNMPProcessPendingEvents();
  return result.calls == 1;
}

TEST_F(V3Interop, CallbackRequestsCompleteAndLeaveNoCacheRows) {
  for (const char* password : {kV3AuthPassword, "wrongpass1"}) {
    SCOPED_TRACE(password);
    registerUser(kV3Users[4], password);
    UTarget t = target("shades");
    Pdu pdu = request(kSysDescr, SNMP_SECURITY_LEVEL_AUTH_PRIV);
    AsyncResult result;
    ASSERT_EQ(session.get(pdu, t, remember, &result), SNMP_STATUS_SUCCESS);
    ASSERT_TRUE(pumpUntil(result, std::chrono::seconds(10)));
    if (password == kV3AuthPassword)
      EXPECT_EQ(result.reason, SNMP_STATUS_RESPONSE);
    else
      EXPECT_EQ(result.reason, SNMPv3_USM_AUTHENTICATION_FAILURE);
    EXPECT_EQ(mpGetCacheEntryCount(), 0);
  }
  // A request that times out leaves nothing behind either.
  UTarget dead(UdpAddress(("127.0.0.1/" + std::to_string(testsupport::freeUdpPort())).c_str()), "noauth",
               SNMP_SECURITY_MODEL_USM);
  dead.set_version(version3);
  dead.set_timeout(10);
  dead.set_retry(0);
  Pdu pdu = request(kSysDescr, SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV);
  AsyncResult result;
  ASSERT_EQ(session.get(pdu, dead, remember, &result), SNMP_STATUS_SUCCESS);
  ASSERT_TRUE(pumpUntil(result, std::chrono::seconds(5)));
  EXPECT_EQ(result.reason, SNMP_STATUS_TIMEOUT);
  EXPECT_EQ(mpGetCacheEntryCount(), 0);
  // Nor does one that is cancelled while it waits.
  dead.set_timeout(1000);
  Pdu cancelled = request(kSysDescr, SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV);
  AsyncResult never;
  ASSERT_EQ(session.get(cancelled, dead, remember, &never), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(mpGetCacheEntryCount(), 1);
  EXPECT_EQ(session.cancel(cancelled.get_request_id()), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(mpGetCacheEntryCount(), 0);
  EXPECT_FALSE(pumpUntil(never, std::chrono::seconds(1)));
}

TEST_F(V3Interop, AgentRestartWithHigherBootsIsFollowed) {
  UTarget t = target("shaauth");
  Pdu pdu = request(kSysDescr, SNMP_SECURITY_LEVEL_AUTH_NOPRIV);
  ASSERT_EQ(session.get(pdu, t), SNMP_STATUS_SUCCESS);
  OctetStr engine;
  ASSERT_EQ(mpGetFromEngineIDTable(engine, OctetStr(agent->address().c_str())), SNMPV3_MP_OK);
  const UsmBytes engineBytes(engine.data(), engine.data() + engine.len());
  long bootsBefore = 0, time = 0;
  ASSERT_EQ(usmGetTime(engineBytes, &bootsBefore, &time), SNMPv3_USM_OK);

  agent->stop();
  ASSERT_TRUE(agent->start());
  Pdu again = request(kSysDescr, SNMP_SECURITY_LEVEL_AUTH_NOPRIV);
  ASSERT_EQ(session.get(again, t), SNMP_STATUS_SUCCESS);
  long bootsAfter = 0;
  ASSERT_EQ(usmGetTime(engineBytes, &bootsAfter, &time), SNMPv3_USM_OK);
  EXPECT_EQ(bootsAfter, bootsBefore + 1);
}

}  // namespace

}  // namespace v3_snmpd_test
