#include "pages/layer3/ARPIPV6ControlForm.h"

#include <string>

#include "catalogue/Catalogue.h"
#include "framework/MxAddressText.h"
#include "framework/MxSNMPVarDef.h"

namespace arpipv6_control_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.26.4.1.1.1", "IPv6 Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.26.4.1.1.2", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.26.4.1.1.3", "Interface Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.26.4.1.1.4", "Reach State", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.26.4.1.1.4")},
    {"1.3.6.1.4.1.64223.12.26.4.1.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.RowStatus},
    {nullptr},
};

enum Column { Address, Mac, Interface, ReachState, Status };

const EntryField Fields[] = {
    {Address, "IPv6 Address", "%s{l32f}"},
    {Mac, "MAC Address", "%s{l12}"},
    {Interface, "Interface Name", "%s{l12}"},
};

EntryCheck CheckNeighbor(TEntryDialog& dialog) {
    const std::string address = dialog.Text(Address);
    const std::string mac = dialog.Text(Mac);
    const EntryRule rules[] = {
        {address.empty(), "Please Set IPV6Address", -1},
        {!IsIPv6HexText(address), "Please input a valid IPv6 address", Address},
        {mac.empty(), "Please Set MAC Address", -1},
        {!IsMacHexText(mac), "Invalid MAC address", Mac},
        {dialog.Text(Interface).empty(), "Please input an index first", Interface},
    };
    return FirstFailure(dialog, rules);
}

const EntryMode Modes[] = {{"Add", " (Add)", {}, CheckNeighbor}};

const EntryListDescriptor Neighbors = {
    .Columns = Columns,
    .KeyCount = 3,
    .StatusColumn = Status,
    .CreateStatus = "createAndGo",
    .DeleteStatus = "destroy",
    .EntryName = "Neighbor",
    .DialogTitle = "IPv6 Neighbor Cache Table",
    .DialogButton = "Set",
    .Fields = Fields,
    .Modes = Modes,
    .NothingSelected = "Choose the item first.",
    .AddWaitsForRead = false,
    .DeleteWaitsForRead = true,
    .CloseWaitsForRead = false,
    .AddOnlyWithoutSelection = false,
    .Width = 524,
    .Height = 338,
    .DialogWidth = 399,
    .DialogHeight = 171,
};

} // namespace
} // namespace arpipv6_control_form

TARPIPV6ControlForm::TARPIPV6ControlForm(TComponent* owner) : TEntryListForm(owner, arpipv6_control_form::Neighbors) {}
