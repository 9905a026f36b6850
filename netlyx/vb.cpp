#include "netlyx/vb.h"

#include <algorithm>
#include <cstring>

#include "netlyx/address.h"
#include "netlyx/counter.h"
#include "netlyx/ctr64.h"
#include "netlyx/gauge.h"
#include "netlyx/octet.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/timetick.h"

namespace {

bool is_integer(uint32_t syntax) { return syntax == SMI_INTEGER; }
bool is_unsigned(uint32_t syntax) {
  return syntax == SMI_COUNTER32 || syntax == SMI_GAUGE32 || syntax == SMI_TIMETICKS;
}
bool is_octets(uint32_t syntax) { return syntax == SMI_OCTETS; }

bool is_exception(unsigned long syntax) {
  return syntax == SMI_NOSUCHOBJECT || syntax == SMI_NOSUCHINSTANCE || syntax == SMI_ENDOFMIBVIEW;
}

}  // namespace

SnmpSyntax* make_value_of_syntax(unsigned long syntax) {
  switch (syntax) {
    case SMI_INTEGER:
      return new SnmpInt32;
    case SMI_BITS:
    case SMI_OCTETS:
    case SMI_OPAQUE:
      return new OctetStr;
    case SMI_OID:
      return new Oid;
    case SMI_IPADDRESS:
      return new IpAddress;
    case SMI_COUNTER32:
      return new Counter32;
    case SMI_GAUGE32:
      return new Gauge32;
    case SMI_TIMETICKS:
      return new TimeTicks;
    case SMI_COUNTER64:
      return new Counter64;
    default:
      return nullptr;
  }
}

Vb::Vb() = default;

Vb::Vb(const Oid& oid) : oid_(oid) {}

Vb::Vb(Oid&& oid) : oid_(std::move(oid)) {}

Vb::Vb(const Vb& other)
    : oid_(other.oid_),
      value_(other.value_ ? other.value_->clone() : nullptr),
      exception_status_(other.exception_status_) {}

Vb::~Vb() = default;

Vb& Vb::operator=(const Vb& other) {
  if (this == &other) return *this;
  oid_ = other.oid_;
  value_.reset(other.value_ ? other.value_->clone() : nullptr);
  exception_status_ = other.exception_status_;
  return *this;
}

bool Vb::valid() const { return oid_.valid() && (!value_ || value_->valid()); }

void Vb::free_vb() {
  value_.reset();
  exception_status_ = 0;
}

void Vb::set_value(const int value) { set_value(static_cast<long>(value)); }

void Vb::set_value(const long value) {
  free_vb();
  value_ = std::make_unique<SnmpInt32>(value);
}

void Vb::set_value(const unsigned long value) {
  free_vb();
  value_ = std::make_unique<SnmpUInt32>(value);
}

void Vb::set_value(const SnmpSyntax& value) {
  std::unique_ptr<SnmpSyntax> copy(value.clone());  // the argument may be our own value
  free_vb();
  value_ = std::move(copy);
}

void Vb::take_value(SnmpSyntax* value) {
  free_vb();
  value_.reset(value);
}

void Vb::set_value(const char* text) {
  free_vb();
  value_ = std::make_unique<OctetStr>(text);
}

void Vb::set_syntax(unsigned long syntax) {
  free_vb();
  if (is_exception(syntax))
    exception_status_ = static_cast<uint32_t>(syntax);
  else
    value_.reset(make_value_of_syntax(syntax));
}

void set_exception_status(Vb* vb, unsigned long status) {
  if (vb) vb->exception_status_ = static_cast<uint32_t>(status);
}

const SnmpSyntax* Vb::value_of(bool (*accept)(uint32_t)) const {
  if (!value_ || !value_->valid() || !accept(value_->get_syntax())) return nullptr;
  return value_.get();
}

int Vb::get_value(int& value) const {
  long wide = 0;
  const int status = get_value(wide);
  if (status == SNMP_STATUS_SUCCESS) value = static_cast<int>(wide);
  return status;
}

int Vb::get_value(long& value) const {
  const SnmpSyntax* v = value_of(is_integer);
  if (!v) return SNMP_STATUS_INVALID;
  value = v->smival().value.i32;
  return SNMP_STATUS_SUCCESS;
}

int Vb::get_value(unsigned long& value) const {
  const SnmpSyntax* v = value_of(is_unsigned);
  if (!v) return SNMP_STATUS_INVALID;
  value = v->smival().value.u32;
  return SNMP_STATUS_SUCCESS;
}

int Vb::get_value(unsigned char* bytes, unsigned long& length) const {
  return get_value(bytes, length, static_cast<unsigned long>(-1));
}

int Vb::get_value(unsigned char* bytes, unsigned long& length, const unsigned long max) const {
  const SnmpSyntax* v = value_of(is_octets);
  if (!v) {
    if (bytes) bytes[0] = '0';
    length = 0;
    return SNMP_STATUS_INVALID;
  }
  const SmiOCTETS& octets = v->smival().value.octets;
  length = std::min<unsigned long>(octets.len, max);
  if (length) std::memcpy(bytes, octets.ptr, length);
  return SNMP_STATUS_SUCCESS;
}

int Vb::get_value(char* text) const {
  const SnmpSyntax* v = value_of(is_octets);
  if (!v) return SNMP_STATUS_INVALID;
  const SmiOCTETS& octets = v->smival().value.octets;
  if (octets.len) std::memcpy(text, octets.ptr, octets.len);
  text[octets.len] = '\0';
  return SNMP_STATUS_SUCCESS;
}

int Vb::get_value(SnmpSyntax& value) const {
  if (!value_) return SNMP_STATUS_INVALID;
  value = *value_;
  return value.valid() ? SNMP_STATUS_SUCCESS : SNMP_STATUS_INVALID;
}

uint32_t Vb::get_syntax() const {
  if (exception_status_) return exception_status_;
  return value_ ? value_->get_syntax() : SMI_NULL;
}

const char* Vb::get_printable_value() const { return value_ ? value_->get_printable() : ""; }
