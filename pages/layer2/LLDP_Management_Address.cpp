#include "pages/layer2/LLDP_Management_Address.h"

#include "framework/MxSNMPVarDef.h"

TLLDP_Management_Address* LLDP_Management_Address = nullptr;

namespace lldp_management_address {
namespace {

// The address key codes octet for octet at any length: one of two or three
// octets no longer ends the read or names another row's address.
const MxSNMPVarDef Columns[] = {
    {"", "Management Address Subtype", SYN_INTEGER, ACC_NOTACCESS},
    {"", "Management Address", SYN_INETADDRESS, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.1.7.1.1", "Configuration Management Address Ports TX Enable", SYN_BITLIST, ACC_READWRITE},
    {nullptr},
};

const PortListField Keys[] = {{0, "Management Address Subtype", "%i"}, {1, "Management Address", "%s"}};
const PortListPickerTab Pickers[] = {{2, "Ports", true}};
const int PortsColumn[] = {2};
const PortListStage SetStages[] = {{"Ports TX Enable", PortsColumn, nullptr}};

const PortListTableDescriptor WindowDescriptor{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 2,
    .StatusColumn = -1,
    .Keys = Keys,
    .Pickers = Pickers,
    .AddStages = {},
    .SetStages = SetStages,
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 698,
    .Height = 520,
    .StopButton = true,
    .WhileBusy = {.Refresh = "Get data not complete!", .Set = "Get data not complete"},
    .Scaled = false,
};

} // namespace
} // namespace lldp_management_address

TLLDP_Management_Address::TLLDP_Management_Address(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, lldp_management_address::WindowDescriptor, main) {}
