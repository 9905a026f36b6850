#include "netlyx/mp.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/usm.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/v3status.h"
#include "netlyx/vb.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace v3_mp_test {

namespace {

using Record = std::unique_ptr<snmp_pdu, decltype(&snmp_free_pdu)>;
Record record(int command) { return Record(snmp_pdu_create(command), snmp_free_pdu); }

const uint32_t kSysDescr[] = {1, 3, 6, 1, 2, 1, 1, 1, 0};
const uint32_t kSysName[] = {1, 3, 6, 1, 2, 1, 1, 5, 0};
const char* const kLocal = "MxNetlyx_Application";

// A UDP socket on 127.0.0.1 that catches the reports the engine sends.
class ReportCatcher {
 public:
  ReportCatcher() {
    fd_ = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~ReportCatcher() { close(fd_); }
  UdpAddress address() const { return UdpAddress(("127.0.0.1/" + std::to_string(port_)).c_str()); }
  std::vector<unsigned char> receive() {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, 2000) != 1) return {};
    std::vector<unsigned char> buffer(4096);
    const ssize_t n = recv(fd_, buffer.data(), buffer.size(), 0);
    buffer.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return buffer;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

class Mp : public ::testing::Test {
 protected:
  void SetUp() override { start(7); }
  void TearDown() override { mpFinish(); }

  void start(unsigned int boots) {
    mpFinish();
    ASSERT_EQ(status_, 0);
    ASSERT_EQ(mpInit(&session_, OctetStr(kLocal), boots), SNMPV3_MP_OK);
    ASSERT_EQ(usmAddUserName(UsmBytes{'m', 'd', '5'}, SNMP_AUTHPROTOCOL_HMACMD5, SNMP_PRIVPROTOCOL_DES,
                             bytes("authpass1"), bytes("privpass1")),
              SNMPv3_USM_OK);
    ASSERT_EQ(usmAddUserName(UsmBytes{'s', 'h', 'a'}, SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_IDEA,
                             bytes("authpass2"), bytes("privpass2")),
              SNMPv3_USM_OK);
  }

  static UsmBytes bytes(const std::string& s) { return UsmBytes(s.begin(), s.end()); }

  // A get request of two bindings as a manager of this engine sends it.
  std::vector<unsigned char> request(const char* user, int level, int capacity = MP_MAX_MESSAGE_SIZE,
                                     const char* engine = kLocal, int reqid = 4711) {
    Record pdu = record(PDU_GET);
    pdu->reqid = reqid;
    snmp_add_raw_var(pdu.get(), kSysDescr, 9, BER_NULL, nullptr, 0);
    snmp_add_raw_var(pdu.get(), kSysName, 9, BER_NULL, nullptr, 0);
    std::vector<unsigned char> out(MP_MAX_MESSAGE_SIZE);
    int32_t length = capacity;
    lastBuild = mpSnmpBuild(pdu.get(), out.data(), &length, OctetStr(engine), OctetStr(user), SNMP_SECURITY_MODEL_USM,
                            level, OctetStr(""), OctetStr("ctx"));
    out.resize(lastBuild == SNMPV3_MP_OK ? static_cast<size_t>(length) : 0);
    return out;
  }

  struct Parsed {
    int status = 0;
    Record pdu = record(0);
    OctetStr engine, name, contextEngine, context;
    long level = 0, model = 0;
    snmp_version version = version1;
  };

  Parsed parse(const std::vector<unsigned char>& message, const UdpAddress& from = UdpAddress()) {
    Parsed p;
    p.status = mpSnmpParse(p.pdu.get(), message.data(), static_cast<int32_t>(message.size()), p.engine, p.name,
                           p.contextEngine, p.context, p.level, p.model, p.version, from);
    return p;
  }

  int status_ = -99;
  Snmp session_{status_, 0};
  int lastBuild = 0;
};

struct LevelCase {
  const char* user;
  int level;
};

TEST_F(Mp, AgentSideReadsEveryLevelAndProtocolBack) {
  const LevelCase cases[] = {{"md5", 1}, {"md5", 2}, {"md5", 3}, {"sha", 2}, {"sha", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.user) + " level " + std::to_string(c.level));
    const auto message = request(c.user, c.level);
    ASSERT_EQ(lastBuild, SNMPV3_MP_OK);
    ASSERT_TRUE(mpTestV3(message.data(), static_cast<int32_t>(message.size())));
    mpDeleteCacheEntry(4711);  // this engine now plays the agent
    Parsed p = parse(message);
    ASSERT_EQ(p.status, SNMPV3_MP_OK);
    EXPECT_EQ(p.version, version3);
    EXPECT_EQ(p.level, c.level);
    EXPECT_EQ(p.model, SNMP_SECURITY_MODEL_USM);
    EXPECT_EQ(p.name, OctetStr(c.user));
    EXPECT_EQ(p.engine, OctetStr(kLocal));
    EXPECT_EQ(p.context, OctetStr("ctx"));
    EXPECT_EQ(p.pdu->command, PDU_GET);
    EXPECT_EQ(p.pdu->reqid, 4711);
    ASSERT_NE(p.pdu->variables, nullptr);
    ASSERT_NE(p.pdu->variables->next_variable, nullptr);
    EXPECT_EQ(p.pdu->variables->next_variable->name[7], 5u);
    EXPECT_EQ(mpGetCacheEntryCount(), 1);

    // The response goes out secured with the requester's keys.
    Record response = record(PDU_RESPONSE);
    response->reqid = 4711;
    response->msgid = p.pdu->msgid;
    std::vector<unsigned char> out(MP_MAX_MESSAGE_SIZE);
    int32_t length = MP_MAX_MESSAGE_SIZE;
    EXPECT_EQ(mpSnmpBuild(response.get(), out.data(), &length, OctetStr(""), p.name, 3, c.level, OctetStr(""),
                          OctetStr("ctx")),
              SNMPV3_MP_OK);
    EXPECT_EQ(mpGetCacheEntryCount(), 0);
  }
}

TEST_F(Mp, TamperedMessagesFailTheirChecks) {
  const auto message = request("md5", 3);
  mpDeleteCacheEntry(4711);
  auto wrong = message;
  wrong[wrong.size() - 3] ^= 0x40;  // inside the ciphertext, covered by the MAC
  const uint32_t wrongDigests = usmGetStatsWrongDigests();
  EXPECT_EQ(parse(wrong).status, SNMPv3_USM_AUTHENTICATION_ERROR);
  EXPECT_EQ(usmGetStatsWrongDigests(), wrongDigests + 1);
  EXPECT_EQ(parse(message).status, SNMPV3_MP_OK);
}

TEST_F(Mp, FramingLimits) {
  EXPECT_EQ(parse(std::vector<unsigned char>(2049, 0x30)).status, SNMPV3_MP_ERROR);
  auto message = request("md5", 1);
  mpDeleteCacheEntry(4711);
  auto trailing = message;
  trailing.push_back(0);
  EXPECT_EQ(parse(trailing).status, SNMPV3_MP_PARSE_ERROR);
  auto truncated = message;
  truncated.pop_back();
  EXPECT_EQ(parse(truncated).status, SNMPV3_MP_PARSE_ERROR);

  const auto small = request("md5", 1, 483);
  mpDeleteCacheEntry(4711);
  EXPECT_EQ(parse(small).status, SNMPV3_MP_PARSE_ERROR) << "msgMaxSize below 484";
  const auto enough = request("md5", 1, 484, kLocal, 4712);
  mpDeleteCacheEntry(4712);
  EXPECT_EQ(parse(enough).status, SNMPV3_MP_OK);
}

TEST_F(Mp, DiscoveryProbeIsAnsweredWithUnknownEngineReport) {
  ReportCatcher catcher;
  const auto probe = request("sha", 3, MP_MAX_MESSAGE_SIZE, "");
  ASSERT_EQ(lastBuild, SNMPV3_MP_OK);
  Parsed p = parse(probe, catcher.address());
  EXPECT_EQ(p.status, SNMPV3_MP_INVALID_ENGINEID);
  const auto report = catcher.receive();
  ASSERT_FALSE(report.empty());
  Parsed r = parse(report);
  ASSERT_EQ(r.status, SNMPV3_MP_OK);
  EXPECT_EQ(r.pdu->command, PDU_REPORT);
  EXPECT_EQ(r.pdu->reqid, 4711);
  EXPECT_EQ(r.engine, OctetStr(kLocal));
  ASSERT_NE(r.pdu->variables, nullptr);
  EXPECT_EQ(r.pdu->variables->name_length, 11);
  EXPECT_EQ(r.pdu->variables->name[9], 4u) << "usmStatsUnknownEngineIDs";
  EXPECT_EQ(r.pdu->variables->next_variable, nullptr);
  EXPECT_EQ(mpGetCacheEntryCount(), 0);
}

TEST_F(Mp, UnknownUserIsReported) {
  ReportCatcher catcher;
  ASSERT_EQ(usmAddUserName(bytes("ghost"), SNMP_AUTHPROTOCOL_NONE, SNMP_PRIVPROTOCOL_NONE, {}, {}), SNMPv3_USM_OK);
  const auto message = request("ghost", 1);
  mpDeleteCacheEntry(4711);
  usmDeleteSecurityName(bytes("ghost"));
  EXPECT_EQ(parse(message, catcher.address()).status, SNMPv3_USM_UNKNOWN_SECURITY_NAME);
  const auto report = catcher.receive();
  ASSERT_FALSE(report.empty());
}

TEST_F(Mp, AnswersWithoutTheirRequestAreRefused) {
  Record response = record(PDU_RESPONSE);
  response->msgid = 99;
  std::vector<unsigned char> out(MP_MAX_MESSAGE_SIZE);
  int32_t length = MP_MAX_MESSAGE_SIZE;
  EXPECT_EQ(
      mpSnmpBuild(response.get(), out.data(), &length, OctetStr(""), OctetStr("md5"), 3, 1, OctetStr(""), OctetStr("")),
      SNMPV3_MP_MATCH_ERROR);
}

TEST_F(Mp, MsgIdsStayBelowTwoToTheThirtyFirstAndWrapToOne) {
  start(0xFFFF);  // the counter starts at 0x7FFF0000
  int32_t last = 0;
  for (int i = 0; i < 0xFFFF; ++i) {
    Record pdu = record(PDU_GET);
    pdu->reqid = 1;
    std::vector<unsigned char> out(MP_MAX_MESSAGE_SIZE);
    int32_t length = MP_MAX_MESSAGE_SIZE;
    ASSERT_EQ(mpSnmpBuild(pdu.get(), out.data(), &length, OctetStr(kLocal), OctetStr("md5"), 3, 1, OctetStr(""),
                          OctetStr("")),
              SNMPV3_MP_OK);
    mpDeleteCacheEntry(1);
    if (i == 0xFFFE) {
      out.resize(static_cast<size_t>(length));
      Parsed p = parse(out);
      ASSERT_EQ(p.status, SNMPV3_MP_OK);
      last = p.pdu->msgid;
    }
  }
  EXPECT_EQ(last, 0x7FFFFFFE);
  const auto next = request("md5", 1, MP_MAX_MESSAGE_SIZE, kLocal, 2);
  mpDeleteCacheEntry(2);
  EXPECT_EQ(parse(next).pdu->msgid, 1);
}

TEST_F(Mp, EngineIdTable) {
  OctetStr id;
  EXPECT_EQ(mpGetFromEngineIDTable(id, OctetStr("127.0.0.1/161")), SNMPV3_MP_NOT_INITIALIZED);
  for (int i = 0; i < 12; ++i)
    ASSERT_EQ(mpAddToEngineIDTable(OctetStr(("e" + std::to_string(i)).c_str()), OctetStr("127.0.0.1"), 1000 + i),
              SNMPV3_MP_OK);
  ASSERT_EQ(mpGetFromEngineIDTable(id, OctetStr("127.0.0.1/1000")), SNMPV3_MP_OK);
  EXPECT_EQ(id, OctetStr("e0"));
  ASSERT_EQ(mpAddToEngineIDTable(OctetStr("new"), OctetStr("127.0.0.1"), 1000), SNMPV3_MP_OK);
  ASSERT_EQ(mpGetFromEngineIDTable(id, OctetStr("127.0.0.1"), 1000), SNMPV3_MP_OK);
  EXPECT_EQ(id, OctetStr("new"));
  EXPECT_EQ(mpGetFromEngineIDTable(id, OctetStr("127.0.0.1/999")), SNMPV3_MP_ERROR);
  EXPECT_EQ(mpGetFromEngineIDTable(id, OctetStr("127.0.0.1")), SNMPV3_MP_ERROR);
}

void neverCalled(int, Snmp*, Pdu&, SnmpTarget&, void* calls) { ++*static_cast<int*>(calls); }

// A request whose datagram the socket refuses (as when the agent's network
// is unreachable) ends at once, and its cache row goes with it: a device
// polled on every tick would otherwise grow the cache without end.
TEST_F(Mp, ARequestThatCannotBeSentLeavesNoCacheRow) {
  shutdown(session_.get_socket(), SHUT_WR);
  UTarget target(UdpAddress(("127.0.0.1/" + std::to_string(testsupport::freeUdpPort())).c_str()), "md5",
                 SNMP_SECURITY_MODEL_USM);
  target.set_version(version3);
  Vb vb{Oid("1.3.6.1.2.1.1.1.0")};
  Pdu blocking;
  blocking += vb;
  EXPECT_EQ(session_.get(blocking, target), SNMP_STATUS_TRANSPORT_FAILED);
  EXPECT_EQ(mpGetCacheEntryCount(), 0);
  Pdu callback;
  callback += vb;
  int calls = 0;
  EXPECT_EQ(session_.get(callback, target, neverCalled, &calls), SNMP_STATUS_TRANSPORT_FAILED);
  EXPECT_EQ(mpGetCacheEntryCount(), 0);
  EXPECT_EQ(calls, 0);
}

TEST(MpUninitialised, RefusesWork) {
  mpFinish();
  Record pdu(snmp_pdu_create(PDU_GET), snmp_free_pdu);
  unsigned char out[64];
  int32_t length = 64;
  EXPECT_EQ(mpSnmpBuild(pdu.get(), out, &length, OctetStr(""), OctetStr("x"), 3, 1, OctetStr(""), OctetStr("")),
            SNMPV3_MP_NOT_INITIALIZED);
  OctetStr id;
  EXPECT_EQ(mpGetLocalEngineID(id), SNMPV3_MP_ERROR);
  EXPECT_EQ(mpInit(nullptr, OctetStr("x"), 1), SNMPV3_MP_ERROR);
}

}  // namespace

}  // namespace v3_mp_test
