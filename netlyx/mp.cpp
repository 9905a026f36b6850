#include "netlyx/mp.h"

#include "netlyx/snmpmsg.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/usm.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/v3coding.h"
#include "netlyx/v3hooks.h"
#include "netlyx/v3status.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kMinMaxSize = 484;
constexpr int kMaxContextLength = 255;
constexpr int32_t kLastMsgID = 0x7FFFFFFF;

struct EngineIdEntry {
  UsmBytes engineID;
  std::string host;
  int port = 0;
};

struct CacheEntry {
  int32_t msgID = 0;
  int32_t requestID = 0;
  UsmBytes securityEngineID;
  long securityModel = 0;
  UsmBytes securityName;
  long securityLevel = 0;
  UsmBytes contextEngineID;
  UsmBytes contextName;
  std::unique_ptr<SecurityStateReference> reference;

  bool sameMessage(const CacheEntry& o) const {
    return msgID == o.msgID && requestID == o.requestID && securityEngineID == o.securityEngineID &&
           securityModel == o.securityModel && securityName == o.securityName && securityLevel == o.securityLevel &&
           contextEngineID == o.contextEngineID && contextName == o.contextName;
  }
};

struct MpState {
  std::recursive_mutex lock;
  bool initialised = false;
  UsmBytes localEngineID;
  Snmp* session = nullptr;
  unsigned int msgIDCounter = 0;
  uint32_t unknownSecurityModels = 0;
  uint32_t invalidMsgs = 0;
  uint32_t unknownPDUHandlers = 0;
  std::vector<EngineIdEntry> engines;
  std::vector<CacheEntry> cache;
};

MpState& state() {
  static MpState instance;
  return instance;
}

using Guard = std::lock_guard<std::recursive_mutex>;
using PduRecord = std::unique_ptr<snmp_pdu, decltype(&snmp_free_pdu)>;

bool isOutgoingRequest(int command) {
  return command == PDU_GET || command == PDU_GETNEXT || command == PDU_SET || command == PDU_V1TRAP ||
         command == PDU_GETBULK || command == PDU_INFORM || command == PDU_V2TRAP;
}

bool awaitsAnswer(int command) {
  return command == PDU_GET || command == PDU_GETNEXT || command == PDU_SET || command == PDU_GETBULK ||
         command == PDU_INFORM;
}

bool isAnswer(int command) { return command == PDU_RESPONSE || command == PDU_REPORT; }

// This engine is authoritative for what it answers and for its traps.
bool sentByAuthority(int command) {
  return command == PDU_RESPONSE || command == PDU_V1TRAP || command == PDU_V2TRAP || command == PDU_REPORT;
}

int32_t nextMsgID() {
  MpState& s = state();
  const auto id = static_cast<int32_t>(s.msgIDCounter);
  if (++s.msgIDCounter >= static_cast<unsigned int>(kLastMsgID)) s.msgIDCounter = 1;
  return id;
}

int addToCache(CacheEntry&& entry) {
  auto& cache = state().cache;
  if (std::any_of(cache.begin(), cache.end(), [&](const CacheEntry& e) { return e.sameMessage(entry); }))
    return SNMPV3_MP_DOUBLED_MESSAGE;
  cache.push_back(std::move(entry));
  return SNMPV3_MP_OK;
}

CacheEntry* findInCache(int32_t msgID) {
  auto& cache = state().cache;
  auto it = std::find_if(cache.begin(), cache.end(), [&](const CacheEntry& e) { return e.msgID == msgID; });
  return it == cache.end() ? nullptr : &*it;
}

std::optional<CacheEntry> takeFromCache(int32_t msgID) {
  CacheEntry* found = findInCache(msgID);
  if (!found) return std::nullopt;
  CacheEntry entry = std::move(*found);
  *found = std::move(state().cache.back());
  state().cache.pop_back();
  return entry;
}

unsigned char flagsOf(int level, int command) {
  unsigned char flags = level == SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV ? 0x00
                        : level == SNMP_SECURITY_LEVEL_AUTH_NOPRIV ? 0x01
                                                                   : 0x03;
  if (awaitsAnswer(command)) flags |= 0x04;
  return flags;
}

// Scoped PDU: SEQUENCE { contextEngineID, contextName, PDU }.
bool encodeScopedPdu(snmp_pdu* pdu, const UsmBytes& contextEngineID, const UsmBytes& contextName, V3Writer& scoped) {
  unsigned char encoded[BER_MAX_PDU];
  int32_t remaining = sizeof encoded;
  const unsigned char* end = snmp_build_pdu(pdu, encoded, &remaining, BER_OCTET_STRING);
  if (!end) return false;
  V3Writer content;
  content.appendString(contextEngineID);
  content.appendString(contextName);
  content.appendRaw(encoded, static_cast<int>(end - encoded));
  scoped.appendSequenceHeader(content.size());
  scoped.appendRaw(content.bytes());
  return !content.failed() && !scoped.failed();
}

// Decodes a scoped PDU into a fresh record; false when it does not decode.
bool decodeScopedPdu(const UsmBytes& scoped, snmp_pdu* pdu, UsmBytes& contextEngineID, UsmBytes& contextName) {
  V3Reader reader(scoped.data(), static_cast<int>(scoped.size()));
  V3Reader seq(nullptr, 0);
  if (!reader.enterSequence(seq) || !seq.readString(contextEngineID, kMaxContextLength) ||
      !seq.readString(contextName, kMaxContextLength))
    return false;
  int32_t remaining = seq.remaining();
  return snmp_parse_pdu(pdu, seq.position(), &remaining, true) == 0;
}

// What a report says for a failure: the counter it carries and how it is
// secured.
struct ReportRule {
  int statuses[2];
  uint32_t oid[11];
  bool levelOne;     // sent without authentication
  bool modelUsm;     // sent with the user-based model whatever was received
  bool initialName;  // sent for the user "initial"
};

constexpr int kReportOidLength = 11;

const ReportRule kReportRules[] = {
    {{SNMPv3_USM_UNSUPPORTED_SECURITY_LEVEL, 0}, {1, 3, 6, 1, 6, 3, 15, 1, 1, 1, 0}, true, false, false},
    {{SNMPv3_USM_UNKNOWN_SECURITY_NAME, 0}, {1, 3, 6, 1, 6, 3, 15, 1, 1, 3, 0}, true, false, false},
    {{SNMPv3_USM_DECRYPTION_ERROR, 0}, {1, 3, 6, 1, 6, 3, 15, 1, 1, 6, 0}, true, false, false},
    {{SNMPv3_USM_AUTHENTICATION_ERROR, SNMPv3_USM_AUTHENTICATION_FAILURE},
     {1, 3, 6, 1, 6, 3, 15, 1, 1, 5, 0},
     true,
     false,
     false},
    {{SNMPv3_USM_PARSE_ERROR, SNMPV3_MP_INVALID_MESSAGE}, {1, 3, 6, 1, 6, 3, 11, 2, 1, 2, 0}, false, false, false},
    {{SNMPv3_USM_UNKNOWN_ENGINEID, SNMPV3_MP_INVALID_ENGINEID},
     {1, 3, 6, 1, 6, 3, 15, 1, 1, 4, 0},
     false,
     false,
     false},
    {{SNMPv3_USM_NOT_IN_TIME_WINDOW, SNMPV3_MP_NOT_IN_TIME_WINDOW},
     {1, 3, 6, 1, 6, 3, 15, 1, 1, 2, 0},
     false,
     false,
     false},
    {{SNMPV3_MP_UNSUPPORTED_SECURITY_MODEL, 0}, {1, 3, 6, 1, 6, 3, 11, 2, 1, 1, 0}, true, true, false},
};
const ReportRule kOtherReport = {{0, 0}, {1, 3, 6, 1, 6, 3, 11, 2, 1, 2, 0}, true, true, true};

const ReportRule& reportRuleOf(int status) {
  for (const ReportRule& rule : kReportRules)
    if (rule.statuses[0] == status || (rule.statuses[1] != 0 && rule.statuses[1] == status)) return rule;
  return kOtherReport;
}

uint32_t counterOfReport(int status) {
  switch (status) {
    case SNMPv3_USM_UNSUPPORTED_SECURITY_LEVEL:
      return usmGetStatsUnsupportedSecLevels();
    case SNMPv3_USM_UNKNOWN_SECURITY_NAME:
      return usmGetStatsUnknownUserNames();
    case SNMPv3_USM_DECRYPTION_ERROR:
      return usmGetStatsDecryptionErrors();
    case SNMPv3_USM_AUTHENTICATION_ERROR:
    case SNMPv3_USM_AUTHENTICATION_FAILURE:
      return usmGetStatsWrongDigests();
    case SNMPv3_USM_UNKNOWN_ENGINEID:
    case SNMPV3_MP_INVALID_ENGINEID:
      return usmGetStatsUnknownEngineIDs();
    case SNMPv3_USM_NOT_IN_TIME_WINDOW:
    case SNMPV3_MP_NOT_IN_TIME_WINDOW:
      return usmGetStatsNotInTimeWindows();
    case SNMPV3_MP_UNSUPPORTED_SECURITY_MODEL:
      return state().unknownSecurityModels;
    default:
      return state().invalidMsgs;
  }
}

struct Incoming {
  int32_t msgID = 0;
  long maxSize = 0;
  long level = 1;
  long model = 0;
  bool reportable = false;
  UsmIncoming usm;
};

// The row of an incoming message that waits for its answer (a response or
// a report), with the security state that secures that answer.
CacheEntry incomingRow(const Incoming& msg, int32_t requestID, std::unique_ptr<SecurityStateReference> reference,
                       const UsmBytes& contextEngineID, const UsmBytes& contextName) {
  CacheEntry row;
  row.msgID = msg.msgID;
  row.requestID = requestID;
  row.securityEngineID = msg.usm.securityEngineID;
  row.securityModel = msg.model;
  row.securityName = msg.usm.securityName;
  row.securityLevel = msg.level;
  row.contextEngineID = contextEngineID;
  row.contextName = contextName;
  row.reference = std::move(reference);
  return row;
}

// Answers a failed incoming message with a report to its sender.
int mpSendReport(const Incoming& in, int status, const UdpAddress& from) {
  MpState& s = state();
  PduRecord header(snmp_pdu_create(0), snmp_free_pdu);
  UsmBytes contextEngineID, contextName;
  long level = in.level;
  if (!in.usm.scopedPduReadable || !decodeScopedPdu(in.usm.scopedPDU, header.get(), contextEngineID, contextName)) {
    contextEngineID.clear();
    contextName.clear();
    header->reqid = 0;
    if (level == SNMP_SECURITY_LEVEL_AUTH_PRIV) level = SNMP_SECURITY_LEVEL_AUTH_NOPRIV;
  }
  const ReportRule& rule = reportRuleOf(status);
  long model = in.model;
  UsmBytes securityName = in.usm.securityName;
  if (rule.levelOne) level = SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV;
  if (rule.modelUsm) model = SNMP_SECURITY_MODEL_USM;
  if (rule.initialName) securityName = {'i', 'n', 'i', 't', 'i', 'a', 'l'};

  PduRecord report(snmp_pdu_create(PDU_REPORT), snmp_free_pdu);
  report->reqid = header->reqid;
  report->msgid = in.msgID;
  const uint32_t count = counterOfReport(status);
  if (snmp_add_raw_var(report.get(), rule.oid, kReportOidLength, BER_COUNTER32,
                       reinterpret_cast<const unsigned char*>(&count), sizeof count) != 0)
    return SNMPV3_MP_ERROR;
  unsigned char out[MP_MAX_MESSAGE_SIZE];
  int length = sizeof out;
  if (mpSnmpBuild(report.get(), out, &length, usmOctetsOf(s.localEngineID), usmOctetsOf(securityName),
                  static_cast<int>(model), static_cast<int>(level), usmOctetsOf(contextEngineID),
                  usmOctetsOf(contextName)) != SNMPV3_MP_OK)
    return SNMPV3_MP_ERROR;
  if (!s.session) return SNMPV3_MP_ERROR;
  UdpAddress destination(from);
  return s.session->send_raw_data(out, static_cast<unsigned int>(length), destination) == 0 ? SNMPV3_MP_OK
                                                                                            : SNMPV3_MP_ERROR;
}

// Reads msgVersion and msgGlobalData; the reader is left on the security
// parameters.
bool parseHeader(V3Reader& message, Incoming& in, unsigned char& flags) {
  long version = 0, msgID = 0;
  V3Reader global(nullptr, 0);
  UsmBytes flagBytes;
  if (!message.readInt(version) || version != 3 || !message.enterSequence(global) || !global.readInt(msgID) ||
      !global.readInt(in.maxSize) || !global.readString(flagBytes, 1) || flagBytes.size() != 1 ||
      !global.readInt(in.model) || !global.atEnd())
    return false;
  in.msgID = static_cast<int32_t>(msgID);
  flags = flagBytes[0];
  return true;
}

// Whether an answer may end the request of its cache row. An authenticated
// request is ended only by an answer that bears the user's digest, or by a
// report sent without authentication (an unknown engine or user, a wrong
// digest: what an agent says when it cannot authenticate the request);
// anyone who saw the request could send anything else.
bool mayEnd(const CacheEntry& row, const Incoming& in, int command) {
  return row.securityLevel == SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV || in.usm.authenticated ||
         (command == PDU_REPORT && in.level == SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV);
}

// A response or report that failed: when it answers a request of ours and
// may end it, the record gets that request's id so that the request ends
// with the failure instead of waiting for its time-out.
void identifyFailedAnswer(snmp_pdu* pdu, const Incoming& in) {
  PduRecord header(snmp_pdu_create(0), snmp_free_pdu);
  UsmBytes contextEngineID, contextName;
  const bool readable =
      in.usm.scopedPduReadable && decodeScopedPdu(in.usm.scopedPDU, header.get(), contextEngineID, contextName);
  if (readable && !isAnswer(header->command)) return;
  const int command = readable ? header->command : PDU_RESPONSE;
  const CacheEntry* pending = findInCache(in.msgID);
  if (!pending || !mayEnd(*pending, in, command)) return;
  pdu->command = command;
  pdu->reqid = takeFromCache(in.msgID)->requestID;
}

int securityLevelOf(unsigned char flags, int& status) {
  switch (flags & 0x03) {
    case 0x00:
      return SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV;
    case 0x01:
      return SNMP_SECURITY_LEVEL_AUTH_NOPRIV;
    case 0x03:
      return SNMP_SECURITY_LEVEL_AUTH_PRIV;
    default:
      ++state().invalidMsgs;
      status = SNMPV3_MP_INVALID_MESSAGE;
      return SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV;
  }
}

bool reportsUnknownEngine(const snmp_pdu* pdu) {
  static const uint32_t kUnknownEngineIDs[] = {1, 3, 6, 1, 6, 3, 15, 1, 1, 4, 0};
  const snmp_variable* first = pdu->variables;
  return first && first->name_length == 11 && std::equal(first->name, first->name + 11, kUnknownEngineIDs);
}

// Whether an answer fits the request that its cache row describes. A report
// of an unknown engine ID carries the agent's real engine ID, which is what
// a request with a wrong or outdated one needs to learn.
bool answerMatches(const snmp_pdu* pdu, const CacheEntry& row, const UsmBytes& engineID, long model,
                   const UsmBytes& name, long level, const UsmBytes& contextEngineID, const UsmBytes& contextName) {
  const int command = pdu->command;
  const bool engineOk = engineID == row.securityEngineID || row.securityEngineID.empty() ||
                        (command == PDU_REPORT && reportsUnknownEngine(pdu));
  if (command == PDU_REPORT)
    return engineOk && (model == row.securityModel || model == SNMP_SECURITY_MODEL_USM) &&
           (name == row.securityName || name == UsmBytes{'i', 'n', 'i', 't', 'i', 'a', 'l'});
  return engineOk && model == row.securityModel && name == row.securityName && level == row.securityLevel &&
         (contextEngineID == row.contextEngineID || row.contextEngineID.empty()) &&
         (contextName == row.contextName || row.contextName.empty());
}

// Hands this engine to the session and to the message layer.
void installHooks() {
  SnmpV3Hooks hooks;
  hooks.get_engine_id = [](OctetStr& engineID, const OctetStr& address) {
    return mpGetFromEngineIDTable(engineID, address);
  };
  hooks.add_engine_id = [](const OctetStr& engineID, const OctetStr& host, int port) {
    return mpAddToEngineIDTable(engineID, host, port);
  };
  hooks.delete_cache_entry = [](unsigned long requestID) { mpDeleteCacheEntry(requestID); };
  hooks.take_unusable_answer = [](const unsigned char* data, size_t length) {
    if (length > static_cast<size_t>(INT32_MAX)) return 0UL;
    return mpTakeRequestOfUnusableAnswer(data, static_cast<int32_t>(length));
  };
  hooks.get_local_engine_id = [](OctetStr& engineID) { mpGetLocalEngineID(engineID); };
  snmp_v3_install_hooks(hooks);
  static const SnmpV3Processing processing = {
      mpSnmpBuild, mpSnmpParse,
      [](const unsigned char* buffer, int32_t length) { return mpTestV3(buffer, length) ? 1 : 0; }};
  snmp_set_v3_processing(&processing);
}

}  // namespace

int mpInit(Snmp* session, const OctetStr& engineID, unsigned int engineBoots) {
  if (!session) return SNMPV3_MP_ERROR;
  Guard guard(state().lock);
  MpState& s = state();
  s.localEngineID = usmBytesOf(engineID);
  if (s.localEngineID.size() > 32) s.localEngineID.resize(32);
  s.initialised = true;
  s.session = session;
  installHooks();
  return usmInit(s.localEngineID.data(), static_cast<int>(s.localEngineID.size()), engineBoots, &s.msgIDCounter) ==
                 SNMPv3_USM_OK
             ? SNMPV3_MP_OK
             : SNMPV3_MP_ERROR;
}

int mpFinish() {
  Guard guard(state().lock);
  MpState& s = state();
  s.initialised = false;
  s.localEngineID.clear();
  s.session = nullptr;
  s.engines.clear();
  s.cache.clear();
  snmp_v3_install_hooks(SnmpV3Hooks{});
  snmp_set_v3_processing(nullptr);
  usmFinish();
  return SNMPV3_MP_OK;
}

int mpGetLocalEngineID(OctetStr& engineID) {
  Guard guard(state().lock);
  if (!state().initialised) return SNMPV3_MP_ERROR;
  engineID = usmOctetsOf(state().localEngineID);
  return SNMPV3_MP_OK;
}

const unsigned char* mpGetLocalEngineID() {
  Guard guard(state().lock);
  return state().localEngineID.data();
}

int mpGetLocalEngineIDLength() {
  Guard guard(state().lock);
  return static_cast<int>(state().localEngineID.size());
}

int mpAddToEngineIDTable(const OctetStr& engineID, const OctetStr& host, int port) {
  Guard guard(state().lock);
  auto& engines = state().engines;
  const std::string hostText(reinterpret_cast<const char*>(host.data()), host.len());
  for (EngineIdEntry& e : engines) {
    if (e.port == port && e.host == hostText) {
      e.engineID = usmBytesOf(engineID);
      return SNMPV3_MP_OK;
    }
  }
  engines.push_back({usmBytesOf(engineID), hostText, port});
  return SNMPV3_MP_OK;
}

int mpGetFromEngineIDTable(OctetStr& engineID, const OctetStr& address) {
  const std::string text(reinterpret_cast<const char*>(address.data()), address.len());
  const size_t slash = text.find('/');
  if (slash == std::string::npos) return SNMPV3_MP_ERROR;
  const int port = std::atoi(text.c_str() + slash + 1);
  return mpGetFromEngineIDTable(engineID, OctetStr(text.substr(0, slash).c_str()), port);
}

int mpGetFromEngineIDTable(OctetStr& engineID, const OctetStr& host, int port) {
  Guard guard(state().lock);
  const auto& engines = state().engines;
  if (engines.empty()) return SNMPV3_MP_NOT_INITIALIZED;
  const std::string hostText(reinterpret_cast<const char*>(host.data()), host.len());
  for (const EngineIdEntry& e : engines) {
    if (e.port == port && e.host == hostText) {
      engineID = usmOctetsOf(e.engineID);
      return SNMPV3_MP_OK;
    }
  }
  return SNMPV3_MP_ERROR;
}

void mpDeleteCacheEntry(unsigned long requestID) {
  Guard guard(state().lock);
  auto& cache = state().cache;
  auto it = std::find_if(cache.begin(), cache.end(), [&](const CacheEntry& e) {
    return static_cast<unsigned long>(static_cast<uint32_t>(e.requestID)) == requestID;
  });
  if (it == cache.end()) return;
  *it = std::move(cache.back());
  cache.pop_back();
}

unsigned long mpTakeRequestOfUnusableAnswer(const unsigned char* data, int32_t length) {
  Guard guard(state().lock);
  V3Reader datagram(data, length);
  V3Reader message(nullptr, 0);
  Incoming msg;
  unsigned char flags = 0;
  // Answers are never reportable; a reportable message is a request.
  if (!data || !datagram.enterSequence(message) || !datagram.atEnd() || !parseHeader(message, msg, flags) ||
      (flags & 0x04))
    return 0;
  std::optional<CacheEntry> row = takeFromCache(msg.msgID);
  return row ? static_cast<uint32_t>(row->requestID) : 0;
}

int mpGetCacheEntryCount() {
  Guard guard(state().lock);
  return static_cast<int>(state().cache.size());
}

int mpSnmpBuild(snmp_pdu* pdu, unsigned char* out, int32_t* outLength, const OctetStr& securityEngineID,
                const OctetStr& securityName, int securityModel, int securityLevel, const OctetStr& contextEngineID,
                const OctetStr& contextName) {
  Guard guard(state().lock);
  MpState& s = state();
  if (!s.initialised) return SNMPV3_MP_NOT_INITIALIZED;
  if (!pdu || !out || !outLength || *outLength <= 0) return SNMPV3_MP_BUILD_ERROR;
  const int command = pdu->command;
  std::unique_ptr<SecurityStateReference> reference;
  PduRecord probe(nullptr, snmp_free_pdu);
  snmp_pdu* toEncode = pdu;
  int32_t msgID = 0;
  if (isOutgoingRequest(command)) {
    if (securityEngineID.len() == 0) {
      // Discovery probe: no variables, no security.
      securityLevel = SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV;
      securityModel = SNMP_SECURITY_MODEL_USM;
      probe.reset(snmp_pdu_create(command));
      probe->reqid = pdu->reqid;
      probe->errstat = pdu->errstat;
      probe->errindex = pdu->errindex;
      toEncode = probe.get();
    }
    msgID = nextMsgID();
  } else if (isAnswer(command)) {
    msgID = pdu->msgid;
    std::optional<CacheEntry> row = takeFromCache(msgID);
    if (!row) return SNMPV3_MP_MATCH_ERROR;
    reference = std::move(row->reference);
  } else {
    return SNMPV3_MP_BUILD_ERROR;
  }

  const UsmBytes contextEngine = usmBytesOf(contextEngineID);
  const UsmBytes context = usmBytesOf(contextName);
  V3Writer scoped;
  if (!encodeScopedPdu(toEncode, contextEngine, context, scoped) || scoped.size() > *outLength)
    return SNMPV3_MP_BUILD_ERROR;

  V3Writer globalContent;
  globalContent.appendInt(msgID);
  globalContent.appendInt(*outLength);
  const unsigned char flags = flagsOf(securityLevel, command);
  globalContent.appendString(&flags, 1);
  globalContent.appendInt(securityModel);
  V3Writer global;
  global.appendSequenceHeader(globalContent.size());
  global.appendRaw(globalContent.bytes());
  if (global.failed()) return SNMPV3_MP_BUILD_ERROR;
  if (securityModel != SNMP_SECURITY_MODEL_USM) return SNMPV3_MP_UNSUPPORTED_SECURITY_MODEL;

  UsmBytes engineID = sentByAuthority(command) ? s.localEngineID : usmBytesOf(securityEngineID);
  const UsmBytes name = usmBytesOf(securityName);
  UsmBytes whole;
  const int status = usmGenerateMsg(global.bytes().data(), global.size(), *outLength, engineID, name, securityLevel,
                                    scoped.bytes().data(), scoped.size(), reference.get(), whole);
  if (status != SNMPv3_USM_OK) return status;
  std::memcpy(out, whole.data(), whole.size());
  *outLength = static_cast<int>(whole.size());
  if (awaitsAnswer(command)) {
    CacheEntry row;
    row.msgID = msgID;
    row.requestID = pdu->reqid;
    row.securityEngineID = std::move(engineID);
    row.securityModel = securityModel;
    row.securityName = name;
    row.securityLevel = securityLevel;
    row.contextEngineID = contextEngine;
    row.contextName = context;
    addToCache(std::move(row));
  }
  return SNMPV3_MP_OK;
}

int mpSnmpParse(snmp_pdu* pdu, const unsigned char* data, int32_t inLength, OctetStr& securityEngineID,
                OctetStr& securityName, OctetStr& contextEngineID, OctetStr& contextName, long& securityLevel,
                long& securityModel, snmp_version& version, const UdpAddress& from) {
  if (inLength > MP_MAX_MESSAGE_SIZE) return SNMPV3_MP_ERROR;
  Guard guard(state().lock);
  MpState& s = state();
  if (!s.initialised) return SNMPV3_MP_NOT_INITIALIZED;
  if (!pdu || !data || inLength <= 0) return SNMPV3_MP_PARSE_ERROR;
  // A copy: the digest check clears the MAC field while it computes.
  unsigned char in[MP_MAX_MESSAGE_SIZE];
  std::memcpy(in, data, static_cast<size_t>(inLength));

  V3Reader datagram(in, inLength);
  V3Reader message(nullptr, 0);
  Incoming msg;
  unsigned char flags = 0;
  if (!datagram.enterSequence(message) || !datagram.atEnd() || !parseHeader(message, msg, flags))
    return SNMPV3_MP_PARSE_ERROR;
  version = version3;
  pdu->msgid = msg.msgID;
  if (msg.maxSize < kMinMaxSize) return SNMPV3_MP_PARSE_ERROR;
  unsigned char tag = 0;
  V3Reader parameters(nullptr, 0);
  if (!message.element(tag, parameters)) return SNMPV3_MP_PARSE_ERROR;

  int status = SNMPV3_MP_OK;
  msg.level = securityLevelOf(flags, status);
  msg.reportable = (flags & 0x04) != 0;
  securityLevel = msg.level;
  securityModel = msg.model;
  auto reference = std::make_unique<SecurityStateReference>();
  if (msg.model == SNMP_SECURITY_MODEL_USM) {
    const int usm = usmProcessMsg(msg.maxSize, parameters.position(), parameters.remaining(),
                                  static_cast<int>(parameters.position() - in), static_cast<int>(msg.level), in,
                                  inLength, message.position(), message.remaining(), *reference, msg.usm);
    securityEngineID = usmOctetsOf(msg.usm.securityEngineID);
    securityName = usmOctetsOf(msg.usm.securityName);
    pdu->maxsize_scopedpdu = static_cast<int32_t>(msg.usm.maxSizeResponseScopedPDU);
    if (usm == SNMPv3_USM_PARSE_ERROR) ++s.invalidMsgs;
    if (usm != SNMPv3_USM_OK) status = usm == SNMPv3_USM_NOT_IN_TIME_WINDOW ? SNMPV3_MP_NOT_IN_TIME_WINDOW : usm;
    if (msg.usm.securityEngineID.empty()) status = SNMPV3_MP_INVALID_ENGINEID;
  } else {
    ++s.unknownSecurityModels;
    status = SNMPV3_MP_UNSUPPORTED_SECURITY_MODEL;
  }

  if (status != SNMPV3_MP_OK) {
    if (msg.reportable) {
      addToCache(incomingRow(msg, pdu->reqid, std::move(reference), {}, {}));
      mpSendReport(msg, status, from);
    } else {
      identifyFailedAnswer(pdu, msg);
    }
    return status;
  }

  UsmBytes contextEngine, context;
  if (!decodeScopedPdu(msg.usm.scopedPDU, pdu, contextEngine, context)) {
    ++s.invalidMsgs;
    return SNMPV3_MP_PARSE_ERROR;
  }
  contextEngineID = usmOctetsOf(contextEngine);
  contextName = usmOctetsOf(context);

  const int command = pdu->command;
  if (isAnswer(command)) {
    const CacheEntry* pending = findInCache(msg.msgID);
    if (!pending) return SNMPV3_MP_UNKNOWN_MSGID;
    if (!mayEnd(*pending, msg, command)) {
      // Dropped: the request goes on waiting for its authentic answer.
      ++s.invalidMsgs;
      pdu->reqid = 0;
      return SNMPV3_MP_MATCH_ERROR;
    }
    std::optional<CacheEntry> row = takeFromCache(msg.msgID);
    if (command == PDU_REPORT && pdu->reqid == 0) pdu->reqid = row->requestID;
    return answerMatches(pdu, *row, msg.usm.securityEngineID, msg.model, msg.usm.securityName, msg.level, contextEngine,
                         context)
               ? SNMPV3_MP_OK
               : SNMPV3_MP_MATCH_ERROR;
  }
  if (awaitsAnswer(command)) {
    if (!msg.usm.securityEngineID.empty() && msg.usm.securityEngineID != s.localEngineID) return SNMPV3_MP_MATCH_ERROR;
    // A copy of this row already held means the message came twice; the
    // new row and its security state are dropped.
    addToCache(incomingRow(msg, pdu->reqid, std::move(reference), contextEngine, context));
    return SNMPV3_MP_OK;
  }
  if (command == PDU_V1TRAP || command == PDU_V2TRAP) return SNMPV3_MP_OK;
  return SNMPV3_MP_ERROR;
}

bool mpTestV3(const unsigned char* data, int32_t length) {
  V3Reader datagram(data, length);
  V3Reader message(nullptr, 0);
  long version = 0;
  return datagram.enterSequence(message) && message.readInt(version) && version == 3;
}

uint32_t mpGetSnmpUnknownSecurityModels() {
  Guard guard(state().lock);
  return state().unknownSecurityModels;
}

uint32_t mpGetSnmpInvalidMsgs() {
  Guard guard(state().lock);
  return state().invalidMsgs;
}

uint32_t mpGetSnmpUnknownPDUHandlers() {
  Guard guard(state().lock);
  return state().unknownPDUHandlers;
}

void mpIncSnmpUnknownSecurityModels() {
  Guard guard(state().lock);
  ++state().unknownSecurityModels;
}

void mpIncSnmpInvalidMsgs() {
  Guard guard(state().lock);
  ++state().invalidMsgs;
}

void mpIncSnmpUnknownPDUHandlers() {
  Guard guard(state().lock);
  ++state().unknownPDUHandlers;
}
