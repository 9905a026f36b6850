#pragma once
#include "gui/PortListTableForm.h"

// The groups the IGMP or the MLD proxy forwards, per destination, source and
// downstream VLAN, with the VLAN's member ports and the group's state; which
// proxy is told by the main window's McastProxyGroupKind (1 IGMP, else
// MLD), set by the command before the window is made. The window only reads.
class TMcastProxyGroupForm : public TPortListTableForm {
public:
    TMcastProxyGroupForm(TComponent* owner, MainServices& main);

    // Refresh says so while a read runs, rather than starting another.
    void GetButtonClick(TObject* sender);
};

extern const PortListTableDescriptor IGMPProxyGroups;
extern const PortListTableDescriptor MLDProxyGroups;

extern TMcastProxyGroupForm* McastProxyGroupForm;
