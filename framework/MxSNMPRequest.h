#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/MxAsyncContext.h"
#include "framework/MxSNMPError.h"
#include "framework/MxSNMPVarList.h"

class CTarget;
class Pdu;
class SnmpTarget;
class UTarget;
class Vb;
class WalkOids;

struct MxSNMPDevice {
    std::string Address;
    uint16_t Port = 0;
};

struct MxSNMPScope {
    std::string ContextEngineId;
    std::string ContextName;
};

struct MxSNMPSecurity {
    uint8_t Version = 0;
    std::string ReadCommunity;
    std::string WriteCommunity;
    int32_t SecurityModel = 0;
    int32_t SecurityLevel = 0;
    std::string SecurityName;
    std::string AuthPassword;
    std::string PrivPassword;
    int32_t AuthProtocol = 0;
    int32_t PrivProtocol = 0;
};

// A caller's source of the values of a write with a column list.
class MxValueProvider {
public:
    virtual ~MxValueProvider() = default;
    // The value text of the column at this position of the column list
    // (counted from 0 in list order).
    virtual void GetValue(int position, std::string& text) = 0;
};

// What BuildPdu builds.
enum MxPduKind : int {
    PDU_READ_COLUMNS = 0, // read from the column OIDs (the first row or a plain read)
    PDU_READ_LAST = 1,    // continue a walk from every variable's last OID
    PDU_WRITE = 2,
};

// One conversation with the agent about one variable list: builds targets
// and PDUs from the list, sends them through the global session blocking or
// with a completion, stores every returned value as text into the list and
// walks tables row by row with get-next.
class MxSNMPRequest {
public:
    MxSNMPRequest();
    // Clears Active and waits (at most WaitLimitMs) while asynchronous
    // requests are outstanding, processing window messages and pending
    // protocol events; requests still queued after that are cancelled.
    virtual ~MxSNMPRequest();
    MxSNMPRequest(const MxSNMPRequest&) = delete;
    MxSNMPRequest& operator=(const MxSNMPRequest&) = delete;

    static constexpr uint32_t WaitLimitMs = 6000;

    // What the destructor does, for owners that must end the conversation
    // while their own members still live: clears Active, waits, cancels.
    void Close();

    void LoadDeviceSettings();
    uint64_t GetErrorCount() const { return ErrorCount; }

    // One blocking read; true while a table walk has produced a row.
    bool Read(bool& ok, bool first);
    void ReadAsync(bool& ok, MxSNMPRequestCompletion completion, void* userData, bool first);
    // One blocking set; true when a read-back of a table produced a row.
    bool Write(bool& ok, MxSNMPError& error, bool readBack, const std::string& columns, MxValueProvider* provider);
    void WriteAsync(bool& ok, MxSNMPRequestCompletion completion, void* userData, bool readBack,
                    const std::string& columns, MxValueProvider* provider);

    // Handles every completion of an asynchronous request (through
    // SnmpCallbackTrampoline): stores the values and calls the completion.
    static void OnAsyncResponse(const MxAsyncContext& context, int reason, Pdu& pdu, SnmpTarget& target);

    SnmpTarget& MakeTargets(UTarget& userTarget, CTarget& communityTarget);
    void BuildPdu(int kind, Pdu& pdu);

    void SetRowInstance(const std::string& instance);
    std::string BuildInstance();

    bool FilterCurrentRow() { return FilterRow(RowFilter); }
    bool CheckRowFilter(const std::string& condition) { return FilterRow(condition); }

    virtual std::string ExpandVarRefs(const std::string& expression, bool quote, const std::string& marker);
    virtual std::string DecodeIndex(int index, const std::string& instance);
    virtual std::string EncodeIndex(int index);
    virtual void StoreVb(int index, const Vb& vb);
    virtual void BuildVb(int index, Vb& vb);
    virtual void EvalDerived(int index, bool afterRead);
    virtual bool FilterRow(const std::string& condition);
    virtual bool IsColumnEnd(const std::string& expected, const std::string& previous, const std::string& returned);

    void (*OnError)(MxSNMPError* error) = nullptr;
    uint8_t UseGetNext = 0;
    int32_t Timeout = 0;
    int32_t Retries = 1;
    MxSNMPDevice Device;
    MxSNMPScope Scope;
    MxSNMPSecurity Security;
    MxSNMPVarList VarList;
    std::string RowFilter;
    uint8_t Active = 1;
    int32_t Outstanding = 0;
    uint64_t ErrorCount = 0;
    // The message of the last failure counted, for callers that report a
    // failed synchronous read in their own words.
    std::string LastFailure;
    // The variables the last SET carried.
    const std::vector<MxWrittenVar>& LastWritten() const { return Written; }

private:
    friend void SnmpCallbackTrampoline(int, Snmp*, Pdu&, SnmpTarget&, void*);

    // What a response gave: a table row (the walk goes on), the values of a
    // scalar read, the end of the walk, or a failure.
    enum class Reply { TableRow, Values, Finished, Failed };

    // The base OID of variable i: its OID, with the list's instance appended
    // when there is one.
    std::string BaseOid(int index) const;
    // Processes a response PDU into the list; code is the mapped status.
    Reply ProcessResponse(int32_t& code, std::string& message, const Pdu& pdu);
    // Counts a failure found here and hands it to OnError.
    void ReportFailure(int32_t code, const std::string& message);
    void ReportStatus(int status);
    int ChooseReadOperation(bool& ok);
    // Targets, PDU and operation of a read; NULL when nothing is to be sent.
    SnmpTarget* PrepareRead(bool& ok, bool first, UTarget& userTarget, CTarget& communityTarget, Pdu& pdu,
                            int& operation);
    void PrepareWrite(const std::string& columns, MxValueProvider* provider);
    // Stores a set reply's values into the written variables, matched by
    // OID; true when a table row was read back.
    bool StoreWrittenValues(const std::vector<MxWrittenVar>& written, const Pdu& pdu);
    void SendAsync(bool& ok, int operation, Pdu& pdu, SnmpTarget& target, MxSNMPRequestCompletion completion,
                   void* userData, bool processResponse);
    void Forget(MxAsyncContext* context);

    std::vector<MxAsyncContext*> Queued; // sent, completion not yet run
    std::vector<MxWrittenVar> Written;   // what the last set PDU carries
    std::unique_ptr<WalkOids> Oids;      // where a walk's columns stand
};
