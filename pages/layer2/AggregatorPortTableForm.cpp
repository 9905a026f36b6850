#include "pages/layer2/AggregatorPortTableForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxAddressText.h"
#include "framework/MxSNMPVarDef.h"
#include "vcl/Dialogs.h"

TAggregatorPortTableForm* AggregatorPortTableForm = nullptr;

namespace aggregator_port_table_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.2.840.802.10006.300.43.1.2.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.2.840.802.10006.300.43.1.2.1.1.2", "Actor System Priority", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.3", "Actor System ID", SYN_MACADDRESS, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.4", "Actor Admin Key", SYN_INTEGER, ACC_READWRITE},
    {"1.2.840.802.10006.300.43.1.2.1.1.5", "Actor Oper Key", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.6", "Partner Admin System Priority", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.7", "Partner Oper System Priority", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.8", "Partner Admin System ID", SYN_MACADDRESS, ACC_READWRITE},
    {"1.2.840.802.10006.300.43.1.2.1.1.9", "Partner Oper System ID", SYN_MACADDRESS, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.10", "Partner Admin Key", SYN_INTEGER, ACC_READWRITE},
    {"1.2.840.802.10006.300.43.1.2.1.1.11", "Partner Oper Key", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.12", "Selected Agg ID", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.13", "Attached Agg ID", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.14", "Actor Port", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.15", "Actor Port Priority", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.16", "Partner Admin Port", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.17", "Partner Oper Port", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.18", "Partner Admin Port Priority", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.19", "Partner Oper Port Priority", SYN_INTEGER, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.20", "Actor Admin State", SYN_BITSTR, ACC_READWRITE},
    {"1.2.840.802.10006.300.43.1.2.1.1.21", "Actor Oper State", SYN_BITSTR, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.22", "Partner Admin State", SYN_BITSTR, ACC_READWRITE},
    {"1.2.840.802.10006.300.43.1.2.1.1.23", "Partner Oper State", SYN_BITSTR, ACC_READONLY},
    {"1.2.840.802.10006.300.43.1.2.1.1.24", "Aggregate Or Individual", SYN_INTEGER, ACC_READONLY,
     &catalogue::Enums().Conventions.TruthValue},
    {nullptr},
};

int CheckPartnerId(TControl* control) {
    if (IsMacHexText(static_cast<TEdit*>(control)->Text()))
        return 1;
    ShowMessage(TAggregatorPortTableForm::InvalidMac);
    return 0;
}

// Without a selected port the fields and state boxes take no typing: Edit is
// disabled then, and selecting a port would show its values over it unsaid.
const PortListField Fields[] = {
    {3, "Actor Admin Key", "%i{n0x65535l5}"},
    {7, "Partner Admin System ID", "%s{l12}", CheckPartnerId},
    {9, "Partner Admin Key", "%i{n0x65535l5}"},
};

const char* const StateBits[] = {"lacpActivity", "lacpTimeout",  "aggregation", "synchronisation",
                                 "collecting",   "distributing", "defaulted",   "expired"};
const PortListBitsTab BitsTabs[] = {
    {19, "Actor Admin State", StateBits},
    {21, "Partner Admin State", StateBits},
};

const int Settings[] = {3, 7, 9, 19, 21};
const PortListStage SetStages[] = {{"Port", Settings, nullptr}};

const PortListTableDescriptor WindowDescriptor{
    .Columns = Columns,
    .ItemType = MVT_FMV,
    .KeyCount = 1,
    .StatusColumn = -1,
    .Keys = {},
    .Pickers = {},
    .AddStages = {},
    .SetStages = SetStages,
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = "Get data not complete",
    .Width = 532,
    .Height = 526,
    .Fields = Fields,
    .SetCaption = "Edit",
    .BitsTabs = BitsTabs,
    .StopButton = true,
    .WhileBusy = {.Set = "Get data not complete"},
    .CloseButtonStops = true,
};

} // namespace
} // namespace aggregator_port_table_form

TAggregatorPortTableForm::TAggregatorPortTableForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, aggregator_port_table_form::WindowDescriptor, main) {}
