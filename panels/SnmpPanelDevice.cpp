#include "panels/SnmpPanelDevice.h"

#include "catalogue/Catalogue.h"

namespace panels {
namespace {

constexpr const char* LedStatusOid = "1.3.6.1.4.1.64223.11.118.3.4.1.1.1.2";
constexpr const char* LedModeOid = "1.3.6.1.4.1.64223.12.24.1.11.1.5";

const MxSNMPVarDef LedStatusTable[] = {
    {LedStatusOid, "swLedInfoFrontPanelLedStatus", SYN_OCTETSTR, ACC_READONLY},
    {},
};

MxSNMPVarList unitVarList(const MxSNMPVarDef* table, int unit) {
    MxSNMPVarList list(table, MVT_SV, 0);
    list.Instance = std::to_string(unit);
    return list;
}

void prepare(MxSNMPRequest2Controls& binder, MxSNMPVarList list) {
    binder.Request.VarList = std::move(list);
    binder.Asynchronous = 0;
}

} // namespace

MxSNMPVarList LedStatusVarList(int unit) { return unitVarList(LedStatusTable, unit); }

SnmpPanelDevice::SnmpPanelDevice(TForm* owner, int unit) : LedStatusRequest(owner), LedModeRequest(owner) {
    static const MxSNMPVarDef ledModeTable[] = {
        {LedModeOid, "Led Mode", SYN_INTEGER, ACC_READWRITE, catalogue::OptionListOf(LedModeOid)},
        {},
    };
    prepare(LedStatusRequest, LedStatusVarList(unit));
    prepare(LedModeRequest, unitVarList(ledModeTable, unit));
}

std::optional<std::string> SnmpPanelDevice::ReadLedStatus() {
    if (!LedStatusRequest.GetValues())
        return std::nullopt;
    return *LedStatusRequest.Request.VarList.GetVar(0)->Value;
}

// The mode travels as its option text ("normal", "poe") when the catalogue
// knows the column, as the number otherwise.
std::optional<int> SnmpPanelDevice::ReadLedMode() {
    if (!LedModeRequest.GetValues())
        return std::nullopt;
    const MxSNMPVarDef& var = *LedModeRequest.Request.VarList.GetVar(0);
    const std::string value = var.Options ? var.Options->TextToValue(*var.Value) : *var.Value;
    if (value == "1")
        return 1;
    if (value == "2")
        return 2;
    return std::nullopt;
}

bool SnmpPanelDevice::WriteLedMode(int mode) {
    MxSNMPVarDef& var = *LedModeRequest.Request.VarList.GetVar(0);
    const std::string value = std::to_string(mode);
    *var.Value = var.Options ? var.Options->ValueToText(value) : value;
    return LedModeRequest.SetValues(false, false);
}

} // namespace panels
