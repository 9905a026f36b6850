#pragma once
#include "netlyx/smival.h"

// INTEGER (Integer32), syntax 2.
class SnmpInt32 : public SnmpSyntax {
 public:
  SnmpInt32();
  SnmpInt32(long value);
  SnmpInt32(const SnmpInt32& other);

  SnmpInt32& operator=(long value);
  SnmpInt32& operator=(const SnmpInt32& other);
  SnmpSyntax& operator=(const SnmpSyntax& other) override;

  operator long() const { return smival_.value.i32; }

  const char* get_printable() const override;
  uint32_t get_syntax() const override { return SMI_INTEGER; }
  SnmpInt32* clone() const override { return new SnmpInt32(*this); }
  bool valid() const override { return valid_flag_ != 0; }

 protected:
  int32_t valid_flag_ = 1;
  mutable char output_buffer_[16] = {};
};

// Unsigned32, syntax 66; also the base of Counter32, Gauge32 and TimeTicks,
// which keep their own syntax code.
class SnmpUInt32 : public SnmpSyntax {
 public:
  SnmpUInt32();
  SnmpUInt32(unsigned long value);
  SnmpUInt32(const SnmpUInt32& other);

  SnmpUInt32& operator=(unsigned long value);
  SnmpUInt32& operator=(const SnmpUInt32& other);
  SnmpSyntax& operator=(const SnmpSyntax& other) override;

  operator unsigned long() const { return smival_.value.u32; }

  const char* get_printable() const override;
  uint32_t get_syntax() const override { return smival_.syntax; }
  SnmpUInt32* clone() const override { return new SnmpUInt32(*this); }
  bool valid() const override { return valid_flag_ != 0; }

 protected:
  SnmpUInt32(unsigned long value, uint32_t syntax);
  // Stores the value and leaves the validity as it is.
  void set_value_only(unsigned long value) { smival_.value.u32 = static_cast<uint32_t>(value); }

  int32_t valid_flag_ = 1;
  mutable char output_buffer_[16] = {};
};

// Takes over a 32-bit value of syntax 2, 65, 66 or 67 as a bit pattern;
// answers whether the source qualified.
bool take_32bit_value(const SnmpSyntax& source, SmiVALUE& target);
