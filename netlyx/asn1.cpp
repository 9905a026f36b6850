#include "netlyx/asn1.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr unsigned char kLongLengthFlag = 0x80;
constexpr unsigned char kMultiByteTag = 0x1F;
constexpr uint32_t kMaxSequenceLength = 0xFFFF;

// Reads one element whose header and content lie within the remaining
// length: gives its content and content length, and reduces the remaining
// length by the whole element.
const unsigned char* parse_element(const unsigned char* data, int32_t* remaining, unsigned char* type,
                                   const unsigned char** content, int32_t* content_length) {
  int32_t available = *remaining;
  const unsigned char* p = asn_parse_header(data, &available, type);
  if (!p) return nullptr;
  *content = p;
  *content_length = available;
  *remaining -= static_cast<int32_t>(p - data) + available;
  return p + available;
}

// Bytes that the length field of a content of this length takes.
int length_size(uint32_t length) {
  if (length < 0x80) return 1;
  if (length <= 0xFF) return 2;
  if (length <= 0xFFFF) return 3;
  if (length <= 0xFFFFFF) return 4;
  return 5;
}

int base128_size(uint64_t value) {
  int n = 1;
  while (value >>= 7) ++n;
  return n;
}

unsigned char* write_base128(unsigned char* p, uint64_t value) {
  if (value < 0x80) {
    *p = static_cast<unsigned char>(value);
    return p + 1;
  }
  for (int i = base128_size(value) - 1; i >= 0; --i)
    *p++ = static_cast<unsigned char>(((value >> (7 * i)) & 0x7F) | (i ? 0x80 : 0));
  return p;
}

// Writes a header and content bytes; null when they do not fit.
unsigned char* build_element(unsigned char* data, int32_t* remaining, unsigned char type, const unsigned char* bytes,
                             int32_t length) {
  if (length < 0) return nullptr;
  unsigned char* p = asn_build_header(data, remaining, type, static_cast<uint32_t>(length));
  if (!p || *remaining < length) return nullptr;
  if (length) std::memcpy(p, bytes, static_cast<size_t>(length));
  *remaining -= length;
  return p + length;
}

// Minimal two's complement: drops leading bytes while the top nine bits of
// what is left are all zeros or all ones.
int minimal_signed_size(uint64_t value, int size) {
  while (size > 1) {
    const uint64_t top9 = (value >> (8 * size - 9)) & 0x1FF;
    if (top9 != 0 && top9 != 0x1FF) break;
    --size;
  }
  return size;
}

unsigned char* build_big_endian(unsigned char* data, int32_t* remaining, unsigned char type, uint64_t value, int size,
                                bool leading_zero) {
  unsigned char bytes[9];
  int n = 0;
  if (leading_zero) bytes[n++] = 0;
  for (int i = size - 1; i >= 0; --i) bytes[n++] = static_cast<unsigned char>(value >> (8 * i));
  return build_element(data, remaining, type, bytes, n);
}

}  // namespace

// A block of memory from which a record's nodes are carved, newest first.
struct snmp_arena_chunk {
  snmp_arena_chunk* previous;
  size_t size;
  size_t used;
};

namespace {

// Small enough for the allocator's per-thread cache, so that a chunk is cheap.
constexpr size_t kArenaChunk = 1000;

void* arena_allocate(snmp_pdu* pdu, size_t bytes) {
  bytes = (bytes + 7) & ~static_cast<size_t>(7);
  snmp_arena_chunk* chunk = pdu->arena;
  if (!chunk || chunk->size - chunk->used < bytes) {
    const size_t size = std::max(kArenaChunk, bytes + sizeof(snmp_arena_chunk));
    void* block = ::operator new(size, std::nothrow);
    if (!block) return nullptr;
    chunk = new (block) snmp_arena_chunk{pdu->arena, size, sizeof(snmp_arena_chunk)};
    pdu->arena = chunk;
  }
  void* place = reinterpret_cast<unsigned char*>(chunk) + chunk->used;
  chunk->used += bytes;
  return place;
}

snmp_variable* new_variable(snmp_pdu* pdu, const uint32_t* name, int name_length, unsigned char type,
                            const unsigned char* value, int32_t value_length) {
  if (name_length < 0 || value_length < 0 || (name_length && !name) || (value_length && !value)) return nullptr;
  const size_t name_bytes = static_cast<size_t>(name_length) * sizeof(uint32_t);
  void* block = arena_allocate(pdu, sizeof(snmp_variable) + name_bytes + static_cast<size_t>(value_length));
  if (!block) return nullptr;
  auto* var = new (block) snmp_variable;
  auto* tail = reinterpret_cast<unsigned char*>(var + 1);
  var->name = name_length ? reinterpret_cast<uint32_t*>(tail) : nullptr;
  if (name_bytes) std::memcpy(var->name, name, name_bytes);
  var->name_length = name_length;
  var->type = type;
  var->val = value_length ? tail + name_bytes : nullptr;
  if (value_length) std::memcpy(var->val, value, static_cast<size_t>(value_length));
  var->val_len = value_length;
  return var;
}

void append_variable(snmp_pdu* pdu, snmp_variable* var) {
  snmp_variable* last = pdu->variables ? pdu->last_variable : nullptr;
  if (!last) {
    last = pdu->variables;
    while (last && last->next_variable) last = last->next_variable;
  }
  (last ? last->next_variable : pdu->variables) = var;
  pdu->last_variable = var;
}

// Decodes one binding value from its header into the stored form and
// appends the binding; false when the value does not decode.
bool add_parsed_binding(snmp_pdu* pdu, const uint32_t* name, int32_t name_length, unsigned char type,
                        const unsigned char* value, int32_t available, bool skip_unknown_values) {
  unsigned char tag;
  switch (type) {
    case BER_INTEGER: {
      int32_t v;
      if (!asn_parse_int(value, &available, &tag, &v)) return false;
      return snmp_add_raw_var(pdu, name, name_length, type, reinterpret_cast<unsigned char*>(&v), sizeof v) == 0;
    }
    case BER_COUNTER32:
    case BER_GAUGE32:
    case BER_TIMETICKS:
    case BER_UINTEGER32: {
      uint32_t v;
      if (!asn_parse_unsigned_int(value, &available, &tag, &v)) return false;
      return snmp_add_raw_var(pdu, name, name_length, type, reinterpret_cast<unsigned char*>(&v), sizeof v) == 0;
    }
    case BER_COUNTER64: {
      counter64 v;
      if (!asn_parse_unsigned_int64(value, &available, &tag, &v)) return false;
      return snmp_add_raw_var(pdu, name, name_length, type, reinterpret_cast<unsigned char*>(&v), sizeof v) == 0;
    }
    case BER_OCTET_STRING:
    case BER_IPADDRESS:
    case BER_OPAQUE:
    case BER_NSAP: {
      const unsigned char* content;
      int32_t length;
      if (!parse_element(value, &available, &tag, &content, &length)) return false;
      if (type == BER_IPADDRESS && length != 4) return false;
      return snmp_add_raw_var(pdu, name, name_length, type, content, length) == 0;
    }
    case BER_OBJECT_ID: {
      uint32_t subids[BER_MAX_SUBIDS];
      int32_t count = BER_MAX_SUBIDS;
      if (!asn_parse_objid(value, &available, &tag, subids, &count)) return false;
      return snmp_add_raw_var(pdu, name, name_length, type, reinterpret_cast<unsigned char*>(subids),
                              count * static_cast<int32_t>(sizeof(uint32_t))) == 0;
    }
    case BER_NULL:
    case BER_NOSUCHOBJECT:
    case BER_NOSUCHINSTANCE:
    case BER_ENDOFMIBVIEW:
      return snmp_add_raw_var(pdu, name, name_length, type, nullptr, 0) == 0;
    default:
      return skip_unknown_values && snmp_add_raw_var(pdu, name, name_length, type, nullptr, 0) == 0;
  }
}

}  // namespace

// ------------------------------------------------------------ primitives

const unsigned char* asn_parse_length(const unsigned char* data, int32_t* remaining, uint32_t* length) {
  if (!data || !remaining || *remaining < 1) return nullptr;
  const unsigned char first = data[0];
  if (first < kLongLengthFlag) {
    *length = first;
    *remaining -= 1;
    return data + 1;
  }
  const int count = first & 0x7F;
  if (count == 0 || count > 4 || *remaining < 1 + count) return nullptr;
  uint32_t value = 0;
  for (int i = 1; i <= count; ++i) value = (value << 8) | data[i];
  *length = value;
  *remaining -= 1 + count;
  return data + 1 + count;
}

unsigned char* asn_build_length(unsigned char* data, int32_t* remaining, uint32_t length) {
  const int size = length_size(length);
  if (!data || !remaining || *remaining < size) return nullptr;
  if (size == 1) {
    data[0] = static_cast<unsigned char>(length);
  } else {
    data[0] = static_cast<unsigned char>(kLongLengthFlag | (size - 1));
    for (int i = size - 1; i >= 1; --i, length >>= 8) data[i] = static_cast<unsigned char>(length);
  }
  *remaining -= size;
  return data + size;
}

const unsigned char* asn_parse_header(const unsigned char* data, int32_t* remaining, unsigned char* type) {
  if (!data || !remaining || *remaining < 1) return nullptr;
  if ((data[0] & kMultiByteTag) == kMultiByteTag) return nullptr;
  int32_t after = *remaining - 1;
  uint32_t length;
  const unsigned char* content = asn_parse_length(data + 1, &after, &length);
  if (!content || length > static_cast<uint32_t>(after)) return nullptr;
  *type = data[0];
  *remaining = static_cast<int32_t>(length);
  return content;
}

unsigned char* asn_build_header(unsigned char* data, int32_t* remaining, unsigned char type, uint32_t length) {
  if (!data || !remaining || *remaining < 1) return nullptr;
  *data = type;
  *remaining -= 1;
  return asn_build_length(data + 1, remaining, length);
}

unsigned char* asn_build_sequence(unsigned char* data, int32_t* remaining, unsigned char type, uint32_t length) {
  if (!data || !remaining || *remaining < 4 || length > kMaxSequenceLength) return nullptr;
  data[0] = type;
  data[1] = kLongLengthFlag | 2;
  data[2] = static_cast<unsigned char>(length >> 8);
  data[3] = static_cast<unsigned char>(length);
  *remaining -= 4;
  return data + 4;
}

const unsigned char* asn_parse_int(const unsigned char* data, int32_t* remaining, unsigned char* type, int32_t* value) {
  const unsigned char* content;
  int32_t length;
  const unsigned char* end = parse_element(data, remaining, type, &content, &length);
  if (!end || length > 4) return nullptr;
  uint32_t v = (length > 0 && (content[0] & 0x80)) ? 0xFFFFFFFFu : 0;
  for (int32_t i = 0; i < length; ++i) v = (v << 8) | content[i];
  *value = static_cast<int32_t>(v);
  return end;
}

unsigned char* asn_build_int(unsigned char* data, int32_t* remaining, unsigned char type, int32_t value) {
  const uint32_t bits = static_cast<uint32_t>(value);
  return build_big_endian(data, remaining, type, bits, minimal_signed_size(bits, 4), false);
}

const unsigned char* asn_parse_unsigned_int(const unsigned char* data, int32_t* remaining, unsigned char* type,
                                            uint32_t* value) {
  const unsigned char* content;
  int32_t length;
  const unsigned char* end = parse_element(data, remaining, type, &content, &length);
  if (!end || length > 5 || (length == 5 && content[0] != 0)) return nullptr;
  if (length > 0 && content[0] == 0) {
    ++content;
    --length;
  }
  uint32_t v = 0;
  for (int32_t i = 0; i < length; ++i) v = (v << 8) | content[i];
  *value = v;
  return end;
}

unsigned char* asn_build_unsigned_int(unsigned char* data, int32_t* remaining, unsigned char type, uint32_t value) {
  int size = 4;
  while (size > 1 && ((value >> (8 * (size - 1))) & 0xFF) == 0) --size;
  const bool leading_zero = (value >> (8 * (size - 1))) & 0x80;
  return build_big_endian(data, remaining, type, value, size, leading_zero);
}

const unsigned char* asn_parse_unsigned_int64(const unsigned char* data, int32_t* remaining, unsigned char* type,
                                              counter64* value) {
  const unsigned char* content;
  int32_t length;
  const unsigned char* end = parse_element(data, remaining, type, &content, &length);
  if (!end || length > 9 || (length == 9 && content[0] != 0)) return nullptr;
  if (length == 9) {
    ++content;
    --length;
  }
  uint64_t v = (length > 0 && length < 8 && (content[0] & 0x80)) ? ~0ULL : 0;
  for (int32_t i = 0; i < length; ++i) v = (v << 8) | content[i];
  value->high = static_cast<uint32_t>(v >> 32);
  value->low = static_cast<uint32_t>(v);
  return end;
}

unsigned char* asn_build_unsigned_int64(unsigned char* data, int32_t* remaining, unsigned char type, counter64 value) {
  const uint64_t v = (static_cast<uint64_t>(value.high) << 32) | value.low;
  if (value.high & 0x80000000u) return build_big_endian(data, remaining, type, v, 8, true);
  return build_big_endian(data, remaining, type, v, minimal_signed_size(v, 8), false);
}

const unsigned char* asn_parse_string(const unsigned char* data, int32_t* remaining, unsigned char* type,
                                      unsigned char* bytes, int32_t* length) {
  const unsigned char* content;
  int32_t content_length;
  const unsigned char* end = parse_element(data, remaining, type, &content, &content_length);
  if (!end || content_length > *length) return nullptr;
  if (content_length) std::memcpy(bytes, content, static_cast<size_t>(content_length));
  *length = content_length;
  return end;
}

unsigned char* asn_build_string(unsigned char* data, int32_t* remaining, unsigned char type, const unsigned char* bytes,
                                int32_t length) {
  return build_element(data, remaining, type, bytes, length);
}

const unsigned char* asn_parse_null(const unsigned char* data, int32_t* remaining, unsigned char* type) {
  const unsigned char* content;
  int32_t length;
  const unsigned char* end = parse_element(data, remaining, type, &content, &length);
  return (end && length == 0) ? end : nullptr;
}

unsigned char* asn_build_null(unsigned char* data, int32_t* remaining, unsigned char type) {
  return asn_build_header(data, remaining, type, 0);
}

const unsigned char* asn_parse_bitstring(const unsigned char* data, int32_t* remaining, unsigned char* type,
                                         unsigned char* bytes, int32_t* length) {
  int32_t before = *remaining;
  const unsigned char* end = asn_parse_string(data, &before, type, bytes, length);
  if (!end || *length < 1 || bytes[0] >= 8) return nullptr;
  *remaining = before;
  return end;
}

unsigned char* asn_build_bitstring(unsigned char* data, int32_t* remaining, unsigned char type,
                                   const unsigned char* bytes, int32_t length) {
  if (length < 1 || !bytes || bytes[0] >= 8) return nullptr;
  return build_element(data, remaining, type, bytes, length);
}

const unsigned char* asn_parse_objid(const unsigned char* data, int32_t* remaining, unsigned char* type,
                                     uint32_t* subids, int32_t* count) {
  const unsigned char* content;
  int32_t length;
  const unsigned char* end = parse_element(data, remaining, type, &content, &length);
  if (!end) return nullptr;
  const int32_t capacity = *count;
  if (length == 0) {
    if (capacity < 1) return nullptr;
    subids[0] = 0;
    *count = 1;
    return end;
  }
  int32_t produced = 0;
  const unsigned char* p = content;
  const unsigned char* stop = content + length;
  while (p < stop) {
    uint32_t v = 0;
    for (;;) {
      if (p == stop || v > (0xFFFFFFFFu >> 7)) return nullptr;
      const unsigned char byte = *p++;
      v = (v << 7) | (byte & 0x7F);
      if (!(byte & 0x80)) break;
    }
    if (produced == 0) {
      if (capacity < 2) return nullptr;
      subids[0] = v < 80 ? v / 40 : 2;
      subids[1] = v < 80 ? v % 40 : v - 80;
      produced = 2;
    } else {
      if (produced >= capacity) return nullptr;
      subids[produced++] = v;
    }
  }
  *count = produced;
  return end;
}

unsigned char* asn_build_objid(unsigned char* data, int32_t* remaining, unsigned char type, const uint32_t* subids,
                               int32_t count) {
  // Nothing is sent that a receiver of the library's capacity must refuse.
  if (count > BER_MAX_SUBIDS) return nullptr;
  uint64_t first = 0;
  if (count >= 2) {
    if (subids[0] > 2 || (subids[0] < 2 && subids[1] >= 40)) return nullptr;
    first = 40ULL * subids[0] + subids[1];
  }
  int32_t length = base128_size(first);
  for (int32_t i = 2; i < count; ++i) length += subids[i] < 0x80 ? 1 : base128_size(subids[i]);
  if (length > BER_MAX_OID_CONTENT) return nullptr;
  unsigned char* p = asn_build_header(data, remaining, type, static_cast<uint32_t>(length));
  if (!p || *remaining < length) return nullptr;
  p = write_base128(p, first);
  for (int32_t i = 2; i < count; ++i) p = write_base128(p, subids[i]);
  *remaining -= length;
  return p;
}

// --------------------------------------------------------------- records

snmp_pdu* snmp_pdu_create(int command) {
  auto* pdu = new (std::nothrow) snmp_pdu;
  if (pdu) pdu->command = command;
  return pdu;
}

void snmp_free_pdu(snmp_pdu* pdu) {
  if (!pdu) return;
  for (snmp_arena_chunk* chunk = pdu->arena; chunk;) {
    snmp_arena_chunk* previous = chunk->previous;
    ::operator delete(chunk);
    chunk = previous;
  }
  delete[] pdu->enterprise;
  delete pdu;
}

int snmp_add_raw_var(snmp_pdu* pdu, const uint32_t* name, int name_length, unsigned char type,
                     const unsigned char* value, int32_t value_length) {
  if (!pdu) return -1;
  snmp_variable* var = new_variable(pdu, name, name_length, type, value, value_length);
  if (!var) return -1;
  append_variable(pdu, var);
  return 0;
}

int snmp_add_var(snmp_pdu* pdu, const uint32_t* name, int name_length, const SmiVALUE* value) {
  if (!value) return -1;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value->value);
  switch (value->syntax) {
    case SMI_INTEGER:
      return snmp_add_raw_var(pdu, name, name_length, BER_INTEGER, bytes, sizeof(int32_t));
    case SMI_COUNTER32:
    case SMI_GAUGE32:
    case SMI_TIMETICKS:
      return snmp_add_raw_var(pdu, name, name_length, static_cast<unsigned char>(value->syntax), bytes,
                              sizeof(uint32_t));
    case SMI_COUNTER64: {
      const counter64 c{value->value.c64.high, value->value.c64.low};
      return snmp_add_raw_var(pdu, name, name_length, BER_COUNTER64, reinterpret_cast<const unsigned char*>(&c),
                              sizeof c);
    }
    case SMI_OCTETS:
    case SMI_IPADDRESS:
    case SMI_OPAQUE:
      return snmp_add_raw_var(pdu, name, name_length, static_cast<unsigned char>(value->syntax),
                              value->value.octets.ptr, static_cast<int32_t>(value->value.octets.len));
    case SMI_OID:
      return snmp_add_raw_var(pdu, name, name_length, BER_OBJECT_ID,
                              reinterpret_cast<const unsigned char*>(value->value.oid.ptr),
                              static_cast<int32_t>(value->value.oid.len * sizeof(uint32_t)));
    case SMI_NULL:
    case SMI_NOSUCHOBJECT:
    case SMI_NOSUCHINSTANCE:
    case SMI_ENDOFMIBVIEW:
      return snmp_add_raw_var(pdu, name, name_length, static_cast<unsigned char>(value->syntax), nullptr, 0);
    default:
      return -1;
  }
}

int snmp_set_enterprise(snmp_pdu* pdu, const uint32_t* subids, int count) {
  if (!pdu || count < 0 || (count && !subids)) return -1;
  uint32_t* copy = count ? new (std::nothrow) uint32_t[static_cast<size_t>(count)] : nullptr;
  if (count && !copy) return -1;
  if (count) std::memcpy(copy, subids, static_cast<size_t>(count) * sizeof(uint32_t));
  delete[] pdu->enterprise;
  pdu->enterprise = copy;
  pdu->enterprise_length = count;
  return 0;
}

// -------------------------------------------------------------- bindings

unsigned char* snmp_build_var_op(unsigned char* data, const uint32_t* name, int32_t name_length, unsigned char type,
                                 int32_t value_length, const unsigned char* value, int32_t* remaining) {
  if (!data || !remaining || *remaining < 4 || value_length < 0 || (value_length && !value)) return nullptr;
  int32_t left = *remaining - 4;
  unsigned char* p = asn_build_objid(data + 4, &left, BER_OBJECT_ID, name, name_length);
  if (!p) return nullptr;
  switch (type) {
    case BER_INTEGER: {
      int32_t v;
      if (value_length < static_cast<int32_t>(sizeof v)) return nullptr;
      std::memcpy(&v, value, sizeof v);
      p = asn_build_int(p, &left, type, v);
      break;
    }
    case BER_COUNTER32:
    case BER_GAUGE32:
    case BER_TIMETICKS:
    case BER_UINTEGER32: {
      uint32_t v;
      if (value_length < static_cast<int32_t>(sizeof v)) return nullptr;
      std::memcpy(&v, value, sizeof v);
      p = asn_build_unsigned_int(p, &left, type, v);
      break;
    }
    case BER_COUNTER64: {
      counter64 v;
      if (value_length < static_cast<int32_t>(sizeof v)) return nullptr;
      std::memcpy(&v, value, sizeof v);
      p = asn_build_unsigned_int64(p, &left, type, v);
      break;
    }
    case BER_BIT_STRING:
      p = asn_build_bitstring(p, &left, type, value, value_length);
      break;
    case BER_OCTET_STRING:
    case BER_IPADDRESS:
    case BER_OPAQUE:
    case BER_NSAP:
      p = asn_build_string(p, &left, type, value, value_length);
      break;
    case BER_NULL:
    case BER_NOSUCHOBJECT:
    case BER_NOSUCHINSTANCE:
    case BER_ENDOFMIBVIEW:
      p = asn_build_null(p, &left, type);
      break;
    case BER_OBJECT_ID: {
      const int32_t count = value_length / static_cast<int32_t>(sizeof(uint32_t));
      uint32_t subids[BER_MAX_OID_CONTENT];
      if (count > BER_MAX_OID_CONTENT) return nullptr;
      if (count) std::memcpy(subids, value, static_cast<size_t>(count) * sizeof(uint32_t));
      p = asn_build_objid(p, &left, type, subids, count);
      break;
    }
    default:
      return nullptr;
  }
  if (!p) return nullptr;
  int32_t header_room = 4;
  if (!asn_build_sequence(data, &header_room, BER_SEQUENCE, static_cast<uint32_t>(p - data - 4))) return nullptr;
  *remaining = left;
  return p;
}

const unsigned char* snmp_parse_var_op(const unsigned char* data, uint32_t* name, int32_t* name_length,
                                       unsigned char* type, int32_t* value_length, const unsigned char** value,
                                       int32_t* remaining) {
  if (!remaining) return nullptr;
  int32_t binding_length = *remaining;
  unsigned char tag;
  const unsigned char* p = asn_parse_header(data, &binding_length, &tag);
  if (!p || tag != BER_SEQUENCE) return nullptr;
  const unsigned char* end = p + binding_length;
  int32_t left = binding_length;
  p = asn_parse_objid(p, &left, &tag, name, name_length);
  if (!p || tag != BER_OBJECT_ID) return nullptr;
  int32_t value_content = left;
  if (!asn_parse_header(p, &value_content, type)) return nullptr;
  *value = p;
  *value_length = value_content;
  *remaining -= static_cast<int32_t>(end - data);
  return end;
}

// ------------------------------------------------------------------ PDUs

unsigned char* snmp_build_pdu(snmp_pdu* pdu, unsigned char* out, int32_t* remaining, unsigned char agent_addr_tag) {
  if (!pdu) return nullptr;
  unsigned char list[BER_MAX_PDU];
  int32_t list_room = sizeof list;
  unsigned char* lp = list;
  for (const snmp_variable* var = pdu->variables; var; var = var->next_variable) {
    lp = snmp_build_var_op(lp, var->name, var->name_length, var->type, var->val_len, var->val, &list_room);
    if (!lp) return nullptr;
  }
  const auto list_length = static_cast<uint32_t>(lp - list);

  unsigned char fields[BER_MAX_OID_CONTENT + 64];
  int32_t field_room = sizeof fields;
  unsigned char* fp = fields;
  if (pdu->command == 164) {
    fp = asn_build_objid(fp, &field_room, BER_OBJECT_ID, pdu->enterprise, pdu->enterprise_length);
    if (fp)
      fp = asn_build_string(fp, &field_room, agent_addr_tag,
                            reinterpret_cast<const unsigned char*>(&pdu->agent_addr.sin_addr), 4);
    if (fp) fp = asn_build_int(fp, &field_room, BER_INTEGER, pdu->trap_type);
    if (fp) fp = asn_build_int(fp, &field_room, BER_INTEGER, pdu->specific_type);
    if (fp) fp = asn_build_unsigned_int(fp, &field_room, BER_TIMETICKS, pdu->time);
  } else {
    fp = asn_build_int(fp, &field_room, BER_INTEGER, pdu->reqid);
    if (fp) fp = asn_build_int(fp, &field_room, BER_INTEGER, pdu->errstat);
    if (fp) fp = asn_build_int(fp, &field_room, BER_INTEGER, pdu->errindex);
  }
  if (!fp) return nullptr;
  const auto fields_length = static_cast<uint32_t>(fp - fields);

  const uint32_t content = fields_length + 1 + length_size(list_length) + list_length;
  if (1 + length_size(content) + content > static_cast<uint32_t>(BER_MAX_PDU)) return nullptr;
  unsigned char* p = asn_build_header(out, remaining, static_cast<unsigned char>(pdu->command), content);
  if (!p || *remaining < static_cast<int32_t>(content)) return nullptr;
  std::memcpy(p, fields, fields_length);
  *remaining -= static_cast<int32_t>(fields_length);
  p = asn_build_header(p + fields_length, remaining, BER_SEQUENCE, list_length);
  std::memcpy(p, list, list_length);
  *remaining -= static_cast<int32_t>(list_length);
  return p + list_length;
}

int snmp_parse_pdu(snmp_pdu* pdu, const unsigned char* data, int32_t* remaining, bool skip_unknown_values) {
  constexpr int kBadPdu = -51;
  int32_t left = *remaining;
  unsigned char tag;
  const unsigned char* p = asn_parse_header(data, &left, &tag);
  if (!p) return kBadPdu;
  *remaining -= static_cast<int32_t>(p - data) + left;
  pdu->command = tag;
  if (tag == 164) {
    uint32_t enterprise[BER_MAX_SUBIDS];
    int32_t count = BER_MAX_SUBIDS;
    unsigned char address[4];
    int32_t address_length = sizeof address;
    p = asn_parse_objid(p, &left, &tag, enterprise, &count);
    if (p) p = asn_parse_string(p, &left, &tag, address, &address_length);
    if (p && address_length != 4) p = nullptr;
    if (p) p = asn_parse_int(p, &left, &tag, &pdu->trap_type);
    if (p) p = asn_parse_int(p, &left, &tag, &pdu->specific_type);
    if (p) p = asn_parse_unsigned_int(p, &left, &tag, &pdu->time);
    if (!p || snmp_set_enterprise(pdu, enterprise, count) != 0) return kBadPdu;
    pdu->agent_addr.sin_family = AF_INET;
    std::memcpy(&pdu->agent_addr.sin_addr, address, 4);
  } else {
    p = asn_parse_int(p, &left, &tag, &pdu->reqid);
    if (p) p = asn_parse_int(p, &left, &tag, &pdu->errstat);
    if (p) p = asn_parse_int(p, &left, &tag, &pdu->errindex);
    if (!p) return kBadPdu;
  }
  p = asn_parse_header(p, &left, &tag);
  if (!p || tag != BER_SEQUENCE) return -1;
  while (left > 0) {
    uint32_t name[BER_MAX_SUBIDS];
    int32_t name_length = BER_MAX_SUBIDS;
    unsigned char type;
    int32_t value_length;
    const unsigned char* value;
    const unsigned char* next = snmp_parse_var_op(p, name, &name_length, &type, &value_length, &value, &left);
    if (!next) return kBadPdu;
    if (!add_parsed_binding(pdu, name, name_length, type, value, static_cast<int32_t>(next - value),
                            skip_unknown_values))
      return kBadPdu;
    p = next;
  }
  return 0;
}

// -------------------------------------------------------------- messages

int snmp_build(snmp_pdu* pdu, unsigned char* packet, int32_t* length, int32_t version, const unsigned char* community,
               int32_t community_length) {
  if (!pdu || !packet || !length || community_length < 0 || community_length > BER_MAX_COMMUNITY) return -1;
  unsigned char head[BER_MAX_COMMUNITY + 16];
  int32_t head_room = sizeof head;
  unsigned char* hp = asn_build_int(head, &head_room, BER_INTEGER, version);
  if (hp) hp = asn_build_string(hp, &head_room, BER_OCTET_STRING, community, community_length);
  if (!hp) return -1;
  const auto head_length = static_cast<int32_t>(hp - head);

  int32_t room = *length - 4 - head_length;
  if (room < 0) return -1;
  unsigned char* body = packet + 4 + head_length;
  unsigned char* end = snmp_build_pdu(pdu, body, &room, BER_IPADDRESS);
  if (!end) return -1;
  const auto message_content = static_cast<uint32_t>(end - packet - 4);
  int32_t sequence_room = 4;
  if (!asn_build_sequence(packet, &sequence_room, BER_SEQUENCE, message_content)) return -1;
  std::memcpy(packet + 4, head, static_cast<size_t>(head_length));
  *length = static_cast<int32_t>(end - packet);
  return 0;
}

int snmp_parse(snmp_pdu* pdu, const unsigned char* data, unsigned char* community, uint32_t& community_length,
               snmp_version& version, int32_t length) {
  if (!pdu || !data || !community) return -1;
  int32_t left = length;
  unsigned char tag;
  const unsigned char* p = asn_parse_header(data, &left, &tag);
  if (!p || tag != BER_SEQUENCE) return -1;
  int32_t number;
  p = asn_parse_int(p, &left, &tag, &number);
  if (!p) return -1;
  int32_t community_size = BER_MAX_COMMUNITY;
  p = asn_parse_string(p, &left, &tag, community, &community_size);
  if (!p) return -1;
  community_length = static_cast<uint32_t>(community_size);
  if (number != version1 && number != version2c) return -50;
  version = static_cast<snmp_version>(number);
  return snmp_parse_pdu(pdu, p, &left, false);
}
