#pragma once
#include "gui/ScalarSettingsForm.h"

// The switch's SMTP client: whether it is enabled, the mail server's
// address and port, the switch's own mail address and a test message that
// the switch can be told to send. Set writes only the settings the user
// changed. Sending the test mail takes long: the window asks first and covers
// the wait with a progress dialog; the values are read again once the write
// has been answered.
class TSMTPControlForm : public TScalarSettingsForm {
public:
    explicit TSMTPControlForm(TComponent* owner);

    TComboBox* CB_Status;
    TEdit* Ed_SourceAddress;
    TEdit* Ed_SourcePort;
    TEdit* Ed_SelfMailAddress;
    TEdit* ED_Subject;
    TEdit* Ed_Content;
    TComboBox* CB_SendTest;
    TComboBox* CB_SendTestStatus;

    static constexpr const char* ValueMissing = "Please Input Value!";
    static constexpr const char* EnableFirst = "Enable SMTP first if you want send a mail";
    static constexpr const char* SendQuestion = "To Send the mail may take a long time. Do you want to go on?";

protected:
    void WriteSettings() override;

private:
    // Writes the settings the user changed and the order to send the test mail.
    void SendTestMail();
};
