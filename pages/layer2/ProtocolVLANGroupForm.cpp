#include "pages/layer2/ProtocolVLANGroupForm.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"
#include "vcl/Dialogs.h"

TProtocolVLANGroupForm* ProtocolVLANGroupForm = nullptr;

namespace protocol_vlan_group_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.2.1.17.7.1.5.1.1.1", "Template Frame Type", SYN_INTEGER, ACC_NOTACCESS,
     catalogue::OptionListOf("1.3.6.1.2.1.17.7.1.5.1.1.1")},
    {"1.3.6.1.2.1.17.7.1.5.1.1.2", "Template Protocol Value", SYN_OCTETSTR, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.5.1.1.3", "Group ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.5.1.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.RowStatusShort},
    {nullptr},
};

// The protocol value is two octets in the row's index: exactly four hex
// digits, or the row named would not be the one typed.
int CheckProtocolValue(TControl* control) {
    const std::string text = static_cast<TEdit*>(control)->Text();
    if (text.size() == 4 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return 1;
    ShowMessage("Template Protocol Value must be four hex digits.");
    return 0;
}

const PortListField Keys[] = {
    {0, "Template Frame Type", nullptr, nullptr, "Template Frame Type must be set."},
    {1, "Template Protocol Value", "%h{l4}", CheckProtocolValue, "Template Protocol Value must be set."},
};
const PortListField Fields[] = {{2, "Group ID", "%i{n1x16l2}", nullptr, "Group ID must be set."}};

const int GroupAndStatus[] = {2, 3};
const PortListStage AddStages[] = {{"Protocol group", GroupAndStatus, "createAndGo"}};

const PortListTableDescriptor WindowDescriptor{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 2,
    .StatusColumn = 3,
    .Keys = Keys,
    .Pickers = {},
    .AddStages = AddStages,
    .SetStages = {},
    .DeleteStatus = "destroy",
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 635,
    .Height = 345,
    .Fields = Fields,
    .GreyWhileSelected = true,
};

} // namespace
} // namespace protocol_vlan_group_form

TProtocolVLANGroupForm::TProtocolVLANGroupForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, protocol_vlan_group_form::WindowDescriptor, main) {}
