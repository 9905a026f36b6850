#include <gtest/gtest.h>

#include <memory>

#include "netlyx/target.h"

namespace target_test {

TEST(CTarget, DefaultsFromAValidAddress) {
  CTarget target(UdpAddress("127.0.0.1/161"));
  EXPECT_TRUE(target.valid());
  EXPECT_EQ(target.get_version(), version1);
  EXPECT_EQ(target.get_timeout(), 100UL);
  EXPECT_EQ(target.get_retry(), 1);
  EXPECT_STREQ(target.get_readcommunity(), "quiver");
  EXPECT_STREQ(target.get_writecommunity(), "quiver");
  EXPECT_EQ(target.get_type(), SnmpTarget::type_ctarget);
  GenAddress address;
  ASSERT_TRUE(target.get_address(address));
  EXPECT_STREQ(address.get_printable(), "127.0.0.1/161");
}

TEST(CTarget, DefaultTimeoutAppliesToNewTargetsOnly) {
  CTarget older(IpAddress("127.0.0.1"));
  older.set_default_timeout(300);
  CTarget newer(IpAddress("127.0.0.1"));
  CTarget copy(older);
  EXPECT_EQ(newer.get_timeout(), 300UL);
  EXPECT_EQ(copy.get_timeout(), 100UL);
  older.set_default_timeout(100);
}

TEST(CTarget, InvalidAddressGivesInvalidTargetAndResolveLeavesArguments) {
  CTarget target(GenAddress("not an address"), "r", "w");
  EXPECT_FALSE(target.valid());
  OctetStr read("keep"), write("keep");
  GenAddress address;
  unsigned long timeout = 7;
  int retries = 7;
  unsigned char version = 7;
  EXPECT_FALSE(target.resolve_to_C(read, write, address, timeout, retries, version));
  EXPECT_TRUE(read == "keep");
  EXPECT_EQ(timeout, 7UL);
  GenAddress out;
  EXPECT_FALSE(target.get_address(out));
}

TEST(CTarget, ResolveCompareAndClone) {
  CTarget a(IpAddress("127.0.0.1"), "public", "private");
  a.set_version(version2c);
  OctetStr read, write;
  GenAddress address;
  unsigned long timeout;
  int retries;
  unsigned char version;
  ASSERT_TRUE(a.resolve_to_C(read, write, address, timeout, retries, version));
  EXPECT_TRUE(read == "public");
  EXPECT_TRUE(write == "private");
  EXPECT_EQ(version, version2c);
  CTarget b(a);
  b.set_writecommunity("other");
  EXPECT_FALSE(a == b);
  b.set_writecommunity(OctetStr("private"));
  EXPECT_TRUE(a == b);
  std::unique_ptr<SnmpTarget> clone(a.clone());
  EXPECT_EQ(clone->get_type(), SnmpTarget::type_ctarget);
  EXPECT_STREQ(static_cast<CTarget*>(clone.get())->get_readcommunity(), "public");
  SnmpTarget plain;
  std::unique_ptr<SnmpTarget> plain_clone(plain.clone());
  EXPECT_EQ(plain_clone->get_type(), SnmpTarget::type_base);
  EXPECT_FALSE(plain_clone->valid());
}

TEST(UTarget, DefaultsEngineIdAndComparison) {
  UTarget target(UdpAddress("127.0.0.1/161"), "user", 3);
  EXPECT_EQ(target.get_version(), version3);
  EXPECT_EQ(target.get_type(), SnmpTarget::type_utarget);
  EXPECT_EQ(target.get_engine_id().len(), 0u);
  target.set_engine_id("engine");
  UTarget other(target);
  other.set_engine_id("different");
  EXPECT_TRUE(target == other);
  UdpAddress next("127.0.0.2/161");
  EXPECT_TRUE(target.set_address(next));
  EXPECT_EQ(target.get_engine_id().len(), 0u);
  OctetStr name;
  int model;
  GenAddress address;
  unsigned long timeout;
  int retries;
  unsigned char version;
  ASSERT_TRUE(target.resolve_to_U(name, model, address, timeout, retries, version));
  EXPECT_TRUE(name == "user");
  EXPECT_STREQ(address.get_printable(), "127.0.0.2/161");
  EXPECT_TRUE(UTarget().get_security_name() == "initial");
  EXPECT_FALSE(UTarget().valid());
}

}  // namespace target_test
