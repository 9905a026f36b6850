#pragma once
#include <memory>

#include "netlyx/octet.h"
#include "netlyx/oid.h"
#include "netlyx/timetick.h"
#include "netlyx/vb.h"

// PDU tags.
enum PduType : unsigned short {
  PDU_GET = 160,
  PDU_GETNEXT = 161,
  PDU_RESPONSE = 162,
  PDU_SET = 163,
  PDU_V1TRAP = 164,
  PDU_GETBULK = 165,
  PDU_INFORM = 166,
  PDU_V2TRAP = 167,
  PDU_REPORT = 168,
};

// SNMPv3 security levels.
enum SecurityLevel : int {
  SECURITY_LEVEL_NOAUTH_NOPRIV = 1,
  SECURITY_LEVEL_AUTH_NOPRIV = 2,
  SECURITY_LEVEL_AUTH_PRIV = 3,
};

// One protocol data unit: copies of at most 50 bindings (further ones are
// dropped), the header fields, the notification fields and the SNMPv3
// scope. In a get-bulk request the error status holds non-repeaters and
// the error index max-repetitions.
class Pdu {
 public:
  static constexpr int kMaxVbs = 50;

  Pdu();
  // Copies of the first n bindings; n above 50 gives an empty, invalid Pdu.
  Pdu(Vb* list, const int n);
  Pdu(const Pdu& other);
  // Takes the other's bindings over, leaving it without any.
  Pdu(Pdu&& other);
  virtual ~Pdu();
  Pdu& operator=(const Pdu& other);
  Pdu& operator=(Pdu&& other);

  // Appends a copy unless 50 are held already.
  Pdu& operator+=(Vb& vb);
  // Appends a binding it takes over unless 50 are held already.
  void append_vb(std::unique_ptr<Vb> vb);
  bool get_vb(Vb& vb, const int i) const;
  bool set_vb(Vb& vb, const int i);
  int get_vb_count() const { return vb_count_; }
  // The binding i itself (no copy), for the message layer; i must be in range.
  const Vb& vb_at(int i) const { return *vbs_[i]; }
  bool get_vblist(Vb* list, const int n) const;
  bool set_vblist(Vb* list, const int n);
  bool delete_vb(const int i);
  bool trim(const int n = 1);

  unsigned short get_type() const { return pdu_type_; }
  void set_type(unsigned short type) { pdu_type_ = type; }
  unsigned long get_request_id() const { return request_id_; }
  int get_error_status() const { return error_status_; }
  int get_error_index() const { return error_index_; }
  bool valid() const { return validity_ != 0; }

  void set_notify_timestamp(const TimeTicks& timestamp) { notify_timestamp_ = timestamp; }
  void get_notify_timestamp(TimeTicks& timestamp) const { timestamp = notify_timestamp_; }
  void set_notify_id(const Oid id) { notify_id_ = id; }
  void get_notify_id(Oid& id) const { id = notify_id_; }
  void set_notify_enterprise(const Oid& enterprise) { notify_enterprise_ = enterprise; }
  void get_notify_enterprise(Oid& enterprise) const { enterprise = notify_enterprise_; }

  void set_security_level(const int level) { security_level_ = level; }
  int get_security_level() const { return security_level_; }
  void set_context_name(const OctetStr& name) { context_name_ = name; }
  void set_context_name(const char* name) { context_name_ = name; }
  void get_context_name(OctetStr& name) const { name = context_name_; }
  const OctetStr& get_context_name() const { return context_name_; }
  void set_context_engine_id(const OctetStr& id) { context_engine_id_ = id; }
  void set_context_engine_id(const char* id) { context_engine_id_ = id; }
  void get_context_engine_id(OctetStr& id) const { id = context_engine_id_; }
  const OctetStr& get_context_engine_id() const { return context_engine_id_; }
  void set_message_id(unsigned long id) { message_id_ = static_cast<uint32_t>(id); }
  unsigned long get_message_id() const { return message_id_; }
  void set_maxsize_scopedpdu(unsigned long size) { maxsize_scopedpdu_ = static_cast<uint32_t>(size); }
  unsigned long get_maxsize_scopedpdu() const { return maxsize_scopedpdu_; }

  friend void set_request_id(Pdu* pdu, const unsigned long id);
  friend void set_error_status(Pdu* pdu, const int status);
  friend void clear_error_status(Pdu* pdu);
  friend void set_error_index(Pdu* pdu, const int index);
  friend void clear_error_index(Pdu* pdu);

 private:
  friend class SnmpMessage;
  // Back to the state of a new Pdu, keeping its storage.
  void reset();
  // Every field but the bindings.
  void copy_header(const Pdu& other);
  void delete_all_vbs();

  std::unique_ptr<Vb> vbs_[kMaxVbs];
  int32_t vb_count_ = 0;
  int32_t error_status_ = 0;
  int32_t error_index_ = 0;
  int32_t validity_ = 1;
  uint32_t request_id_ = 0;
  unsigned short pdu_type_ = 0;
  TimeTicks notify_timestamp_;
  Oid notify_id_;
  Oid notify_enterprise_;
  int32_t security_level_ = SECURITY_LEVEL_NOAUTH_NOPRIV;
  uint32_t message_id_ = 0;
  uint32_t maxsize_scopedpdu_ = 0;
  OctetStr context_name_;
  OctetStr context_engine_id_;
};

void set_request_id(Pdu* pdu, const unsigned long id);
void set_error_status(Pdu* pdu, const int status);
void clear_error_status(Pdu* pdu);
void set_error_index(Pdu* pdu, const int index);
void clear_error_index(Pdu* pdu);
