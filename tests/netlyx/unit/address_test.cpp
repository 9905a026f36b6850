#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "netlyx/address.h"
#include "netlyx/octet.h"

namespace address_test {

TEST(IpAddress, StrictDottedQuads) {
  const struct {
    const char* text;
    bool valid;
    const char* printed;
  } cases[] = {{"10.0.0.1", true, "10.0.0.1"},
               {" 10.0.0.1", true, "10.0.0.1"},
               {"010.0.0.255", true, "10.0.0.255"},
               {"0.0.0.0", true, "0.0.0.0"},
               {"10.0.0.256", false, ""},
               {"300.1.1.1", false, ""},
               {"10.00.0.1", false, ""},
               {"10.0.0", false, ""},
               {"10.0.0.1.5", false, ""},
               {"+10.0.0.1", false, ""},
               {"0x0a.0.0.1", false, ""},
               {"1.2.3.4 junk", true, "1.2.3.4"},
               {"", false, ""},
               {"not an address", false, ""}};
  for (const auto& c : cases) {
    IpAddress address(c.text);
    EXPECT_EQ(address.valid(), c.valid) << c.text;
    EXPECT_STREQ(address.get_printable(), c.printed) << c.text;
    EXPECT_EQ(address.get_syntax(), 64u);
  }
  unsigned char bytes[4];
  EXPECT_FALSE(IpAddress::parse_dotted_ipstring("1234.1.1.1", bytes));
  EXPECT_FALSE(IpAddress::parse_dotted_ipstring(nullptr, bytes));
}

TEST(IpAddress, ResolvesLocalHostName) {
  IpAddress address("localhost");
  ASSERT_TRUE(address.valid());
  EXPECT_STREQ(address.get_printable(), "127.0.0.1");
  int status = -1;
  EXPECT_STREQ(address.friendly_name(status), "localhost");
  EXPECT_EQ(status, 0);
  IpAddress invalid;
  EXPECT_EQ(std::string(invalid.friendly_name(status)), "");
}

TEST(IpAddress, ComparesByText) {
  EXPECT_LT(IpAddress("10.0.0.2"), IpAddress("9.0.0.1"));
  IpAddress invalid("");
  EXPECT_TRUE(invalid == static_cast<const char*>(nullptr));
  EXPECT_TRUE(IpAddress("1.2.3.4") > static_cast<const char*>(nullptr));
  EXPECT_FALSE(IpAddress("1.2.3.4") < static_cast<const char*>(nullptr));
  EXPECT_TRUE(IpAddress("1.2.3.4") == "1.2.3.4");
  IpAddress masked("192.168.17.9");
  masked.mask(IpAddress("255.255.255.0"));
  EXPECT_STREQ(masked.get_printable(), "192.168.17.0");
}

TEST(IpAddress, AssignmentFromValues) {
  IpAddress address("1.1.1.1");
  const unsigned char four[] = {10, 0, 0, 1};
  static_cast<SnmpSyntax&>(address) = OctetStr(four, 4);
  EXPECT_STREQ(address.get_printable(), "10.0.0.1");
  static_cast<SnmpSyntax&>(address) = UdpAddress("10.0.0.2:161");
  EXPECT_FALSE(address.valid());
  EXPECT_STREQ(address.get_printable(), "");
}

TEST(UdpAddress, PortForms) {
  const struct {
    const char* text;
    bool valid;
    unsigned short port;
    const char* printed;
  } cases[] = {{"192.168.1.1:161", true, 161, "192.168.1.1/161"},
               {"192.168.1.1/161", true, 161, "192.168.1.1/161"},
               {"192.168.1.1", true, 0, "192.168.1.1/0"},
               {"192.168.1.1:65535", true, 65535, "192.168.1.1/65535"},
               {"192.168.1.1:70000", false, 0, ""},
               {"192.168.1.1/-1", false, 0, ""},
               {"192.168.1.1:abc", true, 0, "192.168.1.1/0"},
               {"localhost:1161", true, 1161, "127.0.0.1/1161"},
               {"192.168.1.300:161", false, 0, ""}};
  for (const auto& c : cases) {
    UdpAddress address(c.text);
    EXPECT_EQ(address.valid(), c.valid) << c.text;
    EXPECT_EQ(address.get_port(), c.port) << c.text;
    EXPECT_STREQ(address.get_printable(), c.printed) << c.text;
  }
  UdpAddress set("192.168.1.1");
  set.set_port(161);
  EXPECT_EQ(set, UdpAddress("192.168.1.1:161"));
  const std::string long_text = "1.2.3.4/" + std::string(80, '1');
  EXPECT_FALSE(UdpAddress(long_text.c_str()).valid());
  EXPECT_EQ(UdpAddress(IpAddress("1.2.3.4")).get_port(), 0);
}

TEST(UdpAddress, AssignmentFromValues) {
  UdpAddress address;
  const unsigned char six[] = {127, 0, 0, 1, 0x04, 0x89};
  static_cast<SnmpSyntax&>(address) = OctetStr(six, 6);
  EXPECT_STREQ(address.get_printable(), "127.0.0.1/1161");
  static_cast<SnmpSyntax&>(address) = IpAddress("10.1.1.1");
  EXPECT_STREQ(address.get_printable(), "10.1.1.1/0");
}

TEST(IpxAndMac, TextForms) {
  IpxAddress ipx("0000000A:00A0C9123456");
  ASSERT_TRUE(ipx.valid());
  EXPECT_STREQ(ipx.get_printable(), "0000000a-00a0c9123456");
  EXPECT_TRUE(IpxAddress("0000000a.00a0c9-123456").valid());
  EXPECT_FALSE(IpxAddress("0000000a.00a0c9x123456").valid());
  MacAddress host;
  ASSERT_TRUE(ipx.get_hostid(host));
  EXPECT_STREQ(host.get_printable(), "00:a0:c9:12:34:56");

  IpxSockAddress sock("0000000a-00a0c9123456/1234");
  ASSERT_TRUE(sock.valid());
  EXPECT_EQ(sock.get_socket(), 1234);
  EXPECT_STREQ(sock.get_printable(), "0000000a-00a0c9123456/1234");
  EXPECT_FALSE(IpxSockAddress("0000000a-00a0c9123456/65536").valid());

  MacAddress mac("00:1A:2b:3c:4d:5e");
  ASSERT_TRUE(mac.valid());
  EXPECT_STREQ(mac.get_printable(), "00:1a:2b:3c:4d:5e");
  EXPECT_EQ(mac.hashFunction(), 19u * 0x001A + 13u * 0x2B3C + 7u * 0x4D5E);
  EXPECT_FALSE(MacAddress("00-1A-2b-3c-4d-5e").valid());
}

TEST(GenAddress, PicksTheKindFromText) {
  const struct {
    const char* text;
    addr_type type;
    const char* printed;
  } cases[] = {{"10.1.1.1", type_ip, "10.1.1.1"},
               {"10.1.1.1/161", type_udp, "10.1.1.1/161"},
               {"10.1.1.1:0", type_invalid, ""},
               {"0000000a-00a0c9123456", type_ipx, "0000000a-00a0c9123456"},
               {"0000000a-00a0c9123456/5", type_ipxsock, "0000000a-00a0c9123456/5"},
               {"00:1a:2b:3c:4d:5e", type_mac, "00:1a:2b:3c:4d:5e"},
               {"nonsense text", type_invalid, ""}};
  for (const auto& c : cases) {
    GenAddress address(c.text);
    EXPECT_EQ(address.get_type(), c.type) << c.text;
    EXPECT_STREQ(address.get_printable(), c.printed) << c.text;
    EXPECT_EQ(address.valid(), c.type != type_invalid);
  }
  EXPECT_EQ(GenAddress().get_syntax(), 5u);
  EXPECT_EQ(GenAddress("10.1.1.1").get_syntax(), 64u);
}

TEST(GenAddress, ConversionsAndCopies) {
  GenAddress udp("10.1.1.1/161");
  EXPECT_STREQ(IpAddress(udp).get_printable(), "10.1.1.1");
  EXPECT_EQ(UdpAddress(udp).get_port(), 161);
  EXPECT_FALSE(MacAddress(udp).valid());
  GenAddress ip("10.1.1.1");
  EXPECT_STREQ(UdpAddress(ip).get_printable(), "10.1.1.1/0");
  GenAddress copy(udp);
  EXPECT_EQ(copy, udp);
  GenAddress from_address{UdpAddress("1.2.3.4:5")};
  EXPECT_EQ(from_address.get_type(), type_udp);
  std::unique_ptr<Address> clone(from_address.clone());
  EXPECT_STREQ(clone->get_printable(), "1.2.3.4/5");

  GenAddress assigned;
  const unsigned char twelve[12] = {0, 0, 0, 10, 0, 0xa0, 0xc9, 0x12, 0x34, 0x56, 0, 7};
  static_cast<SnmpSyntax&>(assigned) = OctetStr(twelve, 12);
  EXPECT_EQ(assigned.get_type(), type_ipxsock);
  static_cast<SnmpSyntax&>(assigned) = MacAddress("00:1a:2b:3c:4d:5e");
  EXPECT_EQ(assigned.get_type(), type_mac);
  static_cast<SnmpSyntax&>(assigned) = OctetStr("abc");
  EXPECT_FALSE(assigned.valid());
  EXPECT_EQ(assigned[45], assigned[0]);
}

}  // namespace address_test
