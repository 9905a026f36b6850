// The session against net-snmp's snmpd: v1 and v2c get, get-next,
// get-bulk and set, the agent's errors, a wrong community, asynchronous
// requests through the event loop, and a walk of MIB-2 compared with
// snmpwalk's.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "netlyx/eventlist.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/vb.h"
#include "snmpd_agent.h"
#include "support/PduBuilders.h"

namespace snmpd_session_test {

using testsupport::binding;
using testsupport::pduOf;

namespace {

const char* const kSysDescr = "1.3.6.1.2.1.1.1.0";
const char* const kSysName = "1.3.6.1.2.1.1.5.0";
const char* const kMib2 = "1.3.6.1.2.1";

std::string text(const Vb& vb) { return vb.get_value_ptr() ? vb.get_value_ptr()->get_printable() : ""; }

// The value part of one line of net-snmp's output, "OID = TYPE: value".
std::string valueOf(const std::string& line) {
  const auto colon = line.find(": ", line.find(" = "));
  std::string value = colon == std::string::npos ? "" : line.substr(colon + 2);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  return value;
}

class SnmpdTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    agent = new SnmpdAgent;
    if (!agent->start()) {
      delete agent;
      agent = nullptr;
    }
  }
  static void TearDownTestSuite() {
    delete agent;
    agent = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(agent, nullptr) << "snmpd did not start";
    int status = -1;
    session = std::make_unique<Snmp>(status, 0);
    ASSERT_EQ(status, 0);
  }
  CTarget target(snmp_version version, const char* read = "public", const char* write = "private") const {
    CTarget t(UdpAddress(agent->address().c_str()), read, write);
    t.set_version(version);
    return t;
  }

  static SnmpdAgent* agent;
  std::unique_ptr<Snmp> session;
};

SnmpdAgent* SnmpdTest::agent = nullptr;

TEST_F(SnmpdTest, GetReturnsWhatSnmpgetSees) {
  const auto lines = agent->runTool("snmpget", {"-v2c", "-c", "public", "-On"}, {kSysDescr});
  ASSERT_EQ(lines.size(), 1u);
  for (snmp_version version : {version1, version2c}) {
    CTarget t = target(version);
    Pdu pdu = pduOf({kSysDescr});
    ASSERT_EQ(session->get(pdu, t), 0) << "version " << int(version);
    EXPECT_EQ(text(binding(pdu, 0)), valueOf(lines[0]));
  }
}

TEST_F(SnmpdTest, GetNextAndGetBulkFollowTheMibOrder) {
  for (snmp_version version : {version1, version2c}) {
    CTarget t = target(version);
    Pdu pdu = pduOf({"1.3.6.1.2.1.1"});
    ASSERT_EQ(session->get_next(pdu, t), 0);
    EXPECT_EQ(binding(pdu, 0).get_oid(), Oid(kSysDescr));
  }
  // Version 1 has no get-bulk: it goes as a get-next.
  CTarget v1 = target(version1);
  Pdu single = pduOf({"1.3.6.1.2.1.1"});
  ASSERT_EQ(session->get_bulk(single, v1, 0, 4), 0);
  ASSERT_EQ(single.get_vb_count(), 1);
  EXPECT_EQ(binding(single, 0).get_oid(), Oid(kSysDescr));
  CTarget t = target(version2c);
  Pdu bulk = pduOf({"1.3.6.1.2.1.1.3", "1.3.6.1.2.1.1"});
  ASSERT_EQ(session->get_bulk(bulk, t, 1, 4), 0);
  ASSERT_EQ(bulk.get_vb_count(), 5);
  EXPECT_EQ(binding(bulk, 0).get_oid(), Oid("1.3.6.1.2.1.1.3.0"));
  const char* const repeated[] = {kSysDescr, "1.3.6.1.2.1.1.2.0", "1.3.6.1.2.1.1.3.0", "1.3.6.1.2.1.1.4.0"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(binding(bulk, i + 1).get_oid(), Oid(repeated[i])) << i;
}

TEST_F(SnmpdTest, SetWritesAWritableObject) {
  for (snmp_version version : {version1, version2c}) {
    const std::string name = version == version1 ? "set-by-v1" : "set-by-v2c";
    CTarget t = target(version);
    Pdu set;
    Vb vb{Oid(kSysName)};
    vb.set_value(OctetStr(name.c_str()));
    set += vb;
    ASSERT_EQ(session->set(set, t), 0);
    Pdu get = pduOf({kSysName});
    ASSERT_EQ(session->get(get, t), 0);
    EXPECT_EQ(text(binding(get, 0)), name);
    const auto lines = agent->runTool("snmpget", {"-v2c", "-c", "public", "-On"}, {kSysName});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(valueOf(lines[0]), name);
  }
}

TEST_F(SnmpdTest, AgentErrorsArriveAsTheVersionReportsThem) {
  CTarget v1 = target(version1);
  Pdu missing = pduOf({"1.3.6.1.2.1.1.99.0"});
  EXPECT_EQ(session->get(missing, v1), SNMP_ERROR_NO_SUCH_NAME);
  EXPECT_EQ(missing.get_error_index(), 1);
  Pdu pastEnd = pduOf({"1.3.6.1.9"});
  EXPECT_EQ(session->get_next(pastEnd, v1), SNMP_ERROR_NO_SUCH_NAME);
  Pdu readOnly;
  Vb descr{Oid(kSysDescr)};
  descr.set_value(OctetStr("no"));
  readOnly += descr;
  EXPECT_EQ(session->set(readOnly, v1), SNMP_ERROR_NO_SUCH_NAME);

  CTarget v2 = target(version2c);
  Pdu object = pduOf({"1.3.6.1.2.1.1.99.0", "1.3.6.1.2.1.1.1.99"});
  ASSERT_EQ(session->get(object, v2), 0);
  EXPECT_EQ(binding(object, 0).get_syntax(), SMI_NOSUCHOBJECT);
  EXPECT_EQ(binding(object, 1).get_syntax(), SMI_NOSUCHINSTANCE);
  Pdu end = pduOf({"1.3.6.1.9"});
  ASSERT_EQ(session->get_next(end, v2), 0);
  EXPECT_EQ(binding(end, 0).get_syntax(), SMI_ENDOFMIBVIEW);
  Pdu readOnly2 = readOnly;
  EXPECT_EQ(session->set(readOnly2, v2), SNMP_ERROR_NOT_WRITABLE);
}

TEST_F(SnmpdTest, AWrongCommunityTimesOut) {
  CTarget t = target(version2c, "wrong", "wrong");
  t.set_timeout(20);
  t.set_retry(1);
  Pdu pdu = pduOf({kSysDescr});
  EXPECT_EQ(session->get(pdu, t), SNMP_STATUS_TIMEOUT);
}

TEST_F(SnmpdTest, FiftyLongBindingsComeBackInOneReply) {
  CTarget t = target(version2c);
  Pdu pdu;
  for (int i = 0; i < 50; ++i) {
    Vb vb{Oid(kSysDescr)};
    pdu += vb;
  }
  ASSERT_EQ(session->get(pdu, t), 0);
  EXPECT_EQ(pdu.get_vb_count(), 50);
  EXPECT_FALSE(text(binding(pdu, 49)).empty());
}

struct AsyncLog {
  std::thread::id thread;
  int done = 0;
  int responses = 0;
  bool otherThread = false;
};

void countReply(int reason, Snmp*, Pdu&, SnmpTarget&, void* data) {
  auto* log = static_cast<AsyncLog*>(data);
  ++log->done;
  if (reason == SNMP_STATUS_RESPONSE) ++log->responses;
  if (std::this_thread::get_id() != log->thread) log->otherThread = true;
}

TEST_F(SnmpdTest, AsyncRequestsCompleteThroughTheEventLoopOnItsThread) {
  AsyncLog log{std::this_thread::get_id()};
  CTarget t = target(version2c);
  constexpr int kRequests = 20;
  for (int i = 0; i < kRequests; ++i) {
    Pdu pdu = pduOf({i % 2 ? kSysDescr : kSysName});
    ASSERT_EQ(i % 2 ? session->get(pdu, t, countReply, &log) : session->get_next(pdu, t, countReply, &log), 0);
  }
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (log.done < kRequests && std::chrono::steady_clock::now() < limit) SNMPProcessEvents(50);
  EXPECT_EQ(log.done, kRequests);
  EXPECT_EQ(log.responses, kRequests);
  EXPECT_FALSE(log.otherThread);
}

// Walks `root` with get-next, one request per object, and returns each
// object with its value text.
std::map<std::string, std::string> walk(Snmp& session, CTarget& target, const char* root) {
  std::map<std::string, std::string> objects;
  const Oid base(root);
  Oid next(root);
  for (int guard = 0; guard < 100000; ++guard) {
    Pdu pdu;
    Vb vb{next};
    pdu += vb;
    if (const int status = session.get_next(pdu, target); status != 0) {
      ADD_FAILURE() << "the walk stopped after " << next.get_printable() << ": status " << status;
      break;
    }
    const Vb got = binding(pdu, 0);
    if (got.get_syntax() == SMI_ENDOFMIBVIEW || got.get_oid().nCompare(base.len(), base) != 0) break;
    next = got.get_oid();
    objects[std::string(".") + next.get_printable()] = text(got);
  }
  return objects;
}

// Subtrees whose rows come and go between two walks (sockets, processes).
bool volatileObject(const std::string& oid) {
  for (const char* prefix : {".1.3.6.1.2.1.6.13.", ".1.3.6.1.2.1.6.19.", ".1.3.6.1.2.1.7.5.", ".1.3.6.1.2.1.7.7.",
                             ".1.3.6.1.2.1.25.4.", ".1.3.6.1.2.1.25.5.", ".1.3.6.1.2.1.4.35.", ".1.3.6.1.2.1.4.22."})
    if (oid.rfind(prefix, 0) == 0) return true;
  return false;
}

TEST_F(SnmpdTest, WalkOfMib2MatchesSnmpwalk) {
  CTarget t = target(version2c);
  // As patient as snmpwalk (a second, five retries): a loaded agent takes
  // its time to list the processes.
  t.set_retry(5);
  const auto ours = walk(*session, t, kMib2);
  const auto lines = agent->runTool("snmpwalk", {"-v2c", "-c", "public", "-On"}, {kMib2});
  std::set<std::string> theirs;
  std::map<std::string, std::string> theirValues;
  for (const auto& line : lines) {
    const auto eq = line.find(" = ");
    if (line.rfind(".1.3.6.1.2.1.", 0) != 0 || eq == std::string::npos) continue;
    theirs.insert(line.substr(0, eq));
    theirValues[line.substr(0, eq)] = valueOf(line);
  }
  ASSERT_GT(theirs.size(), 100u);
  std::set<std::string> stableOurs, stableTheirs;
  for (const auto& [oid, value] : ours)
    if (!volatileObject(oid)) stableOurs.insert(oid);
  for (const auto& oid : theirs)
    if (!volatileObject(oid)) stableTheirs.insert(oid);
  EXPECT_EQ(stableOurs, stableTheirs);
  // Texts that do not change between the walks.
  for (const char* oid : {".1.3.6.1.2.1.1.1.0", ".1.3.6.1.2.1.1.5.0", ".1.3.6.1.2.1.2.2.1.2.1"}) {
    ASSERT_TRUE(ours.count(oid)) << oid;
    EXPECT_EQ(ours.at(oid), theirValues[oid]) << oid;
  }
}

}  // namespace

}  // namespace snmpd_session_test
