#pragma once
#include <cstdint>
#include <string>
#include <vector>

class MxSNMPRequest;
class MxSNMPVarList;
class Pdu;
class Snmp;
class SnmpTarget;
struct MxSNMPError;

// The caller's completion of an asynchronous read or write.
using MxSNMPRequestCompletion = void (*)(void* userData, MxSNMPError* error, MxSNMPVarList* varList);

struct MxAsyncContext;

// What processes a completion (always MxSNMPRequest::OnAsyncResponse).
using MxAsyncHandler = void (*)(const MxAsyncContext& context, int reason, Pdu& pdu, SnmpTarget& target);

// A variable that a set PDU carries, and the OID it was written at.
struct MxWrittenVar {
    int Index;
    std::string Oid;
};

// Carries one asynchronous request through the protocol library as its
// callback data. The request allocates it when it sends; the trampoline
// frees it after the completion has run. A request that is destroyed while
// the context is still queued detaches it (Request becomes NULL), and the
// trampoline then only frees it.
struct MxAsyncContext {
    MxAsyncHandler Handler = nullptr;
    MxSNMPRequest* Request = nullptr;
    uint8_t ProcessResponse = 0; // 1 for reads; for writes the read-back flag
    MxSNMPRequestCompletion Completion = nullptr;
    void* UserData = nullptr;
    unsigned long RequestId = 0; // the session's id of the sent request
    bool Write = false;
    std::vector<MxWrittenVar> Written; // a write's variables, to match a read-back by OID
};

// The completion function of every asynchronous framework request.
void SnmpCallbackTrampoline(int reason, Snmp* session, Pdu& pdu, SnmpTarget& target, void* callbackData);
