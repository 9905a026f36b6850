#include "pages/layer2/LLDPLocSysDataForm.h"

#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "framework/MxBitsText.h"
#include "framework/MxSNMPVarDef.h"

TLLDPLocSysDataForm* LLDPLocSysDataForm = nullptr;

namespace lldp_loc_sys_data_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.0.8802.1.1.2.1.3.1", "Chassis ID Subtype", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.0.8802.1.1.2.1.3.1")},
    {"1.0.8802.1.1.2.1.3.2", "Chassis ID", SYN_MACADDRESS, ACC_READONLY},
    {"1.0.8802.1.1.2.1.3.3", "System Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.3.4", "System Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.3.5", "System Capabilities Supported", SYN_OCTETSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.3.6", "System Capabilities Enabled", SYN_OCTETSTR, ACC_READONLY},
    {nullptr},
};

constexpr const char* CapabilityNames[] = {
    "Other", "Repeater", "Bridge", "WLANAccessPoint", "Router", "Telphone", "docsisCableDevice", "StationOnly",
};

enum Row { SubtypeRow, IdRow, NameRow, DescriptionRow, SupportedRow, EnabledRow, SupportedBits, EnabledBits };

// The raw capability values are read into hidden edits and shown as names.
const SettingRow Rows[] = {
    {"Local Chassis ID Subtype", SettingKind::Text, 0, nullptr},
    {"Local Chassis ID", SettingKind::Text, 1, nullptr},
    {"Local System Name", SettingKind::Text, 2, nullptr},
    {"Local System Description", SettingKind::Text, 3, nullptr},
    {"Local System Capabilities Supported", SettingKind::FixedText, -1, ""},
    {"Local System Capabilities Enabled", SettingKind::FixedText, -1, ""},
    {"", SettingKind::HiddenEdit, 4, "%s"},
    {"", SettingKind::HiddenEdit, 5, "%s"},
};

// Wider and taller than first designed, so that a system description of a
// usual length and the last row are not cut off.
const ScalarSettingsDescriptor WindowDescriptor{
    .Columns = Columns,
    .Rows = Rows,
    .Caption = "LLDP Local System Data Information",
    .SetCaption = nullptr,
    .ClearButton = false,
    .ReadAfterSet = false,
    .Timeout = 0,
    .Width = 680,
    .Height = 260,
    .Scaled = true,
    .LabelWidth = 220,
    .ControlWidth = 320,
};

} // namespace
} // namespace lldp_loc_sys_data_form

std::string HintLines(const std::string& text) {
    constexpr std::size_t LineLength = 99;
    // Where each character of the UTF-8 text starts: a line never ends
    // inside a character.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    // One break for each whole hundred of characters, each after 99 more:
    // the last line holds the rest.
    const std::size_t breaks = starts.size() / (LineLength + 1);
    std::string lines;
    std::size_t from = 0;
    for (std::size_t line = 1; line <= breaks; ++line) {
        const std::size_t to = starts[line * LineLength];
        lines += text.substr(from, to - from) + "\n";
        from = to;
    }
    return lines + text.substr(from);
}

TLLDPLocSysDataForm::TLLDPLocSysDataForm(TComponent* owner)
    : TScalarSettingsForm(owner, lldp_loc_sys_data_form::WindowDescriptor) {
    sysNameText()->SetShowHint(true);
}

TStaticText* TLLDPLocSysDataForm::sysNameText() const {
    return static_cast<TStaticText*>(Control(lldp_loc_sys_data_form::NameRow));
}

TStaticText* TLLDPLocSysDataForm::CapSupportEdit() const {
    return static_cast<TStaticText*>(Control(lldp_loc_sys_data_form::SupportedRow));
}

TStaticText* TLLDPLocSysDataForm::capEnableEdit() const {
    return static_cast<TStaticText*>(Control(lldp_loc_sys_data_form::EnabledRow));
}

// Named from the first octet: reading the last one would name the wrong bits of a longer value.
void TLLDPLocSysDataForm::ReadDone(bool) {
    using namespace lldp_loc_sys_data_form;

    CapSupportEdit()->SetCaption(BitsToNames(Edit(SupportedBits)->Text(), CapabilityNames));
    capEnableEdit()->SetCaption(BitsToNames(Edit(EnabledBits)->Text(), CapabilityNames));
    sysNameText()->SetHint(HintLines(sysNameText()->Caption()));
}
