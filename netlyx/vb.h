#pragma once
#include <memory>

#include "netlyx/oid.h"

// A variable binding: an object identifier and a value it owns, or an
// exception marker (128 noSuchObject, 129 noSuchInstance, 130
// endOfMibView) in place of a value. No value means NULL.
class Vb {
 public:
  Vb();
  Vb(const Oid& oid);
  Vb(Oid&& oid);
  Vb(const Vb& other);
  ~Vb();
  Vb& operator=(const Vb& other);

  bool valid() const;

  void set_oid(const Oid oid) { oid_ = oid; }
  void get_oid(Oid& oid) const { oid = oid_; }
  const Oid& get_oid() const { return oid_; }
  const char* get_printable_oid() const { return oid_.get_printable(); }
  uint32_t get_oid_syntax() const { return exception_status_ ? exception_status_ : SMI_OID; }

  void set_value(const int value);
  void set_value(const long value);
  void set_value(const unsigned long value);
  void set_value(const SnmpSyntax& value);
  void set_value(const char* text);
  // Takes over a value object made with new (null: NULL).
  void take_value(SnmpSyntax* value);
  void set_null() { free_vb(); }
  void free_vb();
  // An empty value of the class of the syntax, or the exception status for
  // 128 to 130; any other code leaves NULL.
  void set_syntax(unsigned long syntax);

  // 0 on success, -10 when no value of a fitting kind is present.
  int get_value(int& value) const;
  int get_value(long& value) const;
  int get_value(unsigned long& value) const;
  int get_value(unsigned char* bytes, unsigned long& length) const;
  int get_value(unsigned char* bytes, unsigned long& length, const unsigned long max) const;
  int get_value(char* text) const;
  int get_value(SnmpSyntax& value) const;

  uint32_t get_syntax() const;
  const char* get_printable_value() const;
  // The held value, or null for NULL and exceptions.
  const SnmpSyntax* get_value_ptr() const { return value_.get(); }
  uint32_t get_exception_status() const { return exception_status_; }

  friend void set_exception_status(Vb* vb, unsigned long status);

 private:
  const SnmpSyntax* value_of(bool (*accept)(uint32_t)) const;

  Oid oid_;
  std::unique_ptr<SnmpSyntax> value_;
  uint32_t exception_status_ = 0;
};

void set_exception_status(Vb* vb, unsigned long status);

// A new value object of the class that the syntax table gives for the
// code, or null (NULL, exceptions, unknown codes).
SnmpSyntax* make_value_of_syntax(unsigned long syntax);
