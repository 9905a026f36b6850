#include "framework/MxSNMPRequest.h"

#include <algorithm>
#include <memory>

#include "framework/MxDeviceAddress.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxException.h"
#include "framework/MxSNMPError.h"
#include "framework/WalkOids.h"
#include "netlyx/address.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/target.h"
#include "netlyx/usm.h"
#include "netlyx/uxsnmp.h"

namespace {

enum : int {
    ERR_BAD_ADDRESS = 9,
    ERR_GETNEXT_ON_SCALARS = 10,
    COMMON_PDU_TOO_SMALL = 13,
};

UsmBytes SecurityBytes(const std::string& text) { return UsmBytes(text.begin(), text.end()); }

} // namespace

MxSNMPRequest::MxSNMPRequest() : Oids(std::make_unique<WalkOids>()) { LoadDeviceSettings(); }

MxSNMPRequest::~MxSNMPRequest() { Close(); }

void MxSNMPRequest::LoadDeviceSettings() {
    const MxDeviceSettings& s = DeviceSettings;
    Device = {s.Address, s.Port};
    Scope = {s.ContextEngineId, s.ContextName};
    Security = {s.Version,      s.ReadCommunity, s.WriteCommunity, s.SecurityModel, s.SecurityLevel,
                s.SecurityName, s.AuthPassword,  s.PrivPassword,   s.AuthProtocol,  s.PrivProtocol};
    Timeout = s.Timeout;
}

std::string MxSNMPRequest::BaseOid(int index) const {
    const std::string oid = VarList.GetVar(index)->Oid;
    return VarList.Instance.empty() ? oid : oid + "." + VarList.Instance;
}

SnmpTarget& MxSNMPRequest::MakeTargets(UTarget& userTarget, CTarget& communityTarget) {
    const UdpAddress& address = DeviceAddressOf(Device.Address, Device.Port);
    if (!address.valid())
        ThrowFrameworkError(ERR_BAD_ADDRESS);
    // Only the target the request goes through is given the address: each
    // takes a copy of it, once a request.
    if (Security.Version == version3) {
        userTarget.set_address(address);
        userTarget.set_version(version3);
        userTarget.set_retry(Retries);
        userTarget.set_timeout(static_cast<unsigned long>(Timeout));
        userTarget.set_security_model(Security.SecurityModel);
        userTarget.set_security_name(Security.SecurityName.c_str());
        // A user the library refuses (an empty password for a protocol) would
        // leave it sending with whatever keys it held before: stop here.
        const int status =
            usmAddUserName(SecurityBytes(Security.SecurityName), Security.AuthProtocol, Security.PrivProtocol,
                           SecurityBytes(Security.AuthPassword), SecurityBytes(Security.PrivPassword));
        if (status != SNMPv3_USM_OK)
            ThrowSnmpStatus(status);
        return userTarget;
    }
    communityTarget.set_address(address);
    communityTarget.set_version(static_cast<snmp_version>(Security.Version));
    communityTarget.set_retry(Retries);
    communityTarget.set_timeout(static_cast<unsigned long>(Timeout));
    communityTarget.set_readcommunity(Security.ReadCommunity.c_str());
    communityTarget.set_writecommunity(Security.WriteCommunity.c_str());
    return communityTarget;
}

void MxSNMPRequest::BuildPdu(int kind, Pdu& pdu) {
    pdu.set_security_level(Security.SecurityLevel);
    pdu.set_context_name(Scope.ContextName.c_str());
    pdu.set_context_engine_id(Scope.ContextEngineId.c_str());
    const uint8_t type = VarList.ItemType;
    if (kind == PDU_READ_LAST && (type == SVT_SV || type == MVT_SV))
        ThrowFrameworkError(ERR_GETNEXT_ON_SCALARS);
    Written.clear();
    // Made in place and handed to the PDU, which would otherwise copy each.
    std::vector<std::unique_ptr<Vb>> vbs;
    for (int i = 0; i < VarList.GetCount(); ++i) {
        MxSNMPVarDef* var = VarList.GetVar(i);
        if (kind != PDU_WRITE) {
            if (!VarList.IsReadable(i))
                continue;
            if (kind == PDU_READ_COLUMNS)
                var->LastOid->clear();
            // A walk's next request asks from where each column stood.
            vbs.push_back(std::make_unique<Vb>(kind == PDU_READ_LAST ? Oids->Last(VarList, i)
                                               : type == SVT_SV      ? Oid((BaseOid(i) + ".0").c_str())
                                                                     : Oids->Base(VarList, i)));
            continue;
        }
        if ((VarList.IsTable() && i < VarList.KeyCount) || !VarList.IsWritten(i))
            continue;
        const std::string base = BaseOid(i);
        std::string oid;
        switch (type) {
        case SVT_SV:
            oid = base + ".0";
            break;
        case MVT_SV:
            oid = base;
            break;
        case MVT_FMV:
        case MVT_UMV:
            oid = base + "." + BuildInstance();
            break;
        default:
            ThrowFrameworkError(MXE_BAD_ITEM_TYPE);
        }
        auto vb = std::make_unique<Vb>(Oid(oid.c_str()));
        vb->set_syntax(static_cast<unsigned long>(var->Syntax));
        BuildVb(i, *vb);
        vbs.push_back(std::move(vb));
        Written.push_back({i, oid});
    }
    // A PDU holds at most 50 bindings: a longer write would be cut short
    // silently, and a longer read could not be matched to its variables.
    if (vbs.size() > static_cast<std::size_t>(Pdu::kMaxVbs))
        ThrowCommonError(COMMON_PDU_TOO_SMALL);
    for (std::unique_ptr<Vb>& vb : vbs)
        pdu.append_vb(std::move(vb));
}

bool MxSNMPRequest::IsColumnEnd(const std::string& expected, const std::string& previous, const std::string& returned) {
    return VarList.IsTable() && ColumnEnded(Oid(expected.c_str()), Oid(previous.c_str()), Oid(returned.c_str()));
}

void MxSNMPRequest::ReportFailure(int32_t code, const std::string& message) {
    ++ErrorCount;
    LastFailure = message;
    MxSNMPError error;
    error.Code = code;
    error.Message = message;
    error.ErrorCount = ErrorCount;
    if (OnError)
        OnError(&error);
}

void MxSNMPRequest::ReportStatus(int status) {
    int32_t code = 0;
    std::string message;
    MapSnmpStatus(status, code, message);
    ReportFailure(code, message);
}
