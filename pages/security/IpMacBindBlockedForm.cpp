#include "pages/security/IpMacBindBlockedForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

namespace ip_mac_bind_blocked_form {
namespace {

enum Column { VlanId, Mac, VlanName, Port, RowStatus };

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.23.4.2.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.23.4.2.1.2", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.23.4.2.1.3", "VLAN Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.23.4.2.1.4", "Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.23.4.2.1.7", " Row Status", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.23.4.2.1.7")},
    {nullptr},
};

const PortListTableDescriptor Window{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 2,
    .StatusColumn = RowStatus,
    .Keys = {},
    .Pickers = {},
    .AddStages = {},
    .SetStages = {},
    .DeleteStatus = "destroy",
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 560,
    .Height = 320,
    .DeleteAsks = false,
};

} // namespace
} // namespace ip_mac_bind_blocked_form

TIpMacBindBlockedForm::TIpMacBindBlockedForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, ip_mac_bind_blocked_form::Window, main) {}
