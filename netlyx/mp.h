#pragma once

// SNMPv3 message processing: turns a PDU record into a whole SNMPv3
// message and a received one back into a record, keeps the engine-ID table
// (which authoritative engine answers at which address) and the request
// cache (which outgoing request waits for which answer, which incoming
// request waits for its response), and answers failed incoming messages
// with reports. One engine per process, started once by mpInit. Statuses
// are the message-processing codes of snmpstatus.h (-1401 is success) and
// the security codes of v3status.h.

#include "netlyx/address.h"
#include "netlyx/asn1.h"
#include "netlyx/octet.h"
#include "netlyx/target.h"

#include <cstdint>

class Snmp;

// Largest SNMPv3 message sent or received.
inline constexpr int MP_MAX_MESSAGE_SIZE = 2048;

int mpInit(Snmp* session, const OctetStr& engineID, unsigned int engineBoots);
int mpFinish();

int mpGetLocalEngineID(OctetStr& engineID);
const unsigned char* mpGetLocalEngineID();
int mpGetLocalEngineIDLength();

// The engine ID that answers at host:port; the address form is the
// printable UDP address "host/port".
int mpAddToEngineIDTable(const OctetStr& engineID, const OctetStr& host, int port);
int mpGetFromEngineIDTable(OctetStr& engineID, const OctetStr& address);
int mpGetFromEngineIDTable(OctetStr& engineID, const OctetStr& host, int port);

// Forgets the cache row of a request that ended without its answer.
void mpDeleteCacheEntry(unsigned long requestID);
// An answer too large to process still ends its request: the request that
// the message id of its header names, with that request's cache row
// removed. 0 when the datagram is no answer to a request of ours.
unsigned long mpTakeRequestOfUnusableAnswer(const unsigned char* data, int32_t length);
// Rows in the request cache.
int mpGetCacheEntryCount();

// Builds the message into out; *outLength is the capacity on entry and the
// message's length on success.
int mpSnmpBuild(snmp_pdu* pdu, unsigned char* out, int32_t* outLength, const OctetStr& securityEngineID,
                const OctetStr& securityName, int securityModel, int securityLevel, const OctetStr& contextEngineID,
                const OctetStr& contextName);
// Parses a received message into a fresh record. On a failure of a
// response or report whose request is known, the record carries that
// request's id, so that the request can end with the failure.
int mpSnmpParse(snmp_pdu* pdu, const unsigned char* in, int32_t inLength, OctetStr& securityEngineID,
                OctetStr& securityName, OctetStr& contextEngineID, OctetStr& contextName, long& securityLevel,
                long& securityModel, snmp_version& version, const UdpAddress& from);
// True when the bytes start with a SEQUENCE whose first element is INTEGER 3.
bool mpTestV3(const unsigned char* data, int32_t length);

uint32_t mpGetSnmpUnknownSecurityModels();
uint32_t mpGetSnmpInvalidMsgs();
uint32_t mpGetSnmpUnknownPDUHandlers();
void mpIncSnmpUnknownSecurityModels();
void mpIncSnmpInvalidMsgs();
void mpIncSnmpUnknownPDUHandlers();
