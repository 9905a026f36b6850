#include "netlyx/octet.h"

#include <algorithm>
#include <cstring>

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

// Appends the bytes of a run of hexadecimal characters read in pairs; an odd
// count makes the first character a byte of its own.
void append_hex_pairs(const std::string& digits, std::vector<unsigned char>& out) {
  size_t i = 0;
  if (digits.size() % 2 == 1) out.push_back(static_cast<unsigned char>(hex_digit(digits[i++])));
  for (; i < digits.size(); i += 2)
    out.push_back(static_cast<unsigned char>(hex_digit(digits[i]) * 16 + hex_digit(digits[i + 1])));
}

constexpr size_t kIpv6HexDigits = 32;

}  // namespace

OctetStr::OctetStr() { sync_record(); }

OctetStr::OctetStr(const char* text) {
  if (text) assign_bytes(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
  sync_record();
}

OctetStr::OctetStr(const unsigned char* bytes, unsigned long length) {
  if (bytes) assign_bytes(bytes, length);
  sync_record();
}

OctetStr::OctetStr(const OctetStr& other) : SnmpSyntax() {
  if (!other.bytes_.empty()) {
    if (other.valid())
      bytes_ = other.bytes_;
    else
      valid_flag_ = 0;
  }
  sync_record();
}

void OctetStr::assign_bytes(const unsigned char* bytes, size_t length) {
  if (bytes && length)
    bytes_.assign(bytes, bytes + length);
  else
    bytes_.clear();
}

void OctetStr::sync_record() {
  smival_.syntax = SMI_OCTETS;
  smival_.value.octets.len = static_cast<uint32_t>(bytes_.size());
  smival_.value.octets.ptr = bytes_.empty() ? nullptr : bytes_.data();
}

void OctetStr::set_data(const unsigned char* bytes, unsigned long length) {
  assign_bytes(bytes, length);
  valid_flag_ = 1;
  sync_record();
}

OctetStr& OctetStr::operator=(const char* text) {
  set_data(reinterpret_cast<const unsigned char*>(text), text ? std::strlen(text) : 0);
  return *this;
}

OctetStr& OctetStr::operator=(const OctetStr& other) {
  if (this == &other || !other.valid()) return *this;
  bytes_ = other.bytes_;
  valid_flag_ = 1;
  sync_record();
  return *this;
}

SnmpSyntax& OctetStr::operator=(const SnmpSyntax& other) {
  if (this == &other) return *this;
  bytes_.clear();
  valid_flag_ = 0;
  const uint32_t syntax = other.get_syntax();
  if (other.valid() && (syntax == SMI_OCTETS || syntax == SMI_IPADDRESS)) {
    const SmiOCTETS& source = other.smival().value.octets;
    assign_bytes(source.ptr, source.len);
    valid_flag_ = 1;
  }
  sync_record();
  return *this;
}

OctetStr& OctetStr::operator+=(const char* text) {
  if (text) bytes_.insert(bytes_.end(), text, text + std::strlen(text));
  sync_record();
  return *this;
}

OctetStr& OctetStr::operator+=(const OctetStr& other) {
  if (!other.valid()) return *this;
  const std::vector<unsigned char> tail(other.bytes_);  // the other may be this string
  bytes_.insert(bytes_.end(), tail.begin(), tail.end());
  sync_record();
  return *this;
}

OctetStr& OctetStr::operator+=(unsigned char byte) {
  bytes_.push_back(byte);
  sync_record();
  return *this;
}

int OctetStr::nCompare(unsigned long n, const OctetStr& other) const {
  if (n == 0) return 0;
  const size_t mine = std::min<size_t>(n, bytes_.size());
  const size_t theirs = std::min<size_t>(n, other.bytes_.size());
  const size_t common = std::min(mine, theirs);
  if (common) {
    const int c = std::memcmp(bytes_.data(), other.bytes_.data(), common);
    if (c != 0) return c < 0 ? -1 : 1;
  }
  if (mine == theirs) return 0;
  return mine < theirs ? -1 : 1;
}

const char* OctetStr::get_printable() const {
  output_.assign(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
  return output_.c_str();
}

const char* OctetStr::get_printable_hex() const {
  static const char digits[] = "0123456789ABCDEF";
  output_.resize(bytes_.size() * 2);
  for (size_t i = 0; i < bytes_.size(); ++i) {
    output_[2 * i] = digits[bytes_[i] >> 4];
    output_[2 * i + 1] = digits[bytes_[i] & 0x0F];
  }
  return output_.c_str();
}

OctetStr OctetStr::from_hex_string(const OctetStr& text) {
  std::string digits;
  for (unsigned char c : text.bytes_)
    if (c != ' ') digits.push_back(static_cast<char>(c));
  std::vector<unsigned char> out;
  const bool zoned_ipv6 = digits.size() >= 35 && digits.size() <= 37 && digits[kIpv6HexDigits] == '%';
  if (!zoned_ipv6) {
    append_hex_pairs(digits, out);
  } else {
    append_hex_pairs(digits.substr(0, kIpv6HexDigits), out);
    uint32_t zone = 0;
    for (size_t i = kIpv6HexDigits + 1; i < digits.size(); ++i) zone = zone * 16 + hex_digit(digits[i]);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(zone >> shift));
  }
  return OctetStr(out.data(), out.size());
}

bool operator==(const OctetStr& a, const OctetStr& b) {
  return a.len() == b.len() && a.nCompare(std::max(a.len(), b.len()), b) == 0;
}
bool operator!=(const OctetStr& a, const OctetStr& b) { return !(a == b); }
bool operator<(const OctetStr& a, const OctetStr& b) { return a.nCompare(std::max(a.len(), b.len()), b) < 0; }
bool operator<=(const OctetStr& a, const OctetStr& b) { return a.nCompare(std::max(a.len(), b.len()), b) <= 0; }
bool operator>(const OctetStr& a, const OctetStr& b) { return a.nCompare(std::max(a.len(), b.len()), b) > 0; }
bool operator>=(const OctetStr& a, const OctetStr& b) { return a.nCompare(std::max(a.len(), b.len()), b) >= 0; }
bool operator==(const OctetStr& a, const char* b) { return a == OctetStr(b); }
bool operator!=(const OctetStr& a, const char* b) { return a != OctetStr(b); }
bool operator<(const OctetStr& a, const char* b) { return a < OctetStr(b); }
bool operator<=(const OctetStr& a, const char* b) { return a <= OctetStr(b); }
bool operator>(const OctetStr& a, const char* b) { return a > OctetStr(b); }
bool operator>=(const OctetStr& a, const char* b) { return a >= OctetStr(b); }
