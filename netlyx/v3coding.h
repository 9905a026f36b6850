#pragma once

// Writing and reading of the SNMPv3 framing elements (SEQUENCE headers,
// INTEGERs, OCTET STRINGs) on top of the BER primitives. Every read is
// bounded by what remains of its enclosing element.

#include "netlyx/usm_types.h"

#include <cstdint>

class V3Writer {
 public:
  void appendInt(long value, unsigned char tag = 0x02);
  void appendString(const unsigned char* bytes, int length, unsigned char tag = 0x04);
  void appendString(const UsmBytes& bytes, unsigned char tag = 0x04) {
    appendString(bytes.data(), static_cast<int>(bytes.size()), tag);
  }
  // Tag and shortest length form.
  void appendHeader(unsigned char tag, int length);
  // Tag, 0x82 and two length bytes (the SEQUENCE form of the v3 framing).
  void appendSequenceHeader(int length, unsigned char tag = 0x30);
  void appendRaw(const unsigned char* bytes, int length);
  void appendRaw(const UsmBytes& bytes) { appendRaw(bytes.data(), static_cast<int>(bytes.size())); }

  const UsmBytes& bytes() const { return bytes_; }
  UsmBytes& bytes() { return bytes_; }
  int size() const { return static_cast<int>(bytes_.size()); }
  bool failed() const { return failed_; }

 private:
  // Appends what a BER encoder wrote into scratch up to end; null end: failed.
  void appendBuilt(const unsigned char* scratch, const unsigned char* end);
  UsmBytes bytes_;
  bool failed_ = false;
};

class V3Reader {
 public:
  V3Reader(const unsigned char* data, int length) : pos_(data), remaining_(length) {}

  // Reads a header whose tag must be `tag`; the reader then covers the rest
  // after the element, `inner` its content.
  bool enterSequence(V3Reader& inner, unsigned char tag = 0x30);
  // Reads a header of any tag.
  bool element(unsigned char& tag, V3Reader& content);
  // INTEGER content of at most 4 bytes, any tag.
  bool readInt(long& value);
  // OCTET STRING of at most maxLength bytes, any tag; the content's place
  // in the buffer through `at` when asked.
  bool readString(UsmBytes& out, int maxLength, const unsigned char** at = nullptr);

  const unsigned char* position() const { return pos_; }
  int remaining() const { return remaining_; }
  bool atEnd() const { return remaining_ == 0; }

 private:
  const unsigned char* pos_;
  int remaining_;
};
