#include "netlyx/target.h"

unsigned long SnmpTarget::default_timeout_ = 100;
int SnmpTarget::default_retries_ = 1;

namespace {
constexpr const char* kDefaultCommunity = "quiver";
constexpr const char* kDefaultSecurityName = "initial";
}  // namespace

SnmpTarget::SnmpTarget() : timeout_(static_cast<uint32_t>(default_timeout_)), retries_(default_retries_) {}

SnmpTarget::SnmpTarget(const Address& address, TargetType type, snmp_version version)
    : timeout_(static_cast<uint32_t>(default_timeout_)),
      retries_(default_retries_),
      my_address_(address),
      version_(version),
      ttype_(type) {
  validity_ = my_address_.valid() ? 1 : 0;
}

SnmpTarget& SnmpTarget::operator=(const SnmpTarget& other) {
  if (this == &other) return *this;
  validity_ = other.validity_;
  timeout_ = other.timeout_;
  retries_ = other.retries_;
  my_address_ = other.my_address_;
  version_ = other.version_;
  return *this;
}

void SnmpTarget::set_default_timeout(const unsigned long timeout) { default_timeout_ = timeout; }
void SnmpTarget::set_default_retries(const int retries) { default_retries_ = retries; }

SnmpTarget* SnmpTarget::clone() const {
  auto* copy = new SnmpTarget;
  copy->set_timeout(timeout_);
  copy->set_retry(retries_);
  GenAddress address(my_address_);
  copy->set_address(address);
  copy->set_version(version_);
  return copy;
}

bool SnmpTarget::get_address(GenAddress& address) const {
  if (!valid()) return false;
  address = my_address_;
  return true;
}

bool SnmpTarget::set_address(const Address& address) {
  static_cast<SnmpSyntax&>(my_address_) = address;
  validity_ = my_address_.valid() ? 1 : 0;
  return validity_ != 0;
}

bool SnmpTarget::operator==(const SnmpTarget& other) const {
  return my_address_ == other.my_address_ && timeout_ == other.timeout_ && retries_ == other.retries_ &&
         version_ == other.version_;
}

CTarget::CTarget() : read_community_(kDefaultCommunity), write_community_(kDefaultCommunity) { ttype_ = type_ctarget; }

CTarget::CTarget(const Address& address) : CTarget(address, kDefaultCommunity, kDefaultCommunity) {}

CTarget::CTarget(const Address& address, const char* read_community, const char* write_community)
    : CTarget(address, OctetStr(read_community), OctetStr(write_community)) {}

CTarget::CTarget(const Address& address, const OctetStr& read_community, const OctetStr& write_community)
    : SnmpTarget(address, type_ctarget, version1), read_community_(read_community), write_community_(write_community) {}

CTarget& CTarget::operator=(const CTarget& other) {
  SnmpTarget::operator=(other);
  read_community_ = other.read_community_;
  write_community_ = other.write_community_;
  return *this;
}

bool CTarget::resolve_to_C(OctetStr& read_community, OctetStr& write_community, GenAddress& address,
                           unsigned long& timeout, int& retries, unsigned char& version) const {
  if (!valid()) return false;
  read_community = read_community_;
  write_community = write_community_;
  address = my_address_;
  timeout = timeout_;
  retries = retries_;
  version = version_;
  return true;
}

bool CTarget::operator==(const CTarget& other) const {
  return read_community_ == other.read_community_ && write_community_ == other.write_community_ &&
         SnmpTarget::operator==(other);
}

UTarget::UTarget() : security_name_(kDefaultSecurityName) {
  ttype_ = type_utarget;
  version_ = version3;
}

UTarget::UTarget(const Address& address) : UTarget(address, kDefaultSecurityName, SECURITY_MODEL_USM) {}

UTarget::UTarget(const Address& address, const char* security_name, const int security_model)
    : UTarget(address, OctetStr(security_name), security_model) {}

UTarget::UTarget(const Address& address, const OctetStr& security_name, const int security_model)
    : SnmpTarget(address, type_utarget, version3), security_name_(security_name), security_model_(security_model) {}

UTarget& UTarget::operator=(const UTarget& other) {
  SnmpTarget::operator=(other);
  engine_id_ = other.engine_id_;
  security_name_ = other.security_name_;
  security_model_ = other.security_model_;
  return *this;
}

bool UTarget::set_address(const Address& address) {
  engine_id_ = "";
  return SnmpTarget::set_address(address);
}

bool UTarget::resolve_to_U(OctetStr& security_name, int& security_model, GenAddress& address, unsigned long& timeout,
                           int& retries, unsigned char& version) const {
  if (!valid()) return false;
  security_name = security_name_;
  security_model = security_model_;
  address = my_address_;
  timeout = timeout_;
  retries = retries_;
  version = version_;
  return true;
}

bool UTarget::operator==(const UTarget& other) const {
  return security_name_ == other.security_name_ && security_model_ == other.security_model_ &&
         SnmpTarget::operator==(other);
}
