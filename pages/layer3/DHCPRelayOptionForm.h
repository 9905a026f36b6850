#pragma once
#include "gui/ScalarSettingsForm.h"

// What makes one DHCP relay option window differ from the other: its
// settings, and the edit that only one choice of a drop-down list uses.
struct DhcpRelayOptionDescriptor {
    ScalarSettingsDescriptor Settings;
    int ControllingRow;
    // The controlling list's item that leaves the dependent edit unused.
    int UnusedItem;
    int DependentRow;
};

// A global DHCP relay option: one drop-down list per setting and one edit
// that is used only with some choice of another list. Set writes every
// setting in use that the user changed, whatever the row boxes show; every
// box starts ticked. An unused edit is disabled, its box unticked, and never
// written; a used one is checked before anything is sent.
class TDHCPRelayOptionForm : public TScalarSettingsForm {
public:
    TDHCPRelayOptionForm(TComponent* owner, const DhcpRelayOptionDescriptor& descriptor);

    // Follows the controlling list on the dependent edit and its tick box.
    void ControllingChange(TObject* sender);
    bool DependentUsed() const;

    TComboBox* const Controlling;
    TEdit* const Dependent;
    TCheckBox* const DependentTick;

protected:
    void WriteSettings() override;
    void ReadDone(bool succeeded) override;

private:
    const DhcpRelayOptionDescriptor& Option;
};
