#include "pages/management/ManagementMenuPages.h"

#include "catalogue/Catalogue.h"

namespace management_menu_pages {
namespace {

const catalogue::ConventionLists& Shared = catalogue::Enums().Conventions;

const MxSNMPVarDef ARPAgingTimeSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.2.4", "Aging Time", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef ClearAllARPSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.12.1", "State", SYN_INTEGER, ACC_READWRITE, &Shared.OtherStart},
    {nullptr},
};

const MxSNMPVarDef GratuitousARPGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.12.2.1", "Send On IPIF State Up State", SYN_INTEGER, ACC_READWRITE,
     &Shared.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.1.2.12.2.2", "Send On Duplicate IP Detected State", SYN_INTEGER, ACC_READWRITE,
     &Shared.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.1.2.12.2.3", "Learning State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef GratuitousARPManagementTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.12.2.4.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.2.12.2.4.1.2", "Periodical Send Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.12.2.4.1.3", "Trap State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.1.2.12.2.4.1.4", "Log State", SYN_INTEGER, ACC_READWRITE, &Shared.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef IPv6NeighborCacheDeleteActionSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.26.4.2", "IPv6 Neighbor Cache Delete Action", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.26.4.2")},
    {nullptr},
};

const MxSNMPVarDef SingleIPGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.8.1.2.1", "State", SYN_INTEGER, ACC_READWRITE, &Shared.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.8.1.2.2", "Role", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.8.1.2.2")},
    {"1.3.6.1.4.1.64223.12.8.1.2.3", "Holdtime (100-255 sec)", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.8.1.2.4", "Time Interval (30-90 sec)", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.8.1.2.5", "CS Group Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef SingleIPInformationColumns[] = {
    {"1.3.6.1.4.1.64223.12.8.1.1.1", "Version", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.1.2", "Capability", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.1.3", "Platform", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef SingleIPMemberSwitchTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.8.1.3.1.1", "ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.8.1.3.1.2", "Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.3.1.3", "MAC Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.3.1.4", "Firmware Version", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.3.1.5", "Capability", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.3.1.6", "Platform", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.3.1.7", "Hold Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.3.1.8", "Candidate Source", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.8.1.3.1.9", "Password", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.8.1.3.1.10", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatus},
    {nullptr},
};

const MxSNMPVarDef SingleIPCandidateSwitchTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.8.1.4.1.1", "CaS ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.8.1.4.1.2", "Device Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.4.1.3", "MAC Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.4.1.4", "Firmware Version", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.4.1.5", "Capability", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.4.1.6", "Platform", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.4.1.7", "Hold Time", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef SingleIPGroupInformationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.8.1.5.1.1", "Group MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.8.1.5.1.2", "Group Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.5.1.3", "Device Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.5.1.4", "Member Count", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.5.1.5", "Firmware Version", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.5.1.6", "Capability", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.5.1.7", "Platform", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.8.1.5.1.8", "Hold Time", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef SingleIPNeighborSwitchTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.8.1.6.1.1", "Received Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.8.1.6.1.2", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.8.1.6.1.3", "Role", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.8.1.6.1.3")},
    {nullptr},
};

const MxSNMPVarDef MSTrapMessageColumns[] = {
    {"1.3.6.1.4.1.64223.12.8.6.1.1", "MS Trap Message", SYN_DISPLAYSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef SNMPv3EngineInformationColumns[] = {
    {"1.3.6.1.6.3.10.2.1.1", "ID", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.6.3.10.2.1.2", "Boot Numbers", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.6.3.10.2.1.3", "Time", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.6.3.10.2.1.4", "Max. Message Size", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef SNMPv3MessageProcessingAndDispatchingInformationColumns[] = {
    {"1.3.6.1.6.3.11.2.1.1", "Unknown Security Models", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.6.3.11.2.1.2", "Invalid Message", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.6.3.11.2.1.3", "Unknown PDU Handlers", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef SNMPv3TargetGeneralInformationColumns[] = {
    {"1.3.6.1.6.3.12.1.1", "Target Spin Lock", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.6.3.12.1.4", "Unavailable Contexts", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.6.3.12.1.5", "Unknown Contexts", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef SNMPv3TargetAddressTableColumns[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS | ACC_IMPLIED},
    {"1.3.6.1.6.3.12.1.2.1.2", "TDomain", SYN_OBJECTID, ACC_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.3", "TAddress", SYN_BITSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.4", "Timeout", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.5", "Retry Count", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.6", "Tag List", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.7", "Parameters", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.8", "Storage Type", SYN_INTEGER, ACC_READWRITE, &Shared.StorageType},
    {"1.3.6.1.6.3.12.1.2.1.9", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatus},
    {nullptr},
};

const MxSNMPVarDef SNMPv3TargetParametersTableColumns[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS | ACC_IMPLIED},
    {"1.3.6.1.6.3.12.1.3.1.2", "MP Model", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.6.3.12.1.3.1.3", "Security Model", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.6.3.12.1.3.1.4", "Security Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.12.1.3.1.5", "Security Level", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.6.3.12.1.3.1.5")},
    {"1.3.6.1.6.3.12.1.3.1.6", "Storage Type", SYN_INTEGER, ACC_READWRITE, &Shared.StorageType},
    {"1.3.6.1.6.3.12.1.3.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatus},
    {nullptr},
};

const MxSNMPVarDef SNMPv3UserBasedSecurityModelStatisticsInformationColumns[] = {
    {"1.3.6.1.6.3.15.1.1.1", "Unsupported Security Level Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.6.3.15.1.1.2", "Not InTime Window Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.6.3.15.1.1.3", "Unknown User Name Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.6.3.15.1.1.4", "Unknown EngineID Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.6.3.15.1.1.5", "Wrong Digest Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.6.3.15.1.1.6", "Decryption Error Packets", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef SNMPv3UserBasedSecurityModelUserTableColumns[] = {
    {"1.3.6.1.6.3.15.1.2.2.1.1", "Engine ID", SYN_OCTETSTR, ACC_NOTACCESS},
    {"1.3.6.1.6.3.15.1.2.2.1.2", "User Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.6.3.15.1.2.2.1.3", "Security Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.6.3.15.1.2.2.1.4", "Clone From", SYN_OBJECTID, ACC_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.5", "Authentication Protocol", SYN_OBJECTID, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.6.3.15.1.2.2.1.5")},
    {"1.3.6.1.6.3.15.1.2.2.1.6", "Authentication Key Change", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.7", "Own Authentication Key Change", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.8", "Privacy Protocol", SYN_OBJECTID, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.6.3.15.1.2.2.1.8")},
    {"1.3.6.1.6.3.15.1.2.2.1.9", "Privacy Key Change", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.10", "Own Privacy Key Change", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.11", "Public", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.12", "Storage Type", SYN_INTEGER, ACC_READWRITE, &Shared.StorageType},
    {"1.3.6.1.6.3.15.1.2.2.1.13", "Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatus},
    {nullptr},
};

const MxSNMPVarDef SNMPv3VACMSecurityGroupTableColumns[] = {
    {"1.3.6.1.6.3.16.1.2.1.1", "Model", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.6.3.16.1.2.1.2", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.16.1.2.1.4", "Storage Type", SYN_INTEGER, ACC_READWRITE, &Shared.StorageType},
    {"1.3.6.1.6.3.16.1.2.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatus},
    {nullptr},
};

const MxSNMPVarDef SNMPv3VACMAccessTableColumns[] = {
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.6.3.16.1.4.1.1", "Context Prefix", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.6.3.16.1.4.1.2", "Security Model", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.6.3.16.1.4.1.3", "Security Level", SYN_INTEGER, ACC_NOTACCESS,
     catalogue::OptionListOf("1.3.6.1.6.3.16.1.4.1.3")},
    {"1.3.6.1.6.3.16.1.4.1.4", "Context Match", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.6.3.16.1.4.1.4")},
    {"1.3.6.1.6.3.16.1.4.1.5", "Read View Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.16.1.4.1.6", "Write View Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.16.1.4.1.7", "Notify View Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.16.1.4.1.8", "Storage Type", SYN_INTEGER, ACC_READWRITE, &Shared.StorageType},
    {"1.3.6.1.6.3.16.1.4.1.9", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatus},
    {nullptr},
};

const MxSNMPVarDef SNMPv3VACMMIBTreeFamilyTableColumns[] = {
    {"1.3.6.1.6.3.16.1.5.2.1.1", "View Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.6.3.16.1.5.2.1.2", "Sub Tree", SYN_OBJECTID, ACC_NOTACCESS},
    {"1.3.6.1.6.3.16.1.5.2.1.3", "Mask", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.16.1.5.2.1.4", "Family Type", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.6.3.16.1.5.2.1.4")},
    {"1.3.6.1.6.3.16.1.5.2.1.5", "Family Storage Type", SYN_INTEGER, ACC_READWRITE, &Shared.StorageType},
    {"1.3.6.1.6.3.16.1.5.2.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatus},
    {nullptr},
};

const MxSNMPVarDef SNMPv3NotificationsInformationTableColumns[] = {
    {"1.3.6.1.6.3.13.1.1.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS | ACC_IMPLIED},
    {"1.3.6.1.6.3.13.1.1.1.2", "Tag", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.13.1.1.1.3", "Type", SYN_INTEGER, ACC_READWRITE, catalogue::OptionListOf("1.3.6.1.6.3.13.1.1.1.3")},
    {"1.3.6.1.6.3.13.1.1.1.4", "Storage Type", SYN_INTEGER, ACC_READWRITE, &Shared.StorageType},
    {"1.3.6.1.6.3.13.1.1.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatus},
    {nullptr},
};

const MxSNMPVarDef SNMPv3NotificationsProfileTableColumns[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Target Params Name", SYN_DISPLAYSTR, ACC_NOTACCESS | ACC_IMPLIED},
    {"1.3.6.1.6.3.13.1.2.1.1", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.13.1.2.1.2", "Storage Type", SYN_INTEGER, ACC_READWRITE, &Shared.StorageType},
    {"1.3.6.1.6.3.13.1.2.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatus},
    {nullptr},
};

const MxSNMPVarDef SNMPv3NotificationsNotifyFilterTableColumns[] = {
    {"1.3.6.1.6.3.13.1.2.1.1", "Profile Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.6.3.13.1.3.1.1", "Sub Tree", SYN_OBJECTID, ACC_NOTACCESS | ACC_IMPLIED},
    {"1.3.6.1.6.3.13.1.3.1.2", "Mask", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.13.1.3.1.3", "Type", SYN_INTEGER, ACC_READWRITE, catalogue::OptionListOf("1.3.6.1.6.3.13.1.3.1.3")},
    {"1.3.6.1.6.3.13.1.3.1.4", "Storage Type", SYN_INTEGER, ACC_READWRITE, &Shared.StorageType},
    {"1.3.6.1.6.3.13.1.3.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatus},
    {nullptr},
};

const MxSNMPVarDef SNMPv3CommunityStringTableColumns[] = {
    {"1.3.6.1.6.3.18.1.1.1.1", "Index", SYN_DISPLAYSTR, ACC_NOTACCESS | ACC_IMPLIED},
    {"1.3.6.1.6.3.18.1.1.1.2", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.18.1.1.1.3", "Security Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.18.1.1.1.4", "Context Engine ID", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.18.1.1.1.5", "Context Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.18.1.1.1.6", "Transport Tag", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.18.1.1.1.7", "Storage Type", SYN_INTEGER, ACC_READWRITE, &Shared.StorageType},
    {"1.3.6.1.6.3.18.1.1.1.8", "Row Status", SYN_INTEGER, ACC_READWRITE, &Shared.RowStatus},
    {nullptr},
};

const MxSNMPVarDef SNMPv3CommunityTargetAddressTableColumns[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS | ACC_IMPLIED},
    {"1.3.6.1.6.3.18.1.2.1.1", "TMask", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.18.1.2.1.2", "MMS", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const ColumnFormat ARPAgingTimeSettingsFormats[] = {
    {0, "%i{n0x65535l5}"},
};

const ColumnFormat SingleIPGlobalSettingsFormats[] = {
    {2, "%i{n100x255l3}"},
    {3, "%i{n30x90l2}"},
    {4, "%s{l64}"},
};

const ColumnFormat SingleIPMemberSwitchTableFormats[] = {
    {8, "%s{l16}"},
};

const ColumnFormat SNMPv3TargetAddressTableFormats[] = {
    {4, "%i{n0x255l3}"},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "ARPAgingTime1Click",
     .title = "ARP Aging Time Settings",
     .panel = {.columns = ARPAgingTimeSettingsColumns, .formats = ARPAgingTimeSettingsFormats}},
    {.handler = "ClearAllARPSettings1Click",
     .title = "Clear All ARP Settings",
     .panel = {.columns = ClearAllARPSettingsColumns}},
    {.handler = "ARPManagementInfomation1Click",
     .title = "Gratuitous ARP Global Settings",
     .panel = {.columns = GratuitousARPGlobalSettingsColumns}},
    {.handler = "ARPTable2Click",
     .title = "Gratuitous ARP Management Table",
     .panel = {.kind = PanelKind::Table, .columns = GratuitousARPManagementTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "IPv6NeighborCacheDeleteAction1Click",
     .title = "IPv6 Neighbor Cache Delete Action Settings",
     .panel = {.columns = IPv6NeighborCacheDeleteActionSettingsColumns}},
    {.handler = "SingleIPControl1Click",
     .title = "Single IP Global Settings",
     .panel = {.columns = SingleIPGlobalSettingsColumns, .formats = SingleIPGlobalSettingsFormats}},
    {.handler = "MyInformation1Click",
     .title = "Single IP Information",
     .panel = {.columns = SingleIPInformationColumns, .controlWidth = Wide(Fixed(150))}},
    {.handler = "MemberSwitch1Click",
     .title = "Single IP Member Switch Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SingleIPMemberSwitchTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(9),
               .remove = Destroy(9),
               .formats = SingleIPMemberSwitchTableFormats,
               .editHidden = true,
               .doubleClickCleared = true}},
    {.handler = "CandidateSwitch1Click",
     .title = "Single IP Candidate Switch Table",
     .panel = {.kind = PanelKind::Table, .columns = SingleIPCandidateSwitchTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "GroupInformation1Click",
     .title = "Single IP Group Information Table",
     .panel = {.kind = PanelKind::Table, .columns = SingleIPGroupInformationTableColumns, .mode = MVT_FMV, .keys = 1}},
    {.handler = "NeighborSwitch1Click",
     .title = "Single IP Neighbor Switch Table",
     .panel = {.kind = PanelKind::Table, .columns = SingleIPNeighborSwitchTableColumns, .mode = MVT_FMV, .keys = 2}},
    {.handler = "MSTrapMessage1Click", .title = "MS Trap Message", .panel = {.columns = MSTrapMessageColumns}},
    // The ID's edit holds an engine ID as long as one may be, 32 octets in
    // hex: the generated width and 30 pixels more cut even the switch's own.
    {.handler = "snmpEngine1Click",
     .title = "SNMPv3 Engine Information",
     .panel = {.columns = SNMPv3EngineInformationColumns, .controlWidth = Wide(Scaled(480))}},
    {.handler = "MessageProcessingandDispatching1Click",
     .title = "SNMPv3 Message Processing and Dispatching Information",
     .panel = {.columns = SNMPv3MessageProcessingAndDispatchingInformationColumns}},
    {.handler = "GeneralInformation1Click",
     .title = "SNMPv3 Target General Information",
     .panel = {.columns = SNMPv3TargetGeneralInformationColumns}},
    {.handler = "CommunityTargetAddressTableClick",
     .title = "SNMPv3 Target Address Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SNMPv3TargetAddressTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(8),
               .remove = Destroy(8),
               .formats = SNMPv3TargetAddressTableFormats}},
    {.handler = "TargetParameters1Click",
     .title = "SNMPv3 Target Parameters Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SNMPv3TargetParametersTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(6),
               .remove = Destroy(6)}},
    {.handler = "Statistics2Click",
     .title = "SNMPv3 User-based Security Model Statistics Information",
     .panel = {.columns = SNMPv3UserBasedSecurityModelStatisticsInformationColumns}},
    {.handler = "UserTable1Click",
     .title = "SNMPv3 User-based Security Model User Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SNMPv3UserBasedSecurityModelUserTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(12),
               .remove = Destroy(12)}},
    {.handler = "SecurityTable1Click",
     .title = "SNMPv3 VACM Security Group Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SNMPv3VACMSecurityGroupTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(4),
               .remove = Destroy(4)}},
    {.handler = "AccessTable1Click",
     .title = "SNMPv3 VACM Access Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SNMPv3VACMAccessTableColumns,
               .mode = MVT_UMV,
               .keys = 4,
               .add = CreateAndGo(9),
               .remove = Destroy(9)}},
    {.handler = "ViewTable1Click",
     .title = "SNMPv3 VACM MIB Tree Family Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SNMPv3VACMMIBTreeFamilyTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(5),
               .remove = Destroy(5)}},
    {.handler = "NotifyTable1Click",
     .title = "SNMPv3 Notifications Information Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SNMPv3NotificationsInformationTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(4),
               .remove = Destroy(4)}},
    {.handler = "NotifyFilterProfileTale1Click",
     .title = "SNMPv3 Notifications Profile Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SNMPv3NotificationsProfileTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(3),
               .remove = Destroy(3)},
     .height = To(Scaled(450))},
    {.handler = "NotifyFilterEntryTable1Click",
     .title = "SNMPv3 Notifications Notify Filter Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SNMPv3NotificationsNotifyFilterTableColumns,
               .mode = MVT_UMV,
               .keys = 2,
               .add = CreateAndGo(5),
               .remove = Destroy(5)}},
    {.handler = "CommunityStringTable1Click",
     .title = "SNMPv3 Community String Table",
     .panel = {.kind = PanelKind::Table,
               .columns = SNMPv3CommunityStringTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(7),
               .remove = Destroy(7)}},
    {.handler = "TargetAddressTable1Click",
     .title = "SNMPv3 Community Target Address Table",
     .panel =
         {.kind = PanelKind::Table, .columns = SNMPv3CommunityTargetAddressTableColumns, .mode = MVT_UMV, .keys = 1}},
};

const ViewerEntry Viewers[] = {
    {"ARPTable1Click", "/TMIB_ARP"},
};

const MenuEntry ARP1Items[] = {
    {3, "ARPAgingTime1", "Aging Time Settings", Shown, "ARPAgingTime1Click"},
    {3, "ARPTable1", "ARP Table", Shown, "ARPTable1Click"},
    {3, "ClearAllARPSettings1", "Clear All ARP Settings", Shown, "ClearAllARPSettings1Click"},
};

const MenuEntry ARPManagement1Items[] = {
    {3, "ARPManagementInfomation1", "Global Settings", Shown, "ARPManagementInfomation1Click"},
    {3, "ARPTable2", "Management Table", Shown, "ARPTable2Click"},
};

const MenuEntry IPv6NeighborCache2Items[] = {
    {3, "IPv6NeighborCache1", "Information Table", Shown, "IPv6NeighborCache1Click"},
    {3, "IPv6NeighborCacheDeleteAction1", "Delete Action Settings", Shown, "IPv6NeighborCacheDeleteAction1Click"},
};

const MenuEntry SingleIP1Items[] = {
    {3, "SingleIPControl1", "Global Settings", Shown, "SingleIPControl1Click"},
    {3, "MyInformation1", "Information", Shown, "MyInformation1Click"},
    {3, "MemberSwitch1", "Member Switch Table", Shown, "MemberSwitch1Click"},
    {3, "CandidateSwitch1", "Candidate Switch Table", Shown, "CandidateSwitch1Click"},
    {3, "GroupInformation1", "Group Information Table", Shown, "GroupInformation1Click"},
    {3, "NeighborSwitch1", "Neighbor Switch Table", Shown, "NeighborSwitch1Click"},
    {3, "MSTrapMessage1", "MS Trap Message", Hidden, "MSTrapMessage1Click"},
};

const MenuEntry VACM1Items[] = {
    {3, "snmpEngine1", "Engine Information", Shown, "snmpEngine1Click"},
    {3, "MessageProcessingandDispatching1", "Message Processing and Dispatching Information", Shown,
     "MessageProcessingandDispatching1Click"},
    {3, "TargetManagement1", "Target Management", Shown, nullptr},
    {4, "GeneralInformation1", "General Information", Shown, "GeneralInformation1Click"},
    {4, "CommunityTargetAddressTable", "Address Table", Shown, "CommunityTargetAddressTableClick"},
    {4, "TargetParameters1", "Parameters Table", Shown, "TargetParameters1Click"},
    {3, "UserbasedSecurityModel1", "User-based Security Model", Shown, nullptr},
    {4, "Statistics2", "Statistics Information", Shown, "Statistics2Click"},
    {4, "UserTable1", "User Table", Shown, "UserTable1Click"},
    {3, "ViewbasedAccessControlModelVACM1", "View-based Access Control Model (VACM)", Shown, nullptr},
    {4, "SecurityTable1", "Security Group Table", Shown, "SecurityTable1Click"},
    {4, "AccessTable1", "Access Table", Shown, "AccessTable1Click"},
    {4, "ViewTable1", "MIB Tree Family Table", Shown, "ViewTable1Click"},
    {3, "Notifications1", "Notifications", Shown, nullptr},
    {4, "NotifyTable1", "Information Table", Shown, "NotifyTable1Click"},
    {4, "NotifyFilterProfileTale1", "Profile Table", Shown, "NotifyFilterProfileTale1Click"},
    {4, "NotifyFilterEntryTable1", "Filter Entry Table", Shown, "NotifyFilterEntryTable1Click"},
    {3, "Community1", "Community", Shown, nullptr},
    {4, "CommunityStringTable1", "String Table", Shown, "CommunityStringTable1Click"},
    {4, "TargetAddressTable1", "Target Address Table", Shown, "TargetAddressTable1Click"},
};

const MenuBranch Menu[] = {
    {"ARP1", ARP1Items},
    {"ARPManagement1", ARPManagement1Items},
    {"IPv6NeighborCache2", IPv6NeighborCache2Items},
    {"SingleIP1", SingleIP1Items},
    {"VACM1", VACM1Items},
};

} // namespace
} // namespace management_menu_pages

PageGroup ManagementMenuPages() {
    using namespace management_menu_pages;
    return {.genericPages = GenericPages, .viewers = Viewers, .menu = Menu};
}
