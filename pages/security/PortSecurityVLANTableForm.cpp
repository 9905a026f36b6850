#include "pages/security/PortSecurityVLANTableForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

namespace port_security_vlan_table_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.63.3.2.1.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.63.3.2.1.1.2", "Max. Learn Address", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.63.3.2.1.1.3", "Clear Control", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.OtherStart},
    {nullptr},
};

const PortListField Keys[] = {{0, "VLAN ID", "%i"}};
const PortListField Fields[] = {
    {1, "Max. Learn Address (0-3328)", "%i{n0x3328l4}"},
    {2, "Clear Control", nullptr},
};

const int Limit[] = {1, 2};
const PortListStage SetStages[] = {{"VLAN limit", Limit, nullptr}};

const PortListTableDescriptor Table{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = -1,
    .Keys = Keys,
    .Pickers = {},
    .AddStages = {},
    .SetStages = SetStages,
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 600,
    .Height = 280,
    .Fields = Fields,
    .StopButton = true,
    .Scaled = false,
};

const PortSecurityLimitDescriptor Window{
    .Table = Table,
    .LimitField = 0,
    .RefreshNotReady = "Get data not complete.",
    .SetNotReady = "Get data not complete",
};

} // namespace
} // namespace port_security_vlan_table_form

TPortSecurityVLANTableForm::TPortSecurityVLANTableForm(TComponent* owner, MainServices& main)
    : TPortSecurityLimitTableForm(owner, port_security_vlan_table_form::Window, main) {
    SetName("PortSecurityVLANTableForm");
}
