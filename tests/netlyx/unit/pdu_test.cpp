#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "netlyx/pdu.h"

namespace pdu_test {

namespace {

std::vector<Vb> bindings(int n) {
  std::vector<Vb> list;
  for (int i = 0; i < n; ++i) {
    Vb vb(Oid("1.3.6.1"));
    vb.set_value(static_cast<long>(i));
    list.push_back(vb);
  }
  return list;
}

long value_at(const Pdu& pdu, int i) {
  Vb vb;
  long v = -1;
  if (pdu.get_vb(vb, i)) vb.get_value(v);
  return v;
}

}  // namespace

TEST(Pdu, HoldsAtMostFiftyBindings) {
  auto list = bindings(51);
  Pdu pdu;
  for (auto& vb : list) pdu += vb;
  EXPECT_EQ(pdu.get_vb_count(), 50);
  EXPECT_TRUE(pdu.valid());
  Pdu too_many(list.data(), 51);
  EXPECT_EQ(too_many.get_vb_count(), 0);
  EXPECT_FALSE(too_many.valid());
  Pdu full(list.data(), 50);
  EXPECT_EQ(full.get_vb_count(), 50);
  EXPECT_EQ(value_at(full, 49), 49);
  EXPECT_TRUE(Pdu(list.data(), 0).valid());
}

TEST(Pdu, IndexedAccess) {
  auto list = bindings(3);
  Pdu pdu(list.data(), 3);
  Vb vb(Oid("9.9"));
  EXPECT_FALSE(pdu.get_vb(vb, 3));
  EXPECT_FALSE(pdu.get_vb(vb, -1));
  EXPECT_EQ(vb.get_oid(), Oid("9.9"));
  EXPECT_TRUE(pdu.delete_vb(0));
  EXPECT_EQ(pdu.get_vb_count(), 2);
  EXPECT_EQ(value_at(pdu, 0), 1);
  EXPECT_EQ(value_at(pdu, 1), 2);
  EXPECT_FALSE(pdu.delete_vb(2));
  EXPECT_TRUE(pdu.set_vb(list[0], 1));
  EXPECT_EQ(value_at(pdu, 1), 0);
  EXPECT_FALSE(pdu.set_vb(list[0], 2));
}

TEST(Pdu, Trims) {
  auto list = bindings(3);
  Pdu pdu(list.data(), 3);
  EXPECT_FALSE(pdu.trim(4));
  EXPECT_EQ(pdu.get_vb_count(), 3);
  EXPECT_TRUE(pdu.trim(0));
  EXPECT_TRUE(pdu.trim(2));
  EXPECT_EQ(pdu.get_vb_count(), 1);
  EXPECT_EQ(value_at(pdu, 0), 0);
  EXPECT_FALSE(pdu.trim(-1));
}

TEST(Pdu, VbLists) {
  auto list = bindings(3);
  Pdu pdu;
  set_request_id(&pdu, 77);
  set_error_status(&pdu, 5);
  set_error_index(&pdu, 2);
  EXPECT_TRUE(pdu.set_vblist(list.data(), 2));
  EXPECT_EQ(pdu.get_request_id(), 77UL);
  EXPECT_EQ(pdu.get_error_status(), 0);
  EXPECT_EQ(pdu.get_error_index(), 0);
  EXPECT_FALSE(pdu.set_vblist(list.data(), 0));
  EXPECT_EQ(pdu.get_vb_count(), 0);
  EXPECT_EQ(pdu.get_request_id(), 0UL);
  EXPECT_FALSE(pdu.set_vblist(nullptr, 1));
  auto big = bindings(51);
  EXPECT_FALSE(pdu.set_vblist(big.data(), 51));

  Pdu three(list.data(), 3);
  std::vector<Vb> out(3);
  EXPECT_TRUE(three.get_vblist(out.data(), 3));
  long v = 0;
  out[2].get_value(v);
  EXPECT_EQ(v, 2);
  EXPECT_FALSE(three.get_vblist(out.data(), 4));
  EXPECT_FALSE(three.get_vblist(nullptr, 1));
  set_request_id(nullptr, 1);  // does nothing
}

TEST(Pdu, MovingTakesTheBindingsOverAndCopiesTheRest) {
  auto list = bindings(3);
  Pdu source(list.data(), 3);
  source.set_type(PDU_RESPONSE);
  set_request_id(&source, 7);
  set_error_status(&source, 2);
  source.set_context_name("ctx");

  Pdu target(list.data(), 1);
  target = std::move(source);
  EXPECT_EQ(target.get_vb_count(), 3);
  EXPECT_EQ(value_at(target, 2), 2);
  EXPECT_EQ(target.get_type(), PDU_RESPONSE);
  EXPECT_EQ(target.get_request_id(), 7UL);
  EXPECT_EQ(target.get_error_status(), 2);
  EXPECT_TRUE(target.get_context_name() == "ctx");
  EXPECT_EQ(source.get_vb_count(), 0);  // what a move leaves behind is part of its promise

  const Pdu constructed(std::move(target));
  EXPECT_EQ(constructed.get_vb_count(), 3);
  EXPECT_EQ(value_at(constructed, 1), 1);
}

TEST(Pdu, AssignmentCopiesEverythingIndependently) {
  auto list = bindings(2);
  Pdu source(list.data(), 2);
  source.set_type(PDU_V2TRAP);
  set_request_id(&source, 5);
  set_error_status(&source, 2);
  set_error_index(&source, 1);
  source.set_notify_id(Oid("1.3.6.1.4.1.1"));
  source.set_notify_enterprise(Oid("1.3.6.1.4.1"));
  source.set_notify_timestamp(TimeTicks(99));
  source.set_security_level(SECURITY_LEVEL_AUTH_PRIV);
  source.set_context_name("ctx");
  source.set_context_engine_id("engine");
  source.set_message_id(12);
  source.set_maxsize_scopedpdu(484);

  Pdu target(list.data(), 1);
  target = source;
  EXPECT_EQ(target.get_vb_count(), 2);
  EXPECT_EQ(target.get_type(), PDU_V2TRAP);
  EXPECT_EQ(target.get_request_id(), 5UL);
  EXPECT_EQ(target.get_error_status(), 2);
  EXPECT_EQ(target.get_error_index(), 1);
  Oid id;
  target.get_notify_id(id);
  EXPECT_EQ(id, Oid("1.3.6.1.4.1.1"));
  TimeTicks ts;
  target.get_notify_timestamp(ts);
  EXPECT_EQ(static_cast<unsigned long>(ts), 99UL);
  EXPECT_EQ(target.get_security_level(), 3);
  EXPECT_TRUE(target.get_context_name() == "ctx");
  EXPECT_TRUE(target.get_context_engine_id() == "engine");
  EXPECT_EQ(target.get_message_id(), 12UL);
  EXPECT_EQ(target.get_maxsize_scopedpdu(), 484UL);

  Vb changed(Oid("1.3"));
  changed.set_value(100L);
  source.set_vb(changed, 0);
  EXPECT_EQ(value_at(target, 0), 0);
  Pdu copy(target);
  EXPECT_EQ(copy.get_vb_count(), 2);
}

}  // namespace pdu_test
