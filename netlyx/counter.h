#pragma once
#include "netlyx/integer.h"

// Counter32, syntax 65. Plain assignments change the value only.
class Counter32 : public SnmpUInt32 {
 public:
  Counter32() : SnmpUInt32(0UL, SMI_COUNTER32) {}
  Counter32(unsigned long value) : SnmpUInt32(value, SMI_COUNTER32) {}
  Counter32(const Counter32& other) : SnmpUInt32(other) {}

  Counter32& operator=(unsigned long value) {
    set_value_only(value);
    return *this;
  }
  Counter32& operator=(const Counter32& other) {
    set_value_only(other);
    return *this;
  }
  SnmpSyntax& operator=(const SnmpSyntax& other) override { return SnmpUInt32::operator=(other); }

  Counter32* clone() const override { return new Counter32(*this); }
};
