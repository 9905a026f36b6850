#pragma once
#include "pages/layer3/DHCPRelayOptionForm.h"

// The client-identifier option (61): its state and what happens to a
// request of a client that no rule names, relayed to the default relay
// address, which is written only in mode "relay", or dropped.
class TDHCPRelayOption61Form : public TDHCPRelayOptionForm {
public:
    explicit TDHCPRelayOption61Form(TComponent* owner);

    void ComboBoxDefaultModeChange(TObject* sender) { ControllingChange(sender); }

    TComboBox* const ComboBoxState;
    TComboBox* const ComboBoxDefaultMode;
    TEdit* const EditRelayIP;
};
