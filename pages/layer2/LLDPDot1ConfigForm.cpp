#include "pages/layer2/LLDPDot1ConfigForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

TLLDPDot1ConfigForm* LLDPConfigProtocolForm = nullptr;
TLLDPDot1ConfigForm* LLDPConfigProtocolVLANForm = nullptr;
TLLDPDot1ConfigForm* LLDPConfigVLANNameForm = nullptr;

namespace lldp_dot1_config_form {
namespace {

const MxOptionList* const TruthValue = &catalogue::Enums().Conventions.TruthValue;

const MxSNMPVarDef ProtocolColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Protocol Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.1.4.1.1", "Protocol TX", SYN_INTEGER, ACC_READWRITE, TruthValue},
    {nullptr},
};

const MxSNMPVarDef ProtocolVlanColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.1.3.1.1", "Protocol VLAN TX", SYN_INTEGER, ACC_READWRITE, TruthValue},
    {nullptr},
};

const MxSNMPVarDef VlanNameColumns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.1.2.1.1", "VLAN Name TX", SYN_INTEGER, ACC_READWRITE, TruthValue},
    {nullptr},
};

const PortListField ProtocolKeys[] = {{0, "Port Number", "%i"}, {1, "Index", "%i"}};
const PortListField VlanKeys[] = {{0, "Port Number", "%i"}, {1, "VLAN ID", "%i"}};
const PortListField ProtocolFields[] = {{2, "Protocol TX", nullptr}};
const PortListField ProtocolVlanFields[] = {{2, "Protocol VLAN TX", nullptr}};
const PortListField VlanNameFields[] = {{2, "VLAN Name TX", nullptr}};

const int TxColumn[] = {2};
const PortListStage ProtocolSet[] = {{"Protocol TX", TxColumn, nullptr}};
const PortListStage ProtocolVlanSet[] = {{"Protocol VLAN TX", TxColumn, nullptr}};
const PortListStage VlanNameSet[] = {{"VLAN Name TX", TxColumn, nullptr}};

constexpr PortListTableDescriptor Dot1Window(const MxSNMPVarDef* columns, std::span<const PortListField> keys,
                                             std::span<const PortListField> fields, std::span<const PortListStage> set,
                                             int width, int height) {
    return {
        .Columns = columns,
        .ItemType = MVT_UMV,
        .KeyCount = 2,
        .StatusColumn = -1,
        .Keys = keys,
        .Pickers = {},
        .AddStages = {},
        .SetStages = set,
        .DeleteStatus = nullptr,
        .KeysMissing = nullptr,
        .NotReady = nullptr,
        .Width = width,
        .Height = height,
        .Fields = fields,
        .StopButton = true,
        .WhileBusy = {.Refresh = "Get data not complete!", .Set = "Get data not complete"},
    };
}

constexpr PortListTableDescriptor ProtocolTx =
    Dot1Window(ProtocolColumns, ProtocolKeys, ProtocolFields, ProtocolSet, 462, 467);
constexpr PortListTableDescriptor ProtocolVlanTx =
    Dot1Window(ProtocolVlanColumns, VlanKeys, ProtocolVlanFields, ProtocolVlanSet, 460, 471);
constexpr PortListTableDescriptor VlanNameTx =
    Dot1Window(VlanNameColumns, VlanKeys, VlanNameFields, VlanNameSet, 449, 470);

} // namespace
} // namespace lldp_dot1_config_form

const PortListTableDescriptor LldpDot1ProtocolTx = lldp_dot1_config_form::ProtocolTx;
const PortListTableDescriptor LldpDot1ProtocolVlanTx = lldp_dot1_config_form::ProtocolVlanTx;
const PortListTableDescriptor LldpDot1VlanNameTx = lldp_dot1_config_form::VlanNameTx;

TLLDPDot1ConfigForm::TLLDPDot1ConfigForm(TComponent* owner, MainServices& main,
                                         const PortListTableDescriptor* descriptor)
    : TPortListTableForm(owner, *descriptor, main) {}
