#include "pages/acl/EgressACLPortGroupForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"
#include "gui/StackingPortUitForm.h"
#include "vcl/Dialogs.h"

namespace egress_acl_port_group_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.88.1.1.1.1", "Port Group ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.88.1.1.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.RowStatus},
    {"1.3.6.1.4.1.64223.12.88.1.1.1.3", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.88.1.1.1.4", "Port", SYN_BITLIST, ACC_READWRITE},
    {nullptr},
};

constexpr const char* EntryMissing = "Please input Port Group ID and Group Name.";

const PortListField Keys[] = {{0, "Prot Group ID", "%i{n1x64l2}"}};
// The name of a selected group is shown, not edited: Set leaves it as read.
const PortListField Fields[] = {{2, "Name", "%s{l16}", nullptr, EntryMissing, 0, true}};
const PortListPickerTab Pickers[] = {{3, "Ports", true}};

const int Group[] = {1, 2, 3};
const PortListStage AddStages[] = {{"Port group", Group, "createAndGo"}};
// The selected group's ports ticked now; its status and name, shown as read, stay out.
const PortListStage SetStages[] = {{"Port group", Group, nullptr}};

const PortListTableDescriptor Window{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = 1,
    .Keys = Keys,
    .Pickers = Pickers,
    .AddStages = AddStages,
    .SetStages = SetStages,
    .DeleteStatus = "destroy",
    .KeysMissing = EntryMissing,
    .NotReady = "Get data not complete",
    .Width = 640,
    .Height = 470,
    .Fields = Fields,
    .NoPortChosen = TEgressACLPortGroupForm::NoPorts,
    .DeleteAsks = false,
    .GreyWhileSelected = true,
    .Samples = PortListSamples::HeadOfButtons,
};

} // namespace
} // namespace egress_acl_port_group_form

TEgressACLPortGroupForm::TEgressACLPortGroupForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, egress_acl_port_group_form::Window, main) {
    SetName("EgressACLPortGroupForm");
}

void TEgressACLPortGroupForm::WriteSelectedRow() {
    if (PortPickers[0]->CountCheckedPorts() == 0) {
        ShowMessage(NoPorts);
        return;
    }
    TPortListTableForm::WriteSelectedRow();
}
