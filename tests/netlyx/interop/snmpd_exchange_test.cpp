// Requests encoded by this library, answered by net-snmp's agent.
#include <gtest/gtest.h>

#include <string>

#include "community_agent.h"
#include "netlyx/snmpmsg.h"
#include "netlyx/snmpstatus.h"

namespace snmpd_exchange_test {

namespace {

const char* const kSysDescr = "1.3.6.1.2.1.1.1.0";
const char* const kSysUpTime = "1.3.6.1.2.1.1.3.0";
const char* const kSysObjectId = "1.3.6.1.2.1.1.2.0";
const char* const kSysContact = "1.3.6.1.2.1.1.4.0";

class SnmpdExchange : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    agent = new CommunityAgent;
    started = agent->start();
  }
  static void TearDownTestSuite() {
    delete agent;
    agent = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(started) << "snmpd did not start"; }

  // Sends the Pdu and decodes the agent's response into reply.
  static int ask(Pdu request, Pdu& reply, snmp_version version = version2c, const char* community = "public") {
    static unsigned long request_id = 1000;
    set_request_id(&request, ++request_id);
    SnmpMessage sent;
    const int status = sent.load(request, OctetStr(community), version);
    if (status != SNMP_STATUS_SUCCESS) return status;
    const auto answer = agent->exchange(sent.data(), sent.len());
    if (!answer) return SNMP_STATUS_TIMEOUT;
    SnmpMessage received;
    received.load(answer->data(), answer->size());
    OctetStr got_community;
    snmp_version got_version;
    const int unloaded = received.unload(reply, got_community, got_version);
    EXPECT_EQ(reply.get_request_id(), request_id);
    EXPECT_EQ(got_version, version);
    return unloaded;
  }

  static Pdu request(unsigned short type, std::initializer_list<const char*> oids) {
    Pdu pdu;
    pdu.set_type(type);
    for (const char* oid : oids) {
      Vb vb{Oid(oid)};
      pdu += vb;
    }
    return pdu;
  }

  static Vb binding(const Pdu& pdu, int i) {
    Vb vb;
    pdu.get_vb(vb, i);
    return vb;
  }

  static CommunityAgent* agent;
  static bool started;
};

CommunityAgent* SnmpdExchange::agent = nullptr;
bool SnmpdExchange::started = false;

}  // namespace

TEST_F(SnmpdExchange, GetInBothVersions) {
  for (snmp_version version : {version1, version2c}) {
    Pdu reply;
    ASSERT_EQ(ask(request(PDU_GET, {kSysDescr, kSysUpTime}), reply, version), SNMP_STATUS_SUCCESS);
    EXPECT_EQ(reply.get_type(), PDU_RESPONSE);
    ASSERT_EQ(reply.get_vb_count(), 2);
    EXPECT_EQ(binding(reply, 0).get_syntax(), SMI_OCTETS);
    EXPECT_FALSE(std::string(binding(reply, 0).get_printable_value()).empty());
    EXPECT_EQ(binding(reply, 1).get_syntax(), SMI_TIMETICKS);
  }
}

TEST_F(SnmpdExchange, GetNextWalksInOrder) {
  Oid current("1.3.6.1.2.1.1");
  for (int step = 0; step < 5; ++step) {
    Pdu reply;
    ASSERT_EQ(ask(request(PDU_GETNEXT, {current.get_printable()}), reply), SNMP_STATUS_SUCCESS);
    const Oid next = binding(reply, 0).get_oid();
    EXPECT_GT(next, current);
    current = next;
  }
}

TEST_F(SnmpdExchange, GetBulkHonoursRepetitions) {
  Pdu bulk = request(PDU_GETBULK, {kSysUpTime, "1.3.6.1.2.1.2.2.1.2"});
  set_error_status(&bulk, 1);
  set_error_index(&bulk, 3);
  Pdu reply;
  ASSERT_EQ(ask(bulk, reply), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(reply.get_vb_count(), 4);
}

TEST_F(SnmpdExchange, FiftyBindingsInOneRequest) {
  Pdu pdu;
  pdu.set_type(PDU_GET);
  for (int i = 0; i < 50; ++i) {
    Vb vb{Oid(i % 2 ? kSysObjectId : kSysUpTime)};
    pdu += vb;
  }
  Pdu reply;
  ASSERT_EQ(ask(pdu, reply), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(reply.get_error_status(), SNMP_ERROR_NO_ERROR);
  EXPECT_EQ(reply.get_vb_count(), 50);
}

TEST_F(SnmpdExchange, SetThenGet) {
  Pdu set = request(PDU_SET, {});
  Vb contact{Oid(kSysContact)};
  contact.set_value("noc@ksw7430");
  set += contact;
  Pdu reply;
  ASSERT_EQ(ask(set, reply, version2c, "private"), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(reply.get_error_status(), SNMP_ERROR_NO_ERROR);
  ASSERT_EQ(ask(request(PDU_GET, {kSysContact}), reply), SNMP_STATUS_SUCCESS);
  EXPECT_STREQ(binding(reply, 0).get_printable_value(), "noc@ksw7430");
}

TEST_F(SnmpdExchange, WrongTypeAndReadOnlyCommunity) {
  Pdu set = request(PDU_SET, {});
  Vb contact{Oid(kSysContact)};
  contact.set_value(5L);
  set += contact;
  Pdu reply;
  ASSERT_EQ(ask(set, reply, version2c, "private"), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(reply.get_error_status(), SNMP_ERROR_WRONG_TYPE);
  EXPECT_EQ(reply.get_error_index(), 1);
  contact.set_value("x");
  set.set_vb(contact, 0);
  set.set_type(PDU_SET);
  ASSERT_EQ(ask(set, reply, version2c, "public"), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(reply.get_error_status(), SNMP_ERROR_NO_ACCESS);
}

TEST_F(SnmpdExchange, ExceptionsAndV1Errors) {
  Pdu reply;
  ASSERT_EQ(ask(request(PDU_GET, {"1.3.6.1.2.1.1.99.0", "1.3.6.1.2.1.1.1.1"}), reply), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(binding(reply, 0).get_syntax(), SMI_NOSUCHOBJECT);
  EXPECT_EQ(binding(reply, 1).get_syntax(), SMI_NOSUCHINSTANCE);
  ASSERT_EQ(ask(request(PDU_GETNEXT, {"2.1"}), reply), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(binding(reply, 0).get_syntax(), SMI_ENDOFMIBVIEW);
  ASSERT_EQ(ask(request(PDU_GET, {kSysDescr, "1.3.6.1.2.1.1.99.0"}), reply, version1), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(reply.get_error_status(), SNMP_ERROR_NO_SUCH_NAME);
  EXPECT_EQ(reply.get_error_index(), 2);
}

}  // namespace snmpd_exchange_test
