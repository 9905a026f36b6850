#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gui/BasicForm.h"
#include "vcl/ComCtrls.h"

class MxSNMPRequest2Edits;
class PageReadiness;

// The switch's voice VLAN: its VLAN ID and state, the priority, aging time
// and log state of voice traffic, and, while it is enabled, its member and
// dynamic ports (shown only). The VLAN ID changes only while the voice VLAN
// is disabled on the switch, and is written before the state that enables
// it; each part of a Set goes in a SET of its own, and a refused one stops
// the rest and is named.
class TVoiceVLANGlobalForm : public TBasicForm {
public:
    TVoiceVLANGlobalForm(TComponent* owner, MainServices& main);
    ~TVoiceVLANGlobalForm() override;

    void btnGetClick(TObject* sender);
    void btnSetClick(TObject* sender);
    void btnCloseClick(TObject* sender);

    TEdit* tepVIDEdit = nullptr;
    TComboBox* tempGlobalComboBox = nullptr;
    TEdit* PriorityEdit = nullptr;
    TEdit* agTimeEdit = nullptr;
    TComboBox* logComboBox = nullptr;
    TPageControl* PageControl1 = nullptr;
    TStackingPortUitForm* MemberPorts = nullptr;
    TStackingPortUitForm* DynamicPorts = nullptr;
    TButton* btnGet = nullptr;
    TButton* btnSet = nullptr;
    TButton* btnClose = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    // The voice VLAN settings, read and written through the readiness.
    MxSNMPRequest2Edits* Settings = nullptr;
    // The VLAN ID and state the switch holds, read synchronously as Set is pressed.
    MxSNMPRequest2Edits* Global = nullptr;
    // The port lists, read synchronously after the settings.
    MxSNMPRequest2Edits* Ports = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

    static constexpr const char* IdLocked = "Voice VLAN ID cannot be changed as it is enabled.";
    static constexpr const char* PortsNotRead = "Ports not read: ";

private:
    void BuildControls(MainServices& main);
    void Bind(const std::string& portNumbers);
    // The port lists of the voice VLAN the settings' read found enabled.
    void SettingsRead();
    void FormClose(TObject* sender, TCloseAction& action);
};

extern TVoiceVLANGlobalForm* VoiceVLANGlobalForm;
