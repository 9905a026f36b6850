#include "pages/layer2/McastProxyGroupForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"
#include "gui/MainServices.h"
#include "gui/PageReadiness.h"
#include "vcl/Dialogs.h"

TMcastProxyGroupForm* McastProxyGroupForm = nullptr;

namespace mcast_proxy_group_form {
namespace {

using catalogue::OptionListOf;

const MxSNMPVarDef IGMPColumns[] = {
    {"1.3.6.1.4.1.64223.12.80.2.1.1.1.1", "Destination Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.80.2.1.1.1.2", "Source Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.80.2.1.1.1.3", "Downstream VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.80.2.1.1.1.4", "Downstream VLAN Member Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.80.2.1.1.1.5", "State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.80.2.1.1.1.5")},
    {nullptr},
};

const MxSNMPVarDef MLDColumns[] = {
    {"1.3.6.1.4.1.64223.12.80.2.2.1.1.1", "Destination Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.80.2.2.1.1.2", "Source Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.80.2.2.1.1.3", "Downstream VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.80.2.2.1.1.4", "Downstream VLAN Member Ports", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.80.2.2.1.1.5", "Status", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.80.2.2.1.1.5")},
    {nullptr},
};

// Wide enough for the 32 hexadecimal digits of an IPv6 address.
constexpr int IPv6EditWidth = 270;

// Every value is shown, none edited: the window adds nothing, so its keys
// stay read-only. Without a selected group the state shows nothing, not
// the first state, which would be no group's.
const PortListField IGMPShown[] = {
    {0, "Destination Address", "%s"},
    {1, "Source Address", "%s"},
    {2, "Downstream VLAN ID", "%s"},
    {4, "State", nullptr},
};
const PortListField MLDShown[] = {
    {0, "Destination Address", "%s", nullptr, nullptr, IPv6EditWidth},
    {1, "Source Address", "%s", nullptr, nullptr, IPv6EditWidth},
    {2, "Downstream VLAN ID", "%s"},
    {4, "State", nullptr},
};

const PortListPickerTab Pickers[] = {{3, "Downstream VLAN Member Ports", false}};

} // namespace
} // namespace mcast_proxy_group_form

const PortListTableDescriptor IGMPProxyGroups{
    .Columns = mcast_proxy_group_form::IGMPColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 3,
    .StatusColumn = -1,
    .Keys = mcast_proxy_group_form::IGMPShown,
    .Pickers = mcast_proxy_group_form::Pickers,
    .AddStages = {},
    .SetStages = {},
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    // Large enough for the four values above three rows of port boxes.
    .Width = 655,
    .Height = 480,
};

const PortListTableDescriptor MLDProxyGroups{
    .Columns = mcast_proxy_group_form::MLDColumns,
    .ItemType = MVT_FMV,
    .KeyCount = 3,
    .StatusColumn = -1,
    .Keys = mcast_proxy_group_form::MLDShown,
    .Pickers = mcast_proxy_group_form::Pickers,
    .AddStages = {},
    .SetStages = {},
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 730,
    .Height = 480,
    .EntryWaitsForRow = true,
};

TMcastProxyGroupForm::TMcastProxyGroupForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, main.McastProxyGroupKind() == 1 ? IGMPProxyGroups : MLDProxyGroups, main) {
    RefreshBtn->OnClick = BindMethod(this, &TMcastProxyGroupForm::GetButtonClick);
}

void TMcastProxyGroupForm::GetButtonClick(TObject* sender) {
    if (!Readiness->DataComplete()) {
        ShowMessage("Get data not complete!");
        return;
    }
    RefreshBtnClick(sender);
}
