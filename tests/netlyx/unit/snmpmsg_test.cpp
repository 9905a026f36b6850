#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "netlyx/asn1.h"
#include "netlyx/counter.h"
#include "netlyx/ctr64.h"
#include "netlyx/gauge.h"
#include "netlyx/snmpmsg.h"
#include "netlyx/snmpstatus.h"

namespace snmpmsg_test {

namespace {

using Bytes = std::vector<unsigned char>;

Bytes message_bytes(const SnmpMessage& message) { return Bytes(message.data(), message.data() + message.len()); }

int round_trip(const Pdu& in, Pdu& out, snmp_version version = version2c, const char* community = "public") {
  SnmpMessage sent;
  const int status = sent.load(in, OctetStr(community), version);
  if (status != SNMP_STATUS_SUCCESS) return status;
  SnmpMessage received;
  received.load(sent.data(), sent.len());
  OctetStr got_community;
  snmp_version got_version;
  const int unloaded = received.unload(out, got_community, got_version);
  EXPECT_TRUE(got_community == community);
  EXPECT_EQ(got_version, version);
  return unloaded;
}

Vb make_vb(const char* oid, const SnmpSyntax& value) {
  Vb vb{Oid(oid)};
  vb.set_value(value);
  return vb;
}

// A value class the message layer has no encoding for.
class UnknownValue : public SnmpSyntax {
 public:
  const char* get_printable() const override { return "?"; }
  uint32_t get_syntax() const override { return 99; }
  UnknownValue* clone() const override { return new UnknownValue; }
  bool valid() const override { return true; }
};

}  // namespace

TEST(SnmpMessage, EveryValueKindRoundTrips) {
  const std::vector<std::shared_ptr<SnmpSyntax>> values = {std::make_shared<SnmpInt32>(0),
                                                           std::make_shared<SnmpInt32>(-1),
                                                           std::make_shared<SnmpInt32>(INT32_MIN),
                                                           std::make_shared<SnmpInt32>(INT32_MAX),
                                                           std::make_shared<Counter32>(4294967295UL),
                                                           std::make_shared<Gauge32>(0),
                                                           std::make_shared<TimeTicks>(123456789),
                                                           std::make_shared<Counter64>(0xFFFFFFFF, 0xFFFFFFFF),
                                                           std::make_shared<Counter64>(0, 0),
                                                           std::make_shared<OctetStr>(""),
                                                           std::make_shared<OctetStr>("text"),
                                                           std::make_shared<Oid>("1.3.6.1.4.1.4294967295"),
                                                           std::make_shared<IpAddress>("192.168.1.254")};
  for (const auto& value : values) {
    Pdu request;
    request.set_type(PDU_RESPONSE);
    set_request_id(&request, 0xFFFFFFFF);
    Vb vb = make_vb("1.3.6.1.2.1.1.1.0", *value);
    request += vb;
    Pdu reply;
    ASSERT_EQ(round_trip(request, reply), SNMP_STATUS_SUCCESS) << value->get_printable();
    ASSERT_EQ(reply.get_vb_count(), 1);
    Vb got;
    reply.get_vb(got, 0);
    EXPECT_EQ(got.get_syntax(), value->get_syntax());
    EXPECT_STREQ(got.get_printable_value(), value->get_printable());
    EXPECT_EQ(reply.get_request_id(), 0xFFFFFFFFUL);
    EXPECT_EQ(reply.get_type(), PDU_RESPONSE);
  }
}

TEST(SnmpMessage, FiftyBindingsRoundTripAndTheFiftyFirstIsDropped) {
  Pdu pdu;
  pdu.set_type(PDU_SET);
  for (int i = 0; i < 51; ++i) {
    Vb vb = make_vb("1.3.6.1.4.1.1", SnmpInt32(i));
    pdu += vb;
  }
  Pdu reply;
  ASSERT_EQ(round_trip(pdu, reply, version1), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(reply.get_vb_count(), 50);
  Vb last;
  reply.get_vb(last, 49);
  long v = 0;
  last.get_value(v);
  EXPECT_EQ(v, 49);
}

TEST(SnmpMessage, ReadRequestsCarryNullValues) {
  for (unsigned short type : {PDU_GET, PDU_GETNEXT, PDU_GETBULK, PDU_SET}) {
    Pdu pdu;
    pdu.set_type(type);
    Vb vb = make_vb("1.3.6.1.2.1.1.5.0", OctetStr("name"));
    pdu += vb;
    Pdu reply;
    ASSERT_EQ(round_trip(pdu, reply), SNMP_STATUS_SUCCESS);
    Vb got;
    reply.get_vb(got, 0);
    EXPECT_EQ(got.get_syntax(), type == PDU_SET ? 4u : 5u) << type;
  }
}

TEST(SnmpMessage, GetNextLayout) {
  Pdu pdu;
  pdu.set_type(PDU_GETNEXT);
  set_request_id(&pdu, 1);
  Vb vb{Oid("1.3.6.1.2.1.1")};
  pdu += vb;
  SnmpMessage message;
  ASSERT_EQ(message.load(pdu, OctetStr("public"), version2c), SNMP_STATUS_SUCCESS);
  const Bytes bytes = message_bytes(message);
  ASSERT_GT(bytes.size(), 16u);
  EXPECT_EQ(bytes[0], 0x30);
  EXPECT_EQ(bytes[1], 0x82);
  EXPECT_EQ(bytes[2] * 256 + bytes[3], static_cast<int>(bytes.size()) - 4);
  EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 15),
            (Bytes{0x02, 0x01, 0x01, 0x04, 0x06, 'p', 'u', 'b', 'l', 'i', 'c'}));
  EXPECT_EQ(bytes[15], 0xA1);
}

TEST(SnmpMessage, GetBulkFieldsTravelInErrorPositions) {
  Pdu pdu;
  pdu.set_type(PDU_GETBULK);
  set_error_status(&pdu, 1);
  set_error_index(&pdu, 20);
  Vb vb{Oid("1.3.6.1.2.1.2.2.1")};
  pdu += vb;
  Pdu reply;
  ASSERT_EQ(round_trip(pdu, reply), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(reply.get_error_status(), 1);
  EXPECT_EQ(reply.get_error_index(), 20);
}

TEST(SnmpMessage, V2TrapCarriesUptimeAndTrapOidFirst) {
  Pdu pdu;
  pdu.set_type(PDU_V2TRAP);
  pdu.set_notify_id(Oid("1.3.6.1.4.1.64223.0.5"));
  pdu.set_notify_timestamp(TimeTicks(4242));
  for (int i = 0; i < 3; ++i) {
    Vb vb = make_vb("1.3.6.1.4.1.64223.1", SnmpInt32(i));
    pdu += vb;
  }
  Pdu reply;
  ASSERT_EQ(round_trip(pdu, reply), SNMP_STATUS_SUCCESS);
  ASSERT_EQ(reply.get_vb_count(), 5);
  Vb first, second;
  reply.get_vb(first, 0);
  reply.get_vb(second, 1);
  EXPECT_EQ(first.get_oid(), Oid(kSysUpTimeOid));
  EXPECT_EQ(second.get_oid(), Oid(kSnmpTrapOid));
  EXPECT_STREQ(second.get_printable_value(), "1.3.6.1.4.1.64223.0.5");
  Oid id;
  reply.get_notify_id(id);
  EXPECT_EQ(id, Oid("1.3.6.1.4.1.64223.0.5"));
  TimeTicks ts;
  reply.get_notify_timestamp(ts);
  EXPECT_EQ(static_cast<unsigned long>(ts), 4242UL);
}

// The two leading bindings of a notification do not push any of the
// caller's 50 bindings out of the message.
TEST(SnmpMessage, V2TrapOfFiftyBindingsSendsEveryOne) {
  Pdu pdu;
  pdu.set_type(PDU_V2TRAP);
  pdu.set_notify_id(Oid("1.3.6.1.4.1.64223.0.5"));
  for (int i = 0; i < Pdu::kMaxVbs; ++i) {
    Vb vb = make_vb("1.3.6.1.4.1.64223.1", SnmpInt32(i));
    pdu += vb;
  }
  SnmpMessage sent;
  ASSERT_EQ(sent.load(pdu, OctetStr("public"), version2c), SNMP_STATUS_SUCCESS);
  snmp_pdu* record = snmp_pdu_create(0);
  unsigned char community[BER_MAX_COMMUNITY];
  uint32_t community_length = 0;
  snmp_version version = version1;
  ASSERT_EQ(snmp_parse(record, sent.data(), community, community_length, version, static_cast<int32_t>(sent.len())), 0);
  std::vector<int32_t> values;
  for (const snmp_variable* var = record->variables; var; var = var->next_variable)
    if (var->type == BER_INTEGER) values.push_back(*reinterpret_cast<const int32_t*>(var->val));
  snmp_free_pdu(record);
  ASSERT_EQ(values.size(), 50u);
  EXPECT_EQ(values.back(), 49);
}

TEST(SnmpMessage, V1TrapMapsNotificationIds) {
  const struct {
    const char* id;
    int generic;
    int specific;
    const char* enterprise;
    const char* decoded_id;
  } cases[] = {{"1.3.6.1.4.1.64223.0.5", 6, 5, "1.3.6.1.4.1.64223", "1.3.6.1.4.1.64223.0.5"},
               {"1.3.6.1.4.1.64223.7", 6, 7, "1.3.6.1.4.1.64223", "1.3.6.1.4.1.64223.0.7"},
               {"1.3.6.1.6.3.1.1.5.3", 2, 0, "1.3.6.1.4.1.9", "1.3.6.1.6.3.1.1.5.3"}};
  for (const auto& c : cases) {
    Pdu pdu;
    pdu.set_type(PDU_V1TRAP);
    pdu.set_notify_id(Oid(c.id));
    pdu.set_notify_enterprise(Oid("1.3.6.1.4.1.9"));
    pdu.set_notify_timestamp(TimeTicks(3000000000UL));
    snmp_pdu* record = nullptr;
    ASSERT_EQ(snmp_pdu_from_Pdu(pdu, &record), SNMP_STATUS_SUCCESS);
    EXPECT_EQ(record->trap_type, c.generic);
    EXPECT_EQ(record->specific_type, c.specific);
    EXPECT_EQ(Oid(record->enterprise, record->enterprise_length), Oid(c.enterprise)) << c.id;
    snmp_free_pdu(record);

    Pdu reply;
    ASSERT_EQ(round_trip(pdu, reply, version1), SNMP_STATUS_SUCCESS);
    Oid id, enterprise;
    reply.get_notify_id(id);
    reply.get_notify_enterprise(enterprise);
    EXPECT_EQ(id, Oid(c.decoded_id));
    EXPECT_EQ(enterprise, Oid(c.enterprise));
    TimeTicks ts;
    reply.get_notify_timestamp(ts);
    EXPECT_EQ(static_cast<unsigned long>(ts), 3000000000UL);
  }
  Pdu short_id;
  short_id.set_type(PDU_V1TRAP);
  short_id.set_notify_id(Oid("1"));
  SnmpMessage message;
  EXPECT_EQ(message.load(short_id, OctetStr("public"), version1), SNMP_STATUS_INVALID_NOTIFY_ID);
}

TEST(SnmpMessage, LoadStatuses) {
  Pdu invalid(nullptr, 51);
  SnmpMessage message;
  EXPECT_EQ(message.load(invalid, OctetStr("public"), version2c), SNMP_STATUS_INVALID_PDU);

  Pdu pdu;
  pdu.set_type(PDU_SET);
  Vb vb = make_vb("1.3.6.1", UnknownValue());
  pdu += vb;
  EXPECT_EQ(message.load(pdu, OctetStr("public"), version2c), SNMP_STATUS_UNENCODABLE_SYNTAX);

  Pdu big;
  big.set_type(PDU_SET);
  Vb large = make_vb("1.3.6.1", OctetStr(std::string(1900, 'x').c_str()));
  big += large;
  big += large;
  EXPECT_EQ(message.load(big, OctetStr("public"), version2c), SNMP_ERROR_TOO_BIG);
  EXPECT_FALSE(message.valid());

  // A name of 129 sub-identifiers is refused, not cut to what a receiver takes.
  Oid long_name("1.3");
  while (long_name.len() < BER_MAX_SUBIDS + 1) long_name += 1UL;
  Pdu named;
  named.set_type(PDU_GET);
  Vb long_vb(long_name);
  named += long_vb;
  EXPECT_EQ(message.load(named, OctetStr("public"), version2c), SNMP_ERROR_TOO_BIG);

  Pdu get;
  get.set_type(PDU_GET);
  EXPECT_EQ(message.load(get, OctetStr(), version3), SNMP_STATUS_INVALID_TARGET);
  const OctetStr engine("e"), user("u");
  EXPECT_EQ(message.load(get, OctetStr(), version3, &engine, &user, 3), SNMPV3_MP_NOT_INITIALIZED);
}

TEST(SnmpMessage, DatagramLimits) {
  std::vector<unsigned char> datagram(2049, 0x30);
  SnmpMessage message;
  EXPECT_EQ(message.load(datagram.data(), datagram.size()), SNMP_STATUS_DATAGRAM_TOO_LONG);
  Pdu pdu;
  OctetStr community;
  snmp_version version;
  EXPECT_EQ(message.unload(pdu, community, version), SNMP_STATUS_INVALID);
  EXPECT_EQ(message.load(datagram.data(), 2048), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(message.unload(pdu, community, version), -1);
}

TEST(SnmpMessage, CommunityOfTwoHundredBytes) {
  const std::string community(200, 'c');
  Pdu pdu;
  pdu.set_type(PDU_GET);
  Vb vb{Oid("1.3.6.1.2.1.1.1.0")};
  pdu += vb;
  SnmpMessage message;
  ASSERT_EQ(message.load(pdu, OctetStr(community.c_str()), version1), SNMP_STATUS_SUCCESS);
  const Bytes bytes = message_bytes(message);
  EXPECT_EQ(bytes[2] * 256 + bytes[3], static_cast<int>(bytes.size()) - 4);
  EXPECT_EQ(Bytes(bytes.begin() + 7, bytes.begin() + 10), (Bytes{0x04, 0x81, 200}));
  Pdu reply;
  EXPECT_EQ(round_trip(pdu, reply, version1, community.c_str()), SNMP_STATUS_SUCCESS);
}

namespace {

// A v2c response "public", request id 1, with the given binding bytes.
Bytes response_with(const Bytes& bindings) {
  // Byte by byte: GCC 12 at -O3 takes vector::insert here for an out-of-bounds copy.
  const auto append = [](Bytes& to, const Bytes& from) {
    for (const unsigned char byte : from)
      to.push_back(byte);
  };
  Bytes list = {0x30, static_cast<unsigned char>(bindings.size())};
  append(list, bindings);
  Bytes pdu = {0xA2, static_cast<unsigned char>(9 + list.size()), 0x02, 0x01, 0x01, 0x02, 0x01, 0x00, 0x02, 0x01, 0x00};
  append(pdu, list);
  Bytes message = {
      0x30, static_cast<unsigned char>(11 + pdu.size()), 0x02, 0x01, 0x01, 0x04, 0x06, 'p', 'u', 'b', 'l', 'i', 'c'};
  append(message, pdu);
  return message;
}

// The message followed by bytes that do not belong to it, so that an element
// running past its enclosing one still lies within the buffer.
Bytes padded(Bytes message) {
  message.insert(message.end(), {0x05, 0x00, 0x05, 0x00});
  return message;
}

// The message with its outer length two bytes short of its content.
Bytes outer_length_short(Bytes message) {
  message[1] = static_cast<unsigned char>(message[1] - 2);
  return message;
}

int decode(const Bytes& bytes, Pdu& pdu) {
  SnmpMessage message;
  message.load(bytes.data(), bytes.size());
  OctetStr community;
  snmp_version version;
  return message.unload(pdu, community, version);
}

}  // namespace

TEST(SnmpMessage, DecodesValueTags) {
  const Bytes ip = {0x30, 0x0A, 0x06, 0x02, 0x2B, 0x06, 0x40, 0x04, 0xC0, 0xA8, 0x01, 0xFE};
  const Bytes end_of_view = {0x30, 0x06, 0x06, 0x02, 0x2B, 0x07, 0x82, 0x00};
  const Bytes uinteger = {0x30, 0x07, 0x06, 0x02, 0x2B, 0x08, 0x47, 0x01, 0x05};
  const Bytes nsap = {0x30, 0x07, 0x06, 0x02, 0x2B, 0x09, 0x45, 0x01, 0x05};
  Bytes all = ip;
  for (const Bytes* b : {&end_of_view, &uinteger, &nsap}) all.insert(all.end(), b->begin(), b->end());
  Pdu pdu;
  ASSERT_EQ(decode(response_with(all), pdu), SNMP_STATUS_SUCCESS);
  ASSERT_EQ(pdu.get_vb_count(), 4);
  Vb vb;
  pdu.get_vb(vb, 0);
  EXPECT_EQ(vb.get_syntax(), 64u);
  EXPECT_STREQ(vb.get_printable_value(), "192.168.1.254");
  pdu.get_vb(vb, 1);
  EXPECT_EQ(vb.get_syntax(), 130u);
  EXPECT_EQ(vb.get_value_ptr(), nullptr);
  pdu.get_vb(vb, 2);
  EXPECT_EQ(vb.get_syntax(), 5u);
  pdu.get_vb(vb, 3);
  EXPECT_EQ(vb.get_syntax(), 5u);
}

TEST(SnmpMessage, RefusesMalformedMessages) {
  const struct {
    const char* what;
    Bytes bytes;
    int status;
  } cases[] = {
      {"ip address of 3 bytes", response_with({0x30, 0x09, 0x06, 0x02, 0x2B, 0x06, 0x40, 0x03, 1, 2, 3}), -51},
      {"ip address of 5 bytes", response_with({0x30, 0x0B, 0x06, 0x02, 0x2B, 0x06, 0x40, 0x05, 1, 2, 3, 4, 5}), -51},
      {"bit string value", response_with({0x30, 0x08, 0x06, 0x02, 0x2B, 0x06, 0x03, 0x02, 0x00, 0xFF}), -51},
      {"integer of 5 bytes", response_with({0x30, 0x0B, 0x06, 0x02, 0x2B, 0x06, 0x02, 0x05, 0, 0, 0, 0, 1}), -51},
      {"binding not a sequence", response_with({0x31, 0x06, 0x06, 0x02, 0x2B, 0x06, 0x05, 0x00}), -51},
      {"name not an oid", response_with({0x30, 0x06, 0x04, 0x02, 0x2B, 0x06, 0x05, 0x00}), -51},
      {"binding runs past its list", padded(response_with({0x30, 0x08, 0x06, 0x02, 0x2B, 0x06, 0x05, 0x00})), -51},
      {"name runs past its binding", response_with({0x30, 0x03, 0x06, 0x05, 0x2B, 0x06, 0x01, 0x02, 0x03, 0x05, 0x00}),
       -51},
      {"value runs past its binding",
       response_with({0x30, 0x06, 0x06, 0x02, 0x2B, 0x06, 0x04, 0x05, 'a', 'b', 'c', 'd', 'e'}), -51},
      {"pdu runs past the message",
       padded(outer_length_short(response_with({0x30, 0x06, 0x06, 0x02, 0x2B, 0x06, 0x05, 0x00}))), -51},
      {"length of length above 4", {0x30, 0x85, 0x00, 0x00, 0x00, 0x00, 0x03, 0x02, 0x01, 0x00}, -1},
      {"version 3", {0x30, 0x05, 0x02, 0x01, 0x03, 0x04, 0x00}, -50},
      {"not a sequence", {0x31, 0x03, 0x02, 0x01, 0x00}, -1},
      {"community beyond message", {0x30, 0x05, 0x02, 0x01, 0x00, 0x04, 0x10}, -1},
      {"empty", {}, -1},
  };
  for (const auto& c : cases) {
    Pdu pdu;
    EXPECT_EQ(decode(c.bytes, pdu), c.status) << c.what;
  }
}

TEST(SnmpMessage, EveryTruncationIsRefusedSafely) {
  Pdu pdu;
  pdu.set_type(PDU_RESPONSE);
  for (int i = 0; i < 5; ++i) {
    Vb a = make_vb("1.3.6.1.2.1.2.2.1.10.1", Counter64(i, 0xFFFFFFFF));
    Vb b = make_vb("1.3.6.1.2.1.1.5.0", OctetStr("switch"));
    pdu += a;
    pdu += b;
  }
  SnmpMessage message;
  ASSERT_EQ(message.load(pdu, OctetStr("public"), version2c), SNMP_STATUS_SUCCESS);
  const Bytes whole = message_bytes(message);
  for (size_t n = 0; n < whole.size(); ++n) {
    Pdu out;
    EXPECT_NE(decode(Bytes(whole.begin(), whole.begin() + static_cast<long>(n)), out), SNMP_STATUS_SUCCESS) << n;
  }
  Bytes trailing = whole;
  trailing.push_back(0xEE);
  Pdu out;
  EXPECT_EQ(decode(trailing, out), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(out.get_vb_count(), 10);
}

TEST(SnmpMessage, ConvertVbToSmivalMakesOwnCopies) {
  Vb vb = make_vb("1.3", OctetStr("abc"));
  SmiVALUE value;
  ASSERT_EQ(convertVbToSmival(vb, &value), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(value.syntax, 4u);
  ASSERT_EQ(value.value.octets.len, 3u);
  EXPECT_NE(value.value.octets.ptr, vb.get_value_ptr()->smival().value.octets.ptr);
  freeSmivalDescriptor(&value);
  EXPECT_EQ(value.syntax, 5u);
  Vb oid = make_vb("1.3", Oid("1.3.6.1"));
  ASSERT_EQ(convertVbToSmival(oid, &value), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(value.value.oid.len, 4u);
  freeSmivalDescriptor(&value);
  Vb unknown = make_vb("1.3", UnknownValue());
  EXPECT_EQ(convertVbToSmival(unknown, &value), SNMP_STATUS_UNENCODABLE_SYNTAX);
}

}  // namespace snmpmsg_test
