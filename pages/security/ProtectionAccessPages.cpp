#include "pages/security/ProtectionAccessPages.h"

#include "catalogue/Catalogue.h"
#include "framework/MxEditValidators.h"

namespace protection_access_pages {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef BPDUProtectionGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.76.1.1", "Administration State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.76.1.2", "Recovery Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.76.1.3", "Trap Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.76.1.3")},
    {"1.3.6.1.4.1.64223.12.76.1.4", "Log Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.76.1.4")},
    {nullptr},
};

const MxSNMPVarDef BPDUProtectionPortTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.76.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.76.3.1.1.2", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.76.3.1.1.3", "Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.76.3.1.1.3")},
    {"1.3.6.1.4.1.64223.12.76.3.1.1.4", "State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.76.3.1.1.4")},
    {nullptr},
};

const MxSNMPVarDef LoopbackDetectionGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.41.1.1", "Administration State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.41.1.2", "Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.41.1.3", "Recover Timer", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.41.1.4", "Mode", SYN_INTEGER, ACC_READWRITE, OptionListOf("1.3.6.1.4.1.64223.12.41.1.4")},
    {"1.3.6.1.4.1.64223.12.41.1.5", "Trap Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.41.1.5")},
    {nullptr},
};

const ColumnFormat LoopbackDetectionGlobalSettingsFormats[] = {
    {1, "%i{n1x32767l5}"},
    {2, "%i{Z}", IsZeroOr60To1000000Edit},
};

const MxSNMPVarDef LoopbackDetectionPortManagementTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.41.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.41.3.1.1.2", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.41.3.1.1.3", "Loop VLAN", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.41.3.1.1.4", "Loop State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.41.3.1.1.4")},
    {nullptr},
};

const MxSNMPVarDef NetBIOSFilteringOverTCPIPTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.37.2.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.37.2.1.1.2", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef ExtensiveNetBIOSFilterOver8022TableColumns[] = {
    {"1.3.6.1.4.1.64223.12.37.3.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.37.3.1.1.2", "State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {nullptr},
};

const MxSNMPVarDef AACGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.5.1.1", "Administration State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {nullptr},
};

const MxSNMPVarDef AACEnableAdministratorSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.5.1.2.1", "TACACS State", SYN_INTEGER, ACC_READWRITE, &Lists.OtherDisabledEnabled},
    {"1.3.6.1.4.1.64223.12.5.1.2.2", "XTACACS State", SYN_INTEGER, ACC_READWRITE, &Lists.OtherDisabledEnabled},
    {"1.3.6.1.4.1.64223.12.5.1.2.3", "TACACS Plus State", SYN_INTEGER, ACC_READWRITE, &Lists.OtherDisabledEnabled},
    {"1.3.6.1.4.1.64223.12.5.1.2.4", "Radius State", SYN_INTEGER, ACC_READWRITE, &Lists.OtherDisabledEnabled},
    {"1.3.6.1.4.1.64223.12.5.1.2.5", "Local State", SYN_INTEGER, ACC_READWRITE, &Lists.OtherDisabledEnabled},
    {"1.3.6.1.4.1.64223.12.5.1.2.6", "None State", SYN_INTEGER, ACC_READWRITE, &Lists.OtherDisabledEnabled},
    {nullptr},
};

const MxSNMPVarDef GlobalInformationColumns[] = {
    {"1.3.6.1.4.1.64223.12.5.2.1", "Method List", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.5.2.2", "Enable Method List", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.5.2.3", "Server Group", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.5.2.4", "Server", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.5.8.1", "Response Timeout (0-255)", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.8.2", "Attempt (1-255)", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef AACApplicationAuthenticationSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.5.7.1.1", "Console Login Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.7.2.1", "Console Enable Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.7.1.2", "Telnet Login Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.7.2.2", "Telnet Enable Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.7.1.3", "SSH Login Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.7.2.3", "SSH Enable Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.7.1.4", "HTTP Login Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.7.2.4", "HTTP Enable Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef SSLCertificateFileSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.7.2.1", "IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.7.2.2", "Path", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.7.2.3", "Key File Path", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.7.2.4", "File Control", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.7.2.4")},
    {"1.3.6.1.4.1.64223.12.7.2.5", "File Show State", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.7.2.5")},
    {nullptr},
};

const MxSNMPVarDef SSHGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.6.1.1", "Version", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.6.1.2", "Admin", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.1.3", "Max. Authentication Fail Attempts", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.6.1.4", "Session Key Rekeying", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.6.1.4")},
    {"1.3.6.1.4.1.64223.12.6.1.5", "Max. Session", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.6.1.6", "Connection Timeout", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.6.1.7", "Listened Port", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef DiffieHellmanAlgorithmControlColumns[] = {
    {"1.3.6.1.4.1.64223.12.6.3.4", "Key Expand Admin", SYN_INTEGER, ACC_READONLY, &Lists.DisabledEnabled},
    {nullptr},
};

const MxSNMPVarDef SSHEncryptionAlgorithmSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.6.3.1.1", "3DES State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.1.2", "Blowfish State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.1.3", "AES128 State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.1.4", "AES192 State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.1.5", "AES256 State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.1.6", "Arcfour State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.1.7", "Cast128 State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.1.8", "Twofish128 State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.1.9", "Twofish192 State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.1.10", "Twofish256 State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.3.1", "SHA1 State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.3.2", "MD5 State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.5.1", "RSA State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.5.2", "DSA State", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {nullptr},
};

const MxSNMPVarDef SSHAuthenticationMethodSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.6.3.2.1", "Password Authentication Admin", SYN_INTEGER, ACC_READWRITE,
     &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.2.2", "Public Key Authentication Admin", SYN_INTEGER, ACC_READWRITE,
     &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.2.3", "Host Key Authentication Admin", SYN_INTEGER, ACC_READWRITE,
     &Lists.DisabledEnabled},
    {nullptr},
};

const MxSNMPVarDef HMACAlgorithmControlColumns[] = {
    {"1.3.6.1.4.1.64223.12.6.3.3.1", "HMAC-SHA1 Admin", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.3.2", "HMAC-MD5 Admin", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {nullptr},
};

const MxSNMPVarDef PublicKeyAlgorithmControlColumns[] = {
    {"1.3.6.1.4.1.64223.12.6.3.5.1", "RSA state", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.6.3.5.2", "DSA state", SYN_INTEGER, ACC_READWRITE, &Lists.DisabledEnabled},
    {nullptr},
};

const MxSNMPVarDef TrustedHostConfigurationTableColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.10.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.1.2.10.1.1.2", "IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.10.1.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatusShort},
    {"1.3.6.1.4.1.64223.12.1.2.10.1.1.4", "IP Subnet Mask", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.10.1.1.5", "For SNMP", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.1.2.10.1.1.6", "For Telnet", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.1.2.10.1.1.7", "For SSH", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.1.2.10.1.1.8", "For HTTP", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.1.2.10.1.1.9", "For HTTPs", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.1.2.10.1.1.10", "For Ping", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.1.2.10.1.1.11", "Address Type", SYN_INTEGER, ACC_READWRITE, &Lists.IpVersion},
    {"1.3.6.1.4.1.64223.12.1.2.10.1.1.12", "Address", SYN_INETADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.1.2.10.1.1.13", "IPv6 Prefix Length", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef TrustedHostDeleteAllStateSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.1.2.10.2", "Delete All Trusted Host", SYN_INTEGER, ACC_READWRITE, &Lists.NoneStart},
    {nullptr},
};

const MxSNMPVarDef WardexEngineGlobalSettingsColumns[] = {
    {"1.3.6.1.4.1.64223.12.19.1.1", "Wardex Administration State", SYN_INTEGER, ACC_READWRITE,
     &Lists.OtherDisabledEnabled},
    {nullptr},
};

const GenericPageEntry GenericPages[] = {
    {.handler = "GlobalSettings1Click",
     .title = "BPDU Protection Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = BPDUProtectionGlobalSettingsColumns}},
    {.handler = "PortTable7Click",
     .title = "BPDU Protection Port Table",
     .panel = {.kind = PanelKind::Table, .columns = BPDUProtectionPortTableColumns, .mode = MVT_UMV, .keys = 1}},
    {.handler = "LoopDetectionControl2Click",
     .title = "Loopback Detection Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup,
               .columns = LoopbackDetectionGlobalSettingsColumns,
               .formats = LoopbackDetectionGlobalSettingsFormats}},
    {.handler = "LoopDetectionPortManagement2Click",
     .title = "Loopback Detection Port Management Table",
     .panel = {.kind = PanelKind::Table,
               .columns = LoopbackDetectionPortManagementTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .stop = StopButton::Shown}},
    {.handler = "NetBIOSTable1Click",
     .title = "NetBIOS Filtering Over TCP/IP Table",
     .panel = {.kind = PanelKind::Table, .columns = NetBIOSFilteringOverTCPIPTableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450)),
     .width = Plus(Scaled(100))},
    {.handler = "ExtendNetBIOSTable1Click",
     .title = "Extensive NetBIOS Filter Over 802.2 Table",
     .panel =
         {.kind = PanelKind::Table, .columns = ExtensiveNetBIOSFilterOver8022TableColumns, .mode = MVT_UMV, .keys = 1},
     .height = To(Scaled(450)),
     .width = Plus(Scaled(100))},
    {.handler = "TACACSControl1Click",
     .title = "AAC Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = AACGlobalSettingsColumns}},
    {.handler = "EnableAdministorSettingsTable1Click",
     .title = "AAC Enable Administrator Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = AACEnableAdministratorSettingsColumns}},
    {.handler = "TACACSInformation1Click",
     .title = "Global Information",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = GlobalInformationColumns}},
    {.handler = "LoginInformation1Click",
     .title = "AAC Application Authentication Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = AACApplicationAuthenticationSettingsColumns}},
    {.handler = "SSLCertificateLevel1Click",
     .title = "SSL Certificate File Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = SSLCertificateFileSettingsColumns},
     .height = Plus(Scaled(20)),
     .timeout = 600},
    {.handler = "SSHManagement1Click",
     .title = "SSH Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = SSHGlobalSettingsColumns}},
    {.handler = "DiffieHellmanAlgorithm1Click",
     .title = "Diffie Hellman Algorithm Control",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = DiffieHellmanAlgorithmControlColumns}},
    {.handler = "EncryptionAlgorithm1Click",
     .title = "SSH Encryption Algorithm Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = SSHEncryptionAlgorithmSettingsColumns}},
    {.handler = "AuthenticationMethod1Click",
     .title = "SSH Authentication Method Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = SSHAuthenticationMethodSettingsColumns}},
    {.handler = "HMACAlgorithm1Click",
     .title = "HMAC Algorithm Control",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = HMACAlgorithmControlColumns},
     .height = Plus(Scaled(15))},
    {.handler = "PublicKeyAlgorithm1Click",
     .title = "Public Key Algorithm Control",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = PublicKeyAlgorithmControlColumns}},
    {.handler = "TrustHostTable1Click",
     .title = "Trusted Host Configuration Table",
     .panel = {.kind = PanelKind::Table,
               .columns = TrustedHostConfigurationTableColumns,
               .mode = MVT_UMV,
               .keys = 1,
               .add = CreateAndGo(2),
               .remove = Destroy(2)}},
    {.handler = "TrustHostDeleteAllState1Click",
     .title = "Trusted Host Delete All State Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = TrustedHostDeleteAllStateSettingsColumns}},
    {.handler = "GlobalManagement1Click",
     .title = "Wardex Engine Global Settings",
     .panel = {.kind = PanelKind::ScalarGroup, .columns = WardexEngineGlobalSettingsColumns}},
};

const MenuEntry BPDUProtectionMenu[] = {
    {3, "GlobalSettings1", "Global Settings", Shown, "GlobalSettings1Click"},
    {3, "PortTable7", "Port Table", Shown, "PortTable7Click"},
};

const MenuEntry LoopbackDetectionMenu[] = {
    {3, "LoopDetectionControl2", "Global Settings", Shown, "LoopDetectionControl2Click"},
    {3, "LoopDetectionPortManagement2", "Port Management Table", Shown, "LoopDetectionPortManagement2Click"},
};

const MenuEntry NetBIOSFilteringMenu[] = {
    {3, "NetBIOSTable1", "Over TCP/IP Table", Shown, "NetBIOSTable1Click"},
    {3, "ExtendNetBIOSTable1", "Extensive NetBIOS Filter Over 802.2 Table", Shown, "ExtendNetBIOSTable1Click"},
};

const MenuEntry AccessAuthenticationControlAACMenu[] = {
    {3, "TACACSControl1", "Global Settings", Shown, "TACACSControl1Click"},
    {3, "EnableAdministorSettingsTable1", "Administrator Settings", Hidden, "EnableAdministorSettingsTable1Click"},
    {3, "TACACSInformation1", "Global Information", Shown, "TACACSInformation1Click"},
    {3, "LoginInformation1", "Application Authentication Settings", Shown, "LoginInformation1Click"},
    {3, "LoginMethodControl1", "Login Method List Table", Shown, "LoginMethodControl1Click"},
    {3, "EnableMethodControl1", "Enable Method List Table", Shown, "EnableMethodControl1Click"},
    {3, "ServerGroup1", "Server Group Table", Shown, "ServerGroup1Click"},
    {3, "ServerInformation1", "Server Information Table", Shown, "ServerInformation1Click"},
    {3, "ServerControl1", "Server Settings Table", Shown, "ServerControl1Click"},
};

const MenuEntry SSLMenu[] = {
    {3, "SSLManagement1", "Global Settings", Shown, "SSLManagement1Click"},
    {3, "SSLCertificateLevel1", "Certificate File Settings", Shown, "SSLCertificateLevel1Click"},
};

const MenuEntry SSHMenu[] = {
    {3, "SSHManagement1", "Global Settings", Shown, "SSHManagement1Click"},
    {3, "DiffieHellmanAlgorithm1", "Diffie Hellman Algorithm", Hidden, "DiffieHellmanAlgorithm1Click"},
    {3, "EncryptionAlgorithm1", "Encryption Algorithm Settings", Shown, "EncryptionAlgorithm1Click"},
    {3, "AuthenticationMethod1", "Authentication Method Settings", Shown, "AuthenticationMethod1Click"},
    {3, "HMACAlgorithm1", "HMAC Algorithm", Hidden, "HMACAlgorithm1Click"},
    {3, "PublicKeyAlgorithm1", "Public Key Algorithm", Hidden, "PublicKeyAlgorithm1Click"},
};

const MenuEntry TrustedHostMenu[] = {
    {3, "TrustHostTable1", "Configuration Table", Shown, "TrustHostTable1Click"},
    {3, "TrustHostDeleteAllState1", "Delete All State Settings", Shown, "TrustHostDeleteAllState1Click"},
};

const MenuEntry WardexEngineMenu[] = {
    {3, "GlobalManagement1", "Global Settings", Shown, "GlobalManagement1Click"},
    {3, "ProtectControl1", "Control Settings", Shown, "ProtectControl1Click"},
};

const MenuBranch Menu[] = {
    {"BPDUProtection1", BPDUProtectionMenu},
    {"LoopbackDetection1", LoopbackDetectionMenu},
    {"NetBIOSFiltering1", NetBIOSFilteringMenu},
    {"AccessAuthenticationControl1", AccessAuthenticationControlAACMenu},
    {"SSL1", SSLMenu},
    {"SSH1", SSHMenu},
    {"TrustedHost1", TrustedHostMenu},
    {"WardexEngine1", WardexEngineMenu},
};

} // namespace
} // namespace protection_access_pages

PageGroup ProtectionAccessPages() {
    using namespace protection_access_pages;
    return {.genericPages = GenericPages, .menu = Menu};
}
