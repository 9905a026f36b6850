#include <gtest/gtest.h>

#include <cstring>

#include "netlyx/address.h"
#include "netlyx/counter.h"
#include "netlyx/ctr64.h"
#include "netlyx/octet.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/vb.h"

namespace vb_test {

TEST(Vb, NewBindingIsNullAndInvalid) {
  Vb vb;
  EXPECT_EQ(vb.get_syntax(), 5u);
  EXPECT_STREQ(vb.get_printable_value(), "");
  EXPECT_FALSE(vb.valid());
  EXPECT_TRUE(Vb(Oid("1.3.6")).valid());
}

TEST(Vb, SetSyntaxMakesEmptyValuesOrExceptions) {
  const struct {
    unsigned long code;
    uint32_t reported;
  } cases[] = {{2, 2},   {3, 4},  {4, 4},   {6, 6},     {64, 64},   {65, 65},   {66, 66},
               {67, 67}, {68, 4}, {70, 70}, {128, 128}, {129, 129}, {130, 130}, {99, 5}};
  for (const auto& c : cases) {
    Vb vb(Oid("1.3"));
    vb.set_syntax(c.code);
    EXPECT_EQ(vb.get_syntax(), c.reported) << c.code;
  }
  Vb vb(Oid("1.3"));
  vb.set_syntax(129);
  EXPECT_STREQ(vb.get_printable_value(), "");
  EXPECT_EQ(vb.get_oid_syntax(), 129u);
  vb.set_value(5L);
  EXPECT_EQ(vb.get_syntax(), 2u);
  EXPECT_EQ(vb.get_oid_syntax(), 6u);
}

TEST(Vb, GettersCheckKindAndPresence) {
  Vb vb(Oid("1.3"));
  vb.set_value(Counter32(7));
  long l = 99;
  EXPECT_EQ(vb.get_value(l), SNMP_STATUS_INVALID);
  EXPECT_EQ(l, 99);
  unsigned long u = 0;
  EXPECT_EQ(vb.get_value(u), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(u, 7UL);

  vb.set_value(9UL);
  EXPECT_EQ(vb.get_syntax(), 66u);
  EXPECT_EQ(vb.get_value(u), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(u, 9UL);

  vb.set_value(-5);
  int i = 0;
  EXPECT_EQ(vb.get_value(i), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(i, -5);

  unsigned char buffer[8] = {1, 1};
  unsigned long length = 5;
  EXPECT_EQ(vb.get_value(buffer, length), SNMP_STATUS_INVALID);
  EXPECT_EQ(buffer[0], '0');
  EXPECT_EQ(length, 0u);
}

TEST(Vb, OctetGetters) {
  Vb vb(Oid("1.3"));
  const unsigned char bytes[] = {'a', 0, 'b', 'c', 'd'};
  vb.set_value(OctetStr(bytes, 5));
  char text[8];
  EXPECT_EQ(vb.get_value(text), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(std::memcmp(text, bytes, 5), 0);
  EXPECT_EQ(text[5], '\0');
  unsigned char out[8];
  unsigned long length = 0;
  EXPECT_EQ(vb.get_value(out, length, 3), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(length, 3u);
  vb.set_value("hi");
  EXPECT_STREQ(vb.get_printable_value(), "hi");
}

TEST(Vb, ConversionThroughGetValue) {
  Vb vb(Oid("1.3"));
  vb.set_value(IpAddress("10.0.0.1"));
  OctetStr bytes;
  EXPECT_EQ(vb.get_value(bytes), SNMP_STATUS_SUCCESS);
  EXPECT_EQ(bytes.len(), 4u);
  vb.set_value(Counter64(1, 2));
  EXPECT_EQ(vb.get_value(bytes), SNMP_STATUS_INVALID);
  EXPECT_FALSE(bytes.valid());
  Vb empty(Oid("1.3"));
  OctetStr untouched("x");
  EXPECT_EQ(empty.get_value(untouched), SNMP_STATUS_INVALID);
  EXPECT_TRUE(untouched == "x");
}

TEST(Vb, CopiesAreIndependent) {
  Vb a(Oid("1.3"));
  a.set_value(Counter64(1, 2));
  Vb b(a);
  b.set_value(Counter64(3, 4));
  EXPECT_STREQ(a.get_printable_value(), Counter64(1, 2).get_printable());
  Vb c;
  c = b;
  EXPECT_EQ(c.get_syntax(), 70u);
  Vb exception(Oid("1.3"));
  set_exception_status(&exception, 130);
  Vb copied(exception);
  EXPECT_EQ(copied.get_syntax(), 130u);
  c.set_value(*c.get_value_ptr());  // its own value
  EXPECT_EQ(c.get_syntax(), 70u);
}

}  // namespace vb_test
