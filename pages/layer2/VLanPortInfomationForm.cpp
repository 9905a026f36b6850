#include "pages/layer2/VLanPortInfomationForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

TVLanPortInfomationForm* VLanPortInfomationForm = nullptr;

namespace vlan_port_infomation_form {
namespace {

const catalogue::ConventionLists& Conventions = catalogue::Enums().Conventions;

// The port number is the bridge's own port column, walked beside the
// VLAN columns whose rows have the same port as instance.
const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.5.1.1", "Port VLAN ID", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.5.1.2", "Acceptable Frame Types", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.2.1.17.7.1.4.5.1.2")},
    {"1.3.6.1.2.1.17.7.1.4.5.1.3", "Ingress Filtering", SYN_INTEGER, ACC_READWRITE, &Conventions.TruthValue},
    {"1.3.6.1.2.1.17.7.1.4.5.1.4", "GVRP State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.2.1.17.7.1.4.5.1.5", "GVRP Failed Registrations", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.5.1.6", "GVRP Last PDU Origin", SYN_MACADDRESS, ACC_READONLY},
    {nullptr},
};

// The port VLAN ID is kept to 1 to 4094 (a PVID of 0 or 5000 would reach the
// switch), and Set without a selected port writes nothing instead of port 0.
const PortListField Fields[] = {
    {1, "Port VLAN ID", "%i{n1x4094}"},
    {2, "Acceptable Frame Types", nullptr},
    {3, "Ingress Filtering", nullptr},
    {4, "GVRP Status", nullptr},
};

const int Settings[] = {1, 2, 3, 4};
const PortListStage SetStages[] = {{"Port VLAN settings", Settings, nullptr}};

const PortListTableDescriptor WindowDescriptor{
    .Columns = Columns,
    .ItemType = MVT_FMV,
    .KeyCount = 1,
    .StatusColumn = -1,
    .Keys = {},
    .Pickers = {},
    .AddStages = {},
    .SetStages = SetStages,
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 593,
    .Height = 365,
    .Fields = Fields,
    .Scalar = nullptr,
    .WhileBusy = {.Refresh = "Refresh Not Complete", .Set = "Refresh Not Complete"},
};

} // namespace
} // namespace vlan_port_infomation_form

TVLanPortInfomationForm::TVLanPortInfomationForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, vlan_port_infomation_form::WindowDescriptor, main) {}
