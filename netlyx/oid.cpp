#include "netlyx/oid.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

// Every value read prints its OID: std::to_chars takes a few dozen
// instructions a sub-identifier where snprintf took some seven hundred.
void append_decimal(std::string& out, uint32_t value) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

bool Oid::parse_dotted(const char* text, SubidBuffer& out) {
  out.clear();
  if (!text || !*text) return false;
  const char* p = text;
  while (*p) {
    if (*p == '.') ++p;
    uint64_t number = 0;
    while (*p >= '0' && *p <= '9') {
      number = number * 10 + static_cast<uint64_t>(*p++ - '0');
      if (number > 0xFFFFFFFFu) return false;
    }
    if (*p == '$') {
      ++p;
      while (*p && *p != '$') out.push_back(static_cast<unsigned char>(*p++));
      if (*p == '$') ++p;
      continue;
    }
    if (*p != '\0' && *p != '.') return false;
    out.push_back(static_cast<uint32_t>(number));
  }
  return true;
}

Oid::Oid() { sync_record(); }

Oid::Oid(const char* dotted) {
  if (!parse_dotted(dotted, subids_)) subids_.clear();
  sync_record();
}

Oid::Oid(const Oid& other) : SnmpSyntax(), subids_(other.subids_) { sync_record(); }

Oid::Oid(Oid&& other) noexcept : SnmpSyntax(), subids_(std::move(other.subids_)) {
  other.subids_.clear();
  other.sync_record();
  sync_record();
}

Oid::Oid(const uint32_t* subids, int count) {
  if (subids && count > 0) subids_.assign(subids, subids + count);
  sync_record();
}

void Oid::sync_record() {
  smival_.syntax = SMI_OID;
  smival_.value.oid.len = static_cast<uint32_t>(subids_.size());
  smival_.value.oid.ptr = subids_.empty() ? nullptr : subids_.data();
}

Oid& Oid::operator=(const char* dotted) {
  if (!parse_dotted(dotted, subids_)) subids_.clear();
  sync_record();
  return *this;
}

Oid& Oid::operator=(const Oid& other) {
  if (this != &other) {
    subids_ = other.subids_;
    sync_record();
  }
  return *this;
}

Oid& Oid::operator=(Oid&& other) noexcept {
  if (this != &other) {
    subids_ = std::move(other.subids_);
    other.subids_.clear();
    other.sync_record();
    sync_record();
  }
  return *this;
}

SnmpSyntax& Oid::operator=(const SnmpSyntax& other) {
  if (this == &other) return *this;
  subids_.clear();
  if (other.valid() && other.get_syntax() == SMI_OID) {
    const SmiOID& source = other.smival().value.oid;
    if (source.ptr) subids_.assign(source.ptr, source.ptr + source.len);
  }
  sync_record();
  return *this;
}

Oid& Oid::operator+=(const char* dotted) {
  if (!dotted) return *this;
  if (*dotted == '.') ++dotted;
  std::string work = get_printable();
  if (!work.empty()) work += '.';
  work += dotted;
  if (!parse_dotted(work.c_str(), subids_)) subids_.clear();
  sync_record();
  return *this;
}

Oid& Oid::operator+=(unsigned long subid) {
  if (subid > 0xFFFFFFFFul)
    subids_.clear();
  else
    subids_.push_back(static_cast<uint32_t>(subid));
  sync_record();
  return *this;
}

Oid& Oid::operator+=(const Oid& other) {
  const SubidBuffer tail(other.subids_);  // the other may be this OID
  subids_.append(tail.begin(), tail.end());
  sync_record();
  return *this;
}

void Oid::set_data(const uint32_t* subids, unsigned int count) {
  if (subids && count)
    subids_.assign(subids, subids + count);
  else
    subids_.clear();
  sync_record();
}

void Oid::trim(unsigned long n) {
  if (n == 0 || n > subids_.size()) return;
  subids_.resize(subids_.size() - n);
  sync_record();
}

const char* Oid::print_range(size_t first, size_t count) const {
  output_.clear();
  for (size_t i = first; i < first + count; ++i) {
    if (i != first) output_ += '.';
    append_decimal(output_, subids_[i]);
  }
  return output_.c_str();
}

const char* Oid::get_printable() const { return print_range(0, subids_.size()); }

const char* Oid::get_printable(unsigned long n) const {
  if (n > subids_.size()) return print_range(0, 0);
  return print_range(subids_.size() - n, n);
}

const char* Oid::get_printable(unsigned long start, unsigned long n) const {
  if (start == 0 || n == 0 || start - 1 + n > subids_.size()) return print_range(0, 0);
  return print_range(start - 1, n);
}

int Oid::nCompare(unsigned long n, const Oid& other) const {
  if (n == 0) return subids_.empty() ? 0 : 1;
  const size_t common = std::min<size_t>({n, subids_.size(), other.subids_.size()});
  for (size_t i = 0; i < common; ++i)
    if (subids_[i] != other.subids_[i]) return subids_[i] < other.subids_[i] ? -1 : 1;
  if (n > subids_.size() || n > other.subids_.size()) {
    if (subids_.size() == other.subids_.size()) return 0;
    return subids_.size() < other.subids_.size() ? -1 : 1;
  }
  return 0;
}

int Oid::RnCompare(unsigned long n, const Oid& other) const {
  // Positions are taken from this OID's length; an other OID shorter than
  // this one cannot be compared position by position and answers -1.
  if (subids_.size() < n || other.subids_.size() < n || other.subids_.size() < subids_.size()) return -1;
  for (size_t i = subids_.size(); i > subids_.size() - n; --i) {
    if (subids_[i - 1] != other.subids_[i - 1]) return subids_[i - 1] > other.subids_[i - 1] ? -1 : 1;
  }
  return 0;
}

int Oid::StrToOid(const char* text, SmiOID* record) {
  SubidBuffer subids;
  if (!text || !*text) {
    record->len = 0;
    record->ptr = nullptr;
    return -1;
  }
  if (!parse_dotted(text, subids)) return -1;
  record->len = static_cast<uint32_t>(subids.size());
  record->ptr = subids.empty() ? nullptr : new uint32_t[subids.size()];
  std::copy(subids.begin(), subids.end(), record->ptr);
  return static_cast<int>(record->len);
}

int Oid::OidCopy(const SmiOID* from, SmiOID* to) {
  if (!from || from->len == 0 || !from->ptr) return -1;
  std::copy(from->ptr, from->ptr + from->len, to->ptr);
  to->len = from->len;
  return static_cast<int>(from->len);
}

int Oid::OidToStr(const SmiOID* record, unsigned long size, char* buffer) {
  if (size) buffer[0] = '\0';
  if (!record || record->len == 0 || !record->ptr) return -1;
  std::string text;
  for (uint32_t i = 0; i < record->len; ++i) {
    std::string piece = i ? "." : "";
    append_decimal(piece, record->ptr[i]);
    if (text.size() + piece.size() + 1 > size) {
      if (size) std::memcpy(buffer, text.c_str(), text.size() + 1);
      return -2;
    }
    text += piece;
  }
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<int>(text.size() + 1);
}

bool operator==(const Oid& a, const Oid& b) { return a.len() == b.len() && a.nCompare(b.len(), b) == 0; }
bool operator!=(const Oid& a, const Oid& b) { return !(a == b); }
bool operator<(const Oid& a, const Oid& b) {
  const int c = a.nCompare(b.len(), b);
  return c < 0 || (c == 0 && a.len() < b.len());
}
bool operator<=(const Oid& a, const Oid& b) { return a < b || a == b; }
bool operator>(const Oid& a, const Oid& b) { return !(a <= b); }
bool operator>=(const Oid& a, const Oid& b) { return !(a < b); }
bool operator==(const Oid& a, const char* b) { return a == Oid(b); }
bool operator!=(const Oid& a, const char* b) { return a != Oid(b); }
bool operator<(const Oid& a, const char* b) { return a < Oid(b); }
bool operator<=(const Oid& a, const char* b) { return a <= Oid(b); }
bool operator>(const Oid& a, const char* b) { return a > Oid(b); }
bool operator>=(const Oid& a, const char* b) { return a >= Oid(b); }
