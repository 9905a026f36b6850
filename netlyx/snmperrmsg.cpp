// Texts of the library's statuses and of the counters that reports carry.

#include <iterator>

#include "netlyx/uxsnmp.h"

namespace {

const char* const kSessionTexts[] = {
    "Netlyx: Success!",
    "Netlyx: Operation failed!",
    "Netlyx: Resource unavailable!",
    "Netlyx: Internal error!",
    "Netlyx: Unsupported function!",
    "Netlyx: SNMP request timed out!",
    "Netlyx: Received SNMP Response!",
    "Netlyx: Received SNMP Notification (trap or inform)!",
    "Netlyx: Closing session with outstanding requests!",
    "Unknown error code!",
    "Netlyx: Class not valid!",
    "Netlyx: Invalid Pdu!",
    "Netlyx: Invalid Target!",
    "Netlyx: Invalid (null) Callback Function!",
    "Netlyx: Invalid Request Id!",
    "Netlyx: Invalid Notification Id!",
    "Netlyx: SNMP Operation not supported on specified Target!",
    "Netlyx: Invalid Object Identifier!",
    "Netlyx: Invalid Address!",
    "Netlyx: Agent indicates error in SNMP request!",
    "Netlyx: Transport is not supported!",
    "Netlyx: Transport is in use!",
    "Netlyx: Transport operation failed!",
    "Netlyx: Blocked Mode Shutdown!",
    "Netlyx: Malformed SNMP response!",
    "Unknown error code!",
};

const char* const kAgentTexts[] = {
    "Success",
    "SNMP: Response PDU Too Big!",
    "SNMP: Variable does not exist!",
    "SNMP: Cannot modify variable: Bad Value!",
    "SNMP: Cannot modify object, Read Only!",
    "SNMP: Cannot perform operation, General Error!",
    "SNMP: Cannot access variable, No Access!",
    "SNMP: Cannot create/modify variable, Wrong Type!",
    "SNMP: Cannot create/set variable, Wrong Length!",
    "SNMP: Cannot create/set variable, Wrong Encoding!",
    "SNMP: Cannot create/set variable, Wrong Value!",
    "SNMP: Cannot create variable, Creation Not Allowed!",
    "SNMP: Cannot create/set variable, Inconsistent Value!",
    "SNMP: Cannot create/set variable, Resource Unavailable!",
    "SNMP: Cannot create/set variable, Commit Failed!",
    "SNMP: Cannot create/set variable, Undo Failed!",
    "SNMP: Cannot perform operation, Authorization Error!",
    "SNMP: Cannot create/set variable, Not Writable!",
    "SNMP: Cannot create variable, Inconsistent Name!",
    "SNMP: Unknown Error Status!",
};

const char* const kMpTexts[] = {
    "SNMPv3: v3MP error!",
    "SNMPv3: v3MP ok!",
    "SNMPv3: Unsupported Security Model!",
    "SNMPv3: Message not in Time Window!",
    "SNMPv3: received same Message twice!",
    "SNMPv3: Invalid Message!",
    "SNMPv3: Invalid EngineID!",
    "SNMPv3: v3MP not initialized!",
    "SNMPv3: Parse Error!",
    "SNMPv3: Received Message with unknown MsgID!",
    "SNMPv3: Message does not match known message!",
    "SNMPv3: Community format error!",
    "SNMPv3: Unknown UserName!",
    "SNMPv3: Build error!",
    "SNMPv3: USM: error!",
    "SNMPv3: Unknown pdu handlers!",
    "SNMPv3: Unavailable Context!",
    "SNMPv3: Unknown Context!",
    "SNMPv3: Report sent!",
};

const char* const kUsmTexts[] = {
    "SNMPv3: USM: ok!",
    "SNMPv3: USM: error!",
    "SNMPv3: USM: Configfile write error!",
    "SNMPv3: USM: Unsupported SecurityLevel!",
    "SNMPv3: USM: Unknown SecurityName!",
    "SNMPv3: USM: Encryption error!",
    "SNMPv3: USM: Decryption error!",
    "SNMPv3: USM: Authentication error!",
    "SNMPv3: USM: Authentication failure!",
    "SNMPv3: USM: Parse error!",
    "SNMPv3: USM: Unknown EngineID!",
    "SNMPv3: USM: Message not in TimeWindow!",
    "SNMPv3: USM: Unsupported AuthProtocol!",
    "SNMPv3: USM: Unsupported PrivProtocol!",
    "SNMPv3: USM: Address error!",
    "SNMPv3: USM: unknown errorcode!",
};

struct ReportCounter {
  const char* oid;
  int status;
};

const ReportCounter kReportCounters[] = {
    {"1.3.6.1.6.3.15.1.1.1.0", 1403},   // usmStatsUnsupportedSecLevels
    {"1.3.6.1.6.3.15.1.1.2.0", 1411},   // usmStatsNotInTimeWindows
    {"1.3.6.1.6.3.15.1.1.3.0", 1404},   // usmStatsUnknownUserNames
    {"1.3.6.1.6.3.15.1.1.4.0", 1410},   // usmStatsUnknownEngineIDs
    {"1.3.6.1.6.3.15.1.1.5.0", 1408},   // usmStatsWrongDigests
    {"1.3.6.1.6.3.15.1.1.6.0", 1406},   // usmStatsDecryptionErrors
    {"1.3.6.1.6.3.11.2.1.1.0", -1402},  // snmpUnknownSecurityModels
    {"1.3.6.1.6.3.11.2.1.2.0", -1405},  // snmpInvalidMsgs
    {"1.3.6.1.6.3.11.2.1.3.0", -1415},  // snmpUnknownPDUHandlers
    {"1.3.6.1.6.3.12.1.4.0", -1416},    // snmpUnavailableContexts
    {"1.3.6.1.6.3.12.1.5.0", -1417},    // snmpUnknownContexts
};

constexpr int kUnknownAgentStatus = 19;

template <size_t N>
const char* entry(const char* const (&table)[N], long index) {
  if (index < 0) index = 0;
  if (index >= static_cast<long>(N)) index = N - 1;
  return table[index];
}

}  // namespace

const char* Snmp::error_msg(const int status) {
  if (status >= 1400) return entry(kUsmTexts, status - 1400);
  if (status < -1418) return kSessionTexts[std::size(kSessionTexts) - 1];
  if (status <= -1400) return entry(kMpTexts, -1400 - status);
  if (status < 0) return entry(kSessionTexts, -status);
  return entry(kAgentTexts, status);
}

int snmp_report_status(const Oid& report_oid) {
  for (const auto& counter : kReportCounters)
    if (report_oid == Oid(counter.oid)) return counter.status;
  return kUnknownAgentStatus;
}

const char* Snmp::error_msg(const Oid& report_oid) { return error_msg(snmp_report_status(report_oid)); }
