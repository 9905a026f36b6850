// SNMPv3 walk of snmpd's MIB-2 with user "shades" (SHA, DES): the library's
// asynchronous get-next driven by the event loop, the user registered again
// before every request (as the framework does, so the localised keys must
// be kept), against `snmpwalk -v3` with the same user. Prints the best of
// several runs of each and the ratio (ours / snmpwalk).

#include "v3_snmpd.h"

#include "netlyx/eventlist.h"
#include "netlyx/mp.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/usm.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/v3status.h"
#include "netlyx/vb.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;
const char* const kMib2 = "1.3.6.1.2.1";
const char* const kUser = "shades";

struct V3Walk {
  UTarget* target;
  Oid root;
  int rows = 0;
  bool finished = false;
};

void registerUser() {
  usmAddUserName(OctetStr(kUser), SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_DES, OctetStr(kV3AuthPassword),
                 OctetStr(kV3PrivPassword));
}

void onRow(int reason, Snmp* session, Pdu& pdu, SnmpTarget&, void* data);

void requestAfter(Snmp& session, V3Walk& walk, const Oid& oid) {
  registerUser();
  Pdu pdu;
  Vb vb{oid};
  pdu += vb;
  pdu.set_security_level(SNMP_SECURITY_LEVEL_AUTH_PRIV);
  walk.finished = session.get_next(pdu, *walk.target, onRow, &walk) != SNMP_STATUS_SUCCESS;
}

void onRow(int reason, Snmp* session, Pdu& pdu, SnmpTarget&, void* data) {
  V3Walk& walk = *static_cast<V3Walk*>(data);
  Vb vb;
  const bool inside = reason == SNMP_STATUS_RESPONSE && pdu.get_type() == PDU_RESPONSE && pdu.get_error_status() == 0 &&
                      pdu.get_vb(vb, 0) && vb.get_syntax() != SMI_ENDOFMIBVIEW &&
                      vb.get_oid().nCompare(walk.root.len(), walk.root) == 0;
  if (!inside) {
    walk.finished = true;
    return;
  }
  ++walk.rows;
  requestAfter(*session, walk, vb.get_oid());
}

double timeOurWalk(Snmp& session, UTarget& target, int& rows) {
  V3Walk walk{&target, Oid(kMib2)};
  const auto start = Clock::now();
  requestAfter(session, walk, walk.root);
  while (!walk.finished) SNMPProcessEvents(100);
  rows = walk.rows;
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// snmpwalk derives its keys and discovers the engine on every run, as a
// fresh start of our program would.
double timeSnmpwalk(const V3Snmpd& agent, int& lines) {
  testsupport::TempDir home;
  testsupport::TestProcess walk;
  const auto start = Clock::now();
  if (!walk.start({"snmpwalk",  "-v3",
                   "-l",        "authPriv",
                   "-u",        kUser,
                   "-a",        "SHA",
                   "-A",        kV3AuthPassword,
                   "-x",        "DES",
                   "-X",        kV3PrivPassword,
                   "-On",       "-M",
                   home.path(), "-m",
                   "",          "127.0.0.1:" + std::to_string(agent.port()),
                   kMib2},
                  {"HOME=" + home.path(), "SNMP_PERSISTENT_DIR=" + home.path()}))
    return 0;
  lines = 0;
  while (walk.readLine(std::chrono::seconds(30))) ++lines;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  walk.stop();
  return seconds;
}

}  // namespace

int main() {
  V3Snmpd agent;
  if (!agent.start()) {
    std::fprintf(stderr, "snmpd could not be started\n");
    return 1;
  }
  int status = -1;
  Snmp session(status, 0);
  if (status != 0 || mpInit(&session, OctetStr("MxNetlyx_Application"), 1) != SNMPV3_MP_OK) {
    std::fprintf(stderr, "session or SNMPv3 engine could not be started\n");
    return 1;
  }
  UTarget target(UdpAddress(agent.address().c_str()), kUser, SNMP_SECURITY_MODEL_USM);
  target.set_version(version3);

  double ours = 1e9, theirs = 1e9;
  int rows = 0, lines = 0;
  for (int run = 0; run < kRuns; ++run) {
    ours = std::min(ours, timeOurWalk(session, target, rows));
    theirs = std::min(theirs, timeSnmpwalk(agent, lines));
  }
  if (rows == 0 || lines == 0) {
    std::fprintf(stderr, "the walks found nothing (ours %d, snmpwalk %d)\n", rows, lines);
    return 1;
  }
  std::printf("objects walked:        %d (snmpwalk printed %d lines)\n", rows, lines);
  std::printf("netlyx v3 async walk:  %.3f s (best of %d)\n", ours, kRuns);
  std::printf("snmpwalk -v3 SHA/DES:  %.3f s (best of %d)\n", theirs, kRuns);
  std::printf("ratio netlyx/snmpwalk: %.2f (goal <= 1.0)\n", ours / theirs);
  mpFinish();
  return 0;
}
