#include "netlyx/snmpmsg.h"

#include <unistd.h>

#include <cstring>
#include <new>

#include "netlyx/counter.h"
#include "netlyx/ctr64.h"
#include "netlyx/gauge.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/timetick.h"

namespace {

const SnmpV3Processing* v3_processing = nullptr;

constexpr int kGenericEnterpriseSpecific = 6;

// The notification identifiers of the generic traps 0 to 5, in order.
const Oid& generic_trap_oid(int generic) {
  static const Oid oids[] = {
      coldStartOid(), warmStartOid(), linkDownOid(), linkUpOid(), authenticationFailureOid(), egpNeighborLossOid()};
  return oids[generic];
}
constexpr int kGenericTraps = 6;

bool encodable_syntax(uint32_t syntax) {
  switch (syntax) {
    case SMI_INTEGER:
    case SMI_OCTETS:
    case SMI_NULL:
    case SMI_OID:
    case SMI_IPADDRESS:
    case SMI_COUNTER32:
    case SMI_GAUGE32:
    case SMI_TIMETICKS:
    case SMI_OPAQUE:
    case SMI_COUNTER64:
    case SMI_NOSUCHOBJECT:
    case SMI_NOSUCHINSTANCE:
    case SMI_ENDOFMIBVIEW:
      return true;
    default:
      return false;
  }
}

// The binding's value record as it stands in its value object (no copy).
SmiVALUE smival_view(const Vb& vb) {
  SmiVALUE view;
  view.syntax = vb.get_syntax();
  if (const SnmpSyntax* value = vb.get_value_ptr(); value && !vb.get_exception_status()) {
    view.value = value->smival().value;
    view.syntax = value->get_syntax();
  }
  return view;
}

bool is_read_request(unsigned short type) { return type == PDU_GET || type == PDU_GETNEXT || type == PDU_GETBULK; }

int add_binding(snmp_pdu* record, const Oid& name, const SmiVALUE& value) {
  if (!encodable_syntax(value.syntax)) return SNMP_STATUS_UNENCODABLE_SYNTAX;
  if (snmp_add_var(record, name.data(), static_cast<int>(name.len()), &value) != 0) return SNMP_STATUS_ALLOC_FAILED;
  return SNMP_STATUS_SUCCESS;
}

// The local host's IPv4 address as an SNMPv1 trap's agent address; 0.0.0.0
// when the host name does not give one.
void set_agent_address(snmp_pdu* record) {
  record->agent_addr.sin_family = AF_INET;
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0) return;
  const IpAddress address(host);
  if (!address.valid()) return;
  const SmiOCTETS& bytes = address.smival().value.octets;
  std::memcpy(&record->agent_addr.sin_addr, bytes.ptr, 4);
}

int fill_v1_trap(const Pdu& pdu, snmp_pdu* record) {
  Oid id;
  pdu.get_notify_id(id);
  if (!id.valid() || id.len() < 2) return SNMP_STATUS_INVALID_NOTIFY_ID;
  set_agent_address(record);
  Oid enterprise;
  record->trap_type = kGenericEnterpriseSpecific;
  for (int generic = 0; generic < kGenericTraps; ++generic) {
    if (id == generic_trap_oid(generic)) record->trap_type = generic;
  }
  if (record->trap_type != kGenericEnterpriseSpecific) {
    pdu.get_notify_enterprise(enterprise);
  } else {
    record->specific_type = static_cast<int32_t>(id[static_cast<int>(id.len()) - 1]);
    enterprise = id;
    enterprise.trim(1);
    if (enterprise.len() > 1 && enterprise[static_cast<int>(enterprise.len()) - 1] == 0) enterprise.trim(1);
  }
  TimeTicks timestamp;
  pdu.get_notify_timestamp(timestamp);
  record->time = static_cast<uint32_t>(static_cast<unsigned long>(timestamp));
  if (snmp_set_enterprise(record, enterprise.data(), static_cast<int>(enterprise.len())) != 0)
    return SNMP_STATUS_ALLOC_FAILED;
  return SNMP_STATUS_SUCCESS;
}

int add_notification_header(const Pdu& pdu, snmp_pdu* record) {
  TimeTicks timestamp;
  pdu.get_notify_timestamp(timestamp);
  Oid id;
  pdu.get_notify_id(id);
  static const Oid sys_up_time(kSysUpTimeOid);
  static const Oid snmp_trap_oid(kSnmpTrapOid);
  const int status = add_binding(record, sys_up_time, timestamp.smival());
  return status != SNMP_STATUS_SUCCESS ? status : add_binding(record, snmp_trap_oid, id.smival());
}

// A value object for a received binding, or null (NULL, exceptions and the
// tags without a value class).
SnmpSyntax* make_value(const snmp_variable& var) {
  uint32_t u32 = 0;
  if (var.val_len >= 4 && var.val) std::memcpy(&u32, var.val, 4);
  switch (var.type) {
    case BER_INTEGER:
      return new SnmpInt32(static_cast<int32_t>(u32));
    case BER_OCTET_STRING:
    case BER_OPAQUE:
      return new OctetStr(var.val, static_cast<unsigned long>(var.val_len));
    case BER_OBJECT_ID:
      return new Oid(reinterpret_cast<const uint32_t*>(var.val), var.val_len / 4);
    case BER_IPADDRESS: {
      auto* address = new IpAddress;
      *static_cast<SnmpSyntax*>(address) = OctetStr(var.val, static_cast<unsigned long>(var.val_len));
      return address;
    }
    case BER_COUNTER32:
      return new Counter32(u32);
    case BER_GAUGE32:
      return new Gauge32(u32);
    case BER_TIMETICKS:
      return new TimeTicks(u32);
    case BER_COUNTER64: {
      counter64 c{};
      if (var.val_len >= static_cast<int32_t>(sizeof c)) std::memcpy(&c, var.val, sizeof c);
      return new Counter64(c.high, c.low);
    }
    default:
      return nullptr;
  }
}

void take_v1_trap_fields(const snmp_pdu& record, Pdu& pdu) {
  pdu.set_notify_timestamp(TimeTicks(record.time));
  const Oid enterprise(record.enterprise, record.enterprise_length);
  if (enterprise.valid()) pdu.set_notify_enterprise(enterprise);
  if (record.trap_type >= 0 && record.trap_type < kGenericTraps) {
    pdu.set_notify_id(generic_trap_oid(record.trap_type));
  } else if (record.trap_type == kGenericEnterpriseSpecific) {
    Oid id(enterprise);
    id += 0UL;
    id += static_cast<unsigned long>(static_cast<uint32_t>(record.specific_type));
    pdu.set_notify_id(id);
  }
}

// For a received SNMPv2 trap: the leading sysUpTime.0 and snmpTrapOID.0
// bindings also give the notification fields.
void take_v2_trap_fields(Pdu& pdu) {
  Vb vb;
  if (pdu.get_vb(vb, 0) && vb.get_oid() == kSysUpTimeOid && vb.get_syntax() == SMI_TIMETICKS) {
    TimeTicks timestamp;
    vb.get_value(timestamp);
    pdu.set_notify_timestamp(timestamp);
  }
  if (pdu.get_vb(vb, 1) && vb.get_oid() == kSnmpTrapOid && vb.get_syntax() == SMI_OID) {
    Oid id;
    vb.get_value(id);
    pdu.set_notify_id(id);
  }
}

}  // namespace

void snmp_set_v3_processing(const SnmpV3Processing* processing) { v3_processing = processing; }

int convertVbToSmival(const Vb& vb, SmiVALUE* value) {
  *value = smival_view(vb);
  if (!encodable_syntax(value->syntax)) {
    value->syntax = SMI_NULL;
    return SNMP_STATUS_UNENCODABLE_SYNTAX;
  }
  if (value->syntax == SMI_OCTETS || value->syntax == SMI_IPADDRESS || value->syntax == SMI_OPAQUE) {
    SmiOCTETS& octets = value->value.octets;
    unsigned char* copy = octets.len ? new (std::nothrow) unsigned char[octets.len] : nullptr;
    if (octets.len && !copy) return value->syntax = SMI_NULL, SNMP_STATUS_ALLOC_FAILED;
    if (octets.len) std::memcpy(copy, octets.ptr, octets.len);
    octets.ptr = copy;
  } else if (value->syntax == SMI_OID) {
    SmiOID& oid = value->value.oid;
    uint32_t* copy = oid.len ? new (std::nothrow) uint32_t[oid.len] : nullptr;
    if (oid.len && !copy) return value->syntax = SMI_NULL, SNMP_STATUS_ALLOC_FAILED;
    if (oid.len) std::memcpy(copy, oid.ptr, oid.len * sizeof(uint32_t));
    oid.ptr = copy;
  }
  return SNMP_STATUS_SUCCESS;
}

void freeSmivalDescriptor(SmiVALUE* value) {
  if (!value) return;
  switch (value->syntax) {
    case SMI_BITS:
    case SMI_OCTETS:
    case SMI_IPADDRESS:
    case SMI_OPAQUE:
      delete[] value->value.octets.ptr;
      break;
    case SMI_OID:
      delete[] value->value.oid.ptr;
      break;
    default:
      break;
  }
  value->value.octets = {};
  value->syntax = SMI_NULL;
}

int snmp_pdu_from_Pdu(const Pdu& pdu, snmp_pdu** out) {
  *out = nullptr;
  if (!pdu.valid()) return SNMP_STATUS_INVALID_PDU;
  snmp_pdu* record = snmp_pdu_create(pdu.get_type());
  if (!record) return SNMP_STATUS_ALLOC_FAILED;
  record->reqid = static_cast<int32_t>(pdu.get_request_id());
  record->msgid = static_cast<int32_t>(pdu.get_message_id());
  record->errstat = pdu.get_error_status();
  record->errindex = pdu.get_error_index();
  int status = SNMP_STATUS_SUCCESS;
  if (pdu.get_type() == PDU_V1TRAP)
    status = fill_v1_trap(pdu, record);
  else if (pdu.get_type() == PDU_V2TRAP || pdu.get_type() == PDU_INFORM)
    status = add_notification_header(pdu, record);
  const bool null_values = is_read_request(pdu.get_type());
  for (int i = 0; status == SNMP_STATUS_SUCCESS && i < pdu.get_vb_count(); ++i) {
    const Vb& vb = pdu.vb_at(i);
    SmiVALUE value;
    if (!null_values) value = smival_view(vb);
    status = add_binding(record, vb.get_oid(), value);
  }
  if (status != SNMP_STATUS_SUCCESS) {
    snmp_free_pdu(record);
    return status;
  }
  *out = record;
  return SNMP_STATUS_SUCCESS;
}

void Pdu_from_snmp_pdu(const snmp_pdu& record, Pdu& pdu) {
  set_request_id(&pdu, static_cast<uint32_t>(record.reqid));
  set_error_status(&pdu, record.errstat);
  set_error_index(&pdu, record.errindex);
  pdu.set_type(static_cast<unsigned short>(record.command));
  if (record.command == PDU_V1TRAP) take_v1_trap_fields(record, pdu);
  for (const snmp_variable* var = record.variables; var && pdu.get_vb_count() < Pdu::kMaxVbs;
       var = var->next_variable) {
    auto vb = std::make_unique<Vb>(Oid(var->name, var->name_length));
    if (var->type == BER_NOSUCHOBJECT || var->type == BER_NOSUCHINSTANCE || var->type == BER_ENDOFMIBVIEW)
      set_exception_status(vb.get(), var->type);
    else if (SnmpSyntax* value = make_value(*var))
      vb->take_value(value);
    pdu.append_vb(std::move(vb));
  }
  if (record.command == PDU_V2TRAP) take_v2_trap_fields(pdu);
}

int SnmpMessage::load(const Pdu& pdu, const OctetStr& community, snmp_version version, const OctetStr* engine_id,
                      const OctetStr* security_name, int security_model) {
  snmp_pdu* record = nullptr;
  int status = snmp_pdu_from_Pdu(pdu, &record);
  if (status != SNMP_STATUS_SUCCESS) return status;
  int32_t length = kMaxMessageSize;
  if (version == version3) {
    if (!engine_id || !security_name)
      status = SNMP_STATUS_INVALID_TARGET;
    else if (!v3_processing)
      status = SNMPV3_MP_NOT_INITIALIZED;
    else
      status = v3_processing->build(record, buffer_, &length, *engine_id, *security_name, security_model,
                                    pdu.get_security_level(), pdu.get_context_engine_id(), pdu.get_context_name());
    if (status == SNMPV3_MP_OK && pdu.get_type() == PDU_RESPONSE && pdu.get_maxsize_scopedpdu() > 0 &&
        pdu.get_maxsize_scopedpdu() < static_cast<unsigned long>(length))
      status = SNMP_ERROR_TOO_BIG;
  } else {
    const int built =
        snmp_build(record, buffer_, &length, version, community.data(), static_cast<int32_t>(community.len()));
    status = built == 0 ? int{SNMP_STATUS_SUCCESS} : int{SNMP_ERROR_TOO_BIG};
  }
  snmp_free_pdu(record);
  if (status == SNMP_STATUS_SUCCESS || status == SNMPV3_MP_OK) {
    validity_ = 1;
    length_ = static_cast<uint32_t>(length);
    return SNMP_STATUS_SUCCESS;
  }
  validity_ = 0;
  return status;
}

int SnmpMessage::loadv3(const Pdu& pdu, const OctetStr& engine_id, const OctetStr& security_name, int security_model,
                        snmp_version version) {
  return load(pdu, OctetStr(), version, &engine_id, &security_name, security_model);
}

int SnmpMessage::load(const unsigned char* data, unsigned long length) {
  length_ = kMaxMessageSize;
  validity_ = 0;
  if (length > kMaxMessageSize) return SNMP_STATUS_DATAGRAM_TOO_LONG;
  if (length) std::memcpy(buffer_, data, length);
  length_ = static_cast<uint32_t>(length);
  validity_ = 1;
  return SNMP_STATUS_SUCCESS;
}

bool SnmpMessage::is_v3_message() const {
  return v3_processing && v3_processing->test(buffer_, static_cast<int32_t>(length_)) == 1;
}

int SnmpMessage::unload(Pdu& pdu, OctetStr& community, snmp_version& version, OctetStr* engine_id,
                        OctetStr* security_name, long* security_model, UdpAddress* from) {
  pdu.reset();
  if (!valid()) return SNMP_STATUS_INVALID;
  snmp_pdu* record = snmp_pdu_create(0);
  if (!record) return SNMP_STATUS_ALLOC_FAILED;
  int status;
  if (engine_id && security_name && security_model) {
    if (!v3_processing) {
      snmp_free_pdu(record);
      return SNMPV3_MP_NOT_INITIALIZED;
    }
    OctetStr context_engine_id, context_name;
    long security_level = SECURITY_LEVEL_NOAUTH_NOPRIV;
    status = v3_processing->parse(record, buffer_, static_cast<int32_t>(length_), *engine_id, *security_name,
                                  context_engine_id, context_name, security_level, *security_model, version,
                                  from ? *from : UdpAddress());
    pdu.set_context_engine_id(context_engine_id);
    pdu.set_context_name(context_name);
    pdu.set_security_level(static_cast<int>(security_level));
    pdu.set_message_id(static_cast<uint32_t>(record->msgid));
    pdu.set_maxsize_scopedpdu(static_cast<uint32_t>(record->maxsize_scopedpdu));
    if (status != SNMPV3_MP_OK) {
      set_request_id(&pdu, static_cast<uint32_t>(record->reqid));
      pdu.set_type(static_cast<unsigned short>(record->command));
      snmp_free_pdu(record);
      return status;
    }
  } else {
    unsigned char community_bytes[BER_MAX_COMMUNITY];
    uint32_t community_length = 0;
    status = snmp_parse(record, buffer_, community_bytes, community_length, version, static_cast<int32_t>(length_));
    if (status != SNMP_STATUS_SUCCESS) {
      snmp_free_pdu(record);
      return status;
    }
    community.set_data(community_bytes, community_length);
  }
  Pdu_from_snmp_pdu(*record, pdu);
  snmp_free_pdu(record);
  return SNMP_STATUS_SUCCESS;
}

int SnmpMessage::unloadv3(Pdu& pdu, snmp_version& version, OctetStr& engine_id, OctetStr& security_name,
                          long& security_model, UdpAddress& from) {
  OctetStr community;
  return unload(pdu, community, version, &engine_id, &security_name, &security_model, &from);
}
