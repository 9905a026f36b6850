#include "pages/security/PortSecurityVLANOnPortForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

namespace port_security_vlan_on_port_form {
namespace {

// The port and the VLAN come from the instance and are never sent.
const MxSNMPVarDef Columns[] = {
    {"", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.63.3.3.1.1.1", "Max. Learn Address", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.63.3.3.1.1.2", "Add Control", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.63.3.3.1.1.2")},
    {nullptr},
};

const PortListField Keys[] = {
    {0, "Port Number", "%i", nullptr, "Please input Port number."},
    {1, "VLAN ID", "%i{n1x14094l4}", nullptr, "Please input a VLAN ID."},
};
const PortListField Fields[] = {{2, "Max. Learn Address (0-3328)", "%i{n0x3328l4}"}};

// A limit is added by writing add(2) into Add Control beside it; Set leaves
// Add Control as the row shows it.
const int Limit[] = {2, 3};
const PortListStage AddStages[] = {{"Port VLAN limit", Limit, "add"}};
const PortListStage SetStages[] = {{"Port VLAN limit", Limit, nullptr}};

const PortListTableDescriptor Table{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 2,
    .StatusColumn = 3,
    .Keys = Keys,
    .Pickers = {},
    .AddStages = AddStages,
    .SetStages = SetStages,
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 600,
    .Height = 290,
    .Fields = Fields,
    .GreyWhileSelected = true,
    .RefreshRestartsRead = true,
    .Scaled = false,
};

const PortSecurityLimitDescriptor Window{
    .Table = Table,
    .LimitField = 0,
    .RefreshNotReady = nullptr,
    .SetNotReady = nullptr,
};

} // namespace
} // namespace port_security_vlan_on_port_form

TPortSecurityVLANOnPortForm::TPortSecurityVLANOnPortForm(TComponent* owner, MainServices& main)
    : TPortSecurityLimitTableForm(owner, port_security_vlan_on_port_form::Window, main), PortEdit(KeyEdit(0)),
      VIDEdit(KeyEdit(1)) {
    SetName("PortSecurityVLANOnPortForm");
}
