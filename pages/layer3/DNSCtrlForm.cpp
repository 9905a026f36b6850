#include "pages/layer3/DNSCtrlForm.h"

#include <string>

#include "catalogue/Catalogue.h"
#include "framework/MxAddressText.h"
#include "framework/MxSNMPVarDef.h"

namespace dns_ctrl_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.3.3.6.1.1", "Domain Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.3.3.6.1.2", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.3.3.6.1.3", "State", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.3.3.6.1.3")},
    {nullptr},
};

enum Column { Name, Address, State };

const EntryField Fields[] = {
    {Name, "Domain Name", "%s{l32}"},
    {Address, "IP Address", "%s{l16}"},
    {State, "State", nullptr, false, true},
};

// An empty name would create the entry at an instance part nobody typed,
// and an address that is no dotted quad cannot form the instance at all.
EntryCheck CheckHost(TEntryDialog& dialog) {
    const EntryRule rules[] = {
        {dialog.Text(Name).empty(), "Please input a Domain Name.", Name},
        {!IsDottedQuadText(dialog.Text(Address)), "Please input a valid IP.", Address},
    };
    return FirstFailure(dialog, rules);
}

const EntryPreset AddPresets[] = {{State, "valid", true}};

const EntryMode Modes[] = {{"Add", " (Add)", AddPresets, CheckHost}};

const EntryListDescriptor Hosts = {
    .Columns = Columns,
    .KeyCount = 2,
    .StatusColumn = State,
    .CreateStatus = "valid",
    .DeleteStatus = "invalid",
    .EntryName = "Host",
    .DialogTitle = "DNS Relay Static Table",
    .DialogButton = "Add",
    .Fields = Fields,
    .Modes = Modes,
    .NothingSelected = nullptr,
    .AddWaitsForRead = false,
    .DeleteWaitsForRead = false,
    .CloseWaitsForRead = false,
    .AddOnlyWithoutSelection = false,
    .Width = 478,
    .Height = 278,
    .DialogWidth = 362,
    .DialogHeight = 143,
};

} // namespace
} // namespace dns_ctrl_form

TDNSCtrlForm::TDNSCtrlForm(TComponent* owner) : TEntryListForm(owner, dns_ctrl_form::Hosts) {}
