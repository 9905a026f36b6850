#include "pages/security/MbaPerMacViews.h"

#include "framework/MxSNMPVarDef.h"

namespace mba_per_mac_views {
namespace {

const MxSNMPVarDef DiagnosticsColumns[] = {
    {"1.3.6.1.4.1.64223.12.3.6.1.1.1", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.6.1.1.2", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.1", "Enters Connecting", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.2", "Eap Logoffs While Connecting", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.3", "Enters Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.4", "Authentication Success While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.5", "Authentication Timeouts While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.6", "Authentication Fail While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.7", "Authentication Reauths WhileAuthenticating", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.8", "Authentication Eap Starts While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.9", "Authentication Eap Logoff While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.10", "Authentication Reauths While Authenticated", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.11", "Authentication Eap Starts While Authenticated", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.12", "Authentication Eap Logoff While Authenticated", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.13", "Backend Responses", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.14", "Backend Access Challenges", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.15", "Backend Other Requests To Supplicant", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.16", "Backend NonNak Responses From Supplicant", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.17", "Backend Authentication Successes", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.3.1.18", "Backend Authentication Fails", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef StatisticsColumns[] = {
    {"1.3.6.1.4.1.64223.12.3.6.1.1.1", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.6.1.1.2", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.3.6.2.1.1", "Eapol Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.2.1.2", "Eapol Frames TX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.2.1.3", "Eapol Start Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.2.1.4", "Eapol Log off Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.2.1.5", "Eapol Response ID Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.2.1.6", "Eapol Response Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.2.1.7", "Eapol Requset ID Frames TX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.2.1.8", "Eapol Requset Frames TX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.2.1.9", "Invalid Eapol Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.2.1.10", "Eap Length Error Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.2.1.11", "Last Eapol Frame Version", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.3.6.2.1.12", "Last Eapol Frame Source", SYN_MACADDRESS, ACC_READONLY},
    {nullptr},
};

constexpr PortListTableDescriptor View(const MxSNMPVarDef* columns, int width, int height) {
    return {.Columns = columns,
            .ItemType = MVT_FMV,
            .KeyCount = 2,
            .StatusColumn = -1,
            .Keys = {},
            .Pickers = {},
            .AddStages = {},
            .SetStages = {},
            .DeleteStatus = nullptr,
            .KeysMissing = nullptr,
            .NotReady = nullptr,
            .Width = width,
            .Height = height,
            .ReadOnly = true,
            .CounterCaption = "Sample"};
}

constexpr PortListTableDescriptor DiagnosticsInformation = View(DiagnosticsColumns, 696, 480);
constexpr PortListTableDescriptor FrameStatistics = View(StatisticsColumns, 670, 432);

} // namespace
} // namespace mba_per_mac_views

const PortListTableDescriptor MbaDiagnosticsInformation = mba_per_mac_views::DiagnosticsInformation;
const PortListTableDescriptor MbaFrameStatistics = mba_per_mac_views::FrameStatistics;
