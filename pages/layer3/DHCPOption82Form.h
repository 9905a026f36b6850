#pragma once
#include "pages/layer3/DHCPRelayOptionForm.h"

// The relay agent information option (82): its state, its check, the
// policy for requests that carry it already and the remote ID, whose
// content is written only when the type is "user-define".
class TDHCPOption82Form : public TDHCPRelayOptionForm {
public:
    explicit TDHCPOption82Form(TComponent* owner);

    void ComboBoxRemoteIDChange(TObject* sender) { ControllingChange(sender); }

    TComboBox* const ComboBoxState;
    TComboBox* const ComboBoxCheckState;
    TComboBox* const ComboBoxPolicy;
    TComboBox* const ComboBoxRemoteID;
    TEdit* const EditContent;
};
