#include "pages/layer2/LLDPDot3LinkAggForm.h"

#include <string>

#include "framework/MxBitsText.h"
#include "framework/MxSNMPVarDef.h"
#include "framework/MxSNMPVarList.h"

TLLDPDot3LinkAggForm* LLDPDot3LinkAggForm = nullptr;

namespace lldp_dot3_link_agg_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.2.3.1.1", "Link Aggregation State", SYN_OCTETSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.2.3.1.2", "Link Aggregation Port ID", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

constexpr const char* StatusNames[] = {"aggCapable", "aggEnabled"};

// Named from the first octet: reading the last one would name the wrong bits of a longer value.
void StatusToNames(MxSNMPVarList& list) {
    std::string& value = *list.GetVar(1)->Value;
    value = BitsToNames(value, StatusNames);
}

const PortListTableDescriptor WindowDescriptor{
    .Columns = Columns,
    .ItemType = MVT_FMV,
    .KeyCount = 1,
    .StatusColumn = -1,
    .Keys = {},
    .Pickers = {},
    .AddStages = {},
    .SetStages = {},
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 560,
    .Height = 533,
    .ListRow = StatusToNames,
};

} // namespace
} // namespace lldp_dot3_link_agg_form

TLLDPDot3LinkAggForm::TLLDPDot3LinkAggForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, lldp_dot3_link_agg_form::WindowDescriptor, main) {}
