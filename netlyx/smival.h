#pragma once
#include <cstdint>

// Syntax codes: value kinds are named by the BER tag of their encoding.
enum SmiSyntax : uint32_t {
  SMI_INTEGER = 2,
  SMI_BITS = 3,
  SMI_OCTETS = 4,
  SMI_NULL = 5,
  SMI_OID = 6,
  SMI_IPADDRESS = 64,
  SMI_COUNTER32 = 65,
  SMI_GAUGE32 = 66,
  SMI_UNSIGNED32 = 66,
  SMI_TIMETICKS = 67,
  SMI_OPAQUE = 68,
  SMI_NSAP = 69,
  SMI_COUNTER64 = 70,
  SMI_UINTEGER32 = 71,
  SMI_NOSUCHOBJECT = 128,
  SMI_NOSUCHINSTANCE = 129,
  SMI_ENDOFMIBVIEW = 130,
};

// An object identifier as a bare record: count and sub-identifiers.
struct SmiOID {
  uint32_t len = 0;
  uint32_t* ptr = nullptr;
};

struct SmiOCTETS {
  uint32_t len = 0;
  unsigned char* ptr = nullptr;
};

struct SmiCNTR64 {
  uint32_t high = 0;
  uint32_t low = 0;
};

// The tagged value held by every value object; also the form in which a
// value crosses between a binding and the BER coder.
struct SmiVALUE {
  uint32_t syntax = SMI_NULL;
  union {
    int32_t i32;
    uint32_t u32;
    SmiCNTR64 c64;
    SmiOCTETS octets;
    SmiOID oid;
  } value{};
};

// Abstract base of every SMI value. The library never throws: a value
// that cannot be built or taken over is left invalid.
class SnmpSyntax {
 public:
  virtual const char* get_printable() const = 0;
  virtual uint32_t get_syntax() const = 0;
  virtual SnmpSyntax* clone() const = 0;
  virtual ~SnmpSyntax() = default;
  // Assignment from any value; the base takes over nothing.
  virtual SnmpSyntax& operator=(const SnmpSyntax&) { return *this; }
  virtual bool valid() const = 0;

  // The raw value record (for the message layer and the BER coder).
  const SmiVALUE& smival() const { return smival_; }

 protected:
  SnmpSyntax() = default;
  SnmpSyntax(const SnmpSyntax&) = default;
  SmiVALUE smival_;
};

// True for the syntaxes whose value is one 32-bit number.
inline bool is_32bit_syntax(uint32_t syntax) {
  return syntax == SMI_INTEGER || syntax == SMI_COUNTER32 || syntax == SMI_GAUGE32 || syntax == SMI_TIMETICKS;
}
