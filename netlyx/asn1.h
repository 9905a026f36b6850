#pragma once
// Basic Encoding Rules as SNMP uses them, over byte buffers, and the
// encoder and decoder of whole SNMPv1/SNMPv2c messages over the plain
// records snmp_pdu and snmp_variable.
//
// Calling convention of the primitives: each takes where the element
// starts (decoding) or is to be written (encoding) and a pointer to the
// remaining length, the bytes still available. It returns the position
// after the element and reduces the remaining length by the bytes it
// consumed or wrote, or returns null on failure. Decoders bound every read
// by the remaining length and report the element's tag; encoders take the
// tag to write. asn_parse_header is the exception: on success it sets the
// remaining length to the element's content length.
#include <netinet/in.h>

#include <cstdint>

#include "netlyx/smival.h"
#include "netlyx/target.h"

// Tags (single identifier bytes).
enum BerTag : unsigned char {
  BER_INTEGER = 0x02,
  BER_BIT_STRING = 0x03,
  BER_OCTET_STRING = 0x04,
  BER_NULL = 0x05,
  BER_OBJECT_ID = 0x06,
  BER_SEQUENCE = 0x30,
  BER_IPADDRESS = 0x40,
  BER_COUNTER32 = 0x41,
  BER_GAUGE32 = 0x42,
  BER_TIMETICKS = 0x43,
  BER_OPAQUE = 0x44,
  BER_NSAP = 0x45,
  BER_COUNTER64 = 0x46,
  BER_UINTEGER32 = 0x47,
  BER_NOSUCHOBJECT = 0x80,
  BER_NOSUCHINSTANCE = 0x81,
  BER_ENDOFMIBVIEW = 0x82,
};

// Most sub-identifiers a decoded object identifier may have.
inline constexpr int BER_MAX_SUBIDS = 128;
// Longest community a message may carry.
inline constexpr int BER_MAX_COMMUNITY = 256;
// Size of the scratch area of the message encoder, and so the largest
// binding list and PDU it builds.
inline constexpr int BER_MAX_PDU = 2048;
// Largest object identifier content the encoder writes.
inline constexpr int BER_MAX_OID_CONTENT = 512;

struct counter64 {
  uint32_t high = 0;
  uint32_t low = 0;
};

// ---------------------------------------------------------- primitives

const unsigned char* asn_parse_length(const unsigned char* data, int32_t* remaining, uint32_t* length);
unsigned char* asn_build_length(unsigned char* data, int32_t* remaining, uint32_t length);
const unsigned char* asn_parse_header(const unsigned char* data, int32_t* remaining, unsigned char* type);
unsigned char* asn_build_header(unsigned char* data, int32_t* remaining, unsigned char type, uint32_t length);
// Always four bytes: the tag, 0x82 and the length in two bytes.
unsigned char* asn_build_sequence(unsigned char* data, int32_t* remaining, unsigned char type, uint32_t length);

// At most 4 content bytes, big-endian two's complement; an empty content is 0.
const unsigned char* asn_parse_int(const unsigned char* data, int32_t* remaining, unsigned char* type, int32_t* value);
unsigned char* asn_build_int(unsigned char* data, int32_t* remaining, unsigned char type, int32_t value);
// At most 5 content bytes, 5 only with a leading zero byte.
const unsigned char* asn_parse_unsigned_int(const unsigned char* data, int32_t* remaining, unsigned char* type,
                                            uint32_t* value);
unsigned char* asn_build_unsigned_int(unsigned char* data, int32_t* remaining, unsigned char type, uint32_t value);
// At most 9 content bytes, 9 only with a leading zero byte; a shorter
// content is sign-extended from its first byte.
const unsigned char* asn_parse_unsigned_int64(const unsigned char* data, int32_t* remaining, unsigned char* type,
                                              counter64* value);
unsigned char* asn_build_unsigned_int64(unsigned char* data, int32_t* remaining, unsigned char type, counter64 value);
// On entry *length is the capacity of bytes; a longer content is refused.
const unsigned char* asn_parse_string(const unsigned char* data, int32_t* remaining, unsigned char* type,
                                      unsigned char* bytes, int32_t* length);
unsigned char* asn_build_string(unsigned char* data, int32_t* remaining, unsigned char type, const unsigned char* bytes,
                                int32_t length);
const unsigned char* asn_parse_null(const unsigned char* data, int32_t* remaining, unsigned char* type);
// Also writes the three exception tags.
unsigned char* asn_build_null(unsigned char* data, int32_t* remaining, unsigned char type);
// As the string routines; the content is not empty and its first byte (the
// count of unused bits) is below 8.
const unsigned char* asn_parse_bitstring(const unsigned char* data, int32_t* remaining, unsigned char* type,
                                         unsigned char* bytes, int32_t* length);
unsigned char* asn_build_bitstring(unsigned char* data, int32_t* remaining, unsigned char type,
                                   const unsigned char* bytes, int32_t length);
// On entry *count is the capacity of subids. Refused: more sub-identifiers
// than the capacity, a sub-identifier above 2^32-1 or one that does not end
// within the content. An empty content gives the single sub-identifier 0.
const unsigned char* asn_parse_objid(const unsigned char* data, int32_t* remaining, unsigned char* type,
                                     uint32_t* subids, int32_t* count);
// Fewer than two sub-identifiers are written as 0.0; more than 128, a first
// arc above 2, or a second arc of 40 or more under the arcs 0 and 1, cannot
// be encoded.
unsigned char* asn_build_objid(unsigned char* data, int32_t* remaining, unsigned char type, const uint32_t* subids,
                               int32_t count);

// ------------------------------------------------------------- records

// One binding. Values are stored as: int32_t for 2; uint32_t for 65, 66,
// 67, 71; counter64 for 70; the bytes for 3, 4, 64, 68, 69; the
// sub-identifiers (uint32_t) for 6; nothing for 5 and 128 to 130. val_len
// counts bytes.
struct snmp_variable {
  snmp_variable* next_variable = nullptr;
  uint32_t* name = nullptr;
  int32_t name_length = 0;
  unsigned char type = BER_NULL;
  unsigned char* val = nullptr;
  int32_t val_len = 0;
};

struct snmp_arena_chunk;

// The nodes of a record, with their names and values, are carved from
// memory the record owns (released by snmp_free_pdu); nodes are made only
// by snmp_add_var, snmp_add_raw_var and the parsers.
struct snmp_pdu {
  int32_t command = 0;
  int32_t reqid = 0;
  int32_t msgid = 0;
  int32_t maxsize_scopedpdu = 0;
  int32_t errstat = 0;   // non-repeaters in a get-bulk
  int32_t errindex = 0;  // max-repetitions in a get-bulk
  uint32_t* enterprise = nullptr;
  int32_t enterprise_length = 0;
  sockaddr_in agent_addr{};
  int32_t trap_type = 0;
  int32_t specific_type = 0;
  uint32_t time = 0;
  snmp_variable* variables = nullptr;
  // The chain's last node, kept by the functions that append; null when
  // the chain is empty.
  snmp_variable* last_variable = nullptr;
  snmp_arena_chunk* arena = nullptr;
};

snmp_pdu* snmp_pdu_create(int command);
// Frees the record with every node, name, value and the enterprise.
void snmp_free_pdu(snmp_pdu* pdu);
// Appends a node with copies of the name and the value; 0, or -1 for a
// syntax without encoding or a failed allocation.
int snmp_add_var(snmp_pdu* pdu, const uint32_t* name, int name_length, const SmiVALUE* value);
// Appends a node with copies of a name and of a value already in its
// stored form; 0 or -1.
int snmp_add_raw_var(snmp_pdu* pdu, const uint32_t* name, int name_length, unsigned char type,
                     const unsigned char* value, int32_t value_length);
// Sets the enterprise of an SNMPv1 trap to a copy of the sub-identifiers.
int snmp_set_enterprise(snmp_pdu* pdu, const uint32_t* subids, int count);

// ------------------------------------------------------------ bindings

unsigned char* snmp_build_var_op(unsigned char* data, const uint32_t* name, int32_t name_length, unsigned char type,
                                 int32_t value_length, const unsigned char* value, int32_t* remaining);
// One binding: the SEQUENCE, the name (on entry *name_length is the
// capacity of name) and the value's header. Gives the value's type and
// content length and, through value, where the value's header starts.
const unsigned char* snmp_parse_var_op(const unsigned char* data, uint32_t* name, int32_t* name_length,
                                       unsigned char* type, int32_t* value_length, const unsigned char** value,
                                       int32_t* remaining);

// ---------------------------------------------------------------- PDUs

// The PDU element (tag = command, fields, binding list) of a record. An
// SNMPv1 trap's agent address is written with agent_addr_tag (IpAddress in
// v1 messages, OCTET STRING inside SNMPv3). Null when it does not fit.
unsigned char* snmp_build_pdu(snmp_pdu* pdu, unsigned char* out, int32_t* remaining,
                              unsigned char agent_addr_tag = BER_IPADDRESS);
// Decodes a PDU element into a fresh record. With skip_unknown_values a
// binding whose value tag has no decoding gets no value; otherwise (v1/v2c)
// the parse fails. Answers 0, -1 (binding list missing or not a SEQUENCE)
// or -51 (header, field or binding does not decode).
int snmp_parse_pdu(snmp_pdu* pdu, const unsigned char* data, int32_t* remaining, bool skip_unknown_values);

// ------------------------------------------------------------ messages

// A whole v1/v2c message; on entry *length is the packet's capacity, on
// success the message's length. 0, or -1 on any failure.
int snmp_build(snmp_pdu* pdu, unsigned char* packet, int32_t* length, int32_t version, const unsigned char* community,
               int32_t community_length);
// Decodes a whole v1/v2c message into a fresh record; community must hold
// BER_MAX_COMMUNITY bytes. 0, -1 (not a message), -50 (version neither 0
// nor 1) or -51 (the PDU does not decode).
int snmp_parse(snmp_pdu* pdu, const unsigned char* data, unsigned char* community, uint32_t& community_length,
               snmp_version& version, int32_t length);
