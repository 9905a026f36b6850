// IDEA privacy between two engines of this library: a child process plays
// the agent (its own engine ID, boots 0 so that the manager's first message
// is inside its time window) and answers every get with the text "idea ok".

#include "netlyx/mp.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/usm.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/v3status.h"
#include "netlyx/vb.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

const char* const kAgentEngine = "ksw-idea-agent";
const char* const kAnswer = "idea ok";
const uint32_t kSysDescr[] = {1, 3, 6, 1, 2, 1, 1, 1, 0};

void registerIdeaUser() {
  usmAddUserName(OctetStr("ideauser"), SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_IDEA,
                 OctetStr("authpass123"), OctetStr("privpass123"));
}

// Answers gets on `fd` until killed.
[[noreturn]] void serveAgent(int fd) {
  int status = -1;
  Snmp session(status, 0);
  mpFinish();
  if (status != 0 || mpInit(&session, OctetStr(kAgentEngine), 0) != SNMPV3_MP_OK) _exit(2);
  registerIdeaUser();
  unsigned char in[MP_MAX_MESSAGE_SIZE];
  for (;;) {
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    const ssize_t n = recvfrom(fd, in, sizeof in, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (n <= 0) continue;
    snmp_pdu* request = snmp_pdu_create(0);
    OctetStr engine, name, contextEngine, context;
    long level = 0, model = 0;
    snmp_version version = version1;
    const int parsed = mpSnmpParse(request, in, static_cast<int32_t>(n), engine, name, contextEngine, context,
                                   level, model, version, UdpAddress());
    if (parsed == SNMPV3_MP_OK && request->command == PDU_GET) {
      snmp_pdu* response = snmp_pdu_create(PDU_RESPONSE);
      response->reqid = request->reqid;
      response->msgid = request->msgid;
      snmp_add_raw_var(response, kSysDescr, 9, BER_OCTET_STRING, reinterpret_cast<const unsigned char*>(kAnswer),
                       static_cast<int32_t>(std::strlen(kAnswer)));
      unsigned char out[MP_MAX_MESSAGE_SIZE];
      int32_t length = sizeof out;
      if (mpSnmpBuild(response, out, &length, engine, name, static_cast<int>(model), static_cast<int>(level),
                      contextEngine, context) == SNMPV3_MP_OK)
        sendto(fd, out, static_cast<size_t>(length), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
      snmp_free_pdu(response);
    }
    snmp_free_pdu(request);
  }
}

TEST(V3IdeaRoundTrip, ManagerAndAgentOfThisLibraryAgreeOnIdeaCfb) {
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const int port = ntohs(address.sin_port);

  const pid_t agent = fork();
  ASSERT_GE(agent, 0);
  if (agent == 0) serveAgent(fd);
  close(fd);

  int status = -1;
  Snmp session(status, 0);
  ASSERT_EQ(status, 0);
  mpFinish();
  ASSERT_EQ(mpInit(&session, OctetStr("MxNetlyx_Application"), 1), SNMPV3_MP_OK);
  registerIdeaUser();
  UTarget target(UdpAddress(("127.0.0.1/" + std::to_string(port)).c_str()), "ideauser", SNMP_SECURITY_MODEL_USM);
  target.set_version(version3);
  target.set_engine_id(OctetStr(kAgentEngine));
  target.set_timeout(100);
  target.set_retry(2);
  Pdu pdu;
  Vb vb{Oid("1.3.6.1.2.1.1.1.0")};
  pdu += vb;
  pdu.set_security_level(SNMP_SECURITY_LEVEL_AUTH_PRIV);
  const int result = session.get(pdu, target);
  kill(agent, SIGKILL);
  waitpid(agent, nullptr, 0);
  mpFinish();

  ASSERT_EQ(result, SNMP_STATUS_SUCCESS);
  Vb answer;
  ASSERT_TRUE(pdu.get_vb(answer, 0));
  EXPECT_STREQ(answer.get_printable_value(), kAnswer);
  EXPECT_EQ(pdu.get_security_level(), SNMP_SECURITY_LEVEL_AUTH_PRIV);
}

}  // namespace
