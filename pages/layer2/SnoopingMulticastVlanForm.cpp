#include "pages/layer2/SnoopingMulticastVlanForm.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "framework/MxOctets.h"
#include "framework/MxPortList.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarDef.h"
#include "framework/MxSNMPVarList.h"
#include "framework/MxText.h"
#include "gui/StackingPortUitForm.h"
#include "pages/layer2/SnoopingAddressChecks.h"
#include "vcl/Dialogs.h"

TSnoopingMulticastVlanForm* IGMPMulticastVlanForm = nullptr;
TSnoopingMulticastVlanForm* mldMulticastVlanForm = nullptr;

namespace snooping_multicast_vlan_form {
namespace {

const catalogue::ConventionLists& Conventions = catalogue::Enums().Conventions;

const MxSNMPVarDef IGMPColumns[] = {
    {"1.3.6.1.4.1.64223.12.64.3.1.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.64.3.1.1.2", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.1.1.3", "Source Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.1.1.4", "Member Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.1.1.5", "Tag Member Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.1.1.6", "Untag Source Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.1.1.7", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.64.3.1.1.8", "Replace Source Address Type", SYN_INTEGER, ACC_READWRITE,
     &Conventions.InetAddressTypeIPv4},
    {"1.3.6.1.4.1.64223.12.64.3.1.1.9", "Replace Source Address", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.1.1.10", "Remap Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.1.1.11", "Replace Priority", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.64.3.1.1.12", "Profile ID List", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.1.1.13", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatusShort},
    {nullptr},
};

const MxSNMPVarDef MLDColumns[] = {
    {"1.3.6.1.4.1.64223.12.64.3.4.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.64.3.4.1.2", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.4.1.3", "Source Port", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.4.1.4", "Member Port", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.4.1.5", "Tag Member Port", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.4.1.6", "Untag Source Port", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.4.1.7", "State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.64.3.4.1.8", "Replace Source Address Type", SYN_INTEGER, ACC_READWRITE,
     &Conventions.InetAddressTypeIPv6},
    {"1.3.6.1.4.1.64223.12.64.3.4.1.9", "Replace Source Address", SYN_IPV6ADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.4.1.10", "Remap Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.4.1.11", "Replace Priority", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.64.3.4.1.12", "Profile ID List", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.64.3.4.1.13", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatusShort},
    {nullptr},
};

// Column positions and the entry's order of fields.
constexpr int SourcePorts = 2;
constexpr int UntagSourcePorts = 5;
constexpr int AddressType = 7;
constexpr int Address = 8;
constexpr int ReplacePriority = 10;
constexpr int RowStatus = 12;
constexpr std::size_t StateField = 1;
constexpr std::size_t AddressTypeField = 2;
constexpr std::size_t AddressField = 3;
constexpr std::size_t ReplacePriorityField = 5;
constexpr std::size_t SourcePicker = 0;
constexpr std::size_t UntagSourcePicker = 3;

// The widest a list column grows to: an IPv6 address is read whole.
constexpr int ListColumnMaxWidth = 280;

// Wide enough for the 32 hexadecimal digits of an IPv6 address.
constexpr int IPv6EditWidth = 270;

const PortListField Keys[] = {{0, "VLAN ID (2-4094)", "%i{n2x4094l4}"}};

const PortListField IGMPFields[] = {
    {1, "VLAN Name", "%s{l32}"},
    {6, "State", nullptr},
    {AddressType, "Replace Source Address Type", nullptr},
    // An address left empty, or greyed with its type taken away, is not
    // written: an empty IPv6 address would go out as a value without octets.
    // Set checks it only where typed: one the switch holds that the check
    // does not take would otherwise refuse every change of the VLAN.
    {.Column = Address,
     .Caption = "Replace Source IP",
     .Format = "%s",
     .Check = CheckOptionalIPv4Address,
     .LeftOutWhenEmpty = true},
    {9, "Remap Priority", "%i{n-1x7l2}"},
    {ReplacePriority, "Replace Priority", nullptr},
    {11, "Profile ID List", "%s"},
};
const PortListField MLDFields[] = {
    {1, "VLAN Name", "%s{l32}"},
    {6, "VLAN State", nullptr},
    {AddressType, "Replace Source Address Type", nullptr},
    {.Column = Address,
     .Caption = "Replace Source IP",
     .Format = "%s",
     .Check = CheckOptionalIPv6Address,
     .Width = IPv6EditWidth,
     .LeftOutWhenEmpty = true},
    {9, "Remap Priority", "%i{n-1x7l2}"},
    {ReplacePriority, "Replace Priority", nullptr},
    {11, "Profile ID List", "%s"},
};

const PortListPickerTab Pickers[] = {
    {SourcePorts, "Source Ports", true},
    {3, "Member Ports", true},
    {4, "Tag Member Ports", true},
    {UntagSourcePorts, "Untagged Source Ports", true},
};

// Add creates the VLAN with what it was given; state, address type and
// port lists come with Set. Its port boxes are greyed without a row, so no
// tick is lost at Add and no source port clashes with an untagged one there.
const int AddColumns[] = {1, Address, 9, ReplacePriority, 11, 12};
const int SetColumns[] = {1, 2, 3, 4, 5, 6, AddressType, Address, 9, 10, 11, 12};

// Set leaves out the texts left empty (the address before, by its edit).
// The address type goes as chosen: a type the list does not offer shows no
// choice and is left as the switch holds it.
void LeaveOutEmptyTexts(MxSNMPVarList& list) {
    for (int column : {1, 9, 11})
        if (list.GetVar(column)->Value->empty())
            list.GetVar(column)->Access |= ACC_INVALID;
}

const PortListStage AddStages[] = {{"Multicast VLAN", AddColumns, "createAndGo"}};
const PortListStage SetStages[] = {{"Multicast VLAN", SetColumns, "active", LeaveOutEmptyTexts}};

// Whether the boxes tick other ports than the row's cell names (bit n of
// its octets for the box of port n + 1).
bool TicksChanged(const std::vector<TCheckBox*>& boxes, const std::string& cell) {
    const std::vector<uint8_t> held = HexToOctets(ExtractBracketedHex(cell));
    for (std::size_t port = 0; port < boxes.size(); ++port) {
        const bool bit = port / 8 < held.size() && (held[port / 8] & (0x80 >> (port % 8))) != 0;
        if (boxes[port]->Checked() != bit)
            return true;
    }
    return false;
}

void SelectText(TWinControl* control, const char* text) {
    auto* combo = static_cast<TComboBox*>(control);
    combo->SetItemIndex(combo->Items()->IndexOf(text));
}

} // namespace
} // namespace snooping_multicast_vlan_form

const PortListTableDescriptor IGMPMulticastVlans{
    .Columns = snooping_multicast_vlan_form::IGMPColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = snooping_multicast_vlan_form::RowStatus,
    .Keys = snooping_multicast_vlan_form::Keys,
    .Pickers = snooping_multicast_vlan_form::Pickers,
    .AddStages = snooping_multicast_vlan_form::AddStages,
    .SetStages = snooping_multicast_vlan_form::SetStages,
    .DeleteStatus = "destroy",
    .KeysMissing = "Multicast VLAN ID need to input.",
    .NotReady = "Get data not complete",
    .Width = 736,
    // Tall enough for the eight rows of the entry above three rows of port boxes.
    .Height = 620,
    .Fields = snooping_multicast_vlan_form::IGMPFields,
    .WhileBusy = {.Add = "Get data not complete", .Set = "Get data not complete", .Delete = "Get data not complete"},
    .GreyWhileSelected = true,
    .SetBeforeAdd = true,
    .FittedColumnMax = snooping_multicast_vlan_form::ListColumnMaxWidth,
};

const PortListTableDescriptor MLDMulticastVlans{
    .Columns = snooping_multicast_vlan_form::MLDColumns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = snooping_multicast_vlan_form::RowStatus,
    .Keys = snooping_multicast_vlan_form::Keys,
    .Pickers = snooping_multicast_vlan_form::Pickers,
    .AddStages = snooping_multicast_vlan_form::AddStages,
    .SetStages = snooping_multicast_vlan_form::SetStages,
    .DeleteStatus = "destroy",
    .KeysMissing = "Multicast VLAN ID need to input.",
    .NotReady = "Get data not complete",
    .Width = 734,
    .Height = 620,
    .Fields = snooping_multicast_vlan_form::MLDFields,
    .WhileBusy = {.Add = "Get data not complete", .Set = "Get data not complete", .Delete = "Get data not complete"},
    .GreyWhileSelected = true,
    .SetBeforeAdd = true,
    .FittedColumnMax = snooping_multicast_vlan_form::ListColumnMaxWidth,
};

TSnoopingMulticastVlanForm::TSnoopingMulticastVlanForm(TComponent* owner, MainServices& main,
                                                       const PortListTableDescriptor* family)
    : TPortListTableForm(owner, *family, main) {
    static_cast<TComboBox*>(FieldControls[snooping_multicast_vlan_form::AddressTypeField])->OnChange =
        BindMethod(this, &TSnoopingMulticastVlanForm::AddressTypeChange);
    SelectionChanged();
}

void TSnoopingMulticastVlanForm::SelectionChanged() {
    using namespace snooping_multicast_vlan_form;

    TPortListTableForm::SelectionChanged();
    // A new VLAN starts enabled, with an address of the family's type and
    // without priority replacement.
    if (!ListView1->Selected() && static_cast<TComboBox*>(FieldControls[StateField])->ItemIndex() < 0) {
        SelectText(FieldControls[StateField], "enabled");
        // The second address type is the family's own (ipv4 or ipv6).
        static_cast<TComboBox*>(FieldControls[AddressTypeField])->SetItemIndex(1);
        SelectText(FieldControls[ReplacePriorityField], "disabled");
    }
    AddressTypeChange(nullptr);
}

void TSnoopingMulticastVlanForm::AddressTypeChange(TObject*) {
    using namespace snooping_multicast_vlan_form;

    // Greyed, the address still shows what the VLAN holds, as its row does.
    ShowGrey(FieldControls[AddressField], static_cast<TComboBox*>(FieldControls[AddressTypeField])->ItemIndex() <= 0);
}

void TSnoopingMulticastVlanForm::WriteSelectedRow() {
    using namespace snooping_multicast_vlan_form;

    // Source and untagged source ports may stand side by side; one port in
    // both would be sent to the switch as tagged and untagged at once. Both
    // lists left as the switch holds them are not written, whatever they hold.
    const std::vector<TCheckBox*>& source = *PortPickers[SourcePicker]->PortBoxes;
    const std::vector<TCheckBox*>& untagged = *PortPickers[UntagSourcePicker]->PortBoxes;
    const std::map<int, std::string> row = Binder->SelectedCells();
    const auto cell = [&row](int column) {
        const auto found = row.find(column);
        return found == row.end() ? std::string() : found->second;
    };
    const bool listsWritten = TicksChanged(source, cell(SourcePorts)) || TicksChanged(untagged, cell(UntagSourcePorts));
    for (std::size_t port = 0; listsWritten && port < source.size() && port < untagged.size(); ++port)
        if (source[port]->Checked() && untagged[port]->Checked()) {
            ShowMessage("The Source Ports and Untag Source Ports can't be Choose at the same time");
            return;
        }
    // A VLAN whose row status the switch did not give is set without one:
    // "active" there would be a value nobody chose, over a state not read.
    const std::string status = CellText(ListView1->Selected(), RowStatus);
    std::vector<int> leftOut;
    if (status == NotDone || status == NullValueText)
        leftOut.push_back(RowStatus);
    // An empty or greyed address stays as the switch holds it.
    const auto* address = static_cast<const TEdit*>(FieldControls[AddressField]);
    if (address->Text().empty() || !address->Enabled())
        leftOut.push_back(Address);
    Write(Descriptor.SetStages, leftOut);
}
