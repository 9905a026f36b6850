// An authenticated request to an SNMPv3 agent waits for its authentic
// answer: a datagram that carries its message id but fails the security
// checks, or comes without the security the request was sent with, is
// dropped and counted, and the agent's own answer still completes the
// request. The test relays the datagrams itself and sends each forgery
// ahead of the answer it was made from.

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

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace v3_forged_answers_test {

namespace {

using Bytes = std::vector<unsigned char>;
using Clock = std::chrono::steady_clock;

const char* const kAgentEngine = "ksw-forged-agent";

void registerUsers() {
  usmAddUserName(OctetStr("authonly"), SNMP_AUTHPROTOCOL_HMACMD5, SNMP_PRIVPROTOCOL_NONE, OctetStr("authpass1"),
                 OctetStr(""));
  usmAddUserName(OctetStr("authpriv"), SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_DES, OctetStr("authpass2"),
                 OctetStr("privpass2"));
}

struct Completion {
  int calls = 0;
  int reason = 0;
  std::string value;
};

void record(int reason, Snmp*, Pdu& pdu, SnmpTarget&, void* data) {
  auto* done = static_cast<Completion*>(data);
  ++done->calls;
  done->reason = reason;
  Vb vb;
  if (pdu.get_vb(vb, 0) && vb.get_value_ptr()) done->value = vb.get_value_ptr()->get_printable();
}

template <class Predicate>
void pumpUntil(Predicate done, std::chrono::milliseconds span) {
  const auto end = Clock::now() + span;
  while (!done() && Clock::now() < end) SNMPProcessEvents(10);
}

// The message with one octet changed: octet `at` of the first run of
// `length` octets that `matches` accepts.
template <class Matches>
Bytes changed(Bytes message, size_t length, size_t at, Matches matches, unsigned char (*change)(unsigned char)) {
  for (size_t i = 0; i + length <= message.size(); ++i) {
    if (!matches(&message[i])) continue;
    message[i + at] = change(message[i + at]);
    return message;
  }
  ADD_FAILURE() << "nothing to forge";
  return message;
}

unsigned char flipped(unsigned char octet) { return static_cast<unsigned char>(octet ^ 0x01); }

// The message flags: the one-octet string followed by the model, 3.
template <unsigned char Flags>
Bytes withFlags(const Bytes& message) {
  return changed(
      message, 6, 2,
      [](const unsigned char* p) {
        return p[0] == 0x04 && p[1] == 0x01 && p[3] == 0x02 && p[4] == 0x01 && p[5] == 0x03;
      },
      [](unsigned char) { return Flags; });
}

// The authentication parameters: the twelve-octet string.
Bytes withWrongDigest(const Bytes& message) {
  return changed(
      message, 3, 2, [](const unsigned char* p) { return p[0] == 0x04 && p[1] == 0x0C; }, flipped);
}

// The authoritative engine ID, the first place it appears.
Bytes fromAnotherEngine(const Bytes& message) {
  const std::string engine(kAgentEngine);
  return changed(
      message, engine.size(), engine.size() - 1,
      [&](const unsigned char* p) { return std::equal(engine.begin(), engine.end(), p); }, flipped);
}

// Whatever message processing and the security model count of the
// messages they drop.
uint32_t dropsCounted() {
  return usmGetStatsWrongDigests() + usmGetStatsUnsupportedSecLevels() + usmGetStatsUnknownEngineIDs() +
         usmGetStatsUnknownUserNames() + usmGetStatsDecryptionErrors() + mpGetSnmpInvalidMsgs();
}

class V3ForgedAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(agent.running());
    ASSERT_EQ(status, 0);
    mpFinish();
    ASSERT_EQ(mpInit(&session, OctetStr("MxNetlyx_Application"), 1), SNMPV3_MP_OK);
    registerUsers();
  }
  void TearDown() override { mpFinish(); }

  UTarget target(const char* user) const {
    UTarget t = testsupport::v3Target(relay.address(), user);
    t.set_timeout(300);
    t.set_retry(0);
    return t;
  }

  // A get of the user at its level, every datagram relayed as it comes:
  // the session learns the agent's engine ID and time.
  void discover(const char* user, int level) {
    Completion done;
    Pdu pdu = testsupport::pduAtLevel("1.3.6.1.2.1.1.1.0", level);
    UTarget to = target(user);
    ASSERT_EQ(session.get(pdu, to, record, &done), SNMP_STATUS_SUCCESS);
    sockaddr_in toSession{};
    pumpUntil(
        [&] {
          Relay::Datagram datagram;
          while (relay.take(datagram, 0)) {
            const bool fromAgent = datagram.from.sin_port == toAgent.sin_port;
            if (!fromAgent) toSession = datagram.from;
            relay.send(datagram, fromAgent ? toSession : toAgent);
          }
          return done.calls > 0;
        },
        std::chrono::seconds(5));
    ASSERT_EQ(done.reason, SNMP_STATUS_RESPONSE) << user;
  }

  LibraryAgent agent{{kAgentEngine, 1, registerUsers, "answer"}};
  Relay relay;
  const sockaddr_in toAgent = loopback(agent.address());
  int status = -1;
  Snmp session{status, 0};
};

struct Forgery {
  const char* what;
  const char* user;
  int level;
  Bytes (*forge)(const Bytes&);
};

TEST_F(V3ForgedAnswers, OnlyTheAuthenticAnswerEndsTheRequest) {
  const Forgery forgeries[] = {
      {"wrong digest", "authonly", SNMP_SECURITY_LEVEL_AUTH_NOPRIV, withWrongDigest},
      {"from another engine", "authonly", SNMP_SECURITY_LEVEL_AUTH_NOPRIV, fromAnotherEngine},
      {"privacy without its salt", "authonly", SNMP_SECURITY_LEVEL_AUTH_NOPRIV, withFlags<0x03>},
      {"without authentication", "authonly", SNMP_SECURITY_LEVEL_AUTH_NOPRIV, withFlags<0x00>},
      {"wrong digest", "authpriv", SNMP_SECURITY_LEVEL_AUTH_PRIV, withWrongDigest},
      {"from another engine", "authpriv", SNMP_SECURITY_LEVEL_AUTH_PRIV, fromAnotherEngine},
      {"without privacy", "authpriv", SNMP_SECURITY_LEVEL_AUTH_PRIV, withFlags<0x01>},
      {"without authentication", "authpriv", SNMP_SECURITY_LEVEL_AUTH_PRIV, withFlags<0x00>},
  };
  ASSERT_NO_FATAL_FAILURE(discover("authonly", SNMP_SECURITY_LEVEL_AUTH_NOPRIV));
  ASSERT_NO_FATAL_FAILURE(discover("authpriv", SNMP_SECURITY_LEVEL_AUTH_PRIV));
  for (const Forgery& forgery : forgeries) {
    SCOPED_TRACE(std::string(forgery.user) + ", " + forgery.what);
    Completion done;
    Pdu pdu = testsupport::pduAtLevel("1.3.6.1.2.1.1.1.0", forgery.level);
    UTarget to = target(forgery.user);
    ASSERT_EQ(session.get(pdu, to, record, &done), SNMP_STATUS_SUCCESS);
    Relay::Datagram request, answer;
    ASSERT_TRUE(relay.take(request, 2000));
    relay.send(request, toAgent);
    ASSERT_TRUE(relay.take(answer, 2000));

    const uint32_t counted = dropsCounted();
    Relay::Datagram forged = answer;
    forged.bytes = forgery.forge(answer.bytes);
    relay.send(forged, request.from);
    pumpUntil([&] { return done.calls > 0; }, std::chrono::milliseconds(150));
    EXPECT_EQ(done.calls, 0) << "the forgery ended the request with " << done.reason;
    EXPECT_EQ(dropsCounted(), counted + 1);

    relay.send(answer, request.from);
    pumpUntil([&] { return done.calls > 0; }, std::chrono::seconds(2));
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(done.reason, SNMP_STATUS_RESPONSE);
    EXPECT_EQ(done.value, "answer");
  }
  EXPECT_EQ(mpGetCacheEntryCount(), 0);
}

}  // namespace

}  // namespace v3_forged_answers_test
