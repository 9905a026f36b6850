#include "netlyx/v3coding.h"

#include "netlyx/asn1.h"

namespace {

// Room for a tag, a length of up to four bytes and a four-byte integer.
constexpr int kScratch = 16;

}  // namespace

void V3Writer::appendBuilt(const unsigned char* scratch, const unsigned char* end) {
  if (!end) {
    failed_ = true;
    return;
  }
  appendRaw(scratch, static_cast<int>(end - scratch));
}

void V3Writer::appendHeader(unsigned char tag, int length) {
  unsigned char scratch[kScratch];
  int32_t remaining = kScratch;
  appendBuilt(scratch,
              length < 0 ? nullptr : asn_build_header(scratch, &remaining, tag, static_cast<uint32_t>(length)));
}

void V3Writer::appendSequenceHeader(int length, unsigned char tag) {
  unsigned char scratch[kScratch];
  int32_t remaining = kScratch;
  appendBuilt(scratch, length < 0 || length > 0xFFFF
                           ? nullptr
                           : asn_build_sequence(scratch, &remaining, tag, static_cast<uint32_t>(length)));
}

void V3Writer::appendInt(long value, unsigned char tag) {
  unsigned char scratch[kScratch];
  int32_t remaining = kScratch;
  appendBuilt(scratch, asn_build_int(scratch, &remaining, tag, static_cast<int32_t>(value)));
}

void V3Writer::appendString(const unsigned char* bytes, int length, unsigned char tag) {
  appendHeader(tag, length);
  appendRaw(bytes, length);
}

void V3Writer::appendRaw(const unsigned char* bytes, int length) {
  if (length > 0) bytes_.insert(bytes_.end(), bytes, bytes + length);
}

bool V3Reader::element(unsigned char& tag, V3Reader& content) {
  int32_t length = remaining_;
  const unsigned char* start = asn_parse_header(pos_, &length, &tag);
  if (!start) return false;
  const int used = static_cast<int>(start - pos_) + length;
  content = V3Reader(start, length);
  pos_ += used;
  remaining_ -= used;
  return true;
}

bool V3Reader::enterSequence(V3Reader& inner, unsigned char tag) {
  unsigned char got = 0;
  V3Reader saved = *this;
  if (!element(got, inner) || got != tag) {
    *this = saved;
    return false;
  }
  return true;
}

bool V3Reader::readInt(long& value) {
  unsigned char tag = 0;
  int32_t number = 0;
  int32_t remaining = remaining_;
  const unsigned char* next = asn_parse_int(pos_, &remaining, &tag, &number);
  if (!next) return false;
  value = number;
  pos_ = next;
  remaining_ = remaining;
  return true;
}

bool V3Reader::readString(UsmBytes& out, int maxLength, const unsigned char** at) {
  UsmBytes buffer(static_cast<size_t>(maxLength > 0 ? maxLength : 1));
  int32_t length = maxLength;
  int32_t remaining = remaining_;
  unsigned char tag = 0;
  const unsigned char* next = asn_parse_string(pos_, &remaining, &tag, buffer.data(), &length);
  if (!next) return false;
  buffer.resize(static_cast<size_t>(length));
  out = std::move(buffer);
  if (at) *at = next - length;
  pos_ = next;
  remaining_ = remaining;
  return true;
}
