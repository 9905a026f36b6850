// Walk of snmpd's MIB-2: the library's asynchronous get-next, each reply's
// callback sending the next request and the event loop woken by the socket,
// against `snmpwalk -v2c` on the same agent. Prints the best of several
// runs of each and the ratio (ours / snmpwalk).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/QuietRun.h"
#include "netlyx/eventlist.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/vb.h"
#include "support/TestProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;
const char* const kMib2 = "1.3.6.1.2.1";

struct Walk {
    CTarget* target;
    Oid root;
    int objects = 0;
    bool done = false;
};

void onReply(int reason, Snmp* session, Pdu& pdu, SnmpTarget&, void* data);

void sendNext(Snmp& session, Walk& walk, const Oid& from) {
    Pdu pdu;
    Vb vb{from};
    pdu += vb;
    if (session.get_next(pdu, *walk.target, onReply, &walk) != 0)
        walk.done = true;
}

void onReply(int reason, Snmp* session, Pdu& pdu, SnmpTarget&, void* data) {
    auto& walk = *static_cast<Walk*>(data);
    Vb vb;
    if (reason != SNMP_STATUS_RESPONSE || pdu.get_error_status() != 0 || !pdu.get_vb(vb, 0) ||
        vb.get_syntax() == SMI_ENDOFMIBVIEW || vb.get_oid().nCompare(walk.root.len(), walk.root) != 0) {
        walk.done = true;
        return;
    }
    ++walk.objects;
    sendNext(*session, walk, vb.get_oid());
}

// One walk with the library; returns seconds and the number of objects.
double ourWalk(Snmp& session, CTarget& target, int& objects) {
    Walk walk{&target, Oid(kMib2)};
    const auto start = Clock::now();
    sendNext(session, walk, walk.root);
    while (!walk.done)
        SNMPProcessEvents(100);
    objects = walk.objects;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One run of snmpwalk with its output thrown away; returns seconds.
double snmpwalk(const std::string& mibDir, unsigned short port) {
    return QuietRunMs({"snmpwalk", "-v2c", "-c", "public", "-On", "-M", mibDir, "-m", "",
                       "127.0.0.1:" + std::to_string(port), kMib2}) /
           1000;
}

} // namespace

int main() {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("snmpd.conf"), "dontLogTCPWrappersConnects yes\nrocommunity public 127.0.0.1\n");
    std::filesystem::create_directories(dir.file("persist"));
    const auto port = static_cast<unsigned short>(testsupport::freeUdpPort());
    testsupport::TestProcess snmpd;
    if (!snmpd.start({"snmpd", "-f", "-Lo", "-C", "-c", dir.file("snmpd.conf"),
                      "--persistentDir=" + dir.file("persist"), "udp:127.0.0.1:" + std::to_string(port)},
                     {"MIBS=", "MIBDIRS=" + dir.path()})) {
        std::fprintf(stderr, "snmpd could not be started\n");
        return 1;
    }
    int status = -1;
    Snmp session(status, 0);
    if (status != 0) {
        std::fprintf(stderr, "session: %s\n", Snmp::error_msg(status));
        return 1;
    }
    CTarget target(UdpAddress(("127.0.0.1/" + std::to_string(port)).c_str()), "public", "public");
    target.set_version(version2c);

    // Wait until the agent answers.
    int objects = 0;
    for (int i = 0; i < 50 && objects == 0; ++i) {
        ourWalk(session, target, objects);
        if (objects == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (objects == 0) {
        std::fprintf(stderr, "snmpd does not answer\n");
        return 1;
    }

    double ours = 1e9, theirs = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        ours = std::min(ours, ourWalk(session, target, objects));
        const double peer = snmpwalk(dir.path(), port);
        if (peer < 0) {
            std::fprintf(stderr, "snmpwalk failed\n");
            return 1;
        }
        theirs = std::min(theirs, peer);
    }
    std::printf("objects walked:     %d\n", objects);
    std::printf("netlyx async walk:  %.3f s (best of %d)\n", ours, kRuns);
    std::printf("snmpwalk -v2c:      %.3f s (best of %d)\n", theirs, kRuns);
    std::printf("ratio netlyx/snmpwalk: %.2f (goal <= 1.0)\n", ours / theirs);
    return 0;
}
