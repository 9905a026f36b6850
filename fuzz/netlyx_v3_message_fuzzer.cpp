// SNMPv3 messages as this engine receives them. The first byte chooses:
// even, the rest is a raw datagram; odd, the rest is a scoped PDU that is
// secured for one of the engine's users (the second byte picks user and
// security level) so that the decryption and the decoding of the scoped PDU
// behind a valid digest are reached too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "netlyx/mp.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/usm.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/v3coding.h"
#include "netlyx/v3status.h"

namespace {

const char* const kEngine = "MxNetlyx_Application";

struct User {
  const char* name;
  int auth;
  int priv;
  int level;
};

const User kUsers[] = {
    {"noauth", SNMP_AUTHPROTOCOL_NONE, SNMP_PRIVPROTOCOL_NONE, SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV},
    {"md5des", SNMP_AUTHPROTOCOL_HMACMD5, SNMP_PRIVPROTOCOL_DES, SNMP_SECURITY_LEVEL_AUTH_NOPRIV},
    {"md5des", SNMP_AUTHPROTOCOL_HMACMD5, SNMP_PRIVPROTOCOL_DES, SNMP_SECURITY_LEVEL_AUTH_PRIV},
    {"shaidea", SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_IDEA, SNMP_SECURITY_LEVEL_AUTH_PRIV},
};

// Every engine ID the datagrams name is remembered (time table, keys per
// engine), so the engine starts afresh now and then.
constexpr int kRunsPerEngine = 20000;

void startEngine() {
  int status = 0;
  static Snmp session(status, 0);
  mpFinish();
  if (status != 0 || mpInit(&session, OctetStr(kEngine), 1) != SNMPV3_MP_OK) std::abort();
  for (const User& user : kUsers)
    usmAddUserName(OctetStr(user.name), user.auth, user.priv, OctetStr("fuzzpass1"), OctetStr("fuzzpass2"));
}

// A message of a user of this engine around the given scoped PDU bytes.
UsmBytes secured(const User& user, const uint8_t* scoped, size_t size) {
  V3Writer content;
  content.appendInt(77);
  content.appendInt(MP_MAX_MESSAGE_SIZE);
  const unsigned char flags = static_cast<unsigned char>(0x04 | (user.level == SNMP_SECURITY_LEVEL_AUTH_PRIV     ? 3
                                                                 : user.level == SNMP_SECURITY_LEVEL_AUTH_NOPRIV ? 1
                                                                                                                 : 0));
  content.appendString(&flags, 1);
  content.appendInt(SNMP_SECURITY_MODEL_USM);
  V3Writer global;
  global.appendSequenceHeader(content.size());
  global.appendRaw(content.bytes());
  const std::string engine(kEngine);
  UsmBytes whole;
  usmGenerateMsg(global.bytes().data(), global.size(), MP_MAX_MESSAGE_SIZE, UsmBytes(engine.begin(), engine.end()),
                 UsmBytes(user.name, user.name + std::char_traits<char>::length(user.name)), user.level, scoped,
                 static_cast<int>(size), nullptr, whole);
  return whole;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int runs = 0;
  if (runs++ % kRunsPerEngine == 0) startEngine();
  if (size < 2 || size > MP_MAX_MESSAGE_SIZE + 1) return 0;
  UsmBytes message;
  if (data[0] % 2 == 0)
    message.assign(data + 1, data + size);
  else
    message = secured(kUsers[data[1] % std::size(kUsers)], data + 2, size - 2);
  if (message.empty()) return 0;
  snmp_pdu* pdu = snmp_pdu_create(0);
  OctetStr engine, name, contextEngine, context;
  long level = 0, model = 0;
  snmp_version version = version1;
  const int status = mpSnmpParse(pdu, message.data(), static_cast<int32_t>(message.size()), engine, name, contextEngine,
                                 context, level, model, version, UdpAddress());
  if (status == SNMPV3_MP_OK) mpDeleteCacheEntry(static_cast<uint32_t>(pdu->reqid));
  snmp_free_pdu(pdu);
  if (mpGetCacheEntryCount() > 1000) std::abort();
  return 0;
}
