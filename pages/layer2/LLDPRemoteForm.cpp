#include "pages/layer2/LLDPRemoteForm.h"

#include <string>

#include "catalogue/Catalogue.h"
#include "framework/MxBitsText.h"
#include "framework/MxSNMPVarDef.h"
#include "framework/MxSNMPVarList.h"

TLLDPRemoteForm* LLDPRemoteForm = nullptr;

namespace lldp_remote_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.0.8802.1.1.2.1.4.1.1.1", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.1.1.2", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.1.1.3", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.1.1.4", "Chassis ID Subtype", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.0.8802.1.1.2.1.4.1.1.4")},
    {"1.0.8802.1.1.2.1.4.1.1.5", "Chassis ID", SYN_OCTETSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.4.1.1.6", "Port ID Subtype", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.0.8802.1.1.2.1.4.1.1.6")},
    {"1.0.8802.1.1.2.1.4.1.1.7", "Port ID", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.4.1.1.8", "Port Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.4.1.1.9", "System Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.4.1.1.10", "System Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.4.1.1.11", "System Capabilities Supported", SYN_OCTETSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.4.1.1.12", "System Capabilities Enabled", SYN_OCTETSTR, ACC_READONLY},
    {nullptr},
};

constexpr const char* CapabilityNames[] = {
    "other", "repeater", "bridge", "wlanAccessPoint", "router", "telephone", "docsisCableDevice", "stationOnly",
};

// Named from the first octet: reading the last one would name the wrong bits of a longer value.
void CapabilitiesToNames(MxSNMPVarList& list) {
    for (int column : {10, 11}) {
        std::string& value = *list.GetVar(column)->Value;
        value = BitsToNames(value, CapabilityNames);
    }
}

const PortListTableDescriptor WindowDescriptor{
    .Columns = Columns,
    .ItemType = MVT_FMV,
    .KeyCount = 3,
    .StatusColumn = -1,
    .Keys = {},
    .Pickers = {},
    .AddStages = {},
    .SetStages = {},
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 700,
    .Height = 549,
    .ListRow = CapabilitiesToNames,
};

} // namespace
} // namespace lldp_remote_form

TLLDPRemoteForm::TLLDPRemoteForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, lldp_remote_form::WindowDescriptor, main) {
    // Wide enough for a chassis MAC address and a few capability names.
    ListView1->Columns()->Items(4)->SetWidth(110);
    for (int column : {10, 11})
        ListView1->Columns()->Items(column)->SetWidth(190);
}
