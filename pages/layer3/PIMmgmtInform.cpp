#include "pages/layer3/PIMmgmtInform.h"

#include <exception>
#include <string>

#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarDef.h"
#include "framework/MxText.h"
#include "gui/PageReadiness.h"
#include "gui/TextNumbers.h"
#include "vcl/Dialogs.h"

namespace pim_mgmt_inform {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.52.2.1", "Probe Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.52.2.2", "Suppression Time", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

enum Column { ProbeTime, SuppressionTime };

const SettingRow Rows[] = {
    {"Register Probe Time", SettingKind::Edit, ProbeTime, "%i{n1x127l3}"},
    {"Register Suppression Time", SettingKind::Edit, SuppressionTime, "%i{n3x255l3}"},
};

const ScalarSettingsDescriptor Window{
    .Columns = Columns,
    .Rows = Rows,
    .Caption = "PIM Information Settings",
    .SetCaption = "Set",
    .ClearButton = false,
    .ReadAfterSet = true,
    .Timeout = 0,
    // A little taller than designed, so that the third button clears the
    // status line.
    .Width = 418,
    .Height = 160,
    .Scaled = true,
    .LabelWidth = 170,
    .ControlWidth = 100,
};

} // namespace
} // namespace pim_mgmt_inform

TPIMmgmtInform* PIMmgmtInform = nullptr;

TPIMmgmtInform::TPIMmgmtInform(TComponent* owner)
    : TScalarSettingsForm(owner, pim_mgmt_inform::Window), ProtimeEdit(Edit(pim_mgmt_inform::ProbeTime)),
      SuptimeEdit(Edit(pim_mgmt_inform::SuppressionTime)) {
    SetName("PIMmgmtInform");
}

void TPIMmgmtInform::WriteSettings() { SetTimers(); }

void TPIMmgmtInform::SetTimers() {
    NewTimers timers{};
    try {
        timers = {StrToInt(ProtimeEdit->Text()), StrToInt(SuptimeEdit->Text())};
    } catch (const std::exception& e) {
        ShowMessage(e.what());
        return;
    }
    if (timers.Suppression <= 2 * timers.Probe) {
        ShowMessage(ProbeTooLong);
        return;
    }
    // The order depends on the suppression time the switch holds now.
    Pending = timers;
    if (!Readiness->Read())
        Pending.reset();
}

void TPIMmgmtInform::ReadDone(bool succeeded) {
    using namespace pim_mgmt_inform;

    if (!Pending)
        return;
    const NewTimers timers = *std::exchange(Pending, std::nullopt);
    ProtimeEdit->SetText(std::to_string(timers.Probe));
    SuptimeEdit->SetText(std::to_string(timers.Suppression));
    const std::optional<int64_t> current = ParseInt64(*Binder->Request.VarList.GetVar(SuppressionTime)->Value);
    if (!succeeded || !current) {
        Binder->Operation = 1; // the status line of a write
        Binder->ShowStatus(CurrentUnread);
        return;
    }
    const WriteStage probe{"Probe time", {ProbeTime}, nullptr};
    const WriteStage suppression{"Suppression time", {SuppressionTime}, nullptr};
    // The new probe time suits the current suppression time: it goes
    // first; otherwise the suppression time makes room for it.
    if (*current > 2 * timers.Probe)
        Readiness->Write({probe, suppression}, true, true);
    else
        Readiness->Write({suppression, probe}, true, true);
}
