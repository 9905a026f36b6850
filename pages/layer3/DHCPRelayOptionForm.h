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
// that is used only with some choice of another list. Each row's tick box
// carries its caption; Set writes every setting whatever the boxes show,
// the edit only while it is used. An unused edit is disabled and unticked;
// a used one is ticked and checked before anything is sent.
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
