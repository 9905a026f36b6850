// What the main window offers the page framework and the front panels it
// hosts.

#include "app/MainUnit.h"
#include "app/UnitPorts.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "panels/PanelRebuilder.h"
#include "panels/SnmpLedPoller.h"
#include "panels/SnmpPanelDevice.h"

std::string TMainForm::StackMode() const { return ::StackMode; }

int TMainForm::UnitCount() const { return ::UnitCount; }

int TMainForm::PortsPerUnit(const std::string& model) const { return ::PortsPerUnit(model); }

std::string TMainForm::DefaultModelName() const { return ::DefaultModelName; }

std::string TMainForm::ReadStpVersion() {
    if (StpVersionRequest)
        StpVersionRequest->GetValues();
    return ST_STPVersion->Text();
}

std::string TMainForm::DeviceAddress() const { return ::DeviceAddress; }

bool TMainForm::StackingEnabled() const { return ::StackMode == "enabled"; }

std::unique_ptr<panels::PanelDevice> TMainForm::CreateDevice(TForm* panel, int unit) {
    return std::make_unique<panels::SnmpPanelDevice>(panel, unit);
}

std::unique_ptr<panels::PanelLedPoller> TMainForm::CreateLedPoller(TForm* panel, int unit) {
    return std::make_unique<panels::SnmpLedPoller>(panel, unit, StatusBar->Panels()->Items(0));
}

// The PoE button of a panel: the old set is closed before the new one is
// hosted, after the click has been handled, and the new panel of the
// clicked unit refreshes its link pictures every second; a request while
// the waiting dialog or another rebuild runs is dropped.
void TMainForm::RebuildPanels(int unit) {
    if (!waitingDialog_)
        rebuilder_->Request(unit);
}
