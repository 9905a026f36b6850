#pragma once
#include "netlyx/integer.h"

// Gauge32, syntax 66 (the code of Unsigned32). Plain assignments change the
// value only.
class Gauge32 : public SnmpUInt32 {
 public:
  Gauge32() : SnmpUInt32(0UL, SMI_GAUGE32) {}
  Gauge32(unsigned long value) : SnmpUInt32(value, SMI_GAUGE32) {}
  Gauge32(const Gauge32& other) : SnmpUInt32(other) {}

  Gauge32& operator=(unsigned long value) {
    set_value_only(value);
    return *this;
  }
  Gauge32& operator=(const Gauge32& other) {
    set_value_only(other);
    return *this;
  }
  SnmpSyntax& operator=(const SnmpSyntax& other) override { return SnmpUInt32::operator=(other); }

  Gauge32* clone() const override { return new Gauge32(*this); }
};
