// IDEA privacy end to end against the simulated agent, which implements
// protocol 9 on its own side; and an encrypted reply too large to use.

#include "netlyx/mp.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/usm.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/v3status.h"
#include "netlyx/vb.h"

#include "support/PduBuilders.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace v3_kswsim_idea_test {

namespace {

struct IdeaUser {
  const char* name;
  const char* auth;
  int authProtocol;
};

const IdeaUser kIdeaUsers[] = {{"md5idea", "md5", SNMP_AUTHPROTOCOL_HMACMD5},
                               {"shaidea", "sha", SNMP_AUTHPROTOCOL_HMACSHA}};

class KswsimIdea : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(status, 0);
    mpFinish();
    ASSERT_EQ(mpInit(&session, OctetStr("MxNetlyx_Application"), 1), SNMPV3_MP_OK);
  }

  // Starts the agent with the IDEA users and any further options.
  void startAgent(const std::vector<std::string>& options = {}) {
    std::vector<std::string> argv{"--address", "127.0.0.1", "--port", "0"};
    for (const IdeaUser& user : kIdeaUsers) {
      argv.push_back("--user");
      argv.push_back(std::string(user.name) + ":" + user.auth + ":authpass123:idea:privpass123");
    }
    argv.insert(argv.end(), options.begin(), options.end());
    const int port = testsupport::startKswsim(agent, argv);
    ASSERT_NE(port, 0);
    address = "127.0.0.1/" + std::to_string(port);
  }
  void TearDown() override { mpFinish(); }

  int get(const IdeaUser& user, const char* privPassword, unsigned short type, Pdu& pdu) {
    usmAddUserName(OctetStr(user.name), user.authProtocol, SNMP_PRIVPROTOCOL_IDEA, OctetStr("authpass123"),
                   OctetStr(privPassword));
    UTarget target = testsupport::v3Target(address, user.name);
    pdu = testsupport::pduAtLevel("1.3.6.1.2.1.1.1.0", SNMP_SECURITY_LEVEL_AUTH_PRIV);
    return type == PDU_GET ? session.get(pdu, target) : session.get_next(pdu, target);
  }

  testsupport::TestProcess agent;
  std::string address;
  int status = -99;
  Snmp session{status, 0};
};

TEST_F(KswsimIdea, GetAndGetNextWithIdeaPrivacy) {
  ASSERT_NO_FATAL_FAILURE(startAgent());
  for (const IdeaUser& user : kIdeaUsers) {
    SCOPED_TRACE(user.name);
    Pdu pdu;
    ASSERT_EQ(get(user, "privpass123", PDU_GET, pdu), SNMP_STATUS_SUCCESS);
    Vb vb;
    ASSERT_TRUE(pdu.get_vb(vb, 0));
    EXPECT_NE(std::string(vb.get_printable_value()).find("KSW-7430"), std::string::npos) << vb.get_printable_value();
    Pdu next;
    ASSERT_EQ(get(user, "privpass123", PDU_GETNEXT, next), SNMP_STATUS_SUCCESS);
    ASSERT_TRUE(next.get_vb(vb, 0));
    EXPECT_STREQ(vb.get_printable_oid(), "1.3.6.1.2.1.1.2.0");
  }
  EXPECT_EQ(mpGetCacheEntryCount(), 0);
}

TEST_F(KswsimIdea, WrongPrivacyPasswordIsADecryptionError) {
  ASSERT_NO_FATAL_FAILURE(startAgent());
  Pdu pdu;
  EXPECT_EQ(get(kIdeaUsers[1], "otherpass9", PDU_GET, pdu), SNMPv3_USM_DECRYPTION_ERROR);
}

// A reply beyond the message buffer cannot be decrypted or checked, and its
// request id lies inside the encrypted part: the request still ends at once
// as too big, through the message id of its header, not by a time-out.
TEST_F(KswsimIdea, AReplyTooLargeToUseEndsAsTooBig) {
  ASSERT_NO_FATAL_FAILURE(startAgent({"--fault", "oversize:3000"}));
  Pdu pdu;
  EXPECT_EQ(get(kIdeaUsers[0], "privpass123", PDU_GET, pdu), SNMP_ERROR_TOO_BIG);
  EXPECT_EQ(mpGetCacheEntryCount(), 0);
}

}  // namespace

}  // namespace v3_kswsim_idea_test
