#include "framework/MxDeviceSettings.h"
#include "framework/MxNumList.h"
#include "framework/MxSNMPRequest.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/target.h"
#include "netlyx/uxsnmp.h"

namespace {

// Puts the variable list back as it was (values, flags) when it goes out
// of scope, whatever happened in between.
class VarListRestorer {
public:
    explicit VarListRestorer(MxSNMPVarList& list) : List(list), Saved(list) {}
    ~VarListRestorer() { Restore(); }
    VarListRestorer(const VarListRestorer&) = delete;
    VarListRestorer& operator=(const VarListRestorer&) = delete;
    void Restore() {
        if (!Restored)
            List = Saved;
        Restored = true;
    }

private:
    MxSNMPVarList& List;
    MxSNMPVarList Saved;
    bool Restored = false;
};

} // namespace

void MxSNMPRequest::PrepareWrite(const std::string& columns, MxValueProvider* provider) {
    if (!columns.empty()) {
        MxNumList<int> list;
        list.Delimiter = ',';
        list.Parse(columns);
        for (int i = 0; i < VarList.GetCount(); ++i) {
            MxSNMPVarDef* var = VarList.GetVar(i);
            const int position = list.IndexOf(i);
            if (position < 0) {
                var->Access |= ACC_INVALID;
                continue;
            }
            var->Access &= ~ACC_INVALID;
            if (provider)
                provider->GetValue(position, *var->Value);
        }
    }
    for (int i = 0; i < VarList.GetCount(); ++i)
        EvalDerived(i, false);
}

bool MxSNMPRequest::StoreWrittenValues(const std::vector<MxWrittenVar>& written, const Pdu& pdu) {
    bool stored = false;
    for (int p = 0; p < pdu.get_vb_count(); ++p) {
        const std::string oid = pdu.vb_at(p).get_printable_oid();
        for (const MxWrittenVar& w : written)
            if (w.Oid == oid && w.Index < VarList.GetCount()) {
                StoreVb(w.Index, pdu.vb_at(p));
                stored = true;
            }
    }
    return stored && VarList.IsTable();
}

bool MxSNMPRequest::Write(bool& ok, MxSNMPError& error, bool readBack, const std::string& columns,
                          MxValueProvider* provider) {
    ok = true;
    if (!Active) {
        ok = false;
        return false;
    }
    Pdu pdu;
    UTarget userTarget;
    CTarget communityTarget;
    int status = SNMP_STATUS_FAILED;
    {
        VarListRestorer restorer(VarList);
        PrepareWrite(columns, provider);
        SnmpTarget& target = MakeTargets(userTarget, communityTarget);
        BuildPdu(PDU_WRITE, pdu);
        if (GlobalSession)
            status = GlobalSession->set(pdu, target);
    }
    MapSnmpStatus(status, error.Code, error.Message);
    if (error.Code != 0) {
        ok = false;
        error.ErrorCount = ++ErrorCount;
        return false;
    }
    return readBack && StoreWrittenValues(Written, pdu);
}

void MxSNMPRequest::WriteAsync(bool& ok, MxSNMPRequestCompletion completion, void* userData, bool readBack,
                               const std::string& columns, MxValueProvider* provider) {
    ok = true;
    if (!Active) {
        ok = false;
        return;
    }
    Pdu pdu;
    UTarget userTarget;
    CTarget communityTarget;
    SnmpTarget* target = nullptr;
    {
        VarListRestorer restorer(VarList);
        PrepareWrite(columns, provider);
        target = &MakeTargets(userTarget, communityTarget);
        BuildPdu(PDU_WRITE, pdu);
    }
    SendAsync(ok, PDU_SET, pdu, *target, completion, userData, readBack);
}
