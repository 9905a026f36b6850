#include "pages/management/TSMTPControlForm.h"

#include <memory>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarList.h"
#include "gui/AddressChecks.h"
#include "gui/PageReadiness.h"
#include "gui/ProgressForm2.h"
#include "vcl/Dialogs.h"

namespace smtp_control_form {
namespace {

constexpr int SendTestColumn = 6;

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.29.1.1", "Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.29.1.2", "Server Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.29.1.3", "Server Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.29.1.4", "Self Mail Address", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.29.1.5", "Test Messsage Subject", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.29.1.6", "Test Message Content", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.29.1.7", "Send Test Message", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.29.1.7")},
    {"1.3.6.1.4.1.64223.12.29.2.1", "Send Test Status", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.29.2.1")},
    {nullptr},
};

const SettingRow Rows[] = {
    {"SMTP Status", SettingKind::Combo, 0, nullptr},
    {"Server Address", SettingKind::Edit, 1, "%s"},
    {"Server  Port", SettingKind::Edit, 2, "%i{n0x65535l5a}"},
    {"Self Mail Address ", SettingKind::Edit, 3, "%s{l254}"},
    {"Test Message Subject", SettingKind::Edit, 4, "%s{l128}"},
    {"Test Message Content", SettingKind::Edit, 5, "%s{l512}"},
    {"Send Test Message", SettingKind::Combo, SendTestColumn, nullptr},
    {"Send Test Message Status", SettingKind::Combo, 7, nullptr},
};

const ScalarSettingsDescriptor Window{
    .Columns = Columns,
    .Rows = Rows,
    .Caption = "SMTP Control Table",
    .SetCaption = "Set",
    .ClearButton = false,
    .ReadAfterSet = true,
    .Timeout = 4000,
    .Width = 451,
    .Height = 356,
    .Scaled = false,
    .LabelWidth = 160,
    .ControlWidth = 170,
};

} // namespace
} // namespace smtp_control_form

TSMTPControlForm::TSMTPControlForm(TComponent* owner)
    : TScalarSettingsForm(owner, smtp_control_form::Window), CB_Status(Combo(0)), Ed_SourceAddress(Edit(1)),
      Ed_SourcePort(Edit(2)), Ed_SelfMailAddress(Edit(3)), ED_Subject(Edit(4)), Ed_Content(Edit(5)),
      CB_SendTest(Combo(6)), CB_SendTestStatus(Combo(7)) {
    SetName("SMTPControlForm");
    SetPosition(poScreenCenter);
    SetBorderIcons(biSystemMenu | biMinimize);
}

void TSMTPControlForm::WriteSettings() {
    if (Ed_SourceAddress->Text().empty() || Ed_SourcePort->Text().empty()) {
        StatusBar1->Panels()->Items(0)->SetText(ValueMissing);
        return;
    }
    // A server address that is no dotted quad cannot be written as typed.
    if (!CheckIpText(Ed_SourceAddress))
        return;
    const std::string order = CB_SendTest->Text();
    if (order == "send") {
        if (CB_Status->Text() == "disabled") {
            ShowMessage(EnableFirst);
            return;
        }
        if (MessageDlg(SendQuestion, mtConfirmation, mbOK | mbCancel) == mrOk) {
            SendTestMail();
            return;
        }
    } else if (order == "noAction" || CB_SendTest->ItemIndex() < 0) {
        // An order the switch holds without a name in the list is no order
        // the user chose: the settings go without it rather than not at all.
        WriteStages({{"Settings",
                      {},
                      [this](MxSNMPVarList& list) {
                          // A setting left as read is left out: it would undo another manager's change.
                          Binder->LeaveOutUnchanged(list);
                          list.GetVar(smtp_control_form::SendTestColumn)->Access |= ACC_INVALID;
                      }}},
                    true);
        return;
    }
    Readiness->Read();
}

void TSMTPControlForm::SendTestMail() {
    // The order goes whatever the switch last held: sending is an act, not a setting.
    const auto withOrder = [this](MxSNMPVarList& list) {
        Binder->LeaveOutUnchanged(list);
        list.GetVar(smtp_control_form::SendTestColumn)->Access &= ~ACC_INVALID;
    };
    if (!Readiness->Write({{"Settings", {}, withOrder}}, true, true))
        return;
    auto progress = std::make_unique<TProgressForm2>(Application, nullptr);
    progress->SetCaption("Send the mail Progress");
    progress->LB_Prompt->SetCaption("Send the mail is processing...");
    progress->ShowModal();
    progress.reset();
    ProgressForm2 = nullptr;
}
