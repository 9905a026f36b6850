#include "netlyx/ctr64.h"

#include <cmath>
#include <cstdio>

namespace {

Counter64 from_u64(uint64_t v) { return Counter64(static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v)); }

}  // namespace

Counter64::Counter64(uint32_t high, uint32_t low) {
  smival_.syntax = SMI_COUNTER64;
  smival_.value.c64 = {high, low};
}

Counter64::Counter64(unsigned long value)
    : Counter64(static_cast<uint32_t>(static_cast<uint64_t>(value) >> 32), static_cast<uint32_t>(value)) {}

Counter64& Counter64::operator=(const Counter64& other) {
  smival_.value.c64 = other.smival_.value.c64;
  return *this;
}

Counter64& Counter64::operator=(unsigned long value) { return *this = Counter64(value); }

SnmpSyntax& Counter64::operator=(const SnmpSyntax& other) {
  if (this == &other) return *this;
  smival_.value.c64 = {0, 0};
  if (!other.valid()) return *this;
  if (is_32bit_syntax(other.get_syntax()))
    smival_.value.c64.low = other.smival().value.u32;
  else if (other.get_syntax() == SMI_COUNTER64)
    smival_.value.c64 = other.smival().value.c64;
  return *this;
}

Counter64 Counter64::ld_to_c64(long double value) {
  constexpr long double two64 = 18446744073709551616.0L;
  if (std::isnan(value) || std::isinf(value)) return Counter64();
  long double whole = std::fmod(std::trunc(value), two64);
  if (whole < 0) whole += two64;
  if (whole >= two64) whole = 0;
  return from_u64(static_cast<uint64_t>(whole));
}

const char* Counter64::get_printable() const {
  std::snprintf(output_buffer_, sizeof output_buffer_, "%llu", static_cast<unsigned long long>(value()));
  return output_buffer_;
}

Counter64 operator+(const Counter64& a, const Counter64& b) { return from_u64(a.value() + b.value()); }
Counter64 operator-(const Counter64& a, const Counter64& b) { return from_u64(a.value() - b.value()); }
Counter64 operator*(const Counter64& a, const Counter64& b) { return from_u64(a.value() * b.value()); }
Counter64 operator/(const Counter64& a, const Counter64& b) {
  return b.value() == 0 ? Counter64() : from_u64(a.value() / b.value());
}
