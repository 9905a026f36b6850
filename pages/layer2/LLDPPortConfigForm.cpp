#include "pages/layer2/LLDPPortConfigForm.h"

#include <string>

#include "catalogue/Catalogue.h"
#include "framework/MxBitsText.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarDef.h"
#include "framework/MxSNMPVarList.h"
#include "gui/MainServices.h"

TLLDPPortConfigForm* LLDPPortConfigForm = nullptr;
TLLDPPortConfigForm* LLDPDot3PortConfigForm = nullptr;

namespace lldp_port_config_form {
namespace {

// The edit of the TLV names stands on a line of its own under its label.
constexpr int TlvEditLine = 25;

// The TLV column of a row as names for the list, named from the first octet:
// reading the last one would name the wrong bits of a longer value.
template <int Column, const auto& Names> void TlvsToNames(MxSNMPVarList& list) {
    std::string& value = *list.GetVar(Column)->Value;
    value = BitsToNames(value, Names);
}

const MxSNMPVarDef PortColumns[] = {
    {"1.0.8802.1.1.2.1.1.6.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.1.6.1.2", "Administration State", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.0.8802.1.1.2.1.1.6.1.2")},
    {"1.0.8802.1.1.2.1.1.6.1.3", "Notification Enable", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.TruthValue},
    {"1.0.8802.1.1.2.1.1.6.1.4", "TLVs TX Enable", SYN_OCTETSTR, ACC_READWRITE},
    {nullptr},
};

constexpr const char* PortTlvNames[] = {"Port Description", "System Name", "System Description", "System Capabilities"};

const PortListField PortKeys[] = {{0, "Port Number", "%i"}};
const PortListField PortFields[] = {
    {1, "Admin State", nullptr},
    {2, "Notification Enable", nullptr},
    {3, "TLVs TX Enable", "%s{l256}"},
};
const int PortWritten[] = {1, 2, 3};
const PortListStage PortSet[] = {{"Port configuration", PortWritten, nullptr}};

const MxSNMPVarDef Dot3Columns[] = {
    {"", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.1.1.1.1", "TLVs TX Enable", SYN_OCTETSTR, ACC_READWRITE},
    {nullptr},
};

constexpr const char* Dot3TlvNames[] = {"macPhyConfigStatus", "powerViaMDI", "linkAggregation", "maxFrameSize"};

const PortListField Dot3Fields[] = {{1, "TLVs TX Enable", "%s{l256}"}};
const int Dot3Written[] = {1};
const PortListStage Dot3Set[] = {{"802.3 TLVs", Dot3Written, nullptr}};

} // namespace
} // namespace lldp_port_config_form

const LldpPortConfigDescriptor LldpPortConfiguration{
    .Table =
        {
            .Columns = lldp_port_config_form::PortColumns,
            .ItemType = MVT_UMV,
            .KeyCount = 1,
            .StatusColumn = -1,
            .Keys = lldp_port_config_form::PortKeys,
            .Pickers = {},
            .AddStages = {},
            .SetStages = lldp_port_config_form::PortSet,
            .DeleteStatus = nullptr,
            .KeysMissing = nullptr,
            .NotReady = nullptr,
            .Width = 699,
            .Height = 533,
            .Fields = lldp_port_config_form::PortFields,
            .StopButton = true,
            .ListRow = lldp_port_config_form::TlvsToNames<3, lldp_port_config_form::PortTlvNames>,
            .WhileBusy = {.Refresh = "Get data not complete", .Set = "Get data not complete"},
            .RoomBelowEntry = lldp_port_config_form::TlvEditLine,
        },
    .TlvColumn = 3,
    .TlvListWidth = 420,
    .TlvField = 2,
    .Tlvs = {lldp_port_config_form::PortTlvNames, -1, "Port Configuration Table Setting: ", 286, 180},
};

const LldpPortConfigDescriptor LldpDot3PortConfiguration{
    .Table =
        {
            .Columns = lldp_port_config_form::Dot3Columns,
            .ItemType = MVT_UMV,
            .KeyCount = 1,
            .StatusColumn = -1,
            .Keys = lldp_port_config_form::PortKeys,
            .Pickers = {},
            .AddStages = {},
            .SetStages = lldp_port_config_form::Dot3Set,
            .DeleteStatus = nullptr,
            .KeysMissing = nullptr,
            .NotReady = nullptr,
            // Wider than the designed 495: at that width the list could not show the port and the names of all
            // four TLVs side by side, and would cut the names.
            .Width = 620,
            .Height = 497,
            .Fields = lldp_port_config_form::Dot3Fields,
            .SetCaption = "Edit",
            .StopButton = true,
            .ListRow = lldp_port_config_form::TlvsToNames<1, lldp_port_config_form::Dot3TlvNames>,
            .WhileBusy = {.Refresh = "Get data not complete", .Set = "Get data not complete"},
            .RoomBelowEntry = lldp_port_config_form::TlvEditLine,
        },
    .TlvColumn = 1,
    .TlvListWidth = 380,
    .TlvField = 0,
    .Tlvs = {lldp_port_config_form::Dot3TlvNames, 1, "LLDP Dot3 Port Configuration Table Setting: ", 295, 191},
};

TLLDPPortConfigForm::TLLDPPortConfigForm(TComponent* owner, MainServices& main,
                                         const LldpPortConfigDescriptor* descriptor)
    : TPortListTableForm(owner, descriptor->Table, main), Tlvs(*descriptor), Main(main) {
    TLVsEdit = static_cast<TEdit*>(FieldControls.at(descriptor->TlvField));
    TLVsEdit->SetReadOnly(true);
    // The names become the octet they stand for when they are written.
    Binder->EncodedByWindow(descriptor->TlvColumn);
    // The names of every TLV take more room than an edit beside its label:
    // the edit has a line of its own under the label, the list's column
    // the width of the longest text.
    const int right = ListView1->Left() + ListView1->Width();
    TLVsEdit->SetBounds(ListView1->Left(), TLVsEdit->Top() + lldp_port_config_form::TlvEditLine,
                        right - ListView1->Left(), TLVsEdit->Height());
    ListView1->Columns()->Items(descriptor->TlvColumn)->SetWidth(descriptor->TlvListWidth);
    TLVsEdit->OnClick = BindMethod(this, &TLLDPPortConfigForm::TLVsEditClick);
    TLVsEdit->OnKeyDown = BindMethod(this, &TLLDPPortConfigForm::TLVsEditKeyDown);
    Dialog = new TLLDPPortConfigurationForm(this, descriptor->Tlvs);
}

void TLLDPPortConfigForm::TLVsEditClick(TObject*) { ChooseTlvs(); }

void TLLDPPortConfigForm::TLVsEditKeyDown(TObject*, uint16_t& key, TShiftState shift) {
    // Keeps the TLVs within reach of the keyboard: Enter or Space in the
    // edit opens the dialog as a click does; other keys only move in it.
    if ((key == VK_RETURN || key == VK_SPACE) && !(shift & (ssCtrl | ssAlt)) && ChooseTlvs())
        key = 0;
}

bool TLLDPPortConfigForm::ChooseTlvs() {
    if (!ListView1->Selected())
        return false;
    std::string names = TLVsEdit->Text();
    if (Dialog->Choose(names, Main.DeviceAddress()))
        TLVsEdit->SetText(names);
    return true;
}

void TLLDPPortConfigForm::WriteSelectedRow() {
    // The edit shows names; the column takes the octet they stand for.
    const PortListStage& stage = Descriptor.SetStages.front();
    const std::string bits = NamesToBits(TLVsEdit->Text(), Tlvs.Tlvs.Names, 1);
    WriteStages({{stage.Name,
                  {stage.Columns.begin(), stage.Columns.end()},
                  [bits, column = Tlvs.TlvColumn](MxSNMPVarList& list) { *list.GetVar(column)->Value = bits; }}});
}
