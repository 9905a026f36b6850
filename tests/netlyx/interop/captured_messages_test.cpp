// Decodes requests and responses that net-snmp's tools exchanged with its
// agent on 127.0.0.1, saved as debug dumps.
#include <gtest/gtest.h>

#include <string>

#include "netlyx/snmpmsg.h"
#include "netlyx/snmpstatus.h"
#include "snmp_dump.h"
#include "support/PduBuilders.h"

namespace captured_messages_test {

using testsupport::binding;

namespace {

struct Decoded {
  int status = -99;
  Pdu pdu;
  OctetStr community;
  snmp_version version = version1;
};

Decoded decode(const DumpedMessage& dumped) {
  Decoded d;
  SnmpMessage message;
  message.load(dumped.bytes.data(), dumped.bytes.size());
  d.status = message.unload(d.pdu, d.community, d.version);
  return d;
}

}  // namespace

TEST(CapturedMessages, GetOfThreeScalars) {
  const auto messages = read_dump("get_v2c.txt");
  ASSERT_EQ(messages.size(), 2u);
  const Decoded request = decode(messages[0]);
  ASSERT_EQ(request.status, SNMP_STATUS_SUCCESS);
  EXPECT_EQ(request.pdu.get_type(), PDU_GET);
  EXPECT_EQ(request.version, version2c);
  EXPECT_TRUE(request.community == "public");
  ASSERT_EQ(request.pdu.get_vb_count(), 3);
  EXPECT_EQ(binding(request.pdu, 0).get_syntax(), SMI_NULL);

  const Decoded response = decode(messages[1]);
  ASSERT_EQ(response.status, SNMP_STATUS_SUCCESS);
  EXPECT_EQ(response.pdu.get_type(), PDU_RESPONSE);
  EXPECT_EQ(response.pdu.get_request_id(), request.pdu.get_request_id());
  ASSERT_EQ(response.pdu.get_vb_count(), 3);
  EXPECT_EQ(std::string(binding(response.pdu, 0).get_printable_value()).rfind("Linux", 0), 0u);
  EXPECT_EQ(binding(response.pdu, 1).get_syntax(), SMI_TIMETICKS);
  EXPECT_STREQ(binding(response.pdu, 2).get_printable_value(), "1.3.6.1.4.1.8072.3.2.10");
}

TEST(CapturedMessages, V1WalkOfAColumn) {
  const auto messages = read_dump("walk_v1.txt");
  ASSERT_EQ(messages.size(), 22u);
  const Oid column("1.3.6.1.2.1.1.9.1.2");
  Oid previous = column;
  for (size_t i = 0; i < messages.size(); ++i) {
    const Decoded d = decode(messages[i]);
    ASSERT_EQ(d.status, SNMP_STATUS_SUCCESS) << i;
    EXPECT_EQ(d.version, version1);
    ASSERT_EQ(d.pdu.get_vb_count(), 1);
    if (messages[i].sent) {
      EXPECT_EQ(d.pdu.get_type(), PDU_GETNEXT);
      continue;
    }
    EXPECT_EQ(d.pdu.get_type(), PDU_RESPONSE);
    EXPECT_EQ(d.pdu.get_error_status(), SNMP_ERROR_NO_ERROR);
    const Vb vb = binding(d.pdu, 0);
    EXPECT_GT(vb.get_oid(), previous);
    previous = vb.get_oid();
    // The last answer lies past the column, which ends the walk.
    EXPECT_EQ(previous.nCompare(column.len(), column) == 0, i + 1 < messages.size()) << i;
  }
}

TEST(CapturedMessages, GetBulkOfInterfaceColumns) {
  const auto messages = read_dump("bulk_v2c.txt");
  ASSERT_EQ(messages.size(), 2u);
  const Decoded request = decode(messages[0]);
  ASSERT_EQ(request.status, SNMP_STATUS_SUCCESS);
  EXPECT_EQ(request.pdu.get_type(), PDU_GETBULK);
  EXPECT_EQ(request.pdu.get_error_status(), 1);  // non-repeaters
  EXPECT_EQ(request.pdu.get_error_index(), 3);   // max-repetitions
  const Decoded response = decode(messages[1]);
  ASSERT_EQ(response.status, SNMP_STATUS_SUCCESS);
  ASSERT_EQ(response.pdu.get_vb_count(), 13);
  const uint32_t syntaxes[] = {SMI_TIMETICKS, SMI_OCTETS, SMI_GAUGE32, SMI_OCTETS, SMI_COUNTER32};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(binding(response.pdu, i).get_syntax(), syntaxes[i == 0 ? 0 : 1 + (i - 1) % 4]);
  EXPECT_STREQ(binding(response.pdu, 1).get_printable_value(), "lo");
  EXPECT_STREQ(binding(response.pdu, 2).get_printable_value(), "10000000");
  const Vb mac = binding(response.pdu, 7);
  OctetStr bytes;
  ASSERT_EQ(mac.get_value(bytes), SNMP_STATUS_SUCCESS);
  EXPECT_STREQ(bytes.get_printable_hex(), "5EE0147ACE51");
}

TEST(CapturedMessages, IpAddressCounter64AndExceptions) {
  const auto messages = read_dump("types_v2c.txt");
  ASSERT_EQ(messages.size(), 2u);
  const Decoded response = decode(messages[1]);
  ASSERT_EQ(response.status, SNMP_STATUS_SUCCESS);
  ASSERT_EQ(response.pdu.get_vb_count(), 4);
  EXPECT_EQ(binding(response.pdu, 0).get_syntax(), SMI_IPADDRESS);
  EXPECT_STREQ(binding(response.pdu, 0).get_printable_value(), "127.0.0.1");
  EXPECT_EQ(binding(response.pdu, 1).get_syntax(), SMI_COUNTER64);
  EXPECT_STREQ(binding(response.pdu, 1).get_printable_value(), "139111823");
  EXPECT_EQ(binding(response.pdu, 2).get_syntax(), SMI_NOSUCHINSTANCE);
  EXPECT_EQ(binding(response.pdu, 3).get_syntax(), SMI_NOSUCHOBJECT);
  EXPECT_EQ(binding(response.pdu, 3).get_value_ptr(), nullptr);
}

TEST(CapturedMessages, EndOfMibViewSetAndV1Error) {
  const auto end = read_dump("endofmib_v2c.txt");
  ASSERT_EQ(end.size(), 2u);
  const Decoded past_the_end = decode(end[1]);
  ASSERT_EQ(past_the_end.status, SNMP_STATUS_SUCCESS);
  EXPECT_EQ(binding(past_the_end.pdu, 0).get_syntax(), SMI_ENDOFMIBVIEW);

  const auto set = read_dump("set_v2c.txt");
  ASSERT_EQ(set.size(), 2u);
  const Decoded request = decode(set[0]);
  EXPECT_EQ(request.pdu.get_type(), PDU_SET);
  EXPECT_TRUE(request.community == "private");
  EXPECT_STREQ(binding(request.pdu, 0).get_printable_value(), "ops@example");
  const Decoded reply = decode(set[1]);
  EXPECT_EQ(reply.pdu.get_error_status(), SNMP_ERROR_NO_ERROR);
  EXPECT_STREQ(binding(reply.pdu, 0).get_printable_value(), "ops@example");

  const auto v1 = read_dump("nosuchname_v1.txt");
  ASSERT_EQ(v1.size(), 2u);
  const Decoded error = decode(v1[1]);
  ASSERT_EQ(error.status, SNMP_STATUS_SUCCESS);
  EXPECT_EQ(error.pdu.get_error_status(), SNMP_ERROR_NO_SUCH_NAME);
  EXPECT_EQ(error.pdu.get_error_index(), 1);
}

}  // namespace captured_messages_test
