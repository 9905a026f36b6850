#include "pages/security/PortSecurityLimitTableForm.h"

#include "vcl/Dialogs.h"

namespace port_security_limit_table_form {
namespace {

constexpr int PortNoLimit = -1;
constexpr int BoxGap = 8;

TEdit* LimitEdit(TPortListTableForm& form, int field) {
    return static_cast<TEdit*>(form.FieldControls.at(static_cast<std::size_t>(field)));
}

} // namespace
} // namespace port_security_limit_table_form

TPortSecurityLimitTableForm::TPortSecurityLimitTableForm(TComponent* owner,
                                                         const PortSecurityLimitDescriptor& descriptor,
                                                         MainServices& main)
    : TPortListTableForm(owner, descriptor.Table, main),
      MaxLearnAddressEdit(port_security_limit_table_form::LimitEdit(*this, descriptor.LimitField)),
      Nolimit(this, MaxLearnAddressEdit, port_security_limit_table_form::PortNoLimit,
              MaxLearnAddressEdit->Left() + MaxLearnAddressEdit->Width() + port_security_limit_table_form::BoxGap,
              MaxLearnAddressEdit->Top() + 2, 90),
      CBoxNolimit(Nolimit.Box) {
    Guard(RefreshBtn, descriptor.RefreshNotReady);
    Guard(AddBtn, nullptr);
    Guard(SetBtn, descriptor.SetNotReady);
    SelectionChanged();
}

void TPortSecurityLimitTableForm::Guard(TButton* button, const char* notReady) {
    const TNotifyEvent own = button->OnClick;
    const bool needsLimit = button != RefreshBtn;
    button->OnClick = [this, own, notReady, needsLimit](TObject* sender) {
        if (notReady && !Readiness->DataComplete()) {
            ShowMessage(notReady);
            return;
        }
        if (needsLimit && MaxLearnAddressEdit->Text().empty()) {
            ShowMessage(LimitMissing);
            if (MaxLearnAddressEdit->Enabled())
                MaxLearnAddressEdit->SetFocus();
            return;
        }
        own(sender);
    };
}

void TPortSecurityLimitTableForm::SelectionChanged() {
    TPortListTableForm::SelectionChanged();
    CBoxNolimit->SetEnabled(MaxLearnAddressEdit->Enabled());
    if (ListView1->Selected())
        Nolimit.Follow();
    else
        Nolimit.Untick();
}
