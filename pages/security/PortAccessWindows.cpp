#include "pages/security/PortAccessWindows.h"

#include "gui/TableViewForm.h"
#include "pages/security/GuestVlanForm.h"
#include "pages/security/MBAControlForm.h"
#include "pages/security/MbaPerMacViews.h"
#include "pages/security/MultpAuthGuestVlanForm.h"
#include "pages/security/PortSecurityGlobalSettingsForm.h"
#include "pages/security/PortSecurityVLANOnPortForm.h"
#include "pages/security/PortSecurityVLANTableForm.h"
#include "pages/security/SSLManagementForm.h"
#include "pages/security/TrafficSegmentationForm.h"
#include "pages/security/WardexCtrlForm.h"

namespace port_access_windows {
namespace {

const DedicatedPageEntry Windows[] = {
    {.handler = "GlobalSettings9Click",
     .title = "Port Security Global Settings",
     .window = LocalWindow<TPortSecurityGlobalSettingsForm>()},
    {.handler = "VLANTable6Click",
     .title = "Port Security VLAN Table",
     .window = LocalWindow<TPortSecurityVLANTableForm>()},
    {.handler = "VLANOnPort1Click",
     .title = "Port Security VLAN On Port",
     .window = LocalWindow<TPortSecurityVLANOnPortForm>()},
    {.handler = "TrafficSegmentationTable1Click",
     .title = "Traffic Segmentation Table",
     .window = LocalWindow<TTrafficSegmentationForm>()},
    {.handler = "DiagnosticsInformation1Click",
     .title = "MBA Diagnostics Information Table",
     .window = LocalWindow<TTableViewForm, &MbaDiagnosticsInformation>()},
    {.handler = "StatisticTable1Click",
     .title = "MBA PAE Over Land  Frames Statistic Table",
     .window = LocalWindow<TTableViewForm, &MbaFrameStatistics>()},
    {.handler = "GuestVLAN1Click", .title = "802.1X Guest VLAN", .window = LocalWindow<TGuestVlanForm>()},
    {.handler = "GuestVLANTable1Click",
     .title = "Compound Authentication Guest VLAN Table",
     .window = LocalWindow<TMultpAuthGuestVlanForm>()},
    {.handler = "ControlTable2Click", .title = "MAC Global Settings", .window = LocalWindow<TMBAControlForm>()},
    {.handler = "SSLManagement1Click", .title = "SSL Global Settings", .window = LocalWindow<TSSLManagementForm>()},
    {.handler = "ProtectControl1Click", .title = "Wardex Control Settings", .window = LocalWindow<TWardexCtrlForm>()},
};

} // namespace
} // namespace port_access_windows

PageGroup PortAccessWindows() { return {.dedicatedPages = port_access_windows::Windows}; }
