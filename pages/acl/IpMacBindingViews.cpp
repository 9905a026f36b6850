#include "pages/acl/IpMacBindingViews.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"

namespace ip_mac_binding_views {
namespace {

const MxSNMPVarDef EthernetMaskColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.2.6.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.2.6.1.2", "Ethernet Type", SYN_INTEGER, ACC_READONLY,
     &catalogue::Enums().Conventions.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef IPMaskColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.2.7.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.2.7.1.2", "Source MAC Address Mask", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.2.7.1.3", "Source IP Address Mask", SYN_IPADDRESS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef EthernetRuleColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.3.5.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.3.5.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.3.5.1.3", "Rule Type", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.3.5.1.4", "Permit", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.9.3.5.1.4")},
    {"1.3.6.1.4.1.64223.12.9.3.5.1.5", "Port", SYN_BITLIST, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef IPRuleColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.3.6.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.3.6.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.3.6.1.3", "Source MAC Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.3.6.1.4", "Source IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.9.3.6.1.5", "Permit", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.9.3.6.1.5")},
    {"1.3.6.1.4.1.64223.12.9.3.6.1.6", "Port", SYN_BITLIST, ACC_READONLY},
    {nullptr},
};

const PortListField MaskKeys[] = {{0, "Profile ID", "%i{n1x14l2}"}};
const PortListField EthernetMaskFields[] = {{1, "Use Ethernet Type", nullptr}};
const PortListField IPMaskFields[] = {
    {1, "Source MAC Address Mask", "%s"},
    {2, "Source IP Address Mask", "%s"},
};
const PortListField RuleKeys[] = {{0, "Mask ID", "%i{n1x14}"}, {1, "Access ID", "%i{n1x128}"}};
const PortListField EthernetRuleFields[] = {{2, "Rule Type", "%s"}, {3, "Permit", nullptr}};
const PortListField IPRuleFields[] = {{2, "MAC Address", "%s"}, {3, "IP Address", "%s"}, {4, "Permit", nullptr}};
// The ports of a rule take no ticks: a box ticked by hand would show ports the
// switch does not hold, and nothing writes them.
const PortListPickerTab EthernetRulePorts[] = {{4, "Ports", false}};
const PortListPickerTab IPRulePorts[] = {{5, "Ports", false}};

constexpr PortListTableDescriptor View(const MxSNMPVarDef* columns, int keyCount, std::span<const PortListField> keys,
                                       std::span<const PortListField> fields,
                                       std::span<const PortListPickerTab> pickers, int height) {
    return {.Columns = columns,
            .ItemType = MVT_UMV,
            .KeyCount = keyCount,
            .StatusColumn = -1,
            .Keys = keys,
            .Pickers = pickers,
            .AddStages = {},
            .SetStages = {},
            .DeleteStatus = nullptr,
            .KeysMissing = nullptr,
            .NotReady = nullptr,
            .Width = 640,
            .Height = height,
            .Fields = fields,
            .ReadOnly = true,
            .Samples = PortListSamples::None};
}

constexpr PortListTableDescriptor EthernetMasks = View(EthernetMaskColumns, 1, MaskKeys, EthernetMaskFields, {}, 330);
constexpr PortListTableDescriptor IPMasks = View(IPMaskColumns, 1, MaskKeys, IPMaskFields, {}, 360);
constexpr PortListTableDescriptor EthernetRules =
    View(EthernetRuleColumns, 2, RuleKeys, EthernetRuleFields, EthernetRulePorts, 500);
constexpr PortListTableDescriptor IPRules = View(IPRuleColumns, 2, RuleKeys, IPRuleFields, IPRulePorts, 520);

} // namespace
} // namespace ip_mac_binding_views

const PortListTableDescriptor IpMacBindingEthernetMasks = ip_mac_binding_views::EthernetMasks;
const PortListTableDescriptor IpMacBindingIPMasks = ip_mac_binding_views::IPMasks;
const PortListTableDescriptor IpMacBindingEthernetRules = ip_mac_binding_views::EthernetRules;
const PortListTableDescriptor IpMacBindingIPRules = ip_mac_binding_views::IPRules;
