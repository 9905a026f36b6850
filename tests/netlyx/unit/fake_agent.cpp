#include "fake_agent.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "netlyx/snmpmsg.h"
#include "netlyx/vb.h"

namespace {

int boundSocket(unsigned short& port) {
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

// An answer of `type` to a request: its bindings, each given `value`
// unless null.
Pdu answerTo(const FakeAgent::Request& request, unsigned short type, int error_status, const char* value) {
  Pdu response;
  for (int i = 0; i < request.pdu.get_vb_count(); ++i) {
    Vb vb;
    request.pdu.get_vb(vb, i);
    if (value) vb.set_value(OctetStr(value));
    response += vb;
  }
  response.set_type(type);
  set_request_id(&response, request.pdu.get_request_id());
  set_error_status(&response, error_status);
  return response;
}

void sendFrom(int fd, const FakeAgent::Request& request, const unsigned char* data, size_t length) {
  sendto(fd, data, length, 0, reinterpret_cast<const sockaddr*>(&request.from), sizeof request.from);
}

void sendAnswer(int fd, const FakeAgent::Request& request, unsigned short type, int error_status, const char* value) {
  SnmpMessage message;
  if (message.load(answerTo(request, type, error_status, value), request.community, request.version, nullptr, nullptr,
                   0) == 0)
    sendFrom(fd, request, message.data(), message.len());
}

}  // namespace

FakeAgent::FakeAgent() {
  socket_ = boundSocket(port_);
  unsigned short otherPort = 0;
  otherSocket_ = boundSocket(otherPort);
}

FakeAgent::~FakeAgent() {
  stop();
  close(socket_);
  close(otherSocket_);
}

std::string FakeAgent::address() const { return "127.0.0.1/" + std::to_string(port_); }

bool FakeAgent::receive(Request& request, int timeout_ms) {
  pollfd p{socket_, POLLIN, 0};
  if (poll(&p, 1, timeout_ms) <= 0) return false;
  unsigned char buffer[65536];
  socklen_t length = sizeof request.from;
  const ssize_t got = recvfrom(socket_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&request.from), &length);
  if (got <= 0) return false;
  SnmpMessage message;
  if (message.load(buffer, static_cast<unsigned long>(got)) != 0) return false;
  ++seen_;
  return message.unload(request.pdu, request.community, request.version) == 0;
}

void FakeAgent::reply(const Request& request, int error_status, const char* value) {
  sendAnswer(socket_, request, PDU_RESPONSE, error_status, value);
}

void FakeAgent::echo(const Request& request) { sendAnswer(socket_, request, PDU_RESPONSE, 0, nullptr); }

void FakeAgent::answerAs(const Request& request, unsigned short type, const char* value) {
  sendAnswer(socket_, request, type, 0, value);
}

void FakeAgent::replyFromElsewhere(const Request& request) {
  sendAnswer(otherSocket_, request, PDU_RESPONSE, 0, "value");
}

void FakeAgent::send(const Request& request, const std::vector<unsigned char>& bytes) {
  sendFrom(socket_, request, bytes.data(), bytes.size());
}

std::vector<unsigned char> FakeAgent::oversizedResponse(const Request& request, size_t size, bool damaged) {
  // An OCTET STRING of `size` letters x behind a two-byte length.
  std::vector<unsigned char> value(4 + size, 'x');
  value[0] = 0x04;
  value[1] = 0x82;
  value[2] = static_cast<unsigned char>(size >> 8);
  value[3] = static_cast<unsigned char>(size & 0xff);
  return responseCarrying(request, value, damaged);
}

std::vector<unsigned char> FakeAgent::responseCarrying(const Request& request, const std::vector<unsigned char>& value,
                                                       bool damaged) {
  // SEQUENCE { version, community, Response { id, 0, 0, SEQUENCE { SEQUENCE
  // { 1.3.6.1.2.1.1.1.0, value } } } }, every length in two bytes.
  const unsigned long id = request.pdu.get_request_id();
  const std::vector<unsigned char> name = {
      static_cast<unsigned char>(damaged ? 0x1f : 0x06), 0x08, 0x2b, 6, 1, 2, 1, 1, 1, 0};
  // One TLV with a two-byte length around the parts given, built in one buffer.
  auto wrap = [](unsigned char tag, std::initializer_list<const std::vector<unsigned char>*> parts) {
    size_t length = 0;
    for (const auto* part : parts) length += part->size();
    std::vector<unsigned char> out;
    out.reserve(4 + length);
    out.push_back(tag);
    out.push_back(0x82);
    out.push_back(static_cast<unsigned char>(length >> 8));
    out.push_back(static_cast<unsigned char>(length & 0xff));
    for (const auto* part : parts) out.insert(out.end(), part->begin(), part->end());
    return out;
  };
  const std::vector<unsigned char> binding = wrap(0x30, {&name, &value});
  const std::vector<unsigned char> list = wrap(0x30, {&binding});
  const std::vector<unsigned char> fields = {
      0x02, 0x02, static_cast<unsigned char>(id >> 8), static_cast<unsigned char>(id & 0xff), 0x02, 0x01, 0x00, 0x02,
      0x01, 0x00};
  const std::vector<unsigned char> pdu = wrap(0xa2, {&fields, &list});
  const std::vector<unsigned char> head = {0x02, 0x01, static_cast<unsigned char>(request.version), 0x04,
                                           static_cast<unsigned char>(request.community.len())};
  const std::vector<unsigned char> community(request.community.data(),
                                             request.community.data() + request.community.len());
  return wrap(0x30, {&head, &community, &pdu});
}

void FakeAgent::serve(std::function<void(FakeAgent&, const Request&)> handler) {
  running_ = true;
  thread_ = std::thread([this, handler] {
    while (running_) {
      Request request;
      if (receive(request, 20)) handler(*this, request);
    }
  });
}

void FakeAgent::stop() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
}

CTarget agentTarget(const FakeAgent& agent, snmp_version version, unsigned long timeout, int retries) {
  CTarget target(UdpAddress(agent.address().c_str()), "public", "private");
  target.set_version(version);
  target.set_timeout(timeout);
  target.set_retry(retries);
  return target;
}
