#pragma once
#include "netlyx/smival.h"

// Counter64, syntax 70: two 32-bit words, high then low. It has no invalid
// state. Arithmetic wraps modulo 2^64; division by zero gives 0.
class Counter64 : public SnmpSyntax {
 public:
  Counter64() : Counter64(0, 0) {}
  Counter64(uint32_t high, uint32_t low);
  // The whole 64-bit number (the high word is not dropped).
  Counter64(unsigned long value);
  Counter64(const Counter64& other) : Counter64(other.high(), other.low()) {}

  Counter64& operator=(const Counter64& other);
  Counter64& operator=(unsigned long value);
  SnmpSyntax& operator=(const SnmpSyntax& other) override;

  uint32_t high() const { return smival_.value.c64.high; }
  uint32_t low() const { return smival_.value.c64.low; }
  void set_high(uint32_t high) { smival_.value.c64.high = high; }
  void set_low(uint32_t low) { smival_.value.c64.low = low; }
  uint64_t value() const { return (static_cast<uint64_t>(high()) << 32) | low(); }

  static long double c64_to_ld(const Counter64& c) { return static_cast<long double>(c.value()); }
  static Counter64 ld_to_c64(long double value);

  const char* get_printable() const override;
  uint32_t get_syntax() const override { return SMI_COUNTER64; }
  Counter64* clone() const override { return new Counter64(*this); }
  bool valid() const override { return true; }

 private:
  mutable char output_buffer_[32] = {};
};

Counter64 operator+(const Counter64& a, const Counter64& b);
Counter64 operator-(const Counter64& a, const Counter64& b);
Counter64 operator*(const Counter64& a, const Counter64& b);
Counter64 operator/(const Counter64& a, const Counter64& b);
inline bool operator==(const Counter64& a, const Counter64& b) { return a.value() == b.value(); }
inline bool operator!=(const Counter64& a, const Counter64& b) { return !(a == b); }
inline bool operator<(const Counter64& a, const Counter64& b) { return a.value() < b.value(); }
inline bool operator<=(const Counter64& a, const Counter64& b) { return a.value() <= b.value(); }
inline bool operator>(const Counter64& a, const Counter64& b) { return a.value() > b.value(); }
inline bool operator>=(const Counter64& a, const Counter64& b) { return a.value() >= b.value(); }
