#include "netlyx/address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t kIpLength = 4;
constexpr uint32_t kUdpLength = 6;
constexpr uint32_t kIpxLength = 10;
constexpr uint32_t kIpxSockLength = 12;
constexpr uint32_t kMacLength = 6;
constexpr size_t kMaxFriendlyName = 79;

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
  char text[Address::kMaxTextLength];
  va_list args;
  va_start(args, pattern);
  std::vsnprintf(text, sizeof text, pattern, args);
  va_end(args);
  return text;
}

// Writes "a.b.c.d" of four octets at `out` (room for 15 characters) and
// returns its end. Addresses are formatted whenever they are copied, which
// happens several times for every request sent: no text in between.
char* put_dotted_quad(char* out, const unsigned char* octets) {
  for (int i = 0; i < 4; ++i) {
    if (i > 0) *out++ = '.';
    out = std::to_chars(out, out + 3, octets[i]).ptr;
  }
  return out;
}

bool all_hex(const std::string& text, size_t from, size_t count) {
  for (size_t i = from; i < from + count; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

int nibble(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return (std::tolower(static_cast<unsigned char>(c)) - 'a' + 10) & 0x0F;
}

// Bytes from pairs of hexadecimal digits that the caller has checked.
void hex_to_bytes(const std::string& text, size_t from, size_t count, unsigned char* out) {
  for (size_t i = 0; i < count; ++i)
    out[i] = static_cast<unsigned char>(nibble(text[from + 2 * i]) * 16 + nibble(text[from + 2 * i + 1]));
}

// Only texts that can be host names go to the resolver: letters, digits,
// '-', '_' and '.', and not digits and dots alone (those are addresses).
bool could_be_host_name(const char* text) {
  const size_t length = std::strlen(text);
  if (length == 0 || length > 253) return false;
  bool has_letter = false;
  for (const char* p = text; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (std::isalpha(c) || c == '-' || c == '_')
      has_letter = true;
    else if (!std::isdigit(c) && c != '.')
      return false;
  }
  return has_letter;
}

// The number after a separator, read as strtol does (a text without digits
// reads as 0); false when it lies outside 0..65535 rather than cutting it
// to 16 bits.
bool port_number(const char* text, unsigned short& port) {
  const long value = std::strtol(text, nullptr, 10);
  if (value < 0 || value > 0xFFFF) return false;
  port = static_cast<unsigned short>(value);
  return true;
}

}  // namespace

// ---------------------------------------------------------------- Address

Address::Address() = default;

Address::Address(const Address& other) : SnmpSyntax(other), valid_flag_(other.valid_flag_) {
  std::memcpy(address_buffer_, other.address_buffer_, sizeof address_buffer_);
  smival_.value.octets.ptr = address_buffer_;
}

Address& Address::operator=(const Address& other) {
  if (this == &other) return *this;
  valid_flag_ = other.valid_flag_;
  std::memcpy(address_buffer_, other.address_buffer_, sizeof address_buffer_);
  smival_.syntax = other.smival_.syntax;
  smival_.value.octets.len = other.smival_.value.octets.len;
  smival_.value.octets.ptr = address_buffer_;
  return *this;
}

unsigned char& Address::operator[](int i) { return address_buffer_[(i >= 0 && i < kBufferSize) ? i : 0]; }
unsigned char Address::operator[](int i) const { return address_buffer_[(i >= 0 && i < kBufferSize) ? i : 0]; }

std::string Address::trim_white_space(const char* text) {
  std::string s = text ? text : "";
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  s.erase(0, first);
  const size_t blank = s.find(' ');
  if (blank != std::string::npos) s.erase(blank);
  return s;
}

void Address::take_text(const char* text) {
  valid_flag_ = parse_address(text) ? 1 : 0;
  format_output();
}

void Address::set_record(uint32_t syntax, uint32_t length) {
  smival_.syntax = syntax;
  smival_.value.octets.len = length;
  smival_.value.octets.ptr = address_buffer_;
}

bool Address::take_bytes(const SnmpSyntax& source, uint32_t syntax, uint32_t length) {
  const SmiOCTETS& bytes = source.smival().value.octets;
  if (!source.valid() || source.get_syntax() != syntax || bytes.len != length || !bytes.ptr) return false;
  std::memmove(address_buffer_, bytes.ptr, length);
  return true;
}

// -------------------------------------------------------------- IpAddress

IpAddress::IpAddress() {
  set_record(SMI_IPADDRESS, kIpLength);
  format_output();
}

IpAddress::IpAddress(const char* text) : IpAddress() { take_text(text); }

IpAddress::IpAddress(const IpAddress& other)
    : Address(other), friendly_name_(other.friendly_name_), friendly_status_(other.friendly_status_) {
  format_output();
}

IpAddress::IpAddress(const GenAddress& other) : IpAddress() {
  const Address* held = other.held();
  if (other.valid() && held && (held->get_type() == type_ip || held->get_type() == type_udp)) {
    for (int i = 0; i < 4; ++i) address_buffer_[i] = (*held)[i];
    valid_flag_ = 1;
  }
  format_output();
}

IpAddress& IpAddress::operator=(const IpAddress& other) {
  if (this == &other) return *this;
  Address::operator=(other);
  set_record(SMI_IPADDRESS, kIpLength);
  friendly_name_ = other.friendly_name_;
  friendly_status_ = other.friendly_status_;
  format_output();
  return *this;
}

SnmpSyntax& IpAddress::operator=(const SnmpSyntax& other) {
  if (this == &other) return *this;
  friendly_name_.clear();
  valid_flag_ = (take_bytes(other, SMI_OCTETS, kIpLength) || take_bytes(other, SMI_IPADDRESS, kIpLength)) ? 1 : 0;
  format_output();
  return *this;
}

bool IpAddress::parse_dotted_ipstring(const char* text, unsigned char bytes[4]) {
  if (!text || std::strlen(text) > 30) return false;
  const std::string trimmed = trim_white_space(text);
  if (trimmed.size() > 15) return false;
  size_t points = 0;
  for (char c : trimmed) points += (c == '.');
  if (points != 3) return false;
  unsigned char parsed[4];
  int fields = 0;
  size_t start = 0;
  while (start <= trimmed.size()) {
    size_t end = trimmed.find('.', start);
    if (end == std::string::npos) end = trimmed.size();
    const std::string field = trimmed.substr(start, end - start);
    start = end + 1;
    if (field.empty()) continue;
    if (fields == 4 || field.size() > 3) return false;
    for (char c : field)
      if (c < '0' || c > '9') return false;
    const int value = std::atoi(field.c_str());
    if (field != "0" && (value < 1 || value > 255)) return false;
    parsed[fields++] = static_cast<unsigned char>(value);
  }
  if (fields != 4) return false;
  std::memcpy(bytes, parsed, 4);
  return true;
}

bool IpAddress::parse_address(const char* text) {
  friendly_name_.clear();
  friendly_status_ = 0;
  if (parse_dotted_ipstring(text, address_buffer_)) return true;
  if (!text || !could_be_host_name(text)) {
    friendly_status_ = EAI_NONAME;
    return false;
  }
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  // A numeric text that is not a strict dotted quad ("10.0.0", "0x0a.0.0.1",
  // "1.2.3.300") is refused rather than read in the resolver's legacy forms.
  hints.ai_flags = AI_NUMERICHOST;
  if (getaddrinfo(text, nullptr, &hints, &found) == 0) {
    freeaddrinfo(found);
    friendly_status_ = EAI_NONAME;
    return false;
  }
  hints.ai_flags = 0;
  const int status = getaddrinfo(text, nullptr, &hints, &found);
  if (status != 0 || !found) {
    friendly_status_ = status ? status : EAI_NONAME;
    return false;
  }
  const auto* in = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  std::memcpy(address_buffer_, &in->sin_addr, 4);
  freeaddrinfo(found);
  friendly_name_.assign(text, std::min(std::strlen(text), kMaxFriendlyName));
  return true;
}

void IpAddress::format_output() {
  char text[16] = {};
  output_.assign(text, valid() ? put_dotted_quad(text, address_buffer_) : text);
}

int IpAddress::addr_to_friendly() {
  if (!valid()) return -1;
  sockaddr_in in{};
  in.sin_family = AF_INET;
  std::memcpy(&in.sin_addr, address_buffer_, 4);
  char host[NI_MAXHOST];
  const int status =
      getnameinfo(reinterpret_cast<const sockaddr*>(&in), sizeof in, host, sizeof host, nullptr, 0, NI_NAMEREQD);
  if (status != 0) {
    friendly_status_ = status;
    return status;
  }
  friendly_name_.assign(host, std::min(std::strlen(host), kMaxFriendlyName));
  return 0;
}

const char* IpAddress::friendly_name(int& status) {
  if (friendly_name_.empty() && valid()) addr_to_friendly();
  status = friendly_status_;
  return friendly_name_.c_str();
}

IpAddress& IpAddress::mask(const IpAddress& ipmask) {
  if (valid() && ipmask.valid()) {
    for (int i = 0; i < 4; ++i) address_buffer_[i] &= ipmask.address_buffer_[i];
    format_output();
  }
  return *this;
}

// ------------------------------------------------------------- UdpAddress

UdpAddress::UdpAddress() {
  set_record(SMI_OCTETS, kUdpLength);
  format_output();
}

UdpAddress::UdpAddress(const char* text) : UdpAddress() { take_text(text); }

UdpAddress::UdpAddress(const UdpAddress& other) : IpAddress(other) { format_output(); }

UdpAddress::UdpAddress(const IpAddress& other) : IpAddress(other) {
  set_record(SMI_OCTETS, kUdpLength);
  address_buffer_[4] = address_buffer_[5] = 0;
  format_output();
}

UdpAddress::UdpAddress(const GenAddress& other) : UdpAddress() {
  const Address* held = other.held();
  if (other.valid() && held && (held->get_type() == type_ip || held->get_type() == type_udp)) {
    for (int i = 0; i < 6; ++i) address_buffer_[i] = held->get_type() == type_udp || i < 4 ? (*held)[i] : 0;
    valid_flag_ = 1;
  }
  format_output();
}

UdpAddress& UdpAddress::operator=(const UdpAddress& other) {
  if (this == &other) return *this;
  IpAddress::operator=(other);
  set_record(SMI_OCTETS, kUdpLength);
  format_output();
  return *this;
}

SnmpSyntax& UdpAddress::operator=(const SnmpSyntax& other) {
  if (this == &other) return *this;
  friendly_name_.clear();
  valid_flag_ = 0;
  if (take_bytes(other, SMI_OCTETS, kUdpLength)) {
    valid_flag_ = 1;
  } else if (take_bytes(other, SMI_IPADDRESS, kIpLength)) {
    address_buffer_[4] = address_buffer_[5] = 0;
    valid_flag_ = 1;
  }
  format_output();
  return *this;
}

bool UdpAddress::parse_address(const char* text) {
  if (!text || std::strlen(text) >= kMaxTextLength) {
    friendly_name_.clear();
    return false;
  }
  std::string ip = text;
  size_t separator = ip.find(':');
  if (separator == std::string::npos) separator = ip.find('/');
  unsigned short port = 0;
  if (separator != std::string::npos) {
    if (!port_number(text + separator + 1, port)) {
      friendly_name_.clear();
      return false;
    }
    ip.erase(separator);
  }
  const bool ok = IpAddress::parse_address(ip.c_str());
  address_buffer_[4] = static_cast<unsigned char>(port >> 8);
  address_buffer_[5] = static_cast<unsigned char>(port & 0xFF);
  return ok;
}

void UdpAddress::format_output() {
  char text[22] = {};
  char* end = text;
  if (valid()) {
    end = put_dotted_quad(text, address_buffer_);
    *end++ = '/';
    end = std::to_chars(end, text + sizeof text, address_buffer_[4] * 256 + address_buffer_[5]).ptr;
  }
  output_.assign(text, end);
}

void UdpAddress::set_port(unsigned short port) {
  address_buffer_[4] = static_cast<unsigned char>(port >> 8);
  address_buffer_[5] = static_cast<unsigned char>(port & 0xFF);
  format_output();
}

unsigned short UdpAddress::get_port() const {
  return valid() ? static_cast<unsigned short>(address_buffer_[4] * 256 + address_buffer_[5]) : 0;
}

// ------------------------------------------------------------- IpxAddress

IpxAddress::IpxAddress() {
  set_record(SMI_OCTETS, kIpxLength);
  format_output();
}

IpxAddress::IpxAddress(const char* text) : IpxAddress() { take_text(text); }

IpxAddress::IpxAddress(const IpxAddress& other) : Address(other) { format_output(); }

IpxAddress::IpxAddress(const GenAddress& other) : IpxAddress() {
  const Address* held = other.held();
  if (other.valid() && held && (held->get_type() == type_ipx || held->get_type() == type_ipxsock)) {
    for (int i = 0; i < static_cast<int>(kIpxLength); ++i) address_buffer_[i] = (*held)[i];
    valid_flag_ = 1;
  }
  format_output();
}

IpxAddress& IpxAddress::operator=(const IpxAddress& other) {
  if (this == &other) return *this;
  Address::operator=(other);
  set_record(SMI_OCTETS, kIpxLength);
  format_output();
  return *this;
}

SnmpSyntax& IpxAddress::operator=(const SnmpSyntax& other) {
  if (this == &other) return *this;
  valid_flag_ = take_bytes(other, SMI_OCTETS, kIpxLength) ? 1 : 0;
  format_output();
  return *this;
}

bool IpxAddress::parse_ipx_text(const char* text, unsigned char bytes[10]) {
  if (!text || std::strlen(text) > 29) return false;
  std::string s = trim_white_space(text);
  if (s.size() == 22) {
    if (s[15] != '-') return false;
    s.erase(15, 1);
  }
  if (s.size() != 21) return false;
  if (!all_hex(s, 0, 8) || std::strchr(":.-", s[8]) == nullptr || s[8] == '\0' || !all_hex(s, 9, 12)) return false;
  hex_to_bytes(s, 0, 4, bytes);
  hex_to_bytes(s, 9, 6, bytes + 4);
  return true;
}

bool IpxAddress::parse_address(const char* text) { return parse_ipx_text(text, address_buffer_); }

void IpxAddress::format_output() {
  const unsigned char* b = address_buffer_;
  output_ = valid() ? format("%02x%02x%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1], b[2], b[3], b[4], b[5], b[6],
                             b[7], b[8], b[9])
                    : "";
}

bool IpxAddress::get_hostid(MacAddress& mac) const {
  if (!valid()) return false;
  std::memcpy(mac.address_buffer_, address_buffer_ + 4, kMacLength);
  mac.valid_flag_ = 1;
  mac.format_output();
  return true;
}

// --------------------------------------------------------- IpxSockAddress

IpxSockAddress::IpxSockAddress() {
  set_record(SMI_OCTETS, kIpxSockLength);
  format_output();
}

IpxSockAddress::IpxSockAddress(const char* text) : IpxSockAddress() { take_text(text); }

IpxSockAddress::IpxSockAddress(const IpxSockAddress& other) : IpxAddress(other) { format_output(); }

IpxSockAddress::IpxSockAddress(const IpxAddress& other) : IpxAddress(other) {
  set_record(SMI_OCTETS, kIpxSockLength);
  address_buffer_[10] = address_buffer_[11] = 0;
  format_output();
}

IpxSockAddress::IpxSockAddress(const GenAddress& other) : IpxSockAddress() {
  const Address* held = other.held();
  if (other.valid() && held && (held->get_type() == type_ipx || held->get_type() == type_ipxsock)) {
    for (int i = 0; i < static_cast<int>(kIpxSockLength); ++i)
      address_buffer_[i] = held->get_type() == type_ipxsock || i < 10 ? (*held)[i] : 0;
    valid_flag_ = 1;
  }
  format_output();
}

IpxSockAddress& IpxSockAddress::operator=(const IpxSockAddress& other) {
  if (this == &other) return *this;
  Address::operator=(other);
  set_record(SMI_OCTETS, kIpxSockLength);
  format_output();
  return *this;
}

SnmpSyntax& IpxSockAddress::operator=(const SnmpSyntax& other) {
  if (this == &other) return *this;
  valid_flag_ = 0;
  if (other.valid() && other.get_syntax() == SMI_OCTETS)
    valid_flag_ = (parse_address(other.get_printable()) || take_bytes(other, SMI_OCTETS, kIpxSockLength)) ? 1 : 0;
  format_output();
  return *this;
}

bool IpxSockAddress::parse_address(const char* text) {
  if (!text || std::strlen(text) >= kMaxTextLength) return false;
  std::string ipx = text;
  unsigned short socket = 0;
  const size_t slash = ipx.find('/');
  if (slash != std::string::npos) {
    if (!port_number(text + slash + 1, socket)) return false;
    ipx.erase(slash);
  }
  unsigned char bytes[10];
  if (!parse_ipx_text(ipx.c_str(), bytes)) return false;
  std::memcpy(address_buffer_, bytes, sizeof bytes);
  address_buffer_[10] = static_cast<unsigned char>(socket >> 8);
  address_buffer_[11] = static_cast<unsigned char>(socket & 0xFF);
  return true;
}

void IpxSockAddress::format_output() {
  IpxAddress::format_output();
  if (valid()) output_ += format("/%d", get_socket());
}

void IpxSockAddress::set_socket(unsigned short socket) {
  address_buffer_[10] = static_cast<unsigned char>(socket >> 8);
  address_buffer_[11] = static_cast<unsigned char>(socket & 0xFF);
  format_output();
}

unsigned short IpxSockAddress::get_socket() const {
  return valid() ? static_cast<unsigned short>(address_buffer_[10] * 256 + address_buffer_[11]) : 0;
}

// ------------------------------------------------------------- MacAddress

MacAddress::MacAddress() {
  set_record(SMI_OCTETS, kMacLength);
  format_output();
}

MacAddress::MacAddress(const char* text) : MacAddress() { take_text(text); }

MacAddress::MacAddress(const MacAddress& other) : Address(other) { format_output(); }

MacAddress::MacAddress(const GenAddress& other) : MacAddress() {
  const Address* held = other.held();
  if (other.valid() && held && held->get_type() == type_mac) {
    for (int i = 0; i < static_cast<int>(kMacLength); ++i) address_buffer_[i] = (*held)[i];
    valid_flag_ = 1;
  }
  format_output();
}

MacAddress& MacAddress::operator=(const MacAddress& other) {
  if (this == &other) return *this;
  Address::operator=(other);
  set_record(SMI_OCTETS, kMacLength);
  format_output();
  return *this;
}

SnmpSyntax& MacAddress::operator=(const SnmpSyntax& other) {
  if (this == &other) return *this;
  valid_flag_ = take_bytes(other, SMI_OCTETS, kMacLength) ? 1 : 0;
  format_output();
  return *this;
}

bool MacAddress::parse_address(const char* text) {
  if (!text || std::strlen(text) > 30) return false;
  const std::string s = trim_white_space(text);
  if (s.size() != 17) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const bool colon_place = i % 3 == 2;
    if (colon_place ? s[i] != ':' : !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  for (size_t i = 0; i < kMacLength; ++i) hex_to_bytes(s, 3 * i, 1, address_buffer_ + i);
  return true;
}

void MacAddress::format_output() {
  const unsigned char* b = address_buffer_;
  output_ = valid() ? format("%02x:%02x:%02x:%02x:%02x:%02x", b[0], b[1], b[2], b[3], b[4], b[5]) : "";
}

unsigned int MacAddress::hashFunction() const {
  const unsigned char* b = address_buffer_;
  return 19 * (b[0] * 256 + b[1]) + 13 * (b[2] * 256 + b[3]) + 7 * (b[4] * 256 + b[5]);
}

// ------------------------------------------------------------- GenAddress

GenAddress::GenAddress() { set_record(SMI_NULL, 0); }

GenAddress::GenAddress(const char* text) : GenAddress() { parse_address(text); }

GenAddress::GenAddress(const Address& other) : GenAddress() {
  if (const auto* gen = dynamic_cast<const GenAddress*>(&other))
    hold(gen->address_ ? gen->address_->clone() : nullptr);
  else
    hold(other.clone());
}

GenAddress::GenAddress(const GenAddress& other) : GenAddress() {
  hold(other.address_ ? other.address_->clone() : nullptr);
}

GenAddress& GenAddress::operator=(const GenAddress& other) {
  if (this != &other) hold(other.address_ ? other.address_->clone() : nullptr);
  return *this;
}

void GenAddress::hold(Address* address) {
  address_.reset(address);
  valid_flag_ = 0;
  set_record(SMI_NULL, 0);
  if (!address_) return;
  const SmiVALUE& held = address_->smival();
  set_record(address_->get_syntax(), held.value.octets.len);
  if (held.value.octets.ptr) std::memcpy(address_buffer_, held.value.octets.ptr, held.value.octets.len);
  valid_flag_ = address_->valid() ? 1 : 0;
}

SnmpSyntax& GenAddress::operator=(const SnmpSyntax& other) {
  if (this == &other) return *this;
  if (const auto* gen = dynamic_cast<const GenAddress*>(&other)) return *this = *gen;
  hold(nullptr);
  if (!other.valid()) return *this;
  // An address keeps its own kind; a bare octet string is read by its length.
  if (const auto* address = dynamic_cast<const Address*>(&other)) {
    hold(address->clone());
    return *this;
  }
  if (other.get_syntax() != SMI_OCTETS) return *this;
  Address* made = nullptr;
  switch (other.smival().value.octets.len) {
    case kUdpLength:
      made = new UdpAddress;
      break;
    case kIpLength:
      made = new IpAddress;
      break;
    case kIpxLength:
      made = new IpxAddress;
      break;
    case kIpxSockLength:
      made = new IpxSockAddress;
      break;
    default:
      return *this;
  }
  *static_cast<SnmpSyntax*>(made) = other;
  hold(made);
  return *this;
}

bool GenAddress::parse_address(const char* text) {
  auto* ipxsock = new IpxSockAddress(text);
  if (ipxsock->valid() && ipxsock->get_socket() != 0) return hold(ipxsock), true;
  delete ipxsock;
  auto* ipx = new IpxAddress(text);
  if (ipx->valid()) return hold(ipx), true;
  delete ipx;
  auto* udp = new UdpAddress(text);
  if (udp->valid() && udp->get_port() != 0) return hold(udp), true;
  delete udp;
  auto* ip = new IpAddress(text);
  if (ip->valid()) return hold(ip), true;
  delete ip;
  auto* mac = new MacAddress(text);
  if (mac->valid()) return hold(mac), true;
  delete mac;
  hold(nullptr);
  return false;
}

const char* GenAddress::get_printable() const { return address_ ? address_->get_printable() : ""; }

uint32_t GenAddress::get_syntax() const { return address_ ? address_->get_syntax() : SMI_NULL; }

addr_type GenAddress::get_type() const { return valid() ? address_->get_type() : type_invalid; }

// ------------------------------------------------------------ comparisons

namespace {

int compare_texts(const char* a, const char* b) {
  return std::strcmp(a ? a : "", b ? b : "");  // strcmp compares as unsigned char
}

}  // namespace

bool operator==(const Address& a, const Address& b) { return compare_texts(a, b) == 0; }
bool operator!=(const Address& a, const Address& b) { return compare_texts(a, b) != 0; }
bool operator<(const Address& a, const Address& b) { return compare_texts(a, b) < 0; }
bool operator<=(const Address& a, const Address& b) { return compare_texts(a, b) <= 0; }
bool operator>(const Address& a, const Address& b) { return compare_texts(a, b) > 0; }
bool operator>=(const Address& a, const Address& b) { return compare_texts(a, b) >= 0; }
bool operator==(const Address& a, const char* b) { return compare_texts(a, b) == 0; }
bool operator!=(const Address& a, const char* b) { return compare_texts(a, b) != 0; }
bool operator<(const Address& a, const char* b) { return compare_texts(a, b) < 0; }
bool operator<=(const Address& a, const char* b) { return compare_texts(a, b) <= 0; }
bool operator>(const Address& a, const char* b) { return compare_texts(a, b) > 0; }
bool operator>=(const Address& a, const char* b) { return compare_texts(a, b) >= 0; }
