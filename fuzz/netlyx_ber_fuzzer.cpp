// Feeds arbitrary bytes to every BER decoding primitive and checks that a
// value which decodes encodes back to an element that decodes to the same
// value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "netlyx/asn1.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

void integers(const unsigned char* data, int32_t size) {
  unsigned char tag, out[16];
  int32_t remaining = size, room = sizeof out;
  int32_t value;
  if (asn_parse_int(data, &remaining, &tag, &value)) {
    check(remaining >= 0 && remaining < size);
    unsigned char* end = asn_build_int(out, &room, tag, value);
    check(end != nullptr);
    int32_t again_remaining = static_cast<int32_t>(end - out), again;
    check(asn_parse_int(out, &again_remaining, &tag, &again) && again == value);
  }
  uint32_t u;
  remaining = size;
  room = sizeof out;
  if (asn_parse_unsigned_int(data, &remaining, &tag, &u)) {
    unsigned char* end = asn_build_unsigned_int(out, &room, tag, u);
    check(end != nullptr);
    int32_t again_remaining = static_cast<int32_t>(end - out);
    uint32_t again;
    check(asn_parse_unsigned_int(out, &again_remaining, &tag, &again) && again == u);
  }
  counter64 c;
  remaining = size;
  room = sizeof out;
  if (asn_parse_unsigned_int64(data, &remaining, &tag, &c)) {
    unsigned char* end = asn_build_unsigned_int64(out, &room, tag, c);
    check(end != nullptr);
    int32_t again_remaining = static_cast<int32_t>(end - out);
    counter64 again;
    check(asn_parse_unsigned_int64(out, &again_remaining, &tag, &again) && again.high == c.high && again.low == c.low);
  }
}

void strings_and_nulls(const unsigned char* data, int32_t size) {
  unsigned char tag, bytes[512];
  int32_t remaining = size, length = sizeof bytes;
  if (asn_parse_string(data, &remaining, &tag, bytes, &length)) check(length >= 0 && length <= 512);
  remaining = size;
  length = sizeof bytes;
  if (asn_parse_bitstring(data, &remaining, &tag, bytes, &length)) check(length >= 1 && bytes[0] < 8);
  remaining = size;
  asn_parse_null(data, &remaining, &tag);
  remaining = size;
  uint32_t length_value;
  asn_parse_length(data, &remaining, &length_value);
}

void object_ids(const unsigned char* data, int32_t size) {
  unsigned char tag, out[BER_MAX_OID_CONTENT + 8];
  uint32_t subids[BER_MAX_SUBIDS], again[BER_MAX_SUBIDS];
  int32_t remaining = size, count = BER_MAX_SUBIDS;
  if (!asn_parse_objid(data, &remaining, &tag, subids, &count)) return;
  check(count >= 1 && count <= BER_MAX_SUBIDS);
  int32_t room = sizeof out;
  unsigned char* end = asn_build_objid(out, &room, tag, subids, count);
  if (!end || count < 2) return;
  int32_t again_remaining = static_cast<int32_t>(end - out), again_count = BER_MAX_SUBIDS;
  check(asn_parse_objid(out, &again_remaining, &tag, again, &again_count) != nullptr);
  check(again_count == count && std::memcmp(again, subids, static_cast<size_t>(count) * sizeof(uint32_t)) == 0);
}

void bindings(const unsigned char* data, int32_t size) {
  uint32_t name[BER_MAX_SUBIDS];
  int32_t name_length = BER_MAX_SUBIDS, value_length, remaining = size;
  unsigned char type;
  const unsigned char* value;
  if (snmp_parse_var_op(data, name, &name_length, &type, &value_length, &value, &remaining)) {
    check(value >= data && value < data + size && remaining >= 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  // A copy of exactly the input's size, so that any read past it is caught.
  auto* copy = static_cast<unsigned char*>(std::malloc(size ? size : 1));
  if (size) std::memcpy(copy, data, size);
  const auto length = static_cast<int32_t>(size);
  integers(copy, length);
  strings_and_nulls(copy, length);
  object_ids(copy, length);
  bindings(copy, length);
  std::free(copy);
  return 0;
}
