#pragma once
// Status lines compared whole: the clock time a line gives for its reply
// ("Receive at 10:00:00.") is written as "[TIME]".
#include <regex>
#include <string>

namespace guitest {

inline std::string TimeBlanked(const std::string& line) {
    static const std::regex time("[0-9]{1,2}:[0-9]{2}:[0-9]{2}");
    return std::regex_replace(line, time, "[TIME]");
}

// A read the agent never answered, and one it refused with genErr.
inline const std::string ReadTimedOut = "Get: (SNMPClass) SNMP request timed out! Receive at [TIME].";
inline const std::string ReadGeneralError = "Get: (SNMP) Cannot perform operation, General Error! Receive at [TIME].";
// A part of a window's reads that the agent refused with genErr, named.
inline std::string PartNotRead(const std::string& part) {
    return "Get: " + part + " not read: (SNMP) Cannot perform operation, General Error! Receive at [TIME].";
}

} // namespace guitest
