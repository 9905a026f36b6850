#include "app/MainUnit.h"

namespace {

struct VisibilityRule {
    const char* item;
    bool visible;
};

// Applied in this order once the module's registry key has opened.
const VisibilityRule VisibilityTable[] = {
    {"POE1", true},
    {"CFMManagement1", true},
    {"N8023OAM1", true},
    {"IGMPProxy1", true},
    {"IPMACBind1", true},
    {"SRED2", false},
    {"N8021pUserPriorityTable1", false},
    {"ScheduleProfileTable1", false},
    {"ScheduleGroupTable1", false},
    {"IPv6StaticRoute1", true},
    {"SMTP1", false},
    {"DHCPServer1", true},
    {"PPPoE1", false},
    {"VPACManagement1", true},
    {"ServerControl1", true},
    {"QinQ1", true},
    {"SubNetVLAN1", true},
    {"mniVLANCounterSettings1", false},
    {"ERPS1", true},
    {"FilterCPU1", false},
    {"NNIGvrpBPDUAddress1", true},
    {"LLDPMED1", true},
    {"HostTable2", false},
    {"HostTable3", false},
    {"RCP1", true},
    {"MultipleConfigManagement1", false},
    {"OutOfBand1", true},
    {"ARPManagement1", true},
    {"PortErrorTable1", false},
    {"FTPSystemTable1", false},
    {"MaxConcurrentRequests1", false},
    {"MaxConcurrentRequests2", false},
};

} // namespace

void TMainForm::ApplyMenuVisibility() {
    // Items of page groups that are not part of the module yet are absent.
    for (const VisibilityRule& rule : VisibilityTable)
        if (TMenuItem* item = FindMenuItem(rule.item))
            item->SetVisible(rule.visible);
}
