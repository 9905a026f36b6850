// IDEA privacy between two engines of this library: a child process plays
// the agent (its own engine ID, boots 0 so that the manager's first message
// is inside its time window) and answers every get with the text "idea ok".

#include "library_agent.h"

#include "netlyx/mp.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/usm.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/v3status.h"
#include "netlyx/vb.h"
#include "support/PduBuilders.h"

#include <gtest/gtest.h>

namespace v3_idea_round_trip_test {

namespace {

const char* const kAgentEngine = "ksw-idea-agent";
const char* const kAnswer = "idea ok";

void registerIdeaUser() {
  usmAddUserName(OctetStr("ideauser"), SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_IDEA, OctetStr("authpass123"),
                 OctetStr("privpass123"));
}

TEST(V3IdeaRoundTrip, ManagerAndAgentOfThisLibraryAgreeOnIdeaCfb) {
  LibraryAgent agent({kAgentEngine, 0, registerIdeaUser, kAnswer});
  ASSERT_TRUE(agent.running());

  int status = -1;
  Snmp session(status, 0);
  ASSERT_EQ(status, 0);
  mpFinish();
  ASSERT_EQ(mpInit(&session, OctetStr("MxNetlyx_Application"), 1), SNMPV3_MP_OK);
  registerIdeaUser();
  UTarget target = testsupport::v3Target(agent.address(), "ideauser");
  target.set_engine_id(OctetStr(kAgentEngine));
  target.set_retry(2);
  Pdu pdu = testsupport::pduAtLevel("1.3.6.1.2.1.1.1.0", SNMP_SECURITY_LEVEL_AUTH_PRIV);
  const int result = session.get(pdu, target);
  mpFinish();

  ASSERT_EQ(result, SNMP_STATUS_SUCCESS);
  Vb answer;
  ASSERT_TRUE(pdu.get_vb(answer, 0));
  EXPECT_STREQ(answer.get_printable_value(), kAnswer);
  EXPECT_EQ(pdu.get_security_level(), SNMP_SECURITY_LEVEL_AUTH_PRIV);
}

}  // namespace

}  // namespace v3_idea_round_trip_test
