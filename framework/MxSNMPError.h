#pragma once
#include <cstdint>
#include <string>

// The record of one failure or completion of a request. A new record is all
// zero and empty.
struct MxSNMPError {
    int32_t Code = 0;         // 0 on success, else the framework's negative code
    int32_t ErrorIndex = 0;   // error index of the agent's response
    std::string Message;      // the text of the code
    std::string AgentAddress; // where the response came from
    uint16_t AgentPort = 0;   // its UDP port
    uint8_t Finished = 0;     // 1 when the read or walk ended with this completion
    uint64_t ErrorCount = 0;  // the request's failure count including this one
};

// Maps a status of the protocol library to the framework's code and text:
// agent error status n (1-18) gives -100 - n, SNMPv3 message-processing
// results -1402..-1418 give -201..-217, user-based-security results
// 1401..1414 give -301..-314, session results -1..-24 give -401..-424, the
// success values 0, 1400 and -1401 give 0 and anything else -528.
void MapSnmpStatus(int status, int32_t& code, std::string& message);

// Whether the agent answered with an error status (1 to 18): it refused
// the request, and took nothing of a refused SET.
bool RefusedByAgent(const MxSNMPError& error);

// Whether no reply the request could read came within its time-out and
// tries: whether the agent took a SET so ended is unknown.
bool ReplyLost(const MxSNMPError& error);

// Raises the failure that MapSnmpStatus gives for status, as an MxException
// carrying the text and the code.
[[noreturn]] void ThrowSnmpStatus(int status);
