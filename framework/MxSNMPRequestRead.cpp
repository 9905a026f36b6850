#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "framework/MxDeviceSettings.h"
#include "framework/MxException.h"
#include "framework/MxIndexCoding.h"
#include "framework/MxMessages.h"
#include "framework/MxSNMPRequest.h"
#include "framework/MxText.h"
#include "framework/WalkOids.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/target.h"
#include "netlyx/uxsnmp.h"

namespace {

constexpr int32_t NoSuchName = -102;

// One readable variable's binding of a response.
struct Returned {
    int Index;
    const Oid* Expected;
    const Oid* Got;
    bool Ended;
    std::span<const uint32_t> Instance; // the row instance the binding belongs to
};

bool InstanceLess(std::span<const uint32_t> a, std::span<const uint32_t> b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

bool SameInstance(std::span<const uint32_t> a, std::span<const uint32_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace

int MxSNMPRequest::ChooseReadOperation(bool& ok) {
    switch (VarList.ItemType) {
    case SVT_SV:
        return PDU_GET;
    case MVT_SV:
        return UseGetNext ? PDU_GETNEXT : PDU_GET;
    case MVT_FMV:
    case MVT_UMV:
        return PDU_GETNEXT;
    default:
        ok = false;
        ReportFailure(-500 - MXE_BAD_ITEM_TYPE, FrameworkMessages[MXE_BAD_ITEM_TYPE]);
        return 0;
    }
}

MxSNMPRequest::Reply MxSNMPRequest::ProcessResponse(int32_t& code, std::string& message, const Pdu& pdu) {
    const bool table = VarList.IsTable();
    WalkOids& oids = *Oids;
    std::vector<Returned> returned;
    for (int i = 0; i < VarList.GetCount(); ++i)
        if (VarList.IsReadable(i))
            returned.push_back({i, nullptr, nullptr, false, {}});
    if (pdu.get_vb_count() != static_cast<int>(returned.size())) {
        // The bindings cannot be matched to the variables.
        if (code == 0)
            MapSnmpStatus(SNMP_STATUS_INVALID_PDU, code, message);
        return Reply::Failed;
    }

    for (std::size_t p = 0; p < returned.size(); ++p) {
        Returned& r = returned[p];
        r.Expected = &oids.Base(VarList, r.Index);
        r.Got = &pdu.vb_at(static_cast<int>(p)).get_oid();
        const Oid& previous = oids.Last(VarList, r.Index);
        if (code == NoSuchName && table) {
            // An SNMPv1 agent answers get-next beyond its last object with
            // noSuchName and the request's own bindings. On the first
            // request there is no last object: the agent refused the
            // columns themselves (outside the community's view, say), which
            // is no empty table.
            if (previous != *r.Got)
                return Reply::Failed;
            MapSnmpStatus(0, code, message);
            return Reply::Finished;
        }
        r.Ended = table && ColumnEnded(*r.Expected, previous, *r.Got);
        if (!r.Ended)
            r.Instance = InstanceOf(*r.Expected, *r.Got);
    }

    // The row is the lowest instance any column still in its table returned;
    // in a sparse table a column that has skipped ahead has no value in it.
    std::span<const uint32_t> row;
    for (const Returned& r : returned)
        if (!r.Ended && (row.empty() || (table && InstanceLess(r.Instance, row))))
            row = r.Instance;

    int ended = 0;
    for (std::size_t p = 0; p < returned.size(); ++p) {
        const Returned& r = returned[p];
        MxSNMPVarDef* var = VarList.GetVar(r.Index);
        const bool inRow = !r.Ended && (!table || SameInstance(r.Instance, row));
        if (inRow) {
            StoreVb(r.Index, pdu.vb_at(static_cast<int>(p)));
            oids.SetLast(VarList, r.Index, *r.Got);
            continue;
        }
        // Ask again from where the column stood, so that an ended column
        // ends again and a skipped-ahead column returns its next row again.
        *var->Value = r.Ended ? NotDone : NullValueText;
        ended += r.Ended;
        if (var->LastOid->empty())
            oids.SetLast(VarList, r.Index, *r.Expected);
    }
    if (ended == static_cast<int>(returned.size()))
        return Reply::Finished;
    if (table)
        ::SetRowInstance(VarList, row);
    for (int i = 0; i < VarList.GetCount(); ++i)
        EvalDerived(i, true);
    return table ? Reply::TableRow : Reply::Values;
}

SnmpTarget* MxSNMPRequest::PrepareRead(bool& ok, bool first, UTarget& userTarget, CTarget& communityTarget, Pdu& pdu,
                                       int& operation) {
    ok = Active != 0;
    if (!ok)
        return nullptr;
    SnmpTarget& target = MakeTargets(userTarget, communityTarget);
    BuildPdu(first ? PDU_READ_COLUMNS : PDU_READ_LAST, pdu);
    operation = ChooseReadOperation(ok);
    return ok ? &target : nullptr;
}

bool MxSNMPRequest::Read(bool& ok, bool first) {
    UTarget userTarget;
    CTarget communityTarget;
    Pdu pdu;
    int operation = 0;
    SnmpTarget* target = PrepareRead(ok, first, userTarget, communityTarget, pdu, operation);
    if (!target)
        return false;
    const int status = !GlobalSession             ? SNMP_STATUS_FAILED
                       : operation == PDU_GETNEXT ? GlobalSession->get_next(pdu, *target)
                                                  : GlobalSession->get(pdu, *target);
    int32_t code = 0;
    std::string message;
    MapSnmpStatus(status, code, message);
    bool reported = false;
    if (code != 0 && !(code == NoSuchName && VarList.IsTable())) {
        ok = false;
        ReportFailure(code, message);
        reported = true;
    }
    if (!GlobalSession)
        return false;
    const Reply reply = ProcessResponse(code, message, pdu);
    if (reply == Reply::Failed) {
        ok = false;
        if (!reported)
            ReportFailure(code, message);
        return false;
    }
    return ok && reply == Reply::TableRow;
}

void MxSNMPRequest::ReadAsync(bool& ok, MxSNMPRequestCompletion completion, void* userData, bool first) {
    UTarget userTarget;
    CTarget communityTarget;
    Pdu pdu;
    int operation = 0;
    SnmpTarget* target = PrepareRead(ok, first, userTarget, communityTarget, pdu, operation);
    if (target)
        SendAsync(ok, operation, pdu, *target, completion, userData, true);
}
