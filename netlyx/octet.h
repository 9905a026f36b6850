#pragma once
#include <string>
#include <vector>

#include "netlyx/smival.h"

// OCTET STRING, syntax 4: any bytes, no terminator, no length limit. Also
// the library's general byte string (communities, engine ids, keys).
class OctetStr : public SnmpSyntax {
 public:
  OctetStr();
  OctetStr(const char* text);
  OctetStr(const unsigned char* bytes, unsigned long length);
  OctetStr(const OctetStr& other);

  void set_data(const unsigned char* bytes, unsigned long length);
  OctetStr& operator=(const char* text);
  // A deep copy; an invalid source changes nothing.
  OctetStr& operator=(const OctetStr& other);
  // Takes the bytes of a valid octet-string or address value (syntax 4 or
  // 64); any other source leaves the string empty and invalid.
  SnmpSyntax& operator=(const SnmpSyntax& other) override;

  OctetStr& operator+=(const char* text);
  OctetStr& operator+=(const OctetStr& other);
  OctetStr& operator+=(unsigned char byte);

  unsigned long len() const { return bytes_.size(); }
  const unsigned char* data() const { return bytes_.data(); }
  unsigned char& operator[](int i) { return bytes_[static_cast<size_t>(i)]; }
  unsigned char operator[](int i) const { return bytes_[static_cast<size_t>(i)]; }

  // Three-way comparison of the first n bytes; a proper prefix is smaller.
  int nCompare(unsigned long n, const OctetStr& other) const;

  // The bytes followed by a zero byte, as they are.
  const char* get_printable() const override;
  // Two upper-case hexadecimal digits per byte, no separators.
  const char* get_printable_hex() const;
  // The bytes that a hexadecimal text describes (blanks ignored, other
  // characters read as 0); a 32-digit IPv6 text with '%' and a zone of 2 to
  // 4 hexadecimal digits gives 16 address bytes and a 4-byte zone index.
  static OctetStr from_hex_string(const OctetStr& text);

  uint32_t get_syntax() const override { return SMI_OCTETS; }
  OctetStr* clone() const override { return new OctetStr(*this); }
  bool valid() const override { return valid_flag_ != 0; }

 private:
  void assign_bytes(const unsigned char* bytes, size_t length);
  void sync_record();

  std::vector<unsigned char> bytes_;
  mutable std::string output_;
  int32_t valid_flag_ = 1;
};

bool operator==(const OctetStr& a, const OctetStr& b);
bool operator!=(const OctetStr& a, const OctetStr& b);
bool operator<(const OctetStr& a, const OctetStr& b);
bool operator<=(const OctetStr& a, const OctetStr& b);
bool operator>(const OctetStr& a, const OctetStr& b);
bool operator>=(const OctetStr& a, const OctetStr& b);
bool operator==(const OctetStr& a, const char* b);
bool operator!=(const OctetStr& a, const char* b);
bool operator<(const OctetStr& a, const char* b);
bool operator<=(const OctetStr& a, const char* b);
bool operator>(const OctetStr& a, const char* b);
bool operator>=(const OctetStr& a, const char* b);
