#pragma once
#include <cstdint>

#include "netlyx/address.h"
#include "netlyx/octet.h"

// The one-byte SNMP version of targets and messages.
enum snmp_version : uint8_t {
  version1 = 0,
  version2c = 1,
  version3 = 3,
};

// Security models.
enum SecurityModel : int {
  SECURITY_MODEL_V1 = 1,
  SECURITY_MODEL_V2C = 2,
  SECURITY_MODEL_USM = 3,
};

// Where and how a request goes: the agent's address, the time to wait for
// each answer (hundredths of a second), the re-sends, the version.
class SnmpTarget {
 public:
  enum TargetType : uint8_t { type_base = 0, type_ctarget = 1, type_utarget = 2 };

  SnmpTarget();
  SnmpTarget(const SnmpTarget& other) = default;
  virtual ~SnmpTarget() = default;

  virtual uint8_t get_type() const { return ttype_; }
  virtual bool valid() const { return validity_ != 0; }
  virtual void set_retry(const int retries) { retries_ = retries; }
  virtual int get_retry() const { return retries_; }
  virtual void set_timeout(const unsigned long timeout) { timeout_ = static_cast<uint32_t>(timeout); }
  virtual unsigned long get_timeout() const { return timeout_; }
  // Change the defaults of targets constructed afterwards.
  virtual void set_default_timeout(const unsigned long timeout);
  virtual void set_default_retries(const int retries);
  virtual SnmpTarget* clone() const;
  virtual bool get_address(GenAddress& address) const;
  virtual bool set_address(const Address& address);
  virtual snmp_version get_version() const { return version_; }
  virtual void set_version(const snmp_version version) { version_ = version; }

  // Addresses, timeouts, retries and versions equal.
  bool operator==(const SnmpTarget& other) const;

 protected:
  SnmpTarget(const Address& address, TargetType type, snmp_version version);
  SnmpTarget& operator=(const SnmpTarget& other);

  int32_t validity_ = 0;
  uint32_t timeout_;
  int32_t retries_;
  GenAddress my_address_;
  snmp_version version_ = version1;
  uint8_t ttype_ = type_base;

  static unsigned long default_timeout_;
  static int default_retries_;
};

// A target with the two communities of SNMPv1 and SNMPv2c.
class CTarget : public SnmpTarget {
 public:
  CTarget();
  CTarget(const Address& address);
  CTarget(const Address& address, const char* read_community, const char* write_community);
  CTarget(const Address& address, const OctetStr& read_community, const OctetStr& write_community);
  CTarget(const CTarget& other) = default;
  ~CTarget() override = default;
  CTarget& operator=(const CTarget& other);

  CTarget* clone() const override { return new CTarget(*this); }

  void set_readcommunity(const char* community) { read_community_ = community; }
  void set_readcommunity(const OctetStr& community) { read_community_ = community; }
  void set_writecommunity(const char* community) { write_community_ = community; }
  void set_writecommunity(const OctetStr& community) { write_community_ = community; }
  void get_readcommunity(OctetStr& community) const { community = read_community_; }
  void get_writecommunity(OctetStr& community) const { community = write_community_; }
  const char* get_readcommunity() const { return read_community_.get_printable(); }
  const char* get_writecommunity() const { return write_community_.get_printable(); }

  bool resolve_to_C(OctetStr& read_community, OctetStr& write_community, GenAddress& address, unsigned long& timeout,
                    int& retries, unsigned char& version) const;

  virtual bool operator==(const CTarget& other) const;

 private:
  OctetStr read_community_;
  OctetStr write_community_;
};

// A target with the SNMPv3 user: security name, model and the
// authoritative engine id learnt for the address.
class UTarget : public SnmpTarget {
 public:
  UTarget();
  UTarget(const Address& address);
  UTarget(const Address& address, const char* security_name, const int security_model);
  UTarget(const Address& address, const OctetStr& security_name, const int security_model);
  UTarget(const UTarget& other) = default;
  ~UTarget() override = default;
  UTarget& operator=(const UTarget& other);

  UTarget* clone() const override { return new UTarget(*this); }
  // Forgets the engine id, then sets the address.
  bool set_address(const Address& address) override;

  void set_security_name(const char* name) { security_name_ = name; }
  void set_security_name(const OctetStr& name) { security_name_ = name; }
  void get_security_name(OctetStr& name) const { name = security_name_; }
  const OctetStr& get_security_name() const { return security_name_; }
  void set_security_model(const int model) { security_model_ = model; }
  int get_security_model() const { return security_model_; }
  void set_engine_id(const char* id) { engine_id_ = id; }
  void set_engine_id(const OctetStr& id) { engine_id_ = id; }
  void get_engine_id(OctetStr& id) const { id = engine_id_; }
  const OctetStr& get_engine_id() const { return engine_id_; }

  bool resolve_to_U(OctetStr& security_name, int& security_model, GenAddress& address, unsigned long& timeout,
                    int& retries, unsigned char& version) const;

  // Security names and models equal; engine ids are not compared.
  virtual bool operator==(const UTarget& other) const;

 private:
  OctetStr security_name_;
  int32_t security_model_ = SECURITY_MODEL_USM;
  OctetStr engine_id_;
};
