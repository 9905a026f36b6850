#pragma once
#include <cstdint>

#include "netlyx/address.h"
#include "netlyx/asn1.h"
#include "netlyx/octet.h"
#include "netlyx/pdu.h"
#include "netlyx/target.h"

// SNMPv3 message processing as the message layer calls it. The SNMPv3
// engine installs it when it starts (snmp_set_v3_processing); until then
// SNMPv3 messages are refused with SNMPV3_MP_NOT_INITIALIZED and no buffer
// is taken for an SNMPv3 message.
struct SnmpV3Processing {
  // Builds the message into out; *out_length is the capacity on entry and
  // the message length on success (-1401).
  int (*build)(snmp_pdu* pdu, unsigned char* out, int32_t* out_length, const OctetStr& security_engine_id,
               const OctetStr& security_name, int security_model, int security_level, const OctetStr& context_engine_id,
               const OctetStr& context_name);
  // Parses a received message into the record and the out-arguments.
  int (*parse)(snmp_pdu* pdu, const unsigned char* in, int32_t in_length, OctetStr& security_engine_id,
               OctetStr& security_name, OctetStr& context_engine_id, OctetStr& context_name, long& security_level,
               long& security_model, snmp_version& version, const UdpAddress& from);
  // 1 when the buffer holds an SNMPv3 message.
  int (*test)(const unsigned char* buffer, int32_t length);
};

// Installs (or, with null, removes) SNMPv3 message processing.
void snmp_set_v3_processing(const SnmpV3Processing* processing);

// One encoded SNMP message of at most 2048 bytes, and its conversion from
// and to a Pdu. A message object is used once.
class SnmpMessage {
 public:
  static constexpr uint32_t kMaxMessageSize = 2048;

  SnmpMessage() = default;

  const unsigned char* data() const { return buffer_; }
  unsigned char* data() { return buffer_; }
  unsigned long len() const { return length_; }
  bool valid() const { return validity_ != 0; }

  // Encodes the Pdu: v1/v2c with the community, v3 with engine id, security
  // name and model and the Pdu's own security level and context.
  int load(const Pdu& pdu, const OctetStr& community, snmp_version version, const OctetStr* engine_id = nullptr,
           const OctetStr* security_name = nullptr, int security_model = 0);
  int loadv3(const Pdu& pdu, const OctetStr& engine_id, const OctetStr& security_name, int security_model,
             snmp_version version);
  // Takes a received datagram; 8 when it is longer than the buffer.
  int load(const unsigned char* data, unsigned long length);

  bool is_v3_message() const;

  // Decodes into pdu; the SNMPv3 path is taken when engine_id,
  // security_name and security_model are all given.
  int unload(Pdu& pdu, OctetStr& community, snmp_version& version, OctetStr* engine_id = nullptr,
             OctetStr* security_name = nullptr, long* security_model = nullptr, UdpAddress* from = nullptr);
  int unloadv3(Pdu& pdu, snmp_version& version, OctetStr& engine_id, OctetStr& security_name, long& security_model,
               UdpAddress& from);

 private:
  unsigned char buffer_[kMaxMessageSize];
  uint32_t length_ = kMaxMessageSize;
  int32_t validity_ = 0;
};

// The tagged value of a binding with newly allocated copies of its bytes or
// sub-identifiers; 0, -2 (allocation) or -3 (syntax without encoding).
int convertVbToSmival(const Vb& vb, SmiVALUE* value);
// Frees what convertVbToSmival allocated and sets the syntax to NULL.
void freeSmivalDescriptor(SmiVALUE* value);

// Fills a record from a Pdu's header fields and bindings, applying the
// PDU-level rules (NULL values in read requests, the leading bindings of
// SNMPv2 notifications, SNMPv1 trap fields). 0 or a status; the caller frees
// the record.
int snmp_pdu_from_Pdu(const Pdu& pdu, snmp_pdu** record);
// Fills a Pdu from a decoded record (header fields, trap fields, bindings).
void Pdu_from_snmp_pdu(const snmp_pdu& record, Pdu& pdu);
