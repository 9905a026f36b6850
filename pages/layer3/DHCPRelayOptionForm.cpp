#include "pages/layer3/DHCPRelayOptionForm.h"

#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarList.h"
#include "gui/PageReadiness.h"

TDHCPRelayOptionForm::TDHCPRelayOptionForm(TComponent* owner, const DhcpRelayOptionDescriptor& descriptor)
    : TScalarSettingsForm(owner, descriptor.Settings), Controlling(Combo(descriptor.ControllingRow)),
      Dependent(Edit(descriptor.DependentRow)), DependentTick(Tick(descriptor.DependentRow)), Option(descriptor) {
    for (TCheckBox* tick : Ticks)
        if (tick)
            tick->SetChecked(true);
    // The end of the first read decides on the dependent edit.
    FollowChoice(Controlling, BindMethod(this, &TDHCPRelayOptionForm::ControllingChange));
}

bool TDHCPRelayOptionForm::DependentUsed() const {
    // Before the controlling setting has been read, the edit is not used either.
    return Controlling->ItemIndex() >= 0 && Controlling->ItemIndex() != Option.UnusedItem;
}

void TDHCPRelayOptionForm::ControllingChange(TObject*) {
    // The edit keeps the value read, so that choosing the other item again
    // shows it; it is not written while the edit is unused.
    Dependent->SetEnabled(DependentUsed());
    if (DependentUsed())
        EnableCtrl(DependentTick);
    else
        DisableCtrl(DependentTick);
}

void TDHCPRelayOptionForm::ReadDone(bool) { ControllingChange(nullptr); }

void TDHCPRelayOptionForm::WriteSettings() {
    const SettingRow& dependentRow = Option.Settings.Rows[static_cast<std::size_t>(Option.DependentRow)];
    const int dependent = dependentRow.Column;
    // An edit left as the switch holds it is not written, so not checked
    // either: an address the switch does not give never refuses the state
    // changed beside it.
    const std::string held = Binder->SwitchHolds(dependent);
    const bool typed = held.empty() || Binder->WriteOutcomeUnknown(dependent) || Dependent->Text() != held;
    if (dependentRow.Check && DependentUsed() && typed && !dependentRow.Check(Dependent)) {
        Dependent->SetFocus();
        return;
    }
    // Every setting in use that the user changed goes, whatever the row boxes
    // show; one left as read would undo another manager's change since the read.
    Readiness->Write({{"Settings",
                       {},
                       [this, dependent](MxSNMPVarList& list) {
                           if (!DependentUsed())
                               list.GetVar(dependent)->Access |= ACC_INVALID;
                           Binder->LeaveOutUnchanged(list);
                       }}},
                     true, Option.Settings.ReadAfterSet);
}
