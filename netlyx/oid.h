#pragma once
#include <string>

#include "netlyx/smival.h"
#include "netlyx/subids.h"

// OBJECT IDENTIFIER, syntax 6. Valid exactly when it has sub-identifiers.
class Oid : public SnmpSyntax {
 public:
  Oid();
  Oid(const char* dotted);
  Oid(const Oid& other);
  Oid(Oid&& other) noexcept;
  Oid(const uint32_t* subids, int count);

  Oid& operator=(const char* dotted);
  Oid& operator=(const Oid& other);
  Oid& operator=(Oid&& other) noexcept;
  // Takes the sub-identifiers of a valid OID value; anything else leaves the
  // OID empty and invalid.
  SnmpSyntax& operator=(const SnmpSyntax& other) override;

  // Appends a dotted text (one leading '.' skipped); a text that does not
  // parse leaves the OID empty and invalid.
  Oid& operator+=(const char* dotted);
  // A sub-identifier above 4294967295 leaves the OID empty and invalid, as
  // a text that does not parse does.
  Oid& operator+=(unsigned long subid);
  Oid& operator+=(const Oid& other);

  unsigned long len() const { return subids_.size(); }
  uint32_t& operator[](int i) { return subids_[static_cast<size_t>(i)]; }
  uint32_t operator[](int i) const { return subids_[static_cast<size_t>(i)]; }
  const SmiOID* oidval() const { return &smival_.value.oid; }
  const uint32_t* data() const { return subids_.data(); }

  void set_data(const uint32_t* subids, unsigned int count);
  // Removes the last n sub-identifiers; n of 0 or above len changes nothing.
  void trim(unsigned long n = 1);

  const char* get_printable() const override;
  // The last n sub-identifiers.
  const char* get_printable(unsigned long n) const;
  // n sub-identifiers from the 1-based position start.
  const char* get_printable(unsigned long start, unsigned long n) const;

  int nCompare(unsigned long n, const Oid& other) const;
  // Compares the last n positions from the end; its sign is the reverse of
  // nCompare's. -1 when either OID is shorter than n.
  int RnCompare(unsigned long n, const Oid& other) const;

  // Dotted text to a bare record whose array the caller frees with delete[].
  // Answers the count, or -1 for a text that does not parse (empty text, a
  // character other than digits, '.' and "$...$" pairs, or a number above
  // 4294967295).
  static int StrToOid(const char* text, SmiOID* record);
  // Copies into the caller's array (large enough); the count, or -1 when
  // from is empty.
  static int OidCopy(const SmiOID* from, SmiOID* to);
  // Dotted text into a buffer of size bytes; the length plus 1, -1 for an
  // empty record, -2 when the text does not fit.
  static int OidToStr(const SmiOID* record, unsigned long size, char* buffer);

  // Parses a dotted text into sub-identifiers; false when it does not parse.
  static bool parse_dotted(const char* text, SubidBuffer& out);

  uint32_t get_syntax() const override { return SMI_OID; }
  Oid* clone() const override { return new Oid(*this); }
  bool valid() const override { return !subids_.empty(); }

 private:
  void sync_record();
  const char* print_range(size_t first, size_t count) const;

  SubidBuffer subids_;
  mutable std::string output_;
};

bool operator==(const Oid& a, const Oid& b);
bool operator!=(const Oid& a, const Oid& b);
bool operator<(const Oid& a, const Oid& b);
bool operator<=(const Oid& a, const Oid& b);
bool operator>(const Oid& a, const Oid& b);
bool operator>=(const Oid& a, const Oid& b);
bool operator==(const Oid& a, const char* b);
bool operator!=(const Oid& a, const char* b);
bool operator<(const Oid& a, const char* b);
bool operator<=(const Oid& a, const char* b);
bool operator>(const Oid& a, const char* b);
bool operator>=(const Oid& a, const char* b);

// Well-known notification identifiers.
class snmpTrapsOid : public Oid {
 public:
  snmpTrapsOid() : Oid("1.3.6.1.6.3.1.1.5") {}
};
class coldStartOid : public snmpTrapsOid {
 public:
  coldStartOid() { *this += ".1"; }
};
class warmStartOid : public snmpTrapsOid {
 public:
  warmStartOid() { *this += ".2"; }
};
class linkDownOid : public snmpTrapsOid {
 public:
  linkDownOid() { *this += ".3"; }
};
class linkUpOid : public snmpTrapsOid {
 public:
  linkUpOid() { *this += ".4"; }
};
class authenticationFailureOid : public snmpTrapsOid {
 public:
  authenticationFailureOid() { *this += ".5"; }
};
class egpNeighborLossOid : public snmpTrapsOid {
 public:
  egpNeighborLossOid() { *this += ".6"; }
};
class snmpTrapEnterpriseOid : public Oid {
 public:
  snmpTrapEnterpriseOid() : Oid("1.3.6.1.6.3.1.1.4.3.0") {}
};

// Names of the two leading bindings of an SNMPv2 notification.
inline constexpr const char* kSysUpTimeOid = "1.3.6.1.2.1.1.3.0";
inline constexpr const char* kSnmpTrapOid = "1.3.6.1.6.3.1.1.4.1.0";
