#include "framework/MxSNMPError.h"

#include "framework/MxException.h"
#include "framework/MxMessages.h"
#include "netlyx/snmpstatus.h"

namespace {
constexpr int FrameworkUnknownError = 28;
// A session status's code.
constexpr int32_t SessionCode(int status) { return status - 400; }
} // namespace

void MapSnmpStatus(int status, int32_t& code, std::string& message) {
    if (status == 0 || status == 1400 || status == -1401) {
        code = 0;
        message = FrameworkMessages[0];
    } else if (status >= 1401 && status <= 1414) {
        code = 1100 - status;
        message = UsmMessages[status - 1401];
    } else if (status >= -1418 && status <= -1402) {
        code = status + 1201;
        message = MpMessages[-1402 - status];
    } else if (status >= 1 && status <= 18) {
        code = -100 - status;
        message = AgentErrorMessages[status - 1];
    } else if (status >= SNMP_STATUS_MALFORMED_REPLY && status <= -1) {
        code = SessionCode(status);
        message = SessionMessages[-1 - status];
    } else {
        code = -500 - FrameworkUnknownError;
        message = FrameworkMessages[FrameworkUnknownError];
    }
}

bool RefusedByAgent(const MxSNMPError& error) { return error.Code <= -101 && error.Code >= -118; }

bool ReplyLost(const MxSNMPError& error) {
    return error.Code == SessionCode(SNMP_STATUS_TIMEOUT) || error.Code == SessionCode(SNMP_STATUS_MALFORMED_REPLY);
}

void ThrowSnmpStatus(int status) {
    int32_t code = 0;
    std::string message;
    MapSnmpStatus(status, code, message);
    throw MxException(message, code);
}
