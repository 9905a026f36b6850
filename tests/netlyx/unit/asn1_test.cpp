#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "netlyx/asn1.h"

namespace asn1_test {

namespace {

using Bytes = std::vector<unsigned char>;

template <typename Build>
Bytes encode(Build build) {
  Bytes out(4096);
  int32_t remaining = static_cast<int32_t>(out.size());
  unsigned char* end = build(out.data(), &remaining);
  if (!end) return {};
  EXPECT_EQ(remaining, static_cast<int32_t>(out.size() - (end - out.data())));
  out.resize(static_cast<size_t>(end - out.data()));
  return out;
}

}  // namespace

TEST(BerLength, MinimalForms) {
  const struct {
    uint32_t length;
    Bytes bytes;
  } cases[] = {{0, {0x00}},
               {127, {0x7F}},
               {128, {0x81, 0x80}},
               {255, {0x81, 0xFF}},
               {256, {0x82, 0x01, 0x00}},
               {65536, {0x83, 0x01, 0x00, 0x00}},
               {16777216, {0x84, 0x01, 0x00, 0x00, 0x00}}};
  for (const auto& c : cases) {
    EXPECT_EQ(encode([&](unsigned char* p, int32_t* r) { return asn_build_length(p, r, c.length); }), c.bytes);
    int32_t remaining = static_cast<int32_t>(c.bytes.size());
    uint32_t parsed = 0;
    ASSERT_NE(asn_parse_length(c.bytes.data(), &remaining, &parsed), nullptr);
    EXPECT_EQ(parsed, c.length);
    EXPECT_EQ(remaining, 0);
  }
  unsigned char room[2];
  int32_t small = 2;
  EXPECT_EQ(asn_build_length(room, &small, 256), nullptr);
}

TEST(BerHeader, RefusesBadLengthsAndOverruns) {
  const struct {
    Bytes bytes;
    bool accepted;
  } cases[] = {{{0x04, 0x80}, false},
               {{0x04, 0x85, 0, 0, 0, 0, 1, 0}, false},
               {{0x04, 0x84, 0, 0, 0, 1, 0xAA}, true},
               {{0x04, 0x84, 0xFF, 0xFF, 0xFF, 0xFF, 0xAA}, false},
               {{0x04, 0x82, 0x00}, false},
               {{0x04, 0x02, 0xAA}, false},
               {{0x1F, 0x01, 0x00}, false},
               {{0x04}, false},
               {{}, false}};
  for (const auto& c : cases) {
    int32_t remaining = static_cast<int32_t>(c.bytes.size());
    unsigned char tag = 0;
    EXPECT_EQ(asn_parse_header(c.bytes.data(), &remaining, &tag) != nullptr, c.accepted);
  }
  const unsigned char element[] = {0x04, 0x01, 0xAA};
  int32_t negative = -5;
  unsigned char tag;
  EXPECT_EQ(asn_parse_header(element, &negative, &tag), nullptr);
}

TEST(BerInteger, MinimalTwosComplementRoundTrips) {
  const struct {
    int32_t value;
    Bytes bytes;
  } cases[] = {{0, {0x02, 0x01, 0x00}},
               {127, {0x02, 0x01, 0x7F}},
               {128, {0x02, 0x02, 0x00, 0x80}},
               {-1, {0x02, 0x01, 0xFF}},
               {-128, {0x02, 0x01, 0x80}},
               {-129, {0x02, 0x02, 0xFF, 0x7F}},
               {INT32_MAX, {0x02, 0x04, 0x7F, 0xFF, 0xFF, 0xFF}},
               {INT32_MIN, {0x02, 0x04, 0x80, 0x00, 0x00, 0x00}}};
  for (const auto& c : cases) {
    EXPECT_EQ(encode([&](unsigned char* p, int32_t* r) { return asn_build_int(p, r, BER_INTEGER, c.value); }), c.bytes);
    int32_t remaining = static_cast<int32_t>(c.bytes.size());
    unsigned char tag;
    int32_t parsed = 0;
    ASSERT_NE(asn_parse_int(c.bytes.data(), &remaining, &tag, &parsed), nullptr);
    EXPECT_EQ(parsed, c.value);
    EXPECT_EQ(tag, BER_INTEGER);
  }
  const Bytes too_long = {0x02, 0x05, 0x00, 0x80, 0x00, 0x00, 0x00};
  const Bytes empty = {0x02, 0x00, 0xFF};
  int32_t remaining = static_cast<int32_t>(too_long.size());
  unsigned char tag;
  int32_t parsed = 5;
  EXPECT_EQ(asn_parse_int(too_long.data(), &remaining, &tag, &parsed), nullptr);
  remaining = static_cast<int32_t>(empty.size());
  ASSERT_NE(asn_parse_int(empty.data(), &remaining, &tag, &parsed), nullptr);
  EXPECT_EQ(parsed, 0);
}

TEST(BerUnsigned, RoundTripsAndRefusesOverlongContent) {
  const struct {
    uint32_t value;
    Bytes bytes;
  } cases[] = {{0, {0x41, 0x01, 0x00}},
               {255, {0x41, 0x02, 0x00, 0xFF}},
               {256, {0x41, 0x02, 0x01, 0x00}},
               {4294967295u, {0x41, 0x05, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}}};
  for (const auto& c : cases) {
    EXPECT_EQ(
        encode([&](unsigned char* p, int32_t* r) { return asn_build_unsigned_int(p, r, BER_COUNTER32, c.value); }),
        c.bytes);
    int32_t remaining = static_cast<int32_t>(c.bytes.size());
    unsigned char tag;
    uint32_t parsed = 0;
    ASSERT_NE(asn_parse_unsigned_int(c.bytes.data(), &remaining, &tag, &parsed), nullptr);
    EXPECT_EQ(parsed, c.value);
  }
  const Bytes refused = {0x41, 0x05, 0x01, 0x00, 0x00, 0x00, 0x00};
  const Bytes short_ff = {0x41, 0x01, 0xFF};
  int32_t remaining = static_cast<int32_t>(refused.size());
  unsigned char tag;
  uint32_t parsed = 0;
  EXPECT_EQ(asn_parse_unsigned_int(refused.data(), &remaining, &tag, &parsed), nullptr);
  remaining = static_cast<int32_t>(short_ff.size());
  ASSERT_NE(asn_parse_unsigned_int(short_ff.data(), &remaining, &tag, &parsed), nullptr);
  EXPECT_EQ(parsed, 255u);
}

TEST(BerCounter64, RoundTripsBoundaries) {
  const struct {
    counter64 value;
    size_t content;
  } cases[] = {{{0, 0}, 1},          {{0, 0x7F}, 1},
               {{0, 0x80}, 2},       {{0x7FFFFFFF, 0xFFFFFFFF}, 8},
               {{0x80000000, 0}, 9}, {{0xFFFFFFFF, 0xFFFFFFFF}, 9},
               {{1, 0}, 5}};
  for (const auto& c : cases) {
    Bytes bytes =
        encode([&](unsigned char* p, int32_t* r) { return asn_build_unsigned_int64(p, r, BER_COUNTER64, c.value); });
    ASSERT_EQ(bytes.size(), 2 + c.content);
    if (c.content == 9) {
      EXPECT_EQ(bytes[2], 0x00);
    }
    int32_t remaining = static_cast<int32_t>(bytes.size());
    unsigned char tag;
    counter64 parsed;
    ASSERT_NE(asn_parse_unsigned_int64(bytes.data(), &remaining, &tag, &parsed), nullptr);
    EXPECT_EQ(parsed.high, c.value.high);
    EXPECT_EQ(parsed.low, c.value.low);
  }
  const Bytes ff = {0x46, 0x01, 0xFF};
  int32_t remaining = 3;
  unsigned char tag;
  counter64 parsed;
  ASSERT_NE(asn_parse_unsigned_int64(ff.data(), &remaining, &tag, &parsed), nullptr);
  EXPECT_EQ(parsed.high, 0xFFFFFFFFu);
  EXPECT_EQ(parsed.low, 0xFFFFFFFFu);
}

TEST(BerString, CapacityAndEmpty) {
  const unsigned char text[] = {'a', 'b', 'c'};
  Bytes bytes = encode([&](unsigned char* p, int32_t* r) { return asn_build_string(p, r, BER_OCTET_STRING, text, 3); });
  EXPECT_EQ(bytes, (Bytes{0x04, 0x03, 'a', 'b', 'c'}));
  unsigned char out[3];
  int32_t capacity = 2, remaining = 5;
  unsigned char tag;
  EXPECT_EQ(asn_parse_string(bytes.data(), &remaining, &tag, out, &capacity), nullptr);
  capacity = 3;
  remaining = 5;
  ASSERT_NE(asn_parse_string(bytes.data(), &remaining, &tag, out, &capacity), nullptr);
  EXPECT_EQ(capacity, 3);
  Bytes empty =
      encode([&](unsigned char* p, int32_t* r) { return asn_build_string(p, r, BER_OCTET_STRING, nullptr, 0); });
  EXPECT_EQ(empty, (Bytes{0x04, 0x00}));
}

TEST(BerNullAndBits, Rules) {
  EXPECT_EQ(encode([](unsigned char* p, int32_t* r) { return asn_build_null(p, r, BER_ENDOFMIBVIEW); }),
            (Bytes{0x82, 0x00}));
  const Bytes not_empty = {0x05, 0x01, 0x00};
  int32_t remaining = 3;
  unsigned char tag;
  EXPECT_EQ(asn_parse_null(not_empty.data(), &remaining, &tag), nullptr);
  const unsigned char bits[] = {0x03, 0xF0};
  EXPECT_EQ(encode([&](unsigned char* p, int32_t* r) { return asn_build_bitstring(p, r, BER_BIT_STRING, bits, 2); }),
            (Bytes{0x03, 0x02, 0x03, 0xF0}));
  const unsigned char bad_bits[] = {0x08};
  EXPECT_TRUE(encode([&](unsigned char* p, int32_t* r) {
                return asn_build_bitstring(p, r, BER_BIT_STRING, bad_bits, 1);
              }).empty());
  const Bytes empty_bits = {0x03, 0x00};
  unsigned char out[4];
  int32_t capacity = 4;
  remaining = 2;
  EXPECT_EQ(asn_parse_bitstring(empty_bits.data(), &remaining, &tag, out, &capacity), nullptr);
}

TEST(BerObjectId, Encodings) {
  const struct {
    std::vector<uint32_t> subids;
    Bytes bytes;
  } cases[] = {{{1, 3, 6, 1}, {0x06, 0x03, 0x2B, 0x06, 0x01}},
               {{1, 3, 300}, {0x06, 0x03, 0x2B, 0x82, 0x2C}},
               {{1, 3, 4294967295u}, {0x06, 0x06, 0x2B, 0x8F, 0xFF, 0xFF, 0xFF, 0x7F}},
               {{0, 0}, {0x06, 0x01, 0x00}},
               {{2, 999, 3}, {0x06, 0x03, 0x88, 0x37, 0x03}}};
  for (const auto& c : cases) {
    EXPECT_EQ(encode([&](unsigned char* p, int32_t* r) {
                return asn_build_objid(p, r, BER_OBJECT_ID, c.subids.data(), static_cast<int32_t>(c.subids.size()));
              }),
              c.bytes);
    uint32_t parsed[BER_MAX_SUBIDS];
    int32_t count = BER_MAX_SUBIDS, remaining = static_cast<int32_t>(c.bytes.size());
    unsigned char tag;
    ASSERT_NE(asn_parse_objid(c.bytes.data(), &remaining, &tag, parsed, &count), nullptr);
    EXPECT_EQ(std::vector<uint32_t>(parsed, parsed + count), c.subids);
  }
  const uint32_t one[] = {1};
  EXPECT_EQ(encode([&](unsigned char* p, int32_t* r) { return asn_build_objid(p, r, BER_OBJECT_ID, one, 1); }),
            (Bytes{0x06, 0x01, 0x00}));
  const uint32_t bad_arc[] = {1, 40};
  EXPECT_TRUE(
      encode([&](unsigned char* p, int32_t* r) { return asn_build_objid(p, r, BER_OBJECT_ID, bad_arc, 2); }).empty());
  // Nothing beyond the decoder's capacity is sent.
  const std::vector<uint32_t> too_long(BER_MAX_SUBIDS + 1, 1);
  EXPECT_TRUE(encode([&](unsigned char* p, int32_t* r) {
                return asn_build_objid(p, r, BER_OBJECT_ID, too_long.data(), BER_MAX_SUBIDS + 1);
              }).empty());
}

TEST(BerObjectId, DecodingRefusals) {
  const Bytes empty = {0x06, 0x00};
  const Bytes overflow = {0x06, 0x07, 0x2B, 0x90, 0x80, 0x80, 0x80, 0x80, 0x00};  // 2^32
  const Bytes unterminated = {0x06, 0x02, 0x2B, 0x86};
  uint32_t parsed[BER_MAX_SUBIDS];
  unsigned char tag;
  int32_t count = BER_MAX_SUBIDS, remaining = 2;
  ASSERT_NE(asn_parse_objid(empty.data(), &remaining, &tag, parsed, &count), nullptr);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(parsed[0], 0u);
  count = BER_MAX_SUBIDS;
  remaining = static_cast<int32_t>(overflow.size());
  EXPECT_EQ(asn_parse_objid(overflow.data(), &remaining, &tag, parsed, &count), nullptr);
  count = BER_MAX_SUBIDS;
  remaining = static_cast<int32_t>(unterminated.size());
  EXPECT_EQ(asn_parse_objid(unterminated.data(), &remaining, &tag, parsed, &count), nullptr);

  // One sub-identifier beyond the capacity: 1.3 and 127 more.
  Bytes too_long = {0x06, 0x81, 0x80, 0x2B};
  too_long.resize(too_long.size() + BER_MAX_SUBIDS - 1, 0x05);
  count = BER_MAX_SUBIDS;
  remaining = static_cast<int32_t>(too_long.size());
  EXPECT_EQ(asn_parse_objid(too_long.data(), &remaining, &tag, parsed, &count), nullptr);
  count = BER_MAX_SUBIDS;
  std::vector<uint32_t> long_oid(BER_MAX_SUBIDS, 5);
  long_oid[0] = 1;
  long_oid[1] = 3;
  Bytes bytes = encode([&](unsigned char* p, int32_t* r) {
    return asn_build_objid(p, r, BER_OBJECT_ID, long_oid.data(), static_cast<int32_t>(long_oid.size()));
  });
  remaining = static_cast<int32_t>(bytes.size());
  ASSERT_NE(asn_parse_objid(bytes.data(), &remaining, &tag, parsed, &count), nullptr);
  EXPECT_EQ(count, BER_MAX_SUBIDS);
}

TEST(BerSequence, FourByteForm) {
  EXPECT_EQ(encode([](unsigned char* p, int32_t* r) { return asn_build_sequence(p, r, BER_SEQUENCE, 5); }),
            (Bytes{0x30, 0x82, 0x00, 0x05}));
  EXPECT_TRUE(
      encode([](unsigned char* p, int32_t* r) { return asn_build_sequence(p, r, BER_SEQUENCE, 70000); }).empty());
}

TEST(BerMessage, EveryTagAndBoundaryRoundTrips) {
  auto bytes_of = [](const auto& value) {
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    return Bytes(p, p + sizeof value);
  };
  const std::vector<uint32_t> oid_value = {1, 3, 6, 1, 4, 1, 4294967295u};
  const struct {
    unsigned char tag;
    Bytes stored;
  } cases[] = {
      {BER_INTEGER, bytes_of(int32_t{0})},
      {BER_INTEGER, bytes_of(int32_t{-1})},
      {BER_INTEGER, bytes_of(int32_t{INT32_MIN})},
      {BER_INTEGER, bytes_of(int32_t{INT32_MAX})},
      {BER_COUNTER32, bytes_of(uint32_t{0})},
      {BER_COUNTER32, bytes_of(uint32_t{4294967295u})},
      {BER_GAUGE32, bytes_of(uint32_t{4294967295u})},
      {BER_TIMETICKS, bytes_of(uint32_t{4294967295u})},
      {BER_UINTEGER32, bytes_of(uint32_t{4294967295u})},
      {BER_COUNTER64, bytes_of(counter64{0, 0})},
      {BER_COUNTER64, bytes_of(counter64{0xFFFFFFFFu, 0xFFFFFFFFu})},
      {BER_OCTET_STRING, {}},
      {BER_OCTET_STRING, Bytes(300, 0xA5)},
      {BER_IPADDRESS, {192, 168, 1, 254}},
      {BER_OPAQUE, {0x9F, 0x78, 0x04, 0x3F, 0x80, 0x00, 0x00}},
      {BER_NSAP, {0x47, 0x00, 0x05}},
      {BER_OBJECT_ID, Bytes(reinterpret_cast<const unsigned char*>(oid_value.data()),
                            reinterpret_cast<const unsigned char*>(oid_value.data() + oid_value.size()))},
      {BER_NULL, {}},
      {BER_NOSUCHOBJECT, {}},
      {BER_NOSUCHINSTANCE, {}},
      {BER_ENDOFMIBVIEW, {}},
  };
  const uint32_t name[] = {1, 3, 6, 1, 2, 1, 1, 5, 0};
  for (const auto& c : cases) {
    snmp_pdu* sent = snmp_pdu_create(0xA2);
    sent->reqid = INT32_MAX;
    ASSERT_EQ(snmp_add_raw_var(sent, name, 9, c.tag, c.stored.data(), static_cast<int32_t>(c.stored.size())), 0);
    unsigned char packet[BER_MAX_PDU];
    int32_t length = sizeof packet;
    ASSERT_EQ(snmp_build(sent, packet, &length, 1, reinterpret_cast<const unsigned char*>("public"), 6), 0)
        << int{c.tag};
    snmp_free_pdu(sent);

    snmp_pdu* got = snmp_pdu_create(0);
    unsigned char community[BER_MAX_COMMUNITY];
    uint32_t community_length = 0;
    snmp_version version = version1;
    ASSERT_EQ(snmp_parse(got, packet, community, community_length, version, length), 0) << int{c.tag};
    EXPECT_EQ(version, version2c);
    EXPECT_EQ(got->reqid, INT32_MAX);
    ASSERT_NE(got->variables, nullptr);
    EXPECT_EQ(got->variables->next_variable, nullptr);
    EXPECT_EQ(got->variables->type, c.tag);
    EXPECT_EQ(Bytes(got->variables->val, got->variables->val + got->variables->val_len), c.stored) << int{c.tag};
    snmp_free_pdu(got);
  }
}

}  // namespace asn1_test
