#include "library_agent.h"

#include "netlyx/mp.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/uxsnmp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace {

const uint32_t kSysDescr[] = {1, 3, 6, 1, 2, 1, 1, 1, 0};
using Record = std::unique_ptr<snmp_pdu, decltype(&snmp_free_pdu)>;

// Answers one get that passed the engine's checks.
void answer(const Snmp& session, const snmp_pdu& request, const char* text, const OctetStr& engine,
            const OctetStr& name, long model, long level, const OctetStr& contextEngine, const OctetStr& context,
            const sockaddr_in& to) {
  Record response(snmp_pdu_create(PDU_RESPONSE), snmp_free_pdu);
  response->reqid = request.reqid;
  response->msgid = request.msgid;
  snmp_add_raw_var(response.get(), kSysDescr, 9, BER_OCTET_STRING, reinterpret_cast<const unsigned char*>(text),
                   static_cast<int32_t>(std::strlen(text)));
  unsigned char out[MP_MAX_MESSAGE_SIZE];
  int32_t length = sizeof out;
  if (mpSnmpBuild(response.get(), out, &length, engine, name, static_cast<int>(model), static_cast<int>(level),
                  contextEngine, context) == SNMPV3_MP_OK)
    sendto(session.get_socket(), out, static_cast<size_t>(length), 0, reinterpret_cast<const sockaddr*>(&to),
           sizeof to);
}

// The child: tells the parent its port, then one byte per datagram.
[[noreturn]] void serve(const LibraryAgent::Settings& settings, int report) {
  int status = -1;
  Snmp session(status, UdpAddress("127.0.0.1/0"));
  mpFinish();
  if (status != 0 || mpInit(&session, OctetStr(settings.engineId), settings.boots) != SNMPV3_MP_OK) _exit(2);
  settings.addUsers();
  sockaddr_in bound{};
  socklen_t boundLength = sizeof bound;
  getsockname(session.get_socket(), reinterpret_cast<sockaddr*>(&bound), &boundLength);
  const unsigned short port = ntohs(bound.sin_port);
  if (write(report, &port, sizeof port) != sizeof port) _exit(3);
  unsigned char in[MP_MAX_MESSAGE_SIZE];
  for (;;) {
    pollfd readable{session.get_socket(), POLLIN, 0};
    poll(&readable, 1, -1);
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    const ssize_t n = recvfrom(session.get_socket(), in, sizeof in, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (n <= 0) continue;
    if (write(report, "r", 1) != 1) _exit(3);
    const UdpAddress sender(("127.0.0.1/" + std::to_string(ntohs(from.sin_port))).c_str());
    Record request(snmp_pdu_create(0), snmp_free_pdu);
    OctetStr engine, name, contextEngine, context;
    long level = 0, model = 0;
    snmp_version version = version1;
    if (mpSnmpParse(request.get(), in, static_cast<int32_t>(n), engine, name, contextEngine, context, level, model,
                    version, sender) == SNMPV3_MP_OK &&
        request->command == PDU_GET)
      answer(session, *request, settings.answer, engine, name, model, level, contextEngine, context, from);
  }
}

}  // namespace

LibraryAgent::LibraryAgent(const Settings& settings) {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    serve(settings, fds[1]);
  }
  close(fds[1]);
  pipe_ = fds[0];
  pollfd readable{pipe_, POLLIN, 0};
  unsigned short port = 0;
  if (pid_ > 0 && poll(&readable, 1, 5000) == 1 && read(pipe_, &port, sizeof port) == sizeof port) port_ = port;
}

LibraryAgent::~LibraryAgent() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (pipe_ >= 0) close(pipe_);
}

int LibraryAgent::requestsSeen() {
  pollfd readable{pipe_, POLLIN, 0};
  char bytes[64];
  while (poll(&readable, 1, 0) == 1) {
    const ssize_t n = read(pipe_, bytes, sizeof bytes);
    if (n <= 0) break;
    seen_ += static_cast<int>(n);
  }
  return seen_;
}
