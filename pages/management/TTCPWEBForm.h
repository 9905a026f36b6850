#pragma once
#include "gui/ScalarSettingsForm.h"

// The Telnet and web servers of the switch: whether each is enabled and on
// which TCP port. "Set Checked" writes the ticked fields alone; a disabled
// server's port can be neither edited nor ticked.
class TTCPWEBForm : public TScalarSettingsForm {
public:
    explicit TTCPWEBForm(TComponent* owner);

    void TCPcbxChange(TObject* sender);
    void WEBcbxChange(TObject* sender);

    TComboBox* TCPcbx;
    TEdit* TCPPortEdit;
    TComboBox* WEBcbx;
    TEdit* WebPortEdit;

protected:
    void ReadDone(bool succeeded) override;

private:
    // Follows the chosen state of a server on its port field.
    static void FollowState(TComboBox* state, TEdit* port, TCheckBox* tick);
    // Follows the state read: the port and its box taken only while the
    // server runs, the port read still shown.
    static void FollowStateRead(TComboBox* state, TEdit* port, TCheckBox* tick);
};
