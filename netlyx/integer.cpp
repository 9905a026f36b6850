#include "netlyx/integer.h"

#include <charconv>

namespace {

// Every integer a table row holds is printed: std::to_chars takes a few
// dozen instructions where snprintf took several hundred.
template <class Number>
const char* print_decimal(char* buffer, std::size_t size, Number value) {
  *std::to_chars(buffer, buffer + size - 1, value).ptr = '\0';
  return buffer;
}

}  // namespace

bool take_32bit_value(const SnmpSyntax& source, SmiVALUE& target) {
  if (!source.valid() || !is_32bit_syntax(source.get_syntax())) return false;
  target.value.u32 = source.smival().value.u32;
  return true;
}

SnmpInt32::SnmpInt32() : SnmpInt32(0L) {}

SnmpInt32::SnmpInt32(long value) {
  smival_.syntax = SMI_INTEGER;
  smival_.value.i32 = static_cast<int32_t>(value);
}

SnmpInt32::SnmpInt32(const SnmpInt32& other) : SnmpInt32(static_cast<long>(other)) {}

SnmpInt32& SnmpInt32::operator=(long value) {
  smival_.value.i32 = static_cast<int32_t>(value);
  valid_flag_ = 1;
  return *this;
}

SnmpInt32& SnmpInt32::operator=(const SnmpInt32& other) {
  if (this != &other) *this = static_cast<long>(other);
  valid_flag_ = 1;
  return *this;
}

SnmpSyntax& SnmpInt32::operator=(const SnmpSyntax& other) {
  if (this == &other) return *this;
  valid_flag_ = take_32bit_value(other, smival_) ? 1 : 0;
  return *this;
}

const char* SnmpInt32::get_printable() const {
  return print_decimal(output_buffer_, sizeof output_buffer_, smival_.value.i32);
}

SnmpUInt32::SnmpUInt32() : SnmpUInt32(0UL) {}

SnmpUInt32::SnmpUInt32(unsigned long value) : SnmpUInt32(value, SMI_UNSIGNED32) {}

SnmpUInt32::SnmpUInt32(unsigned long value, uint32_t syntax) {
  smival_.syntax = syntax;
  smival_.value.u32 = static_cast<uint32_t>(value);
}

SnmpUInt32::SnmpUInt32(const SnmpUInt32& other) : SnmpUInt32(other.smival_.value.u32, other.smival_.syntax) {}

SnmpUInt32& SnmpUInt32::operator=(unsigned long value) {
  set_value_only(value);
  valid_flag_ = 1;
  return *this;
}

SnmpUInt32& SnmpUInt32::operator=(const SnmpUInt32& other) {
  set_value_only(other.smival_.value.u32);
  return *this;
}

SnmpSyntax& SnmpUInt32::operator=(const SnmpSyntax& other) {
  if (this == &other) return *this;
  valid_flag_ = take_32bit_value(other, smival_) ? 1 : 0;
  return *this;
}

const char* SnmpUInt32::get_printable() const {
  return print_decimal(output_buffer_, sizeof output_buffer_, smival_.value.u32);
}
