#include "pages/layer3/DnsPages.h"

#include "catalogue/Catalogue.h"

namespace dns_pages {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef DNSRelayGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.3.3.1", "State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.3.3.2", "Primary Server", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.3.3.3", "Secondary Server", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.3.3.4", "Cache State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.3.3.5", "Static Table State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {nullptr},
};

const MxSNMPVarDef DNSResolverGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.85.1.1", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.85.1.2", "Timeout", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef DNSResolverStaticNameServerTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.85.1.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.85.1.3.1.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.85.1.3.1.1.3", "IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.85.1.3.1.1.4", "Priority", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.85.1.3.1.1.4")},
    {nullptr},
};

const MxSNMPVarDef DNSResolverDynamicNameServerTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.85.1.3.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.85.1.3.2.1.2", "IP Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.85.1.3.2.1.3", "Priority", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.85.1.3.2.1.3")},
    {nullptr},
};

const MxSNMPVarDef DNSResolverStaticHostTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.85.1.4.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.85.1.4.1.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {"1.3.6.1.4.1.64223.12.85.1.4.1.1.3", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.85.1.4.1.1.4", "IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef DNSResolverDynamicHostTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.85.1.4.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.85.1.4.2.1.2", "Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.85.1.4.2.1.3", "IP Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.85.1.4.2.1.4", "TTL", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.85.1.4.2.1.5", "Clear Control", SYN_INTEGER, ACC_READWRITE, &Lists.OtherStart},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "DNSBasicConfiguration1Click",
     .title = "DNS Relay Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = DNSRelayGlobalSettingsColumns}},
    {.handler = "GlobalSettings14Click",
     .title = "DNS Resolver Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = DNSResolverGlobalSettingsColumns}},
    {.handler = "StaticNameServerTable1Click",
     .title = "DNS Resolver Static Name Server Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DNSResolverStaticNameServerTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(1),
               .remove = Destroy(1),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "DynamicNameServerTable1Click",
     .title = "DNS Resolver Dynamic Name Server Table",
     .panel =
         {.kind = PanelKind::Table, .columns = DNSResolverDynamicNameServerTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "StaticHostTable1Click",
     .title = "DNS Resolver Static Host Table",
     .panel = {.kind = PanelKind::Table,
               .columns = DNSResolverStaticHostTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(1),
               .remove = Destroy(1),
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "DynamicHostTable1Click",
     .title = "DNS Resolver Dynamic Host Table",
     .panel = {.kind = PanelKind::Table, .columns = DNSResolverDynamicHostTableColumns, .mode = MVT_UMV, .keys = 1}},
};

const MenuEntry DNSRelayMenu[] = {
    {3, "DNSBasicConfiguration1", "Global Settings", Shown, "DNSBasicConfiguration1Click"},
    {3, "DNSControlTable1", "Static Table", Shown, "DNSControlTable1Click"},
};

const MenuEntry DNSResolverMenu[] = {
    {3, "GlobalSettings14", "Global Settings", Shown, "GlobalSettings14Click"},
    {3, "StaticNameServerTable1", "Static Name Server Table", Shown, "StaticNameServerTable1Click"},
    {3, "DynamicNameServerTable1", "Dynamic Name Server Table", Shown, "DynamicNameServerTable1Click"},
    {3, "StaticHostTable1", "Static Host Table", Shown, "StaticHostTable1Click"},
    {3, "DynamicHostTable1", "Dynamic Host Table", Shown, "DynamicHostTable1Click"},
};

const MenuBranch Menu[] = {{"DNSRelay1", DNSRelayMenu}, {"DNSResolver1", DNSResolverMenu}};

} // namespace
} // namespace dns_pages

PageGroup DnsPages() {
    using namespace dns_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
